#pragma once
// Conversion between the project's code page 1254 (Turkish Windows) bytes and UTF-8, used where
// project texts meet the user interface and the command line.

#include <string>
#include <string_view>

namespace kt7 {

// Every byte converts. The seven bytes the code page leaves unassigned (0x81, 0x8D, 0x8E, 0x8F,
// 0x90, 0x9D, 0x9E) become the control characters of the same number, so any stored text
// survives a round trip through UTF-8 unchanged.
std::string Cp1254ToUtf8(std::string_view bytes);

// Characters the code page cannot hold, and bytes that are not valid UTF-8, become '?'.
std::string Utf8ToCp1254(std::string_view utf8);

// Decodes one UTF-8 character at `pos`. On success returns true with the character and its length.
// On failure `length` is the number of bytes that form the longest invalid prefix (at least 1), so
// each broken sequence counts as one character.
bool DecodeUtf8(std::string_view text, size_t pos, char32_t& c, size_t& length);

// The character of one code page byte (Unicode code point).
char32_t Cp1254ToCodePoint(unsigned char byte);

// The code page byte of a character; false when the code page has none.
bool CodePointToCp1254(char32_t codePoint, unsigned char& byte);

}  // namespace kt7
