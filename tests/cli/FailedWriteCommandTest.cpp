// Every kt7 command that writes a file, when the write fails: exit code 2, the system's reason on
// stderr, and the folder exactly as it was (previous outputs unchanged, no temporary file left).
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "support/CommandRunner.h"
#include "support/FailingWrites.h"
#include "support/TempFolder.h"

namespace kt7 {
namespace {

namespace fs = std::filesystem;
using test::RunCommand;

class FailedWriteCommandTest : public test::TempFolderTest {
  protected:
    // The outputs of every command exist already, made from an older state of p.ldr, so a command
    // that replaced one of them would show.
    void SetUp() override {
        TempFolderTest::SetUp();
        original_ = dir_ / "original";
        fs::create_directories(original_);
        const auto in = [this](const char* name) { return (original_ / name).string(); };
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"new", in("p.ldr")},
              {"new", in("out.ldr")},
              {"image", in("p.ldr"), "--program", in("p.bin"), "--parameters", in("q.bin")},
              {"print", in("p.ldr"), "--pdf", in("out.pdf"), "--sections", "diagram"},
              {"set", in("p.ldr"), "Tmr1.tA=2.0"}}) {
            const auto result = RunCommand(KT7_BIN, args);
            ASSERT_EQ(result.exitCode, 0) << args[0] << ": " << result.err;
        }
        fs::create_directories(original_ / "folder");
    }

    using Blocker = test::Blocker;
    struct Case {
        std::vector<std::string> args;  // "@name" stands for the file `name` in the case's folder
        std::vector<int> reasons;       // the system's reason, any of these
        const char* named;              // the file the message names
    };

    // Runs each command in a copy of the original folder under the blocker.
    void ExpectNothingWritten(Blocker blocker, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            const fs::path folder = dir_ / ("case" + std::to_string(++caseNumber_));
            fs::copy(original_, folder, fs::copy_options::recursive);
            std::vector<std::string> args;
            for (const std::string& arg : c.args)
                args.push_back(arg[0] == '@' ? (folder / arg.substr(1)).string() : arg);
            SCOPED_TRACE(c.args[0] + " " + c.args.back());
            const auto before = test::FolderContents(folder);

            test::CommandResult result;
            {
                const test::BlockedWrites blocked(blocker, folder);
                if (!blocked.Made()) GTEST_SKIP() << "no read-only folder here: " << blocked.Why();
                result = RunCommand(KT7_BIN, args);
            }
            EXPECT_EQ(result.exitCode, 2) << result.err;
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(test::FolderContents(folder), before);
            const std::string prefix =
                "The file cannot be written: \"" + (folder / c.named).string() + "\": ";
            bool saysWhy = false;
            for (int reason : c.reasons)
                saysWhy = saysWhy || result.err.find(prefix + std::generic_category().message(reason)) !=
                                         std::string::npos;
            EXPECT_TRUE(saysWhy) << result.err;
        }
    }

    // Every command that writes, with the file its message names.
    static std::vector<Case> EveryWriter(const std::vector<int>& reasons) {
        return {
            {{"new", "@out.ldr"}, reasons, "out.ldr"},
            {{"convert", "@p.ldr", "@out.ldr"}, reasons, "out.ldr"},
            {{"save-as-22", "@p.ldr", "@out.ldr"}, reasons, "out.ldr"},
            {{"set", "@p.ldr", "Tmr1.tA=3.0"}, reasons, "p.ldr"},
            {{"image", "@p.ldr", "--program", "@p.bin", "--parameters", "@q.bin"}, reasons, "p.bin"},
            {{"print", "@p.ldr", "--pdf", "@out.pdf", "--sections", "diagram"}, reasons, "out.pdf"},
        };
    }

    fs::path original_;
    int caseNumber_ = 0;
};

TEST_F(FailedWriteCommandTest, ReadOnlyFolder) {
    ExpectNothingWritten(Blocker::ReadOnlyFolder, EveryWriter({EACCES, EPERM}));
}

TEST_F(FailedWriteCommandTest, FullDisk) {
    ExpectNothingWritten(Blocker::FullDisk, EveryWriter({EFBIG}));
}

TEST_F(FailedWriteCommandTest, SomethingInTheWay) {
    ExpectNothingWritten(
        Blocker::None,
        {
            {{"new", "@folder"}, {EISDIR}, "folder"},
            {{"convert", "@p.ldr", "@folder"}, {EISDIR}, "folder"},
            {{"save-as-22", "@p.ldr", "@folder"}, {EISDIR}, "folder"},
            {{"print", "@p.ldr", "--pdf", "@folder"}, {EISDIR}, "folder"},
            {{"new", "@p.ldr/out.ldr"}, {ENOTDIR}, "p.ldr/out.ldr"},
            // The program image alone could be written; neither is.
            {{"image", "@p.ldr", "--program", "@p.bin", "--parameters", "@folder"}, {EISDIR}, "folder"},
            {{"image", "@p.ldr", "--program", "@p.bin", "--parameters", "@p.ldr/q.bin"},
             {ENOTDIR},
             "p.ldr/q.bin"},
        });
}

}  // namespace
}  // namespace kt7
