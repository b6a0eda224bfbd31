#pragma once
// Checks shared by the table rule tests: what a rule did, its message, and that a refusal left the
// record byte for byte as it was.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>

#include "tables/TableEdit.h"

namespace kt7::test {

inline void ExpectEdit(const TableEdit& edit, EditOutcome outcome, std::optional<MessageId> message) {
    EXPECT_EQ(edit.outcome, outcome);
    EXPECT_EQ(edit.message.FirstMessage(), message);
    if (edit.HasMessage()) {
        EXPECT_EQ(edit.kind, outcome == EditOutcome::Refused ? MessageKind::Error : MessageKind::Information);
    }
}

// Runs a rule that must refuse with `message` (nullopt: in silence) and must not touch the record.
template <class Record>
TableEdit ExpectRefusedUnchanged(Record& record, std::optional<MessageId> message,
                                 const std::function<TableEdit(Record&)>& rule) {
    Record before;
    std::memcpy(&before, &record, sizeof record);
    const TableEdit edit = rule(record);
    ExpectEdit(edit, EditOutcome::Refused, message);
    EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0) << "a refusal changed the record";
    return edit;
}

}  // namespace kt7::test
