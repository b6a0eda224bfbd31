#pragma once
// What a value rule of a parameter table did with an entry, and the message the caller shows.
// A window, the command line and the tests receive the same result from the same rule.

#include <string>

#include "lang/Messages.h"

namespace kt7 {

enum class EditOutcome {
    Stored,    // the value is in the record; nothing to show
    Adjusted,  // the value is in the record and a dependent value moved: show the information
    Refused,   // the record is unchanged: show the error (if there is one)
};

struct TableEdit {
    EditOutcome outcome = EditOutcome::Stored;
    MessageText message;  // empty when the rule has nothing to say
    MessageKind kind = MessageKind::Information;
    // How often a window shows the message: a password entry names each character it refuses.
    int times = 1;

    static TableEdit Stored() { return {}; }
    static TableEdit Adjusted(MessageText text, MessageKind kind = MessageKind::Information) {
        return {EditOutcome::Adjusted, std::move(text), kind};
    }
    static TableEdit Refused(MessageText text, MessageKind kind = MessageKind::Error) {
        return {EditOutcome::Refused, std::move(text), kind};
    }
    // A refusal the window passes over in silence (e.g. LC on without a ladder comment).
    static TableEdit Ignored() { return {EditOutcome::Refused, {}, MessageKind::Error}; }

    bool IsRefused() const { return outcome == EditOutcome::Refused; }
    bool HasMessage() const { return !message.parts.empty(); }
};

}  // namespace kt7
