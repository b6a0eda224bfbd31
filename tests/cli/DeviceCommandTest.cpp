// kt7 download, erase, device-info and reset end to end against kt7-devsim on a pseudo-terminal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "device/DeviceImage.h"
#include "device/ImageHeader.h"
#include "lang/Messages.h"
#include "model/Operands.h"
#include "model/Project.h"
#include "model/ProjectFile.h"
#include "support/DiagramLines.h"
#include "support/TempFolder.h"

// Passed to posix_spawn, so each child process inherits this test's environment.
extern char** environ;

namespace kt7 {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads the file as 16-bit little-endian words, so the bytes 0x34 0x12 become 0x1234. The count is
// size / 2, so an odd last byte is dropped.
std::vector<uint16_t> ReadWords(const fs::path& path) {
    const std::string bytes = ReadAll(path);
    std::vector<uint16_t> words(bytes.size() / 2);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<uint16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                         static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
    return words;
}

// The argv pointers point into the caller's strings, which stay alive for the whole call.
// posix_spawn does not search PATH, so argv[0] must be a usable path. Returns -1 when the process
// cannot be started.
pid_t Spawn(const std::vector<std::string>& arguments, posix_spawn_file_actions_t* actions) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// One kt7-devsim: started with its options, stopped (memories dumped) on Stop or destruction.
class DevSim {
  public:
    // Starts kt7-devsim with its stdout on a pipe. It gets dump files named <name>-program.bin and
    // <name>-parameters.bin in dir, a 120-second limit, and then the caller's options. If the pipe
    // cannot be made, the constructor returns early: pid_ stays -1 and Path() stays empty, which
    // the tests check.
    DevSim(const fs::path& dir, const std::string& name, std::vector<std::string> options)
        : program_(dir / (name + "-program.bin")), parameters_(dir / (name + "-parameters.bin")) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // In the child, stdout becomes the pipe's write end and the read end is closed, so only
        // this process reads the emulator's lines.
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        std::vector<std::string> arguments = {KT7_DEVSIM_BIN,
                                              "--dump-program",
                                              program_.string(),
                                              "--dump-parameters",
                                              parameters_.string(),
                                              "--max-seconds",
                                              "120"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        pid_ = Spawn(arguments, &actions);
        posix_spawn_file_actions_destroy(&actions);
        // Closing the parent's copy of the write end lets ReadByte see end of file once the
        // emulator has exited.
        close(pipeFds[1]);
        out_ = pipeFds[0];
        // The first line is the terminal's path.
        for (char c; ReadByte(c) && c != '\n';) path_ += c;
    }
    // Stops the emulator when the object goes out of scope, so no emulator outlives its test.
    ~DevSim() { Stop(); }

    const std::string& Path() const { return path_; }

    // Ends the emulator; returns its summary line.
    const std::string& Stop() {
        // Only the first call signals the emulator. It sends SIGTERM, collects the rest of its
        // output as the summary until end of file or 10 s of silence, then reaps the process.
        // Later calls return the saved summary.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            for (char c; ReadByte(c);) summary_ += c;
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
            close(out_);
        }
        return summary_;
    }
    // These read the memory dumps, which are written when the emulator stops. That is why the
    // tests call Stop before reading them.
    std::vector<uint16_t> Program() const { return ReadWords(program_); }
    std::vector<uint16_t> Parameters() const { return ReadWords(parameters_); }

  private:
    // Waits up to 10 s for one byte. It returns false on timeout, on error or at end of file, so
    // an emulator that goes silent cannot stall the test.
    bool ReadByte(char& c) {
        pollfd descriptor{out_, POLLIN, 0};
        if (poll(&descriptor, 1, 10000) <= 0) return false;
        return read(out_, &c, 1) == 1;
    }

    fs::path program_, parameters_;
    pid_t pid_ = -1;
    int out_ = -1;
    std::string path_;
    std::string summary_;
};

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A kt7 run in the background, so that slow failure cases overlap.
class Kt7Run {
  public:
    // Sends stdout and stderr to <name>.out and <name>.err in dir, truncating any old content, and
    // returns at once without waiting for kt7.
    Kt7Run(const fs::path& dir, const std::string& name, const std::vector<std::string>& arguments)
        : out_(dir / (name + ".out")), err_(dir / (name + ".err")) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::vector<std::string> all = {KT7_BIN};
        all.insert(all.end(), arguments.begin(), arguments.end());
        pid_ = Spawn(all, &actions);
        posix_spawn_file_actions_destroy(&actions);
    }
    // Reaps the process at most once. On a later call pid_ is -1, so status stays 0 and the
    // reported exit code is 0. The output files are read again, which is what the check at runs[9]
    // relies on.
    RunResult Wait() {
        int status = 0;
        if (pid_ > 0) waitpid(pid_, &status, 0);
        pid_ = -1;
        RunResult result;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = ReadAll(out_);
        result.err = ReadAll(err_);
        return result;
    }
    // Waits in the destructor, so a kt7 run is always reaped even when the test never called Wait.
    ~Kt7Run() { Wait(); }

  private:
    fs::path out_, err_;
    pid_t pid_ = -1;
};

