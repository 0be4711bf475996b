// Resource name normalisation. Resource tables key their entries by lower
// case with forward slashes; paths for the console's file calls use lower
// case with backslashes. Only 'A'..'Z' are lowered; other bytes pass as they are.
#pragma once

#include <cstdint>
#include <string>

namespace game {

void NormalizeResourceName(const std::string& source, std::string& destination);
// Writes at most size - 1 characters and a terminator (no limit when size is
// negative); nothing for a null destination or a size of 0; an empty string
// for a null source. Returns the destination.
char* NormalizeResourceNameCopy(const char* source, char* destination, int32_t size);
// In place over the first size - 1 characters at most (no limit when size is
// negative), then a terminator after the last one converted.
void NormalizePlatformPath(char* text, int32_t size);

}  // namespace game
