// The header written at the end of a download.
#include <gtest/gtest.h>

#include <memory>

#include "device/ImageHeader.h"

namespace kt7 {
namespace {

// The header fills words 0 to 31, so the default range sums words 32 to 7519: 7488 words, the
// count expected in words 0 and 5.
TEST(ImageHeader, FullImage) {
    auto image = std::make_unique<ProgramImage>();
    image->fill(0);
    (*image)[0] = 0x12;                              // inside the header: not summed
    (*image)[64] = 0x34, (*image)[65] = 0x12;        // word 32 = 0x1234
    (*image)[15038] = 0xFF, (*image)[15039] = 0xFF;  // word 7519 = 0xFFFF
    const ImageHeader header = ComputeImageHeader(*image);
    EXPECT_EQ(header[0], 7488);
    EXPECT_EQ(header[1], 0xAAAA);
    EXPECT_EQ(header[2], 0x5555);
    EXPECT_EQ(header[3], 0x3377);
    EXPECT_EQ(header[4], 0xCCEE);
    EXPECT_EQ(header[5], 7488);
    EXPECT_EQ(header[6], 0x1233);  // 0x1234 + 0xFFFF = 0x11233
    // Word 7 holds the bits above 16 of the 32-bit sum, here the 1 of 0x11233.
    EXPECT_EQ(header[7], 0x0001);
    for (int w = 8; w <= 30; ++w) EXPECT_EQ(header[w], 0) << w;
    EXPECT_EQ(header[31], 0x8888);

    WriteImageHeader(*image, header);
    EXPECT_EQ(ProgramWord(*image, 0), 7488);
    EXPECT_EQ(ProgramWord(*image, 31), 0x8888);
    EXPECT_EQ(ProgramWord(*image, 32), 0x1234);
}

TEST(ImageHeader, SumIsUnsigned32BitAndLastWordIsClamped) {
    auto image = std::make_unique<ProgramImage>();
    image->fill(0xFF);
    const ImageHeader full = ComputeImageHeader(*image);
    const uint32_t sum = 7488u * 0xFFFFu;
    EXPECT_EQ(full[6], sum & 0xFFFF);
    EXPECT_EQ(full[7], sum >> 16);

    // The second argument is the last word summed, inclusive: 33 covers words 32 and 33, a count
    // of 2 and a sum of 2 × 0xFFFF = 0x1FFFE.
    const ImageHeader shorter = ComputeImageHeader(*image, 33);
    EXPECT_EQ(shorter[0], 2);
    EXPECT_EQ(shorter[6], 0xFFFE);
    EXPECT_EQ(shorter[7], 0x0001);

    // A last word past 7519 is clamped to it, and one below 32 leaves nothing to sum.
    EXPECT_EQ(ComputeImageHeader(*image, 100000), full);
    const ImageHeader none = ComputeImageHeader(*image, -5);
    EXPECT_EQ(none[0], 0);
    EXPECT_EQ(none[6], 0);
    // Word indexes outside the image read as 0 even though every byte is 0xFF.
    EXPECT_EQ(ProgramWord(*image, 7520), 0);
    EXPECT_EQ(ProgramWord(*image, -1), 0);
}

}  // namespace
}  // namespace kt7
