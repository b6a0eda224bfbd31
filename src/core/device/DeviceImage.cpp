/*
 * Builds the program and parameter images for a download and reads 16-bit little-endian words back
 * out of them. PrepareDownload zeroes the program image, encodes the diagram into it while
 * collecting refused cells as errors, adds the program tables and then builds the parameter image.
 * ShowImageErrors presents those collected errors.
 */
#include "device/DeviceImage.h"

#include "device/DiagramEncoding.h"
#include "device/ParameterArea.h"
#include "device/ProgramTables.h"

namespace kt7 {

namespace {

template <size_t N>
uint16_t WordAt(const std::array<uint8_t, N>& image, int index) {
    // Both bytes of the word must lie inside the image. With N = 15040, index 7519 reads bytes
    // 15038 and 15039, while 7520 or any negative index reads 0.
    if (index < 0 || static_cast<size_t>(index) * 2 + 1 >= N) return 0;
    return static_cast<uint16_t>(image[2 * index] | (image[2 * index + 1] << 8));
}

}  // namespace

uint16_t ProgramWord(const ProgramImage& image, int index) {
    return WordAt(image, index);
}
uint16_t ParameterWord(const ParameterImage& image, int index) {
    return WordAt(image, index);
}

PrepareDownloadResult PrepareDownload(const ProjectBlocks& blocks, const CalendarDate& today,
                                      DeviceImages& images) {
    PrepareDownloadResult result;
    images.program.fill(0);
    EncodeDiagram(blocks.diagram, images.program, result.errors);
    EncodeProgramTables(blocks, images.program);
    BuildParameterImage(blocks, today, images.parameters);
    result.ok = result.errors.empty();
    return result;
}

PrepareDownloadResult PrepareDownload(const ProjectBlocks& blocks, DeviceImages& images) {
    return PrepareDownload(blocks, TodayLocalDate(), images);
}

void ShowImageErrors(const PrepareDownloadResult& result, UserDialogs& dialogs) {
    for (const ImageError& error : result.errors)
        dialogs.Show(error.message, MessageKind::Error, kButtonOk, kDefaultFirst);
}

}  // namespace kt7
