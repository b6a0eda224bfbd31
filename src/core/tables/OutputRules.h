#pragma once
// Discrete outputs and system flags carry only the ladder-comment triple (LadderCommentRules);
// auxiliary relays add the retentive setting.

#include "lang/Language.h"
#include "model/OutputRecords.h"
#include "tables/TableEdit.h"

namespace kt7 {

// Retentive of an auxiliary relay: "No" / "Yes".
const char* AuxRetentiveText(const FlagRecord& relay, Language language);
TableEdit SetAuxRetentive(FlagRecord& relay, bool retentive);

}  // namespace kt7
