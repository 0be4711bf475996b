// The configuration file's per-category levels. Apart from the rest of the set-up:
// only this reads the file, so only the program's start-up needs the TOML reader.
#include "runtime/cvar/config_document.h"
#include "runtime/cvar/value_text.h"
#include "runtime/logging/logging.h"
#include "runtime/logging/logging_constants.h"

namespace kiv {

CategoryLevels ParseCategoryLevelsFromConfig(const std::filesystem::path& config_path) {
    CategoryLevels levels;
    // Faults of the file itself are reported once, by the flags' LoadConfig.
    cvar::ConfigDocument document = cvar::ReadConfigDocument(config_path);
    const toml::node* node = document.table.get(kLogCategoriesTable);
    if (node == nullptr) return levels;
    auto where = [&](const toml::node& at) {
        return " in " + config_path.string() + " at line " +
               std::to_string(at.source().begin.line) + ", column " +
               std::to_string(at.source().begin.column);
    };
    const toml::table* table = node->as_table();
    if (table == nullptr) {
        cvar::ReportProblem(std::string("Wrong type for ") + kLogCategoriesTable + where(*node) +
                            ": expected a table");
        return levels;
    }
    for (const auto& [key, value] : *table) {
        const std::string category = cvar::QuoteForReport(key.str());
        const auto* word = value.as_string();
        if (word == nullptr) {
            cvar::ReportProblem("Wrong type for log category " + category + where(value) +
                                ": expected a level word");
        } else if (auto level = ParseLogLevel(word->get())) {
            levels[std::string(key.str())] = *level;
        } else {
            cvar::ReportProblem("Unknown log level " + cvar::QuoteForReport(word->get()) +
                                " for log category " + category + where(value));
        }
    }
    return levels;
}

}  // namespace kiv
