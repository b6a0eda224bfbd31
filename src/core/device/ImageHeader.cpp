/*
 * Builds the header that closes a download from the program image and stores it in the image's
 * first words, low byte first. ComputeImageHeader reads only words from kImageHeaderWordCount on,
 * so it can run before WriteImageHeader overwrites words 0 … 31.
 */
#include "device/ImageHeader.h"

#include <algorithm>

namespace kt7 {

ImageHeader ComputeImageHeader(const ProgramImage& image, int lastWordIndex) {
    // The lower bound keeps the count from going negative: lastWordIndex 10 becomes 31, which
    // gives count 0 and sum 0.
    const int last = std::clamp(lastWordIndex, kImageHeaderWordCount - 1, kLastProgramWordIndex);
    const auto count = static_cast<uint16_t>(last + 1 - kImageHeaderWordCount);
    uint32_t sum = 0;
    // The sum is 32-bit unsigned and is split into a low word (6) and a high word (7).
    for (int w = kImageHeaderWordCount; w <= last; ++w) sum += ProgramWord(image, w);

    ImageHeader header{};
    header[0] = count;
    header[1] = 0xAAAA;
    header[2] = 0x5555;
    header[3] = 0x3377;
    header[4] = 0xCCEE;
    header[5] = count;
    header[6] = static_cast<uint16_t>(sum & 0xFFFF);
    header[7] = static_cast<uint16_t>(sum >> 16);
    header[31] = 0x8888;
    return header;
}

void WriteImageHeader(ProgramImage& image, const ImageHeader& header) {
    for (int w = 0; w < kImageHeaderWordCount; ++w) {
        image[2 * w] = static_cast<uint8_t>(header[w] & 0xFF);
        image[2 * w + 1] = static_cast<uint8_t>(header[w] >> 8);
    }
}

}  // namespace kt7
