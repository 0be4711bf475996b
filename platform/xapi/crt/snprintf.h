// The console C library's bounded print, made safe: unlike the console's, the
// output is always terminated. It writes at most count - 1 characters and a
// 0; it returns the number of characters written (without the 0), or -1 when
// the text was cut (or count is 0, when nothing is written). The format must
// be a literal of the code, never text from data (the compiler checks it).
#pragma once

#include <cstddef>

namespace xapi {

[[gnu::format(printf, 3, 4)]] int _snprintf(char* buffer, size_t count, const char* format, ...);

}  // namespace xapi