std::string English(MessageId message) {
    return MessageString(message, Language::English);
}

class DeviceCommand : public test::TempFolderTest {
  protected:
    // A small program with a timer, a counter and a screen: something in most regions.
    fs::path SaveProject(int32_t firstContact = kDIn) {
        LadderDiagram& d = project_.Diagram();
        const CoilCell coils[] = {{kDQ, 1, 0}, {kTmr, 1, 0}, {kCnt, 2, 0}, {kAux, 5, 2}};
        for (int line = 1; line <= 4; ++line)
            test::PutLine(d, line, {{line == 1 ? firstContact : kDIn, line, kNormallyOpen}}, coils[line - 1]);
        const fs::path path = dir_ / "project.ldr";
        MessageText error;
        EXPECT_TRUE(SaveFile(project_, path.string(), kVersion24, &error)) << error.Render(Language::English);
        // PrepareDownload builds in images_ the program and parameter images that
        // ExpectDeviceHoldsImages compares with the emulator's dumps.
        EXPECT_TRUE(PrepareDownload(project_.Blocks(), images_).ok);
        return path;
    }

    // The program dump must equal the computed header for its first kImageHeaderWordCount words
    // and the program image after that. Words 0, 1 and 31 are also pinned to fixed values.
    // Parameter words are compared only from parameterStart, which defaults to 5.
    void ExpectDeviceHoldsImages(const DevSim& sim, int parameterStart = 5) {
        const std::vector<uint16_t> program = sim.Program(), parameters = sim.Parameters();
        ASSERT_EQ(program.size(), static_cast<size_t>(kProgramWordCount));
        ASSERT_EQ(parameters.size(), static_cast<size_t>(kParameterWordCount));
        const ImageHeader header = ComputeImageHeader(images_.program);
        for (int i = 0; i < kProgramWordCount; ++i)
            ASSERT_EQ(program[i], i < kImageHeaderWordCount ? header[i] : ProgramWord(images_.program, i))
                << i;
        EXPECT_EQ(program[0], 7488);
        EXPECT_EQ(program[1], 0xAAAA);
        EXPECT_EQ(program[31], 0x8888);
        for (int i = parameterStart; i < kParameterWordCount; ++i)
            ASSERT_EQ(parameters[i], ParameterWord(images_.parameters, i)) << i;
    }

    Project project_;
    DeviceImages images_;
};

// Both speeds run at the same time against two emulators, and both must name the device and report
// success. The emulators' summaries tell the speeds apart: the fast run shows blocks-in=235, the
// normal run blocks-in=0 with nothing rejected.
TEST_F(DeviceCommand, FastAndNormalDownloadsLeaveTheImagesInTheDevice) {
    const std::string file = SaveProject().string();
    DevSim fast(dir_, "fast", {}), normal(dir_, "normal", {});
    ASSERT_FALSE(fast.Path().empty());
    Kt7Run fastRun(dir_, "fast", {"download", file, "--port", fast.Path(), "--speed", "fast"});
    Kt7Run normalRun(dir_, "normal", {"download", file, "--port", normal.Path(), "--speed", "normal"});
    for (auto* run : {&fastRun, &normalRun}) {
        const RunResult result = run->Wait();
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.out.find(English(MessageId::DownloadingToDevice) + "KT7-A-XXXX-14D-RTC"),
                  std::string::npos)
            << result.out;
        EXPECT_NE(result.out.find(English(MessageId::DownloadSuccessful)), std::string::npos) << result.out;
    }
    // Both emulators are stopped before their dumps are checked, because the dumps are written on
    // stop.
    const std::string fastSummary = fast.Stop(), normalSummary = normal.Stop();
    ExpectDeviceHoldsImages(fast);
    ExpectDeviceHoldsImages(normal);
    EXPECT_NE(fastSummary.find("blocks-in=235 "), std::string::npos) << fastSummary;
    EXPECT_NE(normalSummary.find("blocks-in=0 "), std::string::npos) << normalSummary;
    EXPECT_NE(normalSummary.find("rejected=0 "), std::string::npos) << normalSummary;
}

