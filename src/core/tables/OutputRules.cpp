/*
 * Shows an auxiliary relay's retentive flag as "No" or "Yes" and stores a choice as 1 or 0, which
 * is always accepted.
 */
#include "tables/OutputRules.h"

#include "tables/LadderCommentRules.h"

namespace kt7 {

const char* AuxRetentiveText(const FlagRecord& relay, Language language) {
    return YesNoText(relay.value, language);
}

TableEdit SetAuxRetentive(FlagRecord& relay, bool retentive) {
    relay.value = retentive ? 1 : 0;
    return TableEdit::Stored();
}

}  // namespace kt7
