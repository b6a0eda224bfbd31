#pragma once
// Reads a fuzz input as a stream of small decisions; once it is used up every read gives 0, so
// the rest of a run takes the ordinary path.

#include <cstddef>
#include <cstdint>

namespace kt7::fuzz {

class FuzzInput {
  public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    uint8_t Byte() { return next_ < size_ ? data_[next_++] : 0; }
    uint16_t Word() { return static_cast<uint16_t>(Byte() | Byte() << 8); }
    bool Empty() const { return next_ >= size_; }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t next_ = 0;
};

}  // namespace kt7::fuzz
