#pragma once
// The header that closes a download: words 0 … 31 of the program image. It is written last, after
// everything else has been verified, so a device whose download broke off holds no valid header.

#include <array>
#include <cstdint>

#include "device/DeviceImage.h"

namespace kt7 {

using ImageHeader = std::array<uint16_t, kImageHeaderWordCount>;

// The header for a download that transfers program words 32 … lastWordIndex: the word count, the
// fixed pattern words and the 32-bit sum of those words. An index outside 31 … 7519 is clamped.
ImageHeader ComputeImageHeader(const ProgramImage& image, int lastWordIndex = kLastProgramWordIndex);

// Stores the header in words 0 … 31 of the image.
void WriteImageHeader(ProgramImage& image, const ImageHeader& header);

}  // namespace kt7
