// Writes the seed corpus of every fuzz target from our own code: new and sample projects in each
// file layout, a version 1.1 file, scripts, frames and blocks, device set-ups and table values.
// Usage: kt7-fuzz-seeds OUTDIR (one folder per target is made below it).

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device/FrameProtocol.h"
#include "model/Operands.h"
#include "model/ProjectFile.h"
#include "support/DiagramLines.h"
#include "tables/TableFields.h"

using namespace kt7;
namespace fs = std::filesystem;

namespace {

constexpr uint8_t kSeed[10] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};

void Write(const fs::path& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void Write(const fs::path& folder, const std::string& name, const std::string& text) {
    Write(folder, name, std::vector<uint8_t>(text.begin(), text.end()));
}

// A small program with a timer, a counter, an auxiliary relay and a screen.
Project SampleProject() {
    Project project;
    LadderDiagram& d = project.Diagram();
    const CoilCell coils[] = {{kDQ, 1, 0}, {kTmr, 1, 0}, {kCnt, 2, 0}, {kAux, 5, 2}, {kScr, 1, 0}};
    for (int line = 1; line <= 5; ++line)
        test::PutLine(d, line, {{kDIn, line, kNormallyOpen}}, coils[line - 1]);
    test::PutLine(d, 6, {{kTmr, 1, kNormallyOpen}, {kCnt, 2, kNormallyOpen}}, {kDQ, 2, 0});
    return project;
}

void ProjectFiles(const fs::path& folder) {
    const Project fresh, sample = SampleProject();
    for (int32_t layout : {kVersion22, kVersion23, kVersion24}) {
        Write(folder, "new-" + std::to_string(layout), BuildProjectFileImage(fresh, layout, kSeed));
        Write(folder, "sample-" + std::to_string(layout), BuildProjectFileImage(sample, layout, kSeed));
    }
    // A version 1.1 file: format id 11, second marker 1, everything else empty.
    std::vector<uint8_t> body(kVersion11FileSize - kFileBodyOffset - 3, 0);
    body[0] = 11;
    body[4] = 1;
    Write(folder, "ver11", EncodeProjectFile(body.data(), body.size(), kSeed));
}

void Scripts(const fs::path& folder) {
    Write(folder, "panel",
          std::string("start\non DIn1\ntick 3\nexpect DQ1 1\noff DIn1\nrclick DIn1 2\n"
                      "pswd 2\nanalog AnIn1 45\nclock 2024-03-01 07:30\nwait 2.5\n"
                      "print DIn1 DQ1 Tmr3.count lcd\n"));
    Write(folder, "probes",
          std::string("# probes\nexpect Cnt4.count 0\nexpect SmA.state 1\n"
                      "expect lcd \"line 1|line 2\"\nprint SmBQ16 RTCWA1 RTCYA8 Pswd2 "
                      "CfgFlg1 PowerONRst NetIn48 Key2 FstCnt1 AnCmp2 CntCmp9\n"));
}

void Frames(const fs::path& folder) {
    std::vector<uint8_t> bytes{kFixedKey};
    for (uint8_t command = 0; command < 10; ++command) {
        const Frame frame = EncodeFrame(command, 0x12, 0x34, kFixedKey);
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    Write(folder, "frames", bytes);
    BlockWords words{};
    for (int i = 0; i < kBlockWords; ++i) words[i] = static_cast<uint16_t>(i * 0x0101);
    Block block = PackBlock(words);
    uint8_t key = kFixedKey;
    ApplyKeystream(block, key);
    std::vector<uint8_t> blockBytes{kFixedKey};
    blockBytes.insert(blockBytes.end(), block.begin(), block.end());
    Write(folder, "block", blockBytes);
}

// Conversation, answers, device type and version, five offset words, faults, then one byte per
// reply that says what happens to it.
void Conversations(const fs::path& folder) {
    for (uint8_t conversation : {0x00, 0x10, 0x01, 0x02, 0x03}) {
        std::vector<uint8_t> input{conversation, 0xFF, 0x42, 0x01, 0x04, 0x02, 100, 100};
        for (int i = 0; i < 4; ++i) input.insert(input.end(), {0xD0, 0x07});
        input.push_back(0);
        input.resize(input.size() + 256, 0);  // the fate of the first replies: passed
        Write(folder, "conversation-" + std::to_string(conversation), input);
    }
}

// Every field of the first row and every table setting, with the value the table shows.
void TableValues(const fs::path& folder) {
    const Project project;
    int index = 0;
    for (const TableFields& table : AllTableFields()) {
        std::string lines;
        const TableElement row{&table, 1}, settings{&table, 0};
        for (const TableField& field : table.fields)
            lines += ElementName(row) + "." + field.name + "=" +
                     field.get(project.Blocks(), 1, Language::English) + "\n";
        for (const TableField& field : table.settings)
            lines += ElementName(settings) + "." + field.name + "=" +
                     field.get(project.Blocks(), 0, Language::English) + "\n";
        for (const RowOperation& operation : table.operations)
            lines += ElementName(row) + "=" + operation.name + (operation.argument ? " 2" : "") + "\n";
        Write(folder, std::to_string(++index) + "-" + table.name, lines);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kt7-fuzz-seeds OUTDIR\n");
        return 2;
    }
    const fs::path out = argv[1];
    ProjectFiles(out / "project_file");
    Scripts(out / "simulation_script");
    Frames(out / "frame_decoder");
    Conversations(out / "download_conversation");
    TableValues(out / "table_value");
    return 0;
}
