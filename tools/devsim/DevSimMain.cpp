// kt7-devsim: a KT7 device on a pseudo-terminal. Prints the terminal's path on the first line of
// stdout, answers the editor until SIGTERM/SIGINT (or --max-seconds, or a pulled cable with
// --exit-after), then writes the memories where asked and a summary on stdout: one line of
// counters, one of what a calibration left behind.

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "DeviceModel.h"
#include "model/AtomicFile.h"

namespace {

using kt7::devsim::DeviceModel;

// Set only by OnSignal; a signal during poll comes back as EINTR, so the loop sees the flag on its
// next pass.
volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) {
    stopRequested = 1;
}

// Milliseconds from the steady clock, which never runs backwards, so the --max-seconds limit, the
// key's idle fallback and late-reply deadlines are not moved by a change of the system time.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Usage() {
    std::fprintf(
        stderr,
        "usage: kt7-devsim [options]\n"
        "  --type CODE            device type code (default 0x0142)\n"
        "  --version CODE         firmware version (default 0x0204 = 2.4)\n"
        "  --offsets W5,W6,W7,W8,W9  analog offset words (default 25700,2000,2000,2000,2000)\n"
        "  --key K                key the device holds at start (default 0xD4)\n"
        "  --key-idle-ms MS       silence after which the key returns to 0xD4 (default 1000, 0 never)\n"
        "  --load-program F / --load-parameters F   start with these memory images\n"
        "  --dump-program F / --dump-parameters F   write the memories on exit\n"
        "  --drop-frame N         ignore the N-th valid frame (repeatable)\n"
        "  --corrupt-reply N      flip a bit in the N-th reply (repeatable)\n"
        "  --echo                 behave as a modem: echo every byte\n"
        "  --silent-after N       stop answering after N valid frames\n"
        "  --hang-up-after N      close the pseudo-terminal at the frame after N valid frames (a pulled\n"
        "                         cable); runs on until a signal\n"
        "  --exit-after N         the same, then exit at once\n"
        "  --no-erase             answer the erase command without erasing\n"
        "  --stuck-word W         program word W ignores writes\n"
        "  --max-seconds S        exit after S seconds (default 0 = run until a signal)\n"
        "  --verbose              log every frame on stderr\n");
}

// Base 0 takes decimal, 0x-prefixed hex and 0-prefixed octal, so --type 0x0142 and --type 322 give
// the same value. Empty text, trailing characters such as 12abc, and values beyond unsigned long
// long fail, leaving value untouched.
bool ParseNumber(const char* text, uint64_t& value) {
    char* end = nullptr;
    errno = 0;
    const unsigned long long parsed = std::strtoull(text, &end, 0);
    if (errno != 0 || end == text || *end != '\0') return false;
    value = parsed;
    return true;
}

// Accepts the file only when it holds exactly 2*N bytes and stores each word low byte first: bytes
// 0x34 0x12 become 0x1234. A missing file reads as empty and fails the size check; on failure the
// array is left as it was.
template <size_t N>
bool LoadWords(const std::string& path, std::array<uint16_t, N>& words) {
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file.good() && !file.eof()) return false;
    if (bytes.size() != 2 * N) return false;
    for (size_t i = 0; i < N; ++i) words[i] = static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return true;
}

// The reverse of LoadWords, low byte first, so a dumped image loads back unchanged. On a failed
// atomic write the English reason goes to stderr and main turns the false into exit status 1.
template <size_t N>
bool DumpWords(const std::string& path, const std::array<uint16_t, N>& words) {
    std::vector<uint8_t> bytes(2 * N);
    for (size_t i = 0; i < N; ++i) {
        bytes[2 * i] = static_cast<uint8_t>(words[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
    }
    std::string reason;
    if (kt7::WriteFileAtomically(path, bytes.data(), bytes.size(), reason)) return true;
    std::fprintf(stderr, "kt7-devsim: %s\n",
                 kt7::FileNotWrittenMessage(path, reason).Render(kt7::Language::English).c_str());
    return false;
}

// Stops at size bytes and at the vector's end, since only the first got bytes of the read buffer
// are fresh; four chars fit two hex digits, a space and the terminator.
std::string Hex(const std::vector<uint8_t>& bytes, size_t size) {
    std::string text;
    char buffer[4];
    for (size_t i = 0; i < size && i < bytes.size(); ++i) {
        std::snprintf(buffer, sizeof buffer, "%02X ", bytes[i]);
        text += buffer;
    }
    return text;
}

// write may take only part of the bytes, so it is repeated from where it stopped; EINTR and EAGAIN
// retry at once, and any other error drops the rest without a report.
void WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + sent, bytes.size() - sent);
        if (written < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return;
        }
        sent += static_cast<size_t>(written);
    }
}

}  // namespace

