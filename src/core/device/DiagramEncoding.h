#pragma once
// The compiled ladder diagram in the program image (bytes 64 … 3 693): link bit maps, one word
// per contact cell, inverter bit maps, one word per coil and the coil type bit maps.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "device/DeviceImage.h"
#include "model/LadderDiagram.h"

namespace kt7 {

constexpr size_t kLinkMapsOffset = 64;        // per column: 32 bytes "joins below", 32 "joins above"
constexpr size_t kContactWordsOffset = 384;   // per column: 256 words
constexpr size_t kInverterMapsOffset = 2944;  // per column: 32 bytes
constexpr size_t kCoilWordsOffset = 3104;     // 256 words
constexpr size_t kCoilTypeMapsOffset = 3616;  // six groups of 13 bytes
constexpr size_t kDiagramEndOffset = 3694;    // first byte after the diagram encoding

constexpr uint16_t kEmptyContactWord = 0x0100;
constexpr uint16_t kLinkContactWord = 0x0200;  // Link and Inverter cells

// Encodes the diagram into its region of `image` (the region must be zero beforehand). Contacts
// with an edge variant their kind lacks keep the empty word and add one error each, in
// column-major order.
void EncodeDiagram(const LadderDiagram& diagram, ProgramImage& image, std::vector<ImageError>& errors);

}  // namespace kt7
