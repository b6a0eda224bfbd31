#pragma once
// Reads a project's block image by project-file offset, the way the file lays it out: the body
// starts at file offset 20, numbers are little-endian.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/Project.h"

namespace kt7 {

inline uint8_t ByteAtFileOffset(const Project& project, size_t fileOffset) {
    return project.Bytes()[BodyOffset(fileOffset)];
}

inline int32_t Int32AtFileOffset(const Project& project, size_t fileOffset) {
    const uint8_t* p = project.Bytes() + BodyOffset(fileOffset);
    return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                                uint32_t{p[3]} << 24);
}

inline std::string BytesAtFileOffset(const Project& project, size_t fileOffset, size_t count) {
    return std::string(reinterpret_cast<const char*>(project.Bytes() + BodyOffset(fileOffset)), count);
}

}  // namespace kt7
