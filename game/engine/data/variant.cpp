#include "game/engine/data/variant.h"

#include <cmath>
#include <cstring>
#include <new>

#include "game/engine/data/data_constants.h"
#include "game/engine/memory/game_allocator_adaptor.h"

namespace game {

namespace {

// Null when memory runs out.
VariantString* NewString(std::string_view text, std::pmr::memory_resource* resource) noexcept {
    void* place = nullptr;
    try {
        place = resource->allocate(sizeof(VariantString), alignof(VariantString));
        return new (place) VariantString(text, resource);
    } catch (...) {  // out of memory
        if (place != nullptr) {
            resource->deallocate(place, sizeof(VariantString), alignof(VariantString));
        }
        return nullptr;
    }
}

void DeleteString(VariantString* text) noexcept {
    std::pmr::memory_resource* resource = text->get_allocator().resource();
    text->~VariantString();
    resource->deallocate(text, sizeof(VariantString), alignof(VariantString));
}

}  // namespace

std::pmr::memory_resource* ContainerMemory() {
    return GameMemoryResource<kMemoryTagContainer>::Get();
}

Variant::Variant(const Variant& other) { Copy(this, other); }

Variant& Variant::operator=(const Variant& other) {
    if (this != &other) {
        Clear();
        Copy(this, other);
    }
    return *this;
}

Variant::Variant(Variant&& other) noexcept : tag_(other.tag_) {
    std::memcpy(payload_, other.payload_, sizeof(payload_));
    other.tag_ = kEmpty;
}

Variant& Variant::operator=(Variant&& other) noexcept {
    if (this != &other) {
        Clear();
        tag_ = other.tag_;
        std::memcpy(payload_, other.payload_, sizeof(payload_));
        other.tag_ = kEmpty;
    }
    return *this;
}

void Variant::Copy(Variant* destination, const Variant& source,
                   std::pmr::memory_resource* resource) {
    destination->tag_ = source.tag_;
    if (source.tag_ == kString) {
        const VariantString* text = source.Get<VariantString*>();
        VariantString* copy = text ? NewString(*text, resource) : nullptr;
        std::memcpy(destination->payload_, &copy, sizeof(copy));
    } else {
        std::memcpy(destination->payload_, source.payload_, sizeof(payload_));
    }
}

void Variant::ReleaseString() {
    VariantString* text = Get<VariantString*>();
    if (text != nullptr) {
        DeleteString(text);
        text = nullptr;
        std::memcpy(payload_, &text, sizeof(text));
    }
}

const VariantString* Variant::string() const {
    return tag_ == kString ? Get<VariantString*>() : nullptr;
}

void Variant::SetString(const char* text, std::pmr::memory_resource* resource) {
    SetString(std::string_view(text ? text : ""), resource);
}

void Variant::SetString(std::string_view text, std::pmr::memory_resource* resource) {
    Clear();
    tag_ = kString;
    VariantString* copy = NewString(text, resource);
    std::memcpy(payload_, &copy, sizeof(copy));
}

namespace {

// Truncation toward zero with the saturation of the console's conversion.
int32_t SaturatingToInt(double y) {
    if (std::isnan(y) || y <= -2147483648.0) return INT32_MIN;
    if (y >= 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(y);
}

// Non-positive and NaN give 0; beyond 2^63 saturates; the low 32 bits count.
uint32_t SaturatingToUInt(double y) {
    if (!(y > 0.0)) return 0;
    if (y >= 9223372036854775808.0) return static_cast<uint32_t>(INT64_MAX);
    return static_cast<uint32_t>(static_cast<int64_t>(y));
}

}  // namespace

int32_t Variant::ToInt(int32_t default_value) const {
    switch (tag_) {
        case kUInt8:
            return Get<uint8_t>();
        case kUInt16:
            return Get<uint16_t>();
        case kUInt32:
        case kInt32A:
        case kInt32B:
        case kInt32:
            return Get<int32_t>();
        case kFloat: {
            const float x = Get<float>();
            // Held in single precision before the truncation.
            const float y = x < 0.0f ? x - kRoundingSingle : x + kRoundingSingle;
            return SaturatingToInt(y);
        }
        case kDouble: {
            const double x = Get<double>();
            return SaturatingToInt(x < 0.0 ? x - kRoundingDouble : x + kRoundingDouble);
        }
        default:
            return default_value;
    }
}

uint32_t Variant::ToUInt(uint32_t default_value) const {
    switch (tag_) {
        case kUInt8:
        case kUInt16:
        case kUInt32:
        case kInt32A:
        case kInt32B:
        case kInt32:
            return static_cast<uint32_t>(ToInt(0));
        case kFloat: {
            const float y = Get<float>() + kRoundingSingle;
            return SaturatingToUInt(y);
        }
        case kDouble:
            return SaturatingToUInt(Get<double>() + kRoundingDouble);
        default:
            return default_value;
    }
}

float Variant::ToFloat(float default_value) const {
    switch (tag_) {
        case kUInt8:
            return static_cast<float>(Get<uint8_t>());
        case kUInt16:
            return static_cast<float>(Get<uint16_t>());
        case kUInt32:
            return static_cast<float>(static_cast<double>(Get<uint32_t>()));
        case kInt32A:
        case kInt32B:
        case kInt32:
            return static_cast<float>(static_cast<double>(Get<int32_t>()));
        case kFloat:
            return Get<float>();
        case kDouble:
            return static_cast<float>(Get<double>());
        default:
            return default_value;
    }
}

uint8_t Variant::ToBool(uint8_t default_value) const {
    switch (tag_) {
        case kUInt8:
            return Get<uint8_t>() != 0;
        case kUInt16:
            return Get<uint16_t>() != 0;
        case kUInt32:
        case kInt32A:
        case kInt32B:
        case kInt32:
            return Get<uint32_t>() != 0;
        case kBool:
            return Get<uint8_t>();
        default:
            return default_value;
    }
}

}  // namespace game
