// A one-line text form of a document tree for comparing against expectations:
// values as name=tag:value, named blocks as name{...}, unnamed ones as {...};
// a block not parsed to its end is marked with a trailing '~'.
#pragma once

#include <cstdio>
#include <string>

#include "game/engine/data/data_node.h"

namespace game {

inline std::string DumpTree(const DataNode* node) {
    if (node == nullptr) return "null";
    std::string out = "{";
    auto separate = [&] {
        if (out.size() > 1) out += ' ';
    };
    for (const auto& [name, value] : node->values()) {
        separate();
        char text[64];
        switch (value.tag()) {
            case Variant::kUInt32:
                std::snprintf(text, sizeof(text), "%u", value.ToUInt(0));
                break;
            case Variant::kInt32:
                std::snprintf(text, sizeof(text), "%d", value.ToInt(0));
                break;
            case Variant::kFloat:
                std::snprintf(text, sizeof(text), "%g", value.ToFloat(0));
                break;
            default:
                text[0] = '\0';
        }
        out += std::string(name) + "=" + std::to_string(value.tag()) + ":" +
               (value.string() ? "\"" + std::string(*value.string()) + "\"" : std::string(text));
    }
    for (const auto& [name, child] : node->named_children()) {
        separate();
        out += std::string(name) + DumpTree(child);
    }
    for (uint32_t i = 0; i < node->child_count(); ++i) {
        separate();
        out += DumpTree(node->ChildAt(i));
    }
    out += node->complete() ? "}" : "}~";
    return out;
}

}  // namespace game
