/*
 * Checks conversion between UTF-8 and code page 1254 both ways: Turkish letters, the 0x80 to 0x9F
 * punctuation range, and all 256 bytes, which must round-trip through UTF-8 and through code
 * points. Bytes such as 0x81 and 0x9E map to the code points of the same value, which is how every
 * byte survives. Characters outside the code page and malformed UTF-8 become '?', while NUL and
 * the empty string pass through unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "lang/CodePage1254.h"

namespace kt7 {
namespace {

TEST(CodePage1254Test, TurkishLettersRoundTrip) {
    const std::string utf8 = "ğĞıİşŞçÇöÖüÜ";
    const std::string bytes = "\xF0\xD0\xFD\xDD\xFE\xDE\xE7\xC7\xF6\xD6\xFC\xDC";
    EXPECT_EQ(Utf8ToCp1254(utf8), bytes);
    EXPECT_EQ(Cp1254ToUtf8(bytes), utf8);
}

TEST(CodePage1254Test, SpecialBytes) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    };
    const Case cases[] = {
        {0x41, "A"}, {0x80, "€"},      {0x8A, "Š"}, {0x91, "‘"}, {0x96, "–"},      {0x99, "™"},
        {0x9F, "Ÿ"}, {0xA0, "\u00A0"}, {0xB0, "°"}, {0xD0, "Ğ"}, {0xDD, "İ"},      {0xDE, "Ş"},
        {0xF0, "ğ"}, {0xFD, "ı"},      {0xFE, "ş"}, {0xFF, "ÿ"}, {0x81, "\u0081"}, {0x9E, "\u009E"},
    };
    for (const Case& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(Cp1254ToUtf8(byte), c.utf8) << int(c.byte);
        EXPECT_EQ(Utf8ToCp1254(c.utf8), byte) << int(c.byte);
    }
}

TEST(CodePage1254Test, AllBytesRoundTrip) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    const std::string utf8 = Cp1254ToUtf8(bytes);
    EXPECT_EQ(Utf8ToCp1254(utf8), bytes);
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1254(Cp1254ToUtf8(one)), one) << b;
        unsigned char back = 0;
        // CodePointToCp1254 reports success through its return value and writes the byte into its
        // second argument.
        ASSERT_TRUE(CodePointToCp1254(Cp1254ToCodePoint(static_cast<unsigned char>(b)), back)) << b;
        EXPECT_EQ(back, b);
    }
}

TEST(CodePage1254Test, UnmappableCharactersBecomeQuestionMarks) {
    struct Case {
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {"a\u0100b", "a?b"},        // Ā: Latin but not in the code page
        {"\u4E2D\u6587", "??"},     // CJK
        {"x\U0001F600y", "x?y"},    // outside the basic plane
        {"\u2603", "?"},            // snowman
        {"\u0131\u0100", "\xFD?"},  // mapped next to unmapped
    };
    // Each unmappable code point, even one encoded in four bytes, becomes a single '?'.
    for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1254(c.utf8), c.bytes) << c.utf8;
}

TEST(CodePage1254Test, InvalidUtf8BecomesQuestionMarks) {
    struct Case {
        std::string utf8;
        std::string bytes;
    };
    // A truncated but otherwise valid prefix becomes one '?', while overlong forms, surrogates,
    // values above U+10FFFF and bytes that can never appear give one '?' per byte.
    const Case cases[] = {
        {"a\x80z", "a?z"},             // stray continuation byte
        {"a\xC3", "a?"},               // truncated at the end
        {"a\xC3z", "a?z"},             // missing continuation
        {"\xE2\x82z", "?z"},           // truncated three-byte sequence: one replacement
        {"\xC0\xAF", "??"},            // overlong slash
        {"\xE0\x80\xAF", "???"},       // overlong three-byte form
        {"\xED\xA0\x80", "???"},       // surrogate
        {"\xF4\x90\x80\x80", "????"},  // above U+10FFFF
        {"\xFF\xFE", "??"},            // never valid
        {"\xF0\x9F\x98", "?"},         // truncated four-byte sequence
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1254(c.utf8), c.bytes);
}

}  // namespace
}  // namespace kt7
