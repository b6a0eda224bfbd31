#pragma once
// How single project fields land in an image: low byte, low word little-endian, BCD, LCD cell
// position, the hexadecimal digits of a four-character code. Values are truncated to the field,
// never range-checked here; indexes are checked by the callers.

#include <array>
#include <cstddef>
#include <cstdint>

#include "device/LcdCharacters.h"

namespace kt7 {

// Writes one region after another into an image; writes beyond the image are dropped.
class ImageWriter {
  public:
    ImageWriter(uint8_t* data, size_t size, size_t offset) : data_(data), size_(size), offset_(offset) {}

    size_t Offset() const { return offset_; }
    void Byte(int64_t value) {
        if (offset_ < size_) data_[offset_] = static_cast<uint8_t>(value & 0xFF);
        ++offset_;
    }
    void Word(int64_t value) {
        Byte(value);
        Byte(value >> 8);
    }
    void Zero(size_t count) {
        for (size_t i = 0; i < count; ++i) Byte(0);
    }
    template <size_t N>
    void Bytes(const std::array<uint8_t, N>& bytes) {
        for (uint8_t b : bytes) Byte(b);
    }
    // A bit map of `count` elements: element n in bit (n − 1) mod 8 of byte (n − 1) div 8.
    template <typename Predicate>
    void BitMap(int count, Predicate isSet) {
        for (int first = 1; first <= count; first += 8) {
            uint8_t byte = 0;
            for (int bit = 0; bit < 8 && first + bit <= count; ++bit)
                if (isSet(first + bit)) byte |= static_cast<uint8_t>(1u << bit);
            Byte(byte);
        }
    }

  private:
    uint8_t* data_;
    size_t size_;
    size_t offset_;
};

// Tens × 16 + units of a value meant to lie in 0 … 99.
constexpr uint8_t Bcd(int64_t value) {
    const auto v = static_cast<uint64_t>(value);
    return static_cast<uint8_t>(((v / 10) * 16 + v % 10) & 0xFF);
}

// A 1-based element number stored 0-based.
constexpr int64_t MinusOne(int32_t number) {
    return static_cast<int64_t>(number) - 1;
}

// Cell index 0 … 31 of a 2 × 16 LCD for a 1-based row and column.
constexpr uint8_t LcdPosition(int32_t row, int32_t column) {
    return static_cast<uint8_t>((static_cast<int64_t>(row) - 1) * 16 + (static_cast<int64_t>(column) - 1));
}

// The value of a hexadecimal digit "0" … "9", "A" … "F"; 0 for any other character.
constexpr uint8_t HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<uint8_t>(c - 'A' + 10);
    return 0;
}

// The four digits of a code, fourth character first.
inline std::array<uint8_t, 4> CodeDigits(const char (&chars)[4]) {
    return {HexDigitValue(chars[3]), HexDigitValue(chars[2]), HexDigitValue(chars[1]),
            HexDigitValue(chars[0])};
}

}  // namespace kt7
