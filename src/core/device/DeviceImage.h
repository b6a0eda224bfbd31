#pragma once
// The two memory images a download copies into the device: the program memory (diagram, tables,
// screens, menus, MODBUS settings) and the parameter memory (presets, alarms, calibration area).
// Built from scratch from the project on every call; the project is only read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "lang/Messages.h"
#include "model/Calendar.h"
#include "model/ProjectBlocks.h"

namespace kt7 {

constexpr size_t kProgramImageSize = 15040;
constexpr int kProgramWordCount = 7520;
constexpr size_t kParameterImageSize = 1024;
constexpr int kParameterWordCount = 512;
constexpr int kImageHeaderWordCount = 32;  // words 0 … 31 of the program image
// Last program word a download transfers for every firmware this editor can program.
constexpr int kLastProgramWordIndex = kProgramWordCount - 1;
// Read-back buffers start out as erased device memory.
constexpr uint16_t kErasedWord = 0xFFFF;

using ProgramImage = std::array<uint8_t, kProgramImageSize>;
using ParameterImage = std::array<uint8_t, kParameterImageSize>;

// Word w of an image is bytes 2w (low) and 2w + 1 (high); an index outside the image reads 0.
uint16_t ProgramWord(const ProgramImage& image, int index);
uint16_t ParameterWord(const ParameterImage& image, int index);

struct DeviceImages {
    ProgramImage program{};  // header words all zero as built
    ParameterImage parameters{};
};

// One refused contact cell: an edge variant on a kind that has none (Pswd, CfgFlg, RTCWA,
// RTCYA). `message` is the error the user sees for it (RisingEdgeNotValid, FallingEdgeNotValid).
struct ImageError {
    int column = 0;  // 1 … 5
    int line = 0;    // 1 … 256
    MessageText message;
};

struct PrepareDownloadResult {
    // True when the images may be sent; false when at least one cell was refused. The images are
    // complete either way.
    bool ok = true;
    // One entry per refused cell, column 1 lines 1 … 256 first, then column 2, …
    std::vector<ImageError> errors;
};

// Builds both images from the project. `today` decides the summer-time byte of the parameter
// image. Nothing is written into the project.
PrepareDownloadResult PrepareDownload(const ProjectBlocks& blocks, const CalendarDate& today,
                                      DeviceImages& images);
// The same with the PC's current local date.
PrepareDownloadResult PrepareDownload(const ProjectBlocks& blocks, DeviceImages& images);

// Shows every error of a failed build, in order, as an error dialog with an OK button.
void ShowImageErrors(const PrepareDownloadResult& result, UserDialogs& dialogs);

}  // namespace kt7
