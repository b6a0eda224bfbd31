#pragma once
// The ladder diagram: 256 lines of five contacts, five links, one coil and a comment, held as four
// fixed arrays laid out exactly as the project file stores them. The model accepts any values;
// well-formedness is checked before simulation and download, and every reader range-checks kinds,
// numbers and shapes before using them as indexes.

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

constexpr int kLineCount = 256;
constexpr int kContactColumns = 5;

#pragma pack(push, 1)
struct ContactCell {
    int32_t kind;
    int32_t number;
    int32_t variant;
};

struct CoilCell {
    int32_t kind;
    int32_t number;
    int32_t coilType;
};

// Length byte 0 … 38 and 38 characters.
using LineComment = PackedText<38>;

enum LinkShape : int32_t {
    kLinkNone = 0,
    kLinkHorizontal = 1,
    kLinkHorizontalDown = 2,
    kLinkHorizontalUp = 3,
    kLinkVerticalRight = 4,
    kLinkVerticalLeft = 5,
    kLinkVertical = 6,
    kLinkCross = 7,
    kLinkLeftDown = 8,
    kLinkDownRight = 9,
    kLinkLeftUp = 10,
    kLinkUpRight = 11,
};
constexpr int kLinkShapeCount = 12;

// Connection sets over the shape value: bit n set means shape n has the connection.
constexpr uint32_t kLinkRight = 0x0A9E;
constexpr uint32_t kLinkLeft = 0x05AE;
constexpr uint32_t kLinkUp = 0x0CF8;
constexpr uint32_t kLinkDown = 0x03F4;

// Out-of-range shapes (a file may hold any value) have no connections.
inline bool LinkHas(int32_t shape, uint32_t connectionSet) {
    return shape >= 0 && shape < kLinkShapeCount && ((connectionSet >> shape) & 1u) != 0;
}

struct LadderDiagram {
    ContactCell contacts[kContactColumns][kLineCount];  // column-major
    int32_t links[kContactColumns][kLineCount];         // LinkShape values, column-major
    CoilCell coils[kLineCount];
    LineComment comments[kLineCount];

    // Columns 1 … 5, lines 1 … 256 (callers range-check).
    ContactCell& Contact(int column, int line) { return contacts[column - 1][line - 1]; }
    const ContactCell& Contact(int column, int line) const { return contacts[column - 1][line - 1]; }
    int32_t& Link(int column, int line) { return links[column - 1][line - 1]; }
    int32_t Link(int column, int line) const { return links[column - 1][line - 1]; }
    CoilCell& Coil(int line) { return coils[line - 1]; }
    const CoilCell& Coil(int line) const { return coils[line - 1]; }
    LineComment& Comment(int line) { return comments[line - 1]; }
    const LineComment& Comment(int line) const { return comments[line - 1]; }

    void ClearContact_Link(int column, int line);
    void ClearCoil_Comment(int line);
    // Copies contacts, links, coil and comment (length and characters) of line `from` to line `to`.
    void CopyLine(int from, int to);
    bool IsLineEmpty(int line) const;
    void Clear();
};
#pragma pack(pop)

static_assert(sizeof(ContactCell) == 12);
static_assert(sizeof(CoilCell) == 12);
static_assert(sizeof(LineComment) == 39);
static_assert(offsetof(LadderDiagram, contacts) == 0);
static_assert(offsetof(LadderDiagram, links) == 15360);
static_assert(offsetof(LadderDiagram, coils) == 20480);
static_assert(offsetof(LadderDiagram, comments) == 23552);
static_assert(sizeof(LadderDiagram) == 33536);

}  // namespace kt7
