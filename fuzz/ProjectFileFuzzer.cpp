// The project file reader over every layout and the version 1.1 converter, followed by every
// consumer of the opened project. A custom mutator unscrambles the body, changes it and writes
// the checksum again, so most mutations get past the checksum and reach the body's rules.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "ProjectConsumers.h"
#include "model/ProjectFile.h"
#include "model/Ver11Converter.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace kt7::fuzz {
namespace {

constexpr size_t kHeaderBytes = kFileBodyOffset;
constexpr size_t kTrailerBytes = 3;
constexpr size_t kSeedOffset = 4;
constexpr size_t kMutatedWindow = 64;

class SilentDialogs : public UserDialogs {
  public:
    int Show(const MessageText& text, MessageKind, Buttons, int) override {
        text.Render(Language::English);
        return kResultFirst;
    }
};

bool IsProjectFileSize(size_t size) {
    return size == kVersion11FileSize || LayoutOfFileSize(size) != 0;
}

// Values at the edges of every int32 field: where a number from the file becomes an index.
constexpr int32_t kEdgeValues[] = {0, 1, -1, 2, 255, 256, 65535, 65536, INT32_MAX, INT32_MIN, INT32_MIN + 1};

void MutateBody(std::vector<uint8_t>& plain, std::minstd_rand& random) {
    // The fields that decide whether the body is read at all stay valid most of the time.
    const bool keepGate = random() % 8 != 0;
    const std::vector<uint8_t> gate(plain.begin(), plain.begin() + 8);
    const size_t offset = random() % plain.size();
    if (random() % 3 == 0) {
        const size_t aligned = offset & ~size_t{3};
        if (aligned + 4 <= plain.size()) {
            const int32_t value = kEdgeValues[random() % std::size(kEdgeValues)];
            std::memcpy(&plain[aligned], &value, 4);
        }
    } else {
        const size_t window = std::min(kMutatedWindow, plain.size() - offset);
        std::vector<uint8_t> bytes(plain.begin() + offset, plain.begin() + offset + window);
        const size_t size = LLVMFuzzerMutate(bytes.data(), bytes.size(), bytes.size());
        std::copy(bytes.begin(), bytes.begin() + std::min(size, window), plain.begin() + offset);
    }
    if (keepGate) std::copy(gate.begin(), gate.end(), plain.begin());
}

}  // namespace
}  // namespace kt7::fuzz

using namespace kt7;
using namespace kt7::fuzz;

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    // Now and then the raw bytes: other sizes, bad magic, bad checksum.
    if (!IsProjectFileSize(size) || random() % 16 == 0) return LLVMFuzzerMutate(data, size, maxSize);

    const uint8_t* fileSeed = data + kSeedOffset;
    const size_t bodySize = size - kHeaderBytes - kTrailerBytes;
    std::vector<uint8_t> plain(bodySize);
    Keystream key(fileSeed);
    for (size_t k = 0; k < bodySize; ++k) plain[k] = data[kHeaderBytes + k] ^ key.Next();
    const int rounds = 1 + static_cast<int>(random() % 4);
    for (int round = 0; round < rounds; ++round) MutateBody(plain, random);
    uint8_t seedCopy[10];
    std::memcpy(seedCopy, fileSeed, sizeof(seedCopy));
    const std::vector<uint8_t> file = EncodeProjectFile(plain.data(), bodySize, seedCopy);
    std::memcpy(data, file.data(), size);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> file(data, data + size);
    Project project;
    SilentDialogs dialogs;
    const OpenResult result = OpenLadderBytes(project, file, "fuzz.ldr", dialogs);
    if (!Succeeded(result)) return 0;
    RunProjectConsumers(project);
    return 0;
}
