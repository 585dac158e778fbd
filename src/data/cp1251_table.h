#pragma once

// Windows-1251 as Qt's converter has it, as two tables written at build time (make_cp1251_table).

#include <cstddef>

namespace Cp1251 {

// The character each byte reads as.
extern const char16_t kToUnicode[256];

struct Pair {
    char16_t unicode;
    unsigned char byte;
};
// The characters that are written as a byte, with their byte, in character order: those that one of
// the 256 bytes reads as and that the converter writes back as that very byte. Every byte does, so
// there are 256.
extern const Pair kFromUnicode[256];

} // namespace Cp1251
