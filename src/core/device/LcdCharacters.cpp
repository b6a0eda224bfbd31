/*
 * Converts single code-page bytes to LCD character codes and builds a 16-cell LCD line from a
 * text, cutting longer texts and padding shorter ones with spaces.
 */
#include "device/LcdCharacters.h"

#include <algorithm>

namespace kt7 {

uint8_t ToLcdCharacter(unsigned char byte) {
    // Control bytes become spaces, and 0x20 … 0x7F pass through unchanged.
    if (byte < 0x20) return 0x20;
    if (byte < 0x80) return byte;
    // Upper and lower case Ö share one glyph, as do Ü and ü; any high byte not listed here becomes
    // a space.
    switch (byte) {
        case 0xB0:
            return 0xDF;  // degree sign
        case 0xC7:
            return 0x04;  // Ç
        case 0xD0:
            return 0x00;  // Ğ
        case 0xD6:        // Ö
        case 0xF6:
            return 0xEF;  // ö
        case 0xDC:        // Ü
        case 0xFC:
            return 0x07;  // ü
        case 0xDD:
            return 0x69;  // İ shown as i
        case 0xDE:
            return 0x02;  // Ş
        case 0xE7:
            return 0x05;  // ç
        case 0xF0:
            return 0x01;  // ğ
        case 0xFD:
            return 0x06;  // ı
        case 0xFE:
            return 0x03;  // ş
        default:
            return 0x20;
    }
}

LcdLine ToLcdCharacters(std::string_view text) {
    LcdLine line;
    line.fill(0x20);
    // The fill above supplies the padding: a 5-character text leaves cells 5 … 15 at 0x20.
    const size_t n = std::min<size_t>(text.size(), kLcdLineLength);
    for (size_t i = 0; i < n; ++i) line[i] = ToLcdCharacter(static_cast<unsigned char>(text[i]));
    return line;
}

}  // namespace kt7
