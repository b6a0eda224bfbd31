#pragma once
// Length-prefixed text as stored in the project file: one length byte, then a fixed number of
// code page 1254 characters. Bytes beyond the length carry no meaning but are kept, so a file
// round-trips unchanged. A stored length above the capacity is clamped when the text is read.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kt7 {

#pragma pack(push, 1)
template <int Capacity>
struct PackedText {
    uint8_t length;
    char chars[Capacity];

    static constexpr int kCapacity = Capacity;

    int Length() const { return std::min<int>(length, Capacity); }
    bool Empty() const { return length == 0; }
    std::string Get() const { return std::string(chars, static_cast<size_t>(Length())); }
    std::string_view View() const { return std::string_view(chars, static_cast<size_t>(Length())); }
    // Stores at most Capacity bytes; bytes beyond the new length are left as they were.
    void Set(std::string_view text) {
        const size_t n = std::min<size_t>(text.size(), Capacity);
        std::memcpy(chars, text.data(), n);
        length = static_cast<uint8_t>(n);
    }
    void Clear() { length = 0; }
};
#pragma pack(pop)

static_assert(sizeof(PackedText<20>) == 21);
static_assert(sizeof(PackedText<45>) == 46);

}  // namespace kt7
