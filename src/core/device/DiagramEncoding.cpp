/*
 * Writes the ladder diagram into its program-image region. Each contact column gets one word per
 * line plus link and inverter bit maps. Each coil line gets one word plus a bit in one of six coil
 * type maps. Map bits are ORed in, so the region must start zeroed. A refused edge variant leaves
 * an empty word and an ImageError, and encoding carries on.
 */
#include "device/DiagramEncoding.h"

#include "device/BitAddress.h"
#include "model/Operands.h"

namespace kt7 {

namespace {

void PutWord(ProgramImage& image, size_t offset, uint16_t word) {
    image[offset] = static_cast<uint8_t>(word & 0xFF);
    image[offset + 1] = static_cast<uint8_t>(word >> 8);
}

void SetMapBit(ProgramImage& image, size_t mapOffset, int n) {
    image[mapOffset + static_cast<size_t>((n - 1) / 8)] |= static_cast<uint8_t>(1u << ((n - 1) % 8));
}

uint16_t ContactWord(const ContactCell& cell) {
    switch (cell.kind) {
        case kLink:
        case kInverter:
            return kLinkContactWord;
        default: {
            // Anything without an address (empty, the codes no contact uses, and values a file may
            // hold outside every range) compiles as an empty cell.
            const uint16_t address = ContactBitAddress(cell.kind, cell.number, cell.variant);
            return address != 0 ? address : kEmptyContactWord;
        }
    }
}

// Start of a coil kind within one coil type group, and the number of elements it holds.
bool CoilTypeMapPlace(int32_t kind, size_t& start, int& count) {
    switch (kind) {
        case kDQ:
            // DQ's 20 bits fill bytes 0 … 2 of a group, Aux's 48 bits fill bytes 3 … 8 and Scr's
            // 32 bits fill bytes 9 … 12, which makes a group 13 bytes.
            start = 0, count = 20;
            return true;
        case kAux:
            start = 3, count = 48;
            return true;
        case kScr:
            start = 9, count = 32;
            return true;
        default:
            return false;
    }
}

// Group of a coil type; note that type 4 (SET, pulse) comes before type 3 (RESET, latch).
bool CoilTypeGroup(int32_t coilType, size_t& group) {
    constexpr size_t kGroupSize = 13;
    constexpr int kGroupOfType[6] = {0, 1, 2, 4, 3, 5};
    if (coilType < 0 || coilType > 5) return false;
    // The six groups run from byte 3616 to 3693. Type 3 lands in the fifth group (3616 + 4 × 13 =
    // 3668) and type 4 in the fourth (3655).
    group = kCoilTypeMapsOffset + kGroupOfType[coilType] * kGroupSize;
    return true;
}

}  // namespace

void EncodeDiagram(const LadderDiagram& diagram, ProgramImage& image, std::vector<ImageError>& errors) {
    for (int column = 1; column <= kContactColumns; ++column) {
        // Per column there are 512 bytes of contact words (256 lines × 2), 64 bytes of link maps
        // (32 for joins below, then 32 for joins above) and 32 bytes of inverter map.
        const size_t contactBase = kContactWordsOffset + static_cast<size_t>(column - 1) * 512;
        const size_t linkBase = kLinkMapsOffset + static_cast<size_t>(column - 1) * 64;
        const size_t inverterBase = kInverterMapsOffset + static_cast<size_t>(column - 1) * 32;
        for (int line = 1; line <= kLineCount; ++line) {
            const ContactCell& cell = diagram.Contact(column, line);
            const size_t wordOffset = contactBase + static_cast<size_t>(line - 1) * 2;
            if (OperandKindOf(cell.kind).refusesEdgeVariants &&
                (cell.variant == kRisingEdge || cell.variant == kFallingEdge)) {
                const MessageId message = cell.variant == kRisingEdge ? MessageId::RisingEdgeNotValid
                                                                      : MessageId::FallingEdgeNotValid;
                errors.push_back({column, line, MessageText::Of(message)});
                PutWord(image, wordOffset, kEmptyContactWord);
            } else {
                PutWord(image, wordOffset, ContactWord(cell));
            }
            if (cell.kind == kInverter) SetMapBit(image, inverterBase, line);

            const int32_t shape = diagram.Link(column, line);
            if (LinkHas(shape, kLinkDown)) SetMapBit(image, linkBase, line);
            if (LinkHas(shape, kLinkUp)) SetMapBit(image, linkBase + 32, line);
        }
    }

    for (int line = 1; line <= kLineCount; ++line) {
        const CoilCell& coil = diagram.Coil(line);
        const uint16_t address = CoilBitAddress(coil.kind, coil.number, coil.coilType);
        PutWord(image, kCoilWordsOffset + static_cast<size_t>(line - 1) * 2, address);

        size_t start = 0, group = 0;
        int count = 0;
        // The coil word is written whatever its address. A type map bit is set only when the
        // address is nonzero, both kind and type have a map place, and the number fits the kind's
        // count, so DQ 21 gets no bit.
        if (address != 0 && CoilTypeMapPlace(coil.kind, start, count) &&
            CoilTypeGroup(coil.coilType, group) && coil.number >= 1 && coil.number <= count)
            SetMapBit(image, group + start, coil.number);
    }
}

}  // namespace kt7