int main(int argc, char** argv) {
    DeviceModel device;
    std::string dumpProgram, dumpParameters;
    uint64_t maxSeconds = 0;
    bool verbose = false;
    bool exitOnHangUp = false;

    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Reads the next argument as a number up to limit and moves i past it; a missing,
        // malformed or too-large value ends the program with status 2.
        auto value = [&](uint64_t& out, uint64_t limit) {
            if (i + 1 >= argc || !ParseNumber(argv[++i], out) || out > limit) {
                std::fprintf(stderr, "kt7-devsim: %s needs a number up to %llu\n", option.c_str(),
                             static_cast<unsigned long long>(limit));
                std::exit(2);
            }
        };
        // Takes the next argument as it is and moves i past it, or exits with status 2 when the
        // option is last.
        auto text = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "kt7-devsim: %s needs a value\n", option.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        uint64_t number = 0;
        if (option == "--type") {
            value(number, 0xFFFF);
            device.deviceType = static_cast<uint16_t>(number);
        } else if (option == "--version") {
            value(number, 0xFFFF);
            device.firmwareVersion = static_cast<uint16_t>(number);
        } else if (option == "--offsets") {
            std::string list = text();
            std::array<uint16_t, 5> words{};
            size_t count = 0;
            // Counts comma-separated items; count 99 marks a failure, so only exactly five numbers
            // reach SetAnalogOffsets. For 1,2,3,4,5 the last item has no comma and count ends at
            // 5; a sixth item, a trailing comma or an empty item such as 1,,3 fails.
            for (size_t start = 0; count < 6 && start <= list.size(); ++count) {
                const size_t comma = list.find(',', start);
                const std::string item =
                    list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                if (count >= 5 || !ParseNumber(item.c_str(), number) || number > 0xFFFF) {
                    count = 99;
                    break;
                }
                words[count] = static_cast<uint16_t>(number);
                if (comma == std::string::npos) {
                    ++count;
                    break;
                }
                start = comma + 1;
            }
            if (count != 5) {
                std::fprintf(stderr, "kt7-devsim: --offsets needs five words\n");
                return 2;
            }
            device.SetAnalogOffsets(words);
        } else if (option == "--key") {
            value(number, 0xFF);
            device.SetKey(static_cast<uint8_t>(number));
        } else if (option == "--key-idle-ms") {
            // Capped at one hour; zero keeps the key until a reboot or a key command.
            value(number, 3600000);
            device.keyIdleMs = static_cast<int>(number);
        } else if (option == "--load-program") {
            if (!LoadWords(text(), device.program)) {
                std::fprintf(stderr, "kt7-devsim: --load-program needs a %zu-byte file\n",
                             kt7::kProgramImageSize);
                return 2;
            }
        } else if (option == "--load-parameters") {
            if (!LoadWords(text(), device.parameters)) {
                std::fprintf(stderr, "kt7-devsim: --load-parameters needs a %zu-byte file\n",
                             kt7::kParameterImageSize);
                return 2;
            }
        } else if (option == "--dump-program") {
            dumpProgram = text();
        } else if (option == "--dump-parameters") {
            dumpParameters = text();
        } else if (option == "--drop-frame") {
            // Frame and reply counts are 1-based and any 64-bit value is taken; repeating the
            // option adds one more number to the set.
            value(number, UINT64_MAX);
            device.faults.dropFrames.insert(number);
        } else if (option == "--corrupt-reply") {
            value(number, UINT64_MAX);
            device.faults.corruptReplies.insert(number);
        } else if (option == "--late-reply") {
            value(number, UINT64_MAX);
            device.faults.lateReplies.insert(number);
        } else if (option == "--echo") {
            device.faults.echo = true;
        } else if (option == "--silent-after") {
            value(number, UINT64_MAX);
            device.faults.silentAfter = number;
        } else if (option == "--hang-up-after" || option == "--exit-after") {
            value(number, UINT64_MAX);
            device.faults.hangUpAfter = number;
            exitOnHangUp = option == "--exit-after";
        } else if (option == "--no-erase") {
            device.faults.eraseIgnored = true;
        } else if (option == "--stuck-word") {
            value(number, kt7::kProgramWordCount - 1);
            device.faults.stuckProgramWord = static_cast<int>(number);
        } else if (option == "--max-seconds") {
            value(number, 86400);
            maxSeconds = number;
        } else if (option == "--verbose") {
            verbose = true;
        } else if (option == "--help") {
            Usage();
            return 0;
        } else {
            std::fprintf(stderr, "kt7-devsim: unknown option %s\n", option.c_str());
            Usage();
            return 2;
        }
    }

    // The slave side can be named and opened only after grantpt and unlockpt succeed on the
    // master.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::perror("kt7-devsim: pseudo-terminal");
        return 1;
    }
    const char* slaveName = ptsname(master);
    if (slaveName == nullptr) {
        std::perror("kt7-devsim: ptsname");
        return 1;
    }
    const std::string path = slaveName;
    // Holding the terminal side open keeps the line raw between the editor's sessions and spares
    // the master hang-ups while no editor is connected.
    const int slave = open(path.c_str(), O_RDWR | O_NOCTTY);
    if (slave < 0) {
        std::perror("kt7-devsim: open terminal");
        return 1;
    }
    // Raw mode on both sides stops the terminal from echoing, translating or buffering bytes by
    // line, so frames and 8-bit data blocks pass through unchanged.
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    tcgetattr(master, &raw);
    cfmakeraw(&raw);
    tcsetattr(master, TCSANOW, &raw);

    // SIGPIPE is ignored so a failed write returns an error to WriteAll rather than ending the
    // process before the memories are dumped and the summary printed.
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGPIPE, SIG_IGN);
    // The terminal's path is flushed at once, before the loop starts waiting, so whoever reads
    // stdout can open it.
    std::printf("%s\n", path.c_str());
    std::fflush(stdout);

    bool lineOpen = true;
    auto closeLine = [&] {
        if (!lineOpen) return;
        close(slave);
        close(master);
        lineOpen = false;
    };

    const int64_t start = NowMs();
    std::vector<uint8_t> buffer(512);
    while (!stopRequested) {
        // The time limit is checked first, so it ends the run even after a hang-up, when the loop
        // only sleeps.
        if (maxSeconds != 0 && NowMs() - start > static_cast<int64_t>(maxSeconds) * 1000) break;
        if (!lineOpen) {
            usleep(50000);
            continue;
        }
        // Due late replies go out before waiting for input, so they leave at their time whether or
        // not the editor is sending.
        const std::vector<uint8_t> due = device.TakeDue(NowMs());
        if (!due.empty()) WriteAll(master, due);
        pollfd descriptor{master, POLLIN, 0};
        // With a late reply pending the wait is 5 ms so it leaves close to its due time; otherwise
        // 50 ms, which also sets how often Idle can drop a partial frame or reset the key.
        const int ready = poll(&descriptor, 1, device.HasLateReplies() ? 5 : 50);
        if (ready < 0) {
            if (errno == EINTR) continue;
            std::perror("kt7-devsim: poll");
            break;
        }
        if (ready == 0 || !(descriptor.revents & POLLIN)) {
            device.Idle(NowMs());
            continue;
        }
        const ssize_t got = read(master, buffer.data(), buffer.size());
        if (got <= 0) {
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            usleep(10000);
            continue;
        }
        const std::vector<uint8_t> reply = device.Receive(buffer.data(), static_cast<size_t>(got), NowMs());
        if (verbose) {
            std::fprintf(stderr, "in  %s\n", Hex(buffer, static_cast<size_t>(got)).c_str());
            if (!reply.empty()) std::fprintf(stderr, "out %s\n", Hex(reply, reply.size()).c_str());
        }
        // A frame in this read that crosses hangUpAfter gets no reply, but replies to earlier
        // frames in the same read are still written before the line closes.
        WriteAll(master, reply);
        if (device.HungUp()) {
            closeLine();
            if (exitOnHangUp) break;
        }
    }
    closeLine();

    // Both dumps are tried even when the first fails; either failure makes the exit status 1.
    int status = 0;
    if (!dumpProgram.empty() && !DumpWords(dumpProgram, device.program)) status = 1;
    if (!dumpParameters.empty() && !DumpWords(dumpParameters, device.parameters)) status = 1;
    const auto& s = device.stats;
    std::printf(
        "frames=%llu rejected=%llu replies=%llu blocks-in=%llu blocks-out=%llu blocks-rejected=%llu "
        "bytes-in=%llu bytes-out=%llu connects=%llu erases=%llu resets=%llu\n",
        (unsigned long long)s.framesAccepted, (unsigned long long)s.framesRejected,
        (unsigned long long)s.repliesSent, (unsigned long long)s.blocksIn, (unsigned long long)s.blocksOut,
        (unsigned long long)s.blocksRejected, (unsigned long long)s.bytesIn, (unsigned long long)s.bytesOut,
        (unsigned long long)s.connects, (unsigned long long)s.erases, (unsigned long long)s.resets);
    const auto& c = device.clock;
    char clock[32] = "unset";
    // The clock bytes are BCD, so printing them in hex shows their decimal digits: a year byte
    // 0x24 prints as 24.
    if (device.clockSet)
        std::snprintf(clock, sizeof clock, "%02X-%02X-%02X_%02X:%02X:%02X", c[0], c[1], c[2], c[3], c[4],
                      c[5]);
    // The second summary line shows what calibration left behind: completed save chains, trim
    // steps per channel, relay and clock-output state and the trim register.
    std::printf(
        "calibration-saves=%llu trims=%d,%d,%d,%d relays=%s clock-out=%s trim-register=0x%02X clock=%s\n",
        (unsigned long long)s.calibrationSaves, device.trims[0], device.trims[1], device.trims[2],
        device.trims[3], device.relaysOn ? "on" : "off", device.clockOut ? "yes" : "no", device.trimRegister,
        clock);
    std::fflush(stdout);
    return status;
}
