#pragma once
// UserDialogs for tests: records every message and answers questions from a script.

#include <deque>
#include <optional>
#include <vector>

#include "lang/Messages.h"

namespace kt7::test {

using MessageIds = std::vector<std::optional<MessageId>>;

struct ShownMessage {
    MessageText text;
    MessageKind kind;
    Buttons buttons;
    int defaultSelector;
};

class RecordingDialogs : public UserDialogs {
  public:
    std::vector<ShownMessage> shown;
    std::deque<int> answers;  // results for dialogs in order; empty → second button (No)

    int Show(const MessageText& text, MessageKind kind, Buttons buttons, int defaultSelector) override {
        shown.push_back({text, kind, buttons, defaultSelector});
        if (!answers.empty()) {
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return (buttons & (kButtonNo | kButtonCancel)) ? kResultSecond : kResultFirst;
    }

    // The first table message of everything shown, in order (nullopt for all-literal text).
    std::vector<std::optional<MessageId>> Messages() const {
        std::vector<std::optional<MessageId>> messages;
        for (const ShownMessage& message : shown) messages.push_back(message.text.FirstMessage());
        return messages;
    }
};

}  // namespace kt7::test