// devsim holds the emulator's options for the case. exitCode and message are what the kt7 run must
// end with.
struct FaultCase {
    const char* name;
    std::vector<std::string> devsim;
    std::vector<std::string> extra;  // more kt7 arguments
    int exitCode;
    MessageId message;  // a message the output must hold
    bool toStdout;      // information and questions go to stdout, errors and warnings to stderr
};

// Every case gets its own emulator and its own kt7 download, all running at once. The dropped,
// corrupted and late cases must still succeed. Every other case must exit 1 with its message on
// stderr.
TEST_F(DeviceCommand, EachDeviceFaultEndsInItsResult) {
    const std::string file = SaveProject().string();
    // A program memory that is not erased: its header is not 0xFFFF.
    const fs::path written = dir_ / "written.bin";
    {
        // A program memory filled with 0x12 bytes, loaded into the "noerase" emulator, which also
        // refuses to erase.
        std::ofstream out(written, std::ios::binary);
        out << std::string(2 * kProgramWordCount, '\x12');
    }
    // The order is used below: index 0 to 2 are the cases that recover, and index 9 is
    // "offsets-kept".
    const std::vector<FaultCase> cases = {
        {"dropped", {"--drop-frame", "30"}, {}, 0, MessageId::DownloadSuccessful, true},
        {"corrupted",
         {"--corrupt-reply", "20", "--corrupt-reply", "300"},
         {},
         0,
         MessageId::DownloadSuccessful,
         true},
        {"late", {"--late-reply", "25"}, {}, 0, MessageId::DownloadSuccessful, true},
        {"echo", {"--echo"}, {}, 1, MessageId::DialUpModemOnPort, false},
        {"silent", {"--silent-after", "50"}, {}, 1, MessageId::DeviceDoesNotRespond, false},
        {"noerase",
         {"--no-erase", "--load-program", written.string()},
         {},
         1,
         MessageId::DeviceDoesNotRespond,
         false},
        {"stuck", {"--stuck-word", "4000"}, {}, 1, MessageId::DeviceDoesNotRespond, false},
        {"g1", {"--type", "0x0182"}, {}, 1, MessageId::DeviceNotSupportedVisitWeb, false},
        {"old", {"--version", "0x0202"}, {}, 1, MessageId::FirmwareVersionMismatch, false},
        {"offsets-kept",
         {"--offsets", "0x6567,2000,1990,2000,2000"},
         {"--answer", "no"},
         0,
         MessageId::AnalogOffsetsUnchanged,
         false},
        {"offsets-cancel",
         {"--offsets", "0x6567,2000,1990,2000,2000"},
         {"--answer", "yes", "--answer", "no"},
         1,
         MessageId::DownloadCancelledByUser,
         false},
        // The cable pulled in the program write: the emulator exits, or only its terminal closes.
        {"pulled", {"--exit-after", "400"}, {}, 1, MessageId::DeviceDoesNotRespond, false},
        {"hung-up", {"--hang-up-after", "1500"}, {}, 1, MessageId::DeviceDoesNotRespond, false},
    };
    // Every emulator and run is started before any Wait, so the timeouts of the failing cases
    // overlap instead of adding up.
    std::vector<std::unique_ptr<DevSim>> sims;
    std::vector<std::unique_ptr<Kt7Run>> runs;
    for (const FaultCase& c : cases) {
        sims.push_back(std::make_unique<DevSim>(dir_, c.name, c.devsim));
        std::vector<std::string> arguments = {"download", file, "--port", sims.back()->Path()};
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        runs.push_back(std::make_unique<Kt7Run>(dir_, c.name, arguments));
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        const FaultCase& c = cases[i];
        SCOPED_TRACE(c.name);
        const RunResult result = runs[i]->Wait();
        EXPECT_EQ(result.exitCode, c.exitCode) << result.out << result.err;
        const std::string& output = c.toStdout ? result.out : result.err;
        EXPECT_NE(output.find(English(c.message)), std::string::npos) << output;
        // Stopped after its run ends, so that the dumps read below exist.
        sims[i]->Stop();
    }
    // The offsets the user kept are still in the device.
    const std::vector<uint16_t> kept = sims[9]->Parameters();
    // The --offsets list lands in parameter words 5 onward, so 0x6567 is word 5 and 1990 is word
    // 7. With "--answer no" they must still be there, and words from 10 on must match the new
    // image.
    ASSERT_EQ(kept.size(), static_cast<size_t>(kParameterWordCount));
    EXPECT_EQ(kept[5], 0x6567);
    EXPECT_EQ(kept[7], 1990);
    ExpectDeviceHoldsImages(*sims[9], 10);
    ExpectDeviceHoldsImages(*sims[0]);
    ExpectDeviceHoldsImages(*sims[1]);
    ExpectDeviceHoldsImages(*sims[2]);
    // A second Wait on runs[9] only reads its output again. The offsets summary must be followed
    // by the reset question and the recorded answer "[no]".
    EXPECT_NE(runs[9]->Wait().out.find("PTC1 Offset=3, PTC2 Offset=1, AnIn2 Offset=-10" +
                                       English(MessageId::AnalogOffsetsResetQuestion) + " [no]"),
              std::string::npos);
}

