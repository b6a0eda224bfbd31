// Contact and coil addresses in the device's bit memory, including the bytes two kinds share and
// everything a file may hold outside the ranges.
#include <gtest/gtest.h>

#include "device/BitAddress.h"
#include "model/Operands.h"

namespace kt7 {
namespace {

// Each row asks ContactBitAddress about one contact, given as kind, number and variant; an
// expected value of 0 means the call must report that there is nothing to address.
struct ContactCase {
    int32_t kind, number, variant;
    uint16_t expected;
};

// The rows above the marker pin addresses at the first and last numbers of several kinds and
// across the variants. The rows below test the edges around them, and each must give 0: kDIn
// numbers 0 and 29 (while 1 and 28 map), kKey 4 (while 3 maps), variants 4 and -1, and the raw
// kinds 24 and -1. kPswd and kRTCYA take some variants but not the edge ones.
TEST(BitAddress, ContactAddresses) {
    const ContactCase cases[] = {
        {kDIn, 1, kNormallyOpen, 0x0101},
        {kDIn, 9, kNormallyClosed, 0x0106},
        {kDIn, 28, kFallingEdge, 0x0810},
        {kDInFlt, 1, kRisingEdge, 0x0119},
        {kDQ, 20, kNormallyOpen, 0x0823},
        {kAux, 48, kFallingEdge, 0x8044},
        {kTmr, 32, kNormallyClosed, 0x804C},
        {kCnt, 1, kRisingEdge, 0x015D},
        {kSmA, 16, kNormallyOpen, 0x8066},
        {kSmB, 1, kFallingEdge, 0x0173},
        {kKey, 3, kNormallyOpen, 0x0475},
        {kKeyFlt, 2, kNormallyOpen, 0x2075},
        {kKeyFlt, 3, kFallingEdge, 0x4078},
        {kCntCmp, 9, kNormallyOpen, 0x017A},
        {kFstCnt, 2, kRisingEdge, 0x028B},
        {kAnCmp, 16, kFallingEdge, 0x8094},
        {kSys, 8, kNormallyOpen, 0x8095},
        {kSys, 16, kFallingEdge, 0x809C},
        {kPswd, 1, kNormallyClosed, 0x109E},
        {kPswd, 3, kNormallyOpen, 0x409D},
        {kCfgFlg, 3, kNormallyOpen, 0x049D},
        {kRTCWA, 8, kNormallyClosed, 0x80A0},
        {kRTCYA, 1, kNormallyOpen, 0x01A1},
        {kNetIn, 48, kFallingEdge, 0x80BA},
        // Nothing to address.
        {kPswd, 1, kRisingEdge, 0},
        {kRTCYA, 2, kFallingEdge, 0},
        {kEmpty, 0, kNormallyOpen, 0},
        {kLink, 0, kNormallyOpen, 0},
        {kInverter, 0, kNormallyOpen, 0},
        {kScr, 1, kNormallyOpen, 0},
        {kTmrTick, 1, kNormallyOpen, 0},
        {24, 1, kNormallyOpen, 0},
        {-1, 1, kNormallyOpen, 0},
        {kDIn, 0, kNormallyOpen, 0},
        {kDIn, 29, kNormallyOpen, 0},
        {kKey, 4, kNormallyOpen, 0},
        {kDIn, 1, 4, 0},
        {kDIn, 1, -1, 0},
    };
    // The streamed inputs name the failing row in the failure message.
    for (const ContactCase& c : cases)
        EXPECT_EQ(ContactBitAddress(c.kind, c.number, c.variant), c.expected)
            << "kind " << c.kind << " number " << c.number << " variant " << c.variant;
}

// This has the same shape as ContactCase, with the coil type in place of the contact variant; 0
// again means no address.
struct CoilCase {
    int32_t kind, number, type;
    uint16_t expected;
};

// kDQ accepts coil types 0 to 5 and kTmr only 0 to 2. kDQ stops at number 20, kSmA stops after 20,
// kSmB starts at 1 and kTmrTick stops after 2. kDIn and kNetIn give 0 here.
TEST(BitAddress, CoilAddresses) {
    const CoilCase cases[] = {
        {kDQ, 1, 0, 0x0101},
        {kDQ, 1, 3, 0x0104},
        {kDQ, 3, 4, 0x0401},
        {kDQ, 3, 5, 0x0404},
        {kDQ, 20, 2, 0x0803},
        {kAux, 48, 1, 0x800C},
        {kAux, 9, 3, 0x010E},
        {kTmr, 1, 0, 0x0113},
        {kTmr, 1, 1, 0x0117},
        {kTmr, 1, 2, 0x011B},
        {kCnt, 32, 2, 0x802A},
        {kScr, 32, 5, 0x8032},
        {kScr, 1, 4, 0x012B},
        {kSmA, 1, 0, 0x0133},
        {kSmA, 4, 0, 0x0833},
        {kSmA, 5, 0, 0x0134},
        {kSmA, 20, 0, 0x8035},
        {kSmB, 1, 0, 0x1033},
        {kSmB, 4, 0, 0x8033},
        {kSmB, 5, 0, 0x0136},
        {kTmrTick, 2, 0, 0x0238},
        // Nothing to address.
        {kEmpty, 0, 0, 0},
        {kDQ, 1, 6, 0},
        {kDQ, 1, -1, 0},
        {kDQ, 21, 0, 0},
        {kTmr, 1, 3, 0},
        {kTmr, 33, 0, 0},
        {kSmA, 21, 0, 0},
        {kSmB, 0, 0, 0},
        {kTmrTick, 3, 0, 0},
        {kDIn, 1, 0, 0},
        {kNetIn, 1, 0, 0},
    };
    for (const CoilCase& c : cases)
        EXPECT_EQ(CoilBitAddress(c.kind, c.number, c.type), c.expected)
            << "kind " << c.kind << " number " << c.number << " type " << c.type;
}

}  // namespace
}  // namespace kt7
