/*
 * Resets every discrete input record and every key record to defaults. Each record goes through
 * one shared reset that zeroes the comment flag and the filter times and empties both comments.
 */
#include "model/InputRecords.h"

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

namespace {
void ResetInput(DiscreteInputRecord& record) {
    record.showLadderComment = 0;
    record.filterOn = 0;
    record.filterOff = 0;
    record.ladderComment.Clear();
    record.comment.Clear();
}
}  // namespace

void ResetDiscreteInputs(ProjectBlocks& project) {
    for (DiscreteInputRecord& record : project.discreteInputs) ResetInput(record);
}

void ResetKeys(ProjectBlocks& project) {
    for (DiscreteInputRecord& record : project.keys) ResetInput(record);
}

}  // namespace kt7
