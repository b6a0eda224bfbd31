#pragma once
// UserDialogs for tests: records every message and answers questions from a script.

#include <deque>
#include <vector>

#include "lang/Messages.h"

namespace kt7::test {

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

    // Message indexes of everything shown, in order (the first table index of each message).
    std::vector<int> Indexes() const {
        std::vector<int> indexes;
        for (const ShownMessage& message : shown) indexes.push_back(message.text.FirstIndex());
        return indexes;
    }
};

}  // namespace kt7::test
