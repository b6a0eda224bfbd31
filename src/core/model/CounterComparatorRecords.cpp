#include "model/CounterComparatorRecords.h"

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

void ResetCounterComparators(ProjectBlocks& project) {
    for (CntCmpRecord& record : project.counterComparators) {
        record = CntCmpRecord{};  // texts and padding zero, so every new project has the same image
        record.parameterAKind = kCntCmpCounterValue;
        record.parameterANumber = 1;
        record.offset = 0;
        record.operatorCode = kCntCmpGreater;
        record.parameterBKind = kCntCmpCounterValue;
        record.parameterBNumber = 1;
        record.preset = 10;
        record.minSet = 0;
        record.maxSet = kCntCmpPresetMaximum;
        record.showLadderComment = 0;
    }
}

}  // namespace kt7
