/*
 * Returns the output-side tables to new-project state. Every record loses its ladder comment, its
 * comment and its show flag. Auxiliary and configuration flags also get value 0, and password
 * flags get their default passwords.
 */
#include "model/OutputRecords.h"

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

namespace {
void ResetNote(OutputNoteRecord& record) {
    record.showLadderComment = 0;
    // Clear only zeroes the length byte, so the old characters stay in the record and in the saved
    // image.
    record.ladderComment.Clear();
    record.comment.Clear();
}

void ResetFlag(FlagRecord& record) {
    record.value = 0;
    record.showLadderComment = 0;
    record.ladderComment.Clear();
    record.comment.Clear();
}
}  // namespace

void ResetDiscreteOutputs(ProjectBlocks& project) {
    for (OutputNoteRecord& record : project.discreteOutputs) ResetNote(record);
}

void ResetSystemFlags(ProjectBlocks& project) {
    for (OutputNoteRecord& record : project.systemFlags) ResetNote(record);
}

void ResetAuxiliaryRelays(ProjectBlocks& project) {
    for (FlagRecord& record : project.auxiliaryRelays) ResetFlag(record);
}

void ResetConfigurationFlags(ProjectBlocks& project) {
    for (FlagRecord& record : project.configurationFlags) ResetFlag(record);
}

void ResetPasswordFlags(ProjectBlocks& project) {
    for (int i = 0; i < kPasswordFlagCount; ++i) {
        PasswordFlagRecord& record = project.passwordFlags[i];
        // Entry i is the default of flag Pswd(i+1), and Set copies at most four characters.
        record.password.Set(kDefaultFlagPasswords[i]);
        record.showLadderComment = 0;
        record.ladderComment.Clear();
        record.comment.Clear();
    }
}

}  // namespace kt7
