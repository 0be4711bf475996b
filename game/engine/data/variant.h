// Variant: the typed value of a document property, a tag and an 8-byte
// payload. Tag 10 owns a string (null allowed) in the memory resource it was
// made with: container memory (tag 18) unless a document's arena is given.
// Copies deep-copy the string; destruction and Clear release it. The four
// converters never fail: what they cannot convert gives the caller's default.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <string>
#include <string_view>

namespace game {

using VariantString = std::pmr::string;

// Where strings go when no resource is named: container memory, tag 18.
std::pmr::memory_resource* ContainerMemory();

class Variant {
public:
    enum Tag : uint32_t {
        kEmpty = 0,
        kUInt8 = 1,
        kUInt16 = 2,
        kUInt32 = 3,  // documents: digits and '+'
        kInt32A = 4,
        kInt32B = 5,
        kInt32 = 6,  // documents: other integer text
        kFloat = 7,  // documents: text with a '.'
        kDouble = 8,
        kBool = 9,
        kString = 10,  // documents: quoted or other text
    };

    Variant() = default;
    Variant(const Variant& other);
    Variant& operator=(const Variant& other);
    // Moves hand the string over; the source is left empty.
    Variant(Variant&& other) noexcept;
    Variant& operator=(Variant&& other) noexcept;
    ~Variant() { Clear(); }

    // Writes source into uninitialised (or already cleared) storage; the
    // destination is not cleared first. A string is copied into resource.
    static void Copy(Variant* destination, const Variant& source,
                     std::pmr::memory_resource* resource = ContainerMemory());
    // Releases a string; tag 0. Other payloads keep their bytes.
    void Clear() {
        if (tag_ == kString) ReleaseString();
        tag_ = kEmpty;
    }

    int32_t ToInt(int32_t default_value) const;
    uint32_t ToUInt(uint32_t default_value) const;
    float ToFloat(float default_value) const;
    // Tags 1-6: 1 when non-zero; tag 9: the stored byte as it is.
    uint8_t ToBool(uint8_t default_value) const;

    uint32_t tag() const { return tag_; }
    // The string of a tag-10 value (null for other tags or a null string).
    const VariantString* string() const;

    void SetUInt8(uint8_t value) { Set(kUInt8, value); }
    void SetUInt16(uint16_t value) { Set(kUInt16, value); }
    void SetUInt32(uint32_t value) { Set(kUInt32, value); }
    void SetInt32(int32_t value, uint32_t tag = kInt32) { Set(tag, value); }
    void SetFloat(float value) { Set(kFloat, value); }
    void SetDouble(double value) { Set(kDouble, value); }
    void SetBool(uint8_t value) { Set(kBool, value); }
    // A copy of text in resource (a null string when that fails); a null
    // pointer is the empty text.
    void SetString(const char* text, std::pmr::memory_resource* resource = ContainerMemory());
    void SetString(std::string_view text, std::pmr::memory_resource* resource = ContainerMemory());

private:
    void ReleaseString();
    template <class T>
    void Set(uint32_t tag, T value);
    template <class T>
    T Get() const;

    uint32_t tag_ = kEmpty;
    alignas(8) unsigned char payload_[8] = {};
};

template <class T>
void Variant::Set(uint32_t tag, T value) {
    static_assert(sizeof(T) <= sizeof(payload_));
    Clear();
    tag_ = tag;
    std::memcpy(payload_, &value, sizeof(T));
}

template <class T>
T Variant::Get() const {
    T value;
    std::memcpy(&value, payload_, sizeof(T));
    return value;
}

}  // namespace game
