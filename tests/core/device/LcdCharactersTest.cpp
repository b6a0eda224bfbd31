// Project text to LCD character codes.
#include <gtest/gtest.h>

#include "device/LcdCharacters.h"

namespace kt7 {
namespace {

// Bytes below 0x20 and high bytes with no LCD code (0x80, 0xE9, 0xFF) become a space, while 0x20
// to 0x7F pass through. Some letter pairs share one code, such as 0xD6 and 0xF6.
TEST(LcdCharacters, EveryMappedByte) {
    struct Case {
        unsigned char in;
        uint8_t out;
    };
    const Case cases[] = {
        {0x00, 0x20}, {0x1F, 0x20}, {0x20, 0x20}, {'A', 'A'},   {0x7F, 0x7F}, {0xB0, 0xDF}, {0xC7, 0x04},
        {0xD0, 0x00}, {0xD6, 0xEF}, {0xF6, 0xEF}, {0xDC, 0x07}, {0xFC, 0x07}, {0xDD, 0x69}, {0xDE, 0x02},
        {0xE7, 0x05}, {0xF0, 0x01}, {0xFD, 0x06}, {0xFE, 0x03}, {0x80, 0x20}, {0xFF, 0x20}, {0xE9, 0x20},
    };
    for (const Case& c : cases) EXPECT_EQ(ToLcdCharacter(c.in), c.out) << int(c.in);
}

TEST(LcdCharacters, TurkishTemperatureLine) {
    // "Sıcaklık 25°C" in code page 1254.
    const LcdLine line = ToLcdCharacters(
        "S\xFD"
        "cakl\xFD"
        "k 25\xB0"
        "C");
    // 0xFD becomes 0x06 and 0xB0 becomes 0xDF; the 13 characters are padded with spaces to the 16
    // of a line.
    const LcdLine expected = {'S', 0x06, 'c', 'a',  'k', 'l', 0x06, 'k',
                              ' ', '2',  '5', 0xDF, 'C', ' ', ' ',  ' '};
    EXPECT_EQ(line, expected);
}

TEST(LcdCharacters, PadsShortAndCutsLongTexts) {
    LcdLine blank;
    blank.fill(0x20);
    EXPECT_EQ(ToLcdCharacters(""), blank);
    const LcdLine cut = ToLcdCharacters("0123456789ABCDEFGHIJ");
    EXPECT_EQ(cut[15], 'F');
    // The explicit length keeps the NUL inside the text, where it maps to a space and 'b' keeps
    // its place.
    std::string withNul("a\0b", 3);
    const LcdLine controls = ToLcdCharacters(withNul);
    EXPECT_EQ(controls[1], 0x20);
    EXPECT_EQ(controls[2], 'b');
}

}  // namespace
}  // namespace kt7
