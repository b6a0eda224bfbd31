#pragma once
// Project texts (code page 1254) as the device's LCD character codes. The LCD has eight
// user-defined glyphs (0x00 … 0x07) for the Turkish letters it lacks; everything it cannot show
// becomes a space.

#include <array>
#include <cstdint>
#include <string_view>

namespace kt7 {

constexpr int kLcdLineLength = 16;
using LcdLine = std::array<uint8_t, kLcdLineLength>;

uint8_t ToLcdCharacter(unsigned char byte);

// The first 16 characters of `text`, converted; a shorter text is padded with spaces.
LcdLine ToLcdCharacters(std::string_view text);

}  // namespace kt7
