#include "device/BitAddress.h"

#include "model/Operands.h"

namespace kt7 {

namespace {

// First byte of each variant block (NormallyOpen, NormallyClosed, RisingEdge, FallingEdge); 0 where
// the kind has no such variant. `bitShift` moves the numbers of a kind that shares its bytes with
// another kind into the upper half of the byte.
struct ContactBlocks {
    int count;
    int firstByte[4];
    int bitShift;
};

constexpr int kContactTableSize = kNetIn + 1;

constexpr ContactBlocks ContactBlocksOf(int32_t kind) {
    switch (kind) {
        case kDIn:
            return {28, {0x01, 0x05, 0x09, 0x0D}, 0};
        case kDInFlt:
            return {28, {0x11, 0x15, 0x19, 0x1D}, 0};
        case kDQ:
            return {20, {0x21, 0x24, 0x27, 0x2A}, 0};
        case kAux:
            return {48, {0x2D, 0x33, 0x39, 0x3F}, 0};
        case kTmr:
            return {32, {0x45, 0x49, 0x4D, 0x51}, 0};
        case kCnt:
            return {32, {0x55, 0x59, 0x5D, 0x61}, 0};
        case kSmA:
            return {16, {0x65, 0x67, 0x69, 0x6B}, 0};
        case kSmB:
            return {16, {0x6D, 0x6F, 0x71, 0x73}, 0};
        case kKey:
            return {3, {0x75, 0x76, 0x77, 0x78}, 0};
        case kKeyFlt:
            return {3, {0x75, 0x76, 0x77, 0x78}, 4};
        case kCntCmp:
            return {32, {0x79, 0x7D, 0x81, 0x85}, 0};
        case kFstCnt:
            return {2, {0x89, 0x8A, 0x8B, 0x8C}, 0};
        case kAnCmp:
            return {16, {0x8D, 0x8F, 0x91, 0x93}, 0};
        case kSys:
            return {16, {0x95, 0x97, 0x99, 0x9B}, 0};
        case kPswd:
            return {4, {0x9D, 0x9E, 0, 0}, 4};
        case kCfgFlg:
            return {4, {0x9D, 0x9E, 0, 0}, 0};
        case kRTCWA:
            return {8, {0x9F, 0xA0, 0, 0}, 0};
        case kRTCYA:
            return {8, {0xA1, 0xA2, 0, 0}, 0};
        case kNetIn:
            return {48, {0xA3, 0xA9, 0xAF, 0xB5}, 0};
        default:
            return {0, {0, 0, 0, 0}, 0};
    }
}

}  // namespace

uint16_t ContactBitAddress(int32_t kind, int32_t number, int32_t variant) {
    if (kind < 0 || kind >= kContactTableSize) return 0;
    const ContactBlocks blocks = ContactBlocksOf(kind);
    if (number < 1 || number > blocks.count) return 0;
    if (variant < kNormallyOpen || variant > kFallingEdge) return 0;
    const int firstByte = blocks.firstByte[variant];
    if (firstByte == 0) return 0;
    return BitAddress(firstByte, number + blocks.bitShift);
}

uint16_t CoilBitAddress(int32_t kind, int32_t number, int32_t coilType) {
    // DQ, Aux and Scr: the RESET types (3 latch, 5 pulse) address the second block.
    auto setReset = [&](int count, int setBlock, int resetBlock) -> uint16_t {
        if (number < 1 || number > count) return 0;
        switch (coilType) {
            case 0:
            case 1:
            case 2:
            case 4:
                return BitAddress(setBlock, number);
            case 3:
            case 5:
                return BitAddress(resetBlock, number);
            default:
                return 0;
        }
    };
    // Tmr and Cnt: one block per coil type 0 … 2.
    auto threeTypes = [&](int firstBlock) -> uint16_t {
        if (number < 1 || number > 32 || coilType < 0 || coilType > 2) return 0;
        return BitAddress(firstBlock + coilType * 4, number);
    };
    // SmAIn / SmBIn: Rst, Jmp, Int, En share one byte between the machines; In1 … In16 follow.
    auto machineInput = [&](int sharedShift, int inputBlock) -> uint16_t {
        if (number >= 1 && number <= 4) return BitAddress(0x33, number + sharedShift);
        if (number >= 5 && number <= 20) return BitAddress(inputBlock, number - 4);
        return 0;
    };
    switch (kind) {
        case kDQ:
            return setReset(20, 0x01, 0x04);
        case kAux:
            return setReset(48, 0x07, 0x0D);
        case kTmr:
            return threeTypes(0x13);
        case kCnt:
            return threeTypes(0x1F);
        case kScr:
            return setReset(32, 0x2B, 0x2F);
        case kSmA:
            return machineInput(0, 0x34);
        case kSmB:
            return machineInput(4, 0x36);
        case kTmrTick:
            return number >= 1 && number <= 2 ? BitAddress(0x38, number) : 0;
        default:
            return 0;
    }
}

}  // namespace kt7
