#include "model/CounterRecords.h"

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

void ResetCounters(ProjectBlocks& project) {
    for (CounterParams& counter : project.counters) {
        counter = CounterParams{};  // texts and padding zero, so every new project has the same image
        counter.countDirection = kCountUp;
        counter.retentive = 0;
        counter.preset = 10;
        counter.minSet = 0;
        counter.maxSet = kCounterPresetMaximum;
        counter.showLadderComment = 0;
    }
}

void ResetFastCounters(ProjectBlocks& project) {
    for (FastCounterParams& counter : project.fastCounters) {
        counter = FastCounterParams{};
        counter.preset = 15;
        counter.showLadderComment = 0;
    }
}

}  // namespace kt7
