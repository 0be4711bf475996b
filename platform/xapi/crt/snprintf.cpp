#include "platform/xapi/crt/snprintf.h"

#include <cstdarg>
#include <cstdio>

namespace xapi {

int _snprintf(char* buffer, size_t count, const char* format, ...) {
    if (buffer == nullptr || count == 0) return -1;
    va_list arguments;
    va_start(arguments, format);
    // Our own format checked by the compiler at every call (see the header).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int needed = std::vsnprintf(buffer, count, format, arguments);
#pragma GCC diagnostic pop
    va_end(arguments);
    if (needed < 0) {
        buffer[0] = '\0';
        return -1;
    }
    return static_cast<size_t>(needed) < count ? needed : -1;
}

}  // namespace xapi
