// A whole download against the emulated device in memory: what the editor and the device cost in
// processing, and what the same traffic needs on a 56 000 baud line (10 bit times per byte).

#include <benchmark/benchmark.h>

#include <deque>

#include "device/DeviceConversation.h"
#include "devsim/DeviceModel.h"
#include "model/Operands.h"

namespace kt7 {
namespace {

// Stands in for a serial port: each write goes straight to an in-memory device model, and its
// reply is queued for later reads, so no real port or waiting is involved.
class MemoryLink : public SerialLink {
  public:
    devsim::DeviceModel device;
    std::deque<uint8_t> pending;
    // Advanced before each Receive call, so the device sees the times 1, 2, 3 ms and so on, one
    // per write.
    int64_t clockMs = 0;

    bool Open(const std::string&) override { return true; }
    bool Configure(const DevicePort&) override { return true; }
    bool IsOpen() const override { return true; }
    // Drops queued replies whatever the direction asked for.
    void Purge(PurgeDirection) override { pending.clear(); }
    bool SetDtr(bool) override { return false; }
    bool SetRts(bool) override { return false; }
    size_t Write(const uint8_t* data, size_t size) override {
        const std::vector<uint8_t> out = device.Receive(data, size, ++clockMs);
        pending.insert(pending.end(), out.begin(), out.end());
        return size;
    }
    // Hands back up to size queued bytes and ignores the time-out. When nothing is queued it
    // returns 0 at once.
    size_t Read(uint8_t* data, size_t size, int) override {
        size_t n = 0;
        for (; n < size && !pending.empty(); ++n) {
            data[n] = pending.front();
            pending.pop_front();
        }
        return n;
    }
    void Close() override {}
};

// Answers every question with kResultSecond without showing a window.
struct SilentDialogs : UserDialogs {
    int Show(const MessageText&, MessageKind, Buttons, int) override { return kResultSecond; }
};

// The project holds a single contact, and its device images are prepared once, outside the timed
// loop. Each iteration builds a fresh MemoryLink, so the device starts from its initial state
// every time; the traffic kept is that of the last iteration.
void Download(benchmark::State& state, TransferSpeed speed) {
    Project project;
    project.Diagram().Contact(1, 1) = {kDIn, 1, kNormallyOpen};
    DeviceImages images;
    PrepareDownload(project.Blocks(), images);
    SilentDialogs dialogs;
    DownloadOptions options;
    options.speed = speed;
    LinkTraffic traffic;
    for (auto _ : state) {
        MemoryLink port;
        FrameLink link(port);
        const DownloadReport report = HandleDownload(kDownloadMode, project, images, link, dialogs, options);
        if (report.result != kResultDownloaded) state.SkipWithError("download failed");
        traffic = link.Traffic();
    }
    const double bytes = static_cast<double>(traffic.bytesSent + traffic.bytesReceived);
    state.counters["frames_sent"] = static_cast<double>(traffic.framesSent);
    state.counters["blocks"] = static_cast<double>(traffic.blocksSent + traffic.blocksReceived);
    state.counters["bytes_sent"] = static_cast<double>(traffic.bytesSent);
    state.counters["bytes_received"] = static_cast<double>(traffic.bytesReceived);
    // Each byte costs 10 bit times on a 56 000 baud line. For example, 5 600 bytes take 5 600 × 10
    // / 56 000 = 1 s.
    state.counters["line_seconds_56000"] = bytes * 10 / 56000;
}

void BM_DownloadFast(benchmark::State& state) {
    Download(state, TransferSpeed::Fast);
}
void BM_DownloadNormal(benchmark::State& state) {
    Download(state, TransferSpeed::Normal);
}
BENCHMARK(BM_DownloadFast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownloadNormal)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kt7

BENCHMARK_MAIN();
