// Registration of the typed flags made by the KIV_DEFINE_* macros.
#include <utility>

#include "runtime/cvar/cvar.h"

namespace kiv::cvar::detail {

template <typename T>
StaticFlag<T>::StaticFlag(const char* name, T* storage, const char* help, const char* category,
                          TextValidator validator)
    : name_(name) {
    FlagEntry entry;
    entry.name = name;
    entry.type = FlagTraits<T>::kType;
    entry.category = category;
    entry.help = help;
    entry.set = [storage, validator](std::string_view text) {
        if (validator != nullptr && !validator(text)) return false;
        std::optional<T> value = FlagTraits<T>::Parse(text);
        if (!value) return false;
        *storage = std::move(*value);
        return true;
    };
    entry.get = [storage] { return FlagTraits<T>::Format(*storage); };
    entry.default_value = FlagTraits<T>::Format(*storage);
    registered_ = RegisterFlag(std::move(entry)).has_value();
}

template <typename T>
StaticFlag<T>::~StaticFlag() {
    if (registered_) UnregisterFlag(name_);
}

template class StaticFlag<bool>;
template class StaticFlag<int32_t>;
template class StaticFlag<uint32_t>;
template class StaticFlag<double>;
template class StaticFlag<std::string>;

}  // namespace kiv::cvar::detail
