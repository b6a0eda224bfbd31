#pragma once
// The one way the programs write a file: the bytes go to a temporary file in the target's folder,
// which is then renamed over the target, so a failed write leaves the previous file intact.

#include <cstddef>
#include <cstdint>
#include <string>

#include "lang/Messages.h"

namespace kt7 {

// On failure `reason` is the system's text for the error.
bool WriteFileAtomically(const std::string& path, const uint8_t* data, size_t size, std::string& reason);

// What the user reads when a file could not be written: the translated message, then the file
// and the system's reason.
MessageText FileNotWrittenMessage(const std::string& path, const std::string& reason);

}  // namespace kt7
