// Typed flags with global storage `FLAGS_<name>`, read without locks:
//   KIV_DEFINE_bool(fullscreen, false, "Start in full screen", "Display");   // in one .cpp
//   KIV_DECLARE_bool(fullscreen);                                            // where read
// Use the macros at global scope. A flag defined in a static library registers only if
// its object file is linked: define each flag in a .cpp whose other symbols are used.
// Writes go through the registry (under its lock); a malformed text is refused. Reading a
// string flag on one thread while another sets it is a race: code that follows changes
// made on other threads reads the text handed to its change callback, or GetFlagText.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/cvar/cvar.h"
#include "runtime/cvar/value_text.h"

namespace kiv::cvar::detail {

template <typename T>
struct FlagTraits;

template <>
struct FlagTraits<bool> {
    static constexpr FlagType kType = FlagType::kBool;
    static std::optional<bool> Parse(std::string_view text) { return ParseBoolText(text); }
    static std::string Format(bool value) { return value ? "true" : "false"; }
};
template <>
struct FlagTraits<int32_t> {
    static constexpr FlagType kType = FlagType::kInt32;
    static std::optional<int32_t> Parse(std::string_view text) { return ParseInt32Text(text); }
    static std::string Format(int32_t value) { return std::to_string(value); }
};
template <>
struct FlagTraits<uint32_t> {
    static constexpr FlagType kType = FlagType::kUint32;
    static std::optional<uint32_t> Parse(std::string_view text) { return ParseUint32Text(text); }
    static std::string Format(uint32_t value) { return std::to_string(value); }
};
template <>
struct FlagTraits<double> {
    static constexpr FlagType kType = FlagType::kDouble;
    static std::optional<double> Parse(std::string_view text) { return ParseDoubleText(text); }
    static std::string Format(double value) { return FormatDoubleText(value); }
};
template <>
struct FlagTraits<std::string> {
    static constexpr FlagType kType = FlagType::kString;
    static std::optional<std::string> Parse(std::string_view text) { return std::string(text); }
    static std::string Format(const std::string& value) { return value; }
};

// Optional check of a text before it is stored (e.g. one of a fixed set of words).
using TextValidator = bool (*)(std::string_view);

// Registers `*storage` as flag `name` for the lifetime of the object; the current value of
// the storage is the flag's default.
template <typename T>
class StaticFlag {
public:
    StaticFlag(const char* name, T* storage, const char* help, const char* category,
               TextValidator validator = nullptr);
    ~StaticFlag();
    StaticFlag(const StaticFlag&) = delete;
    StaticFlag& operator=(const StaticFlag&) = delete;

private:
    const char* name_;
    bool registered_ = false;
};

extern template class StaticFlag<bool>;
extern template class StaticFlag<int32_t>;
extern template class StaticFlag<uint32_t>;
extern template class StaticFlag<double>;
extern template class StaticFlag<std::string>;

}  // namespace kiv::cvar::detail

#define KIV_DEFINE_FLAG_(cpp_type, name, default_value, help, category)                           \
    cpp_type FLAGS_##name = default_value;                                                        \
    namespace {                                                                                   \
    const ::kiv::cvar::detail::StaticFlag<cpp_type> kiv_flag_registration_##name(#name,           \
                                                                                 &FLAGS_##name,   \
                                                                                 help, category); \
    }

#define KIV_DEFINE_bool(name, default_value, help, category) \
    KIV_DEFINE_FLAG_(bool, name, default_value, help, category)
#define KIV_DEFINE_int32(name, default_value, help, category) \
    KIV_DEFINE_FLAG_(int32_t, name, default_value, help, category)
#define KIV_DEFINE_uint32(name, default_value, help, category) \
    KIV_DEFINE_FLAG_(uint32_t, name, default_value, help, category)
#define KIV_DEFINE_double(name, default_value, help, category) \
    KIV_DEFINE_FLAG_(double, name, default_value, help, category)
#define KIV_DEFINE_string(name, default_value, help, category) \
    KIV_DEFINE_FLAG_(std::string, name, default_value, help, category)

#define KIV_DECLARE_bool(name) extern bool FLAGS_##name
#define KIV_DECLARE_int32(name) extern int32_t FLAGS_##name
#define KIV_DECLARE_uint32(name) extern uint32_t FLAGS_##name
#define KIV_DECLARE_double(name) extern double FLAGS_##name
#define KIV_DECLARE_string(name) extern std::string FLAGS_##name
