/*
 * Converts text between code page 1254 bytes and UTF-8 by way of Unicode code points. Bytes below
 * 0x80 pass through unchanged. The upper half is read from the 128-entry table by index when
 * decoding and found by linear search when encoding. Utf8ToCp1254 walks its input with DecodeUtf8
 * and writes one byte, or '?', for each decoded or broken character.
 */
#include "lang/CodePage1254.h"

#include <cstdint>

namespace kt7 {

namespace {

// Characters of bytes 0x80 ... 0xFF. Unassigned bytes map to the C1 control of the same number.
// clang-format off
constexpr char16_t kHighHalf[128] = {
    // 0x80
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,
    // 0x90
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
    // 0xA0
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    // 0xB0
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    // 0xC0
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    // 0xD0
    0x011E, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x0130, 0x015E, 0x00DF,
    // 0xE0
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    // 0xF0
    0x011F, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0131, 0x015F, 0x00FF,
};
// clang-format on

void AppendUtf8(std::string& out, char32_t c) {
    // The code point's size picks one, two or three bytes: c = 0xE9 gives 0xC3 (0xC0 | 3) and 0xA9
    // (0x80 | 0x29).
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // The table holds only characters of the basic plane.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

bool DecodeUtf8(std::string_view text, size_t pos, char32_t& c, size_t& length) {
    // pos must lie inside text, because the lead byte is read without a check.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    length = 1;
    if (lead < 0x80) {
        c = lead;
        return true;
    }
    size_t needed;
    // Only the second byte gets a narrowed range, and only for leads E0, ED, F0 and F4; leads
    // 0x80–0xC1 and 0xF5–0xFF fail at once with length 1.
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        needed = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        needed = 2;
        c = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        needed = 3;
        c = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return false;
    }
    // length grows with each accepted byte, so a failure leaves it at the bytes taken so far: "E2
    // 82" at the end of the text accepts 82 (length 2), then runs out and fails with length 2.
    for (size_t k = 1; k <= needed; ++k) {
        if (pos + k >= text.size()) return false;
        const unsigned char b = byte(pos + k);
        if (k == 1 ? (b < low || b > high) : !IsContinuation(b)) return false;
        c = (c << 6) | (b & 0x3F);
        length = k + 1;
    }
    return true;
}

char32_t Cp1254ToCodePoint(unsigned char byte) {
    return byte < 0x80 ? byte : kHighHalf[byte - 0x80];
}

bool CodePointToCp1254(char32_t codePoint, unsigned char& byte) {
    if (codePoint < 0x80) {
        byte = static_cast<unsigned char>(codePoint);
        return true;
    }
    // Code points the table does not hold return false and leave byte untouched.
    for (int i = 0; i < 128; ++i) {
        if (kHighHalf[i] == codePoint) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

std::string Cp1254ToUtf8(std::string_view bytes) {
    std::string out;
    // Upper-half characters take two or three UTF-8 bytes, so this is only a starting size.
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) AppendUtf8(out, Cp1254ToCodePoint(static_cast<unsigned char>(ch)));
    return out;
}

std::string Utf8ToCp1254(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t c = 0;
        size_t length = 1;
        // Preset to '?' because CodePointToCp1254 leaves byte alone on failure; length is at least
        // 1 even then, so the loop always advances.
        unsigned char byte = '?';
        if (!DecodeUtf8(utf8, pos, c, length) || !CodePointToCp1254(c, byte)) byte = '?';
        out += static_cast<char>(byte);
        pos += length;
    }
    return out;
}

}  // namespace kt7