TEST_F(DeviceCommand, ASyntaxErrorSendsNothing) {
    SaveProject();
    project_.Diagram().Link(3, 2) = kLinkNone;  // line 2 is broken in the middle
    const fs::path path = dir_ / "broken.ldr";
    MessageText error;
    ASSERT_TRUE(SaveFile(project_, path.string(), kVersion24, &error)) << error.Render(Language::English);
    DevSim sim(dir_, "sim", {});
    const RunResult result = Kt7Run(dir_, "broken", {"download", path.string(), "--port", sim.Path()}).Wait();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.rfind("error line 2 ", 0), 0u) << result.err;
    EXPECT_NE(sim.Stop().find("bytes-in=0 "), std::string::npos);
}

// A path that does not exist: stderr must hold the open failure and then the no-response message,
// in that order.
TEST_F(DeviceCommand, APortThatCannotBeOpened) {
    const std::string file = SaveProject().string();
    Kt7Run run(dir_, "absent", {"download", file, "--port", (dir_ / "no-such-port").string()});
    const RunResult result = run.Wait();
    EXPECT_EQ(result.exitCode, 1);
    const size_t opened = result.err.find(English(MessageId::CanNotOpenComPort)),
                 failed = result.err.find(English(MessageId::DeviceDoesNotRespond));
    EXPECT_NE(opened, std::string::npos) << result.err;
    EXPECT_NE(failed, std::string::npos) << result.err;
    EXPECT_LT(opened, failed);
}

// Erase must leave every program word at 0xFFFF after a memory of zeros was loaded. device-info
// prints the type name and the firmware version for the given codes. An unusable port gives exit
// code 1. Reset prints nothing and the emulator counts one reset. An unknown --speed value is a
// usage error, exit code 2.
TEST_F(DeviceCommand, EraseDeviceInfoAndReset) {
    const fs::path written = dir_ / "written.bin";
    {
        std::ofstream out(written, std::ios::binary);
        out << std::string(2 * kProgramWordCount, '\0');
    }
    {
        DevSim sim(dir_, "erase", {"--load-program", written.string()});
        const RunResult result = Kt7Run(dir_, "erase", {"erase", "--port", sim.Path()}).Wait();
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.out.find(English(MessageId::DeviceErased)), std::string::npos) << result.out;
        sim.Stop();
        for (uint16_t word : sim.Program()) ASSERT_EQ(word, 0xFFFF);
    }
    {
        DevSim sim(dir_, "info", {"--type", "0x0183", "--version", "0x0203"});
        const RunResult result = Kt7Run(dir_, "info", {"device-info", "--port", sim.Path()}).Wait();
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, English(MessageId::DeviceType) + "KT7-G1-XXXX-12D2A" +
                                  English(MessageId::FirmwareVersion) + "2.3\n");
        const RunResult unknown = Kt7Run(dir_, "unknown", {"device-info", "--port", "/dev/null/none"}).Wait();
        EXPECT_EQ(unknown.exitCode, 1);
        EXPECT_NE(unknown.err.find(English(MessageId::DeviceDoesNotRespond)), std::string::npos);
    }
    {
        DevSim sim(dir_, "reset", {});
        const RunResult result = Kt7Run(dir_, "reset", {"reset", "--port", sim.Path()}).Wait();
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_NE(sim.Stop().find("resets=1"), std::string::npos);
    }
    const RunResult usage = Kt7Run(dir_, "usage", {"erase", "--port", "/dev/null", "--speed", "slow"}).Wait();
    EXPECT_EQ(usage.exitCode, 2);
}

}  // namespace
}  // namespace kt7
