#pragma once
// The bilingual message table and the types through which the core asks the user something.
// The core never shows a dialog: it hands a MessageText to a UserDialogs implementation owned by
// the caller (the message dialog, the command line, a test script).

#include <string>
#include <vector>

#include "lang/Language.h"

namespace kt7 {

constexpr int kMessageCount = 274;  // indexes 0 … 273

// UTF-8 text of message `index` in `language`; "" for an index outside the table.
const char* MessageString(int index, Language language);

enum class MessageKind { Warning, Error, Information };

// Button sets of the message dialog.
enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };

enum class DialogResult { Ok, Yes, No, Cancel };

// A message as the rule composes it: table messages and literal texts (UTF-8) in order, rendered
// in whatever language the caller shows at the time.
struct MessageText {
    struct Part {
        int index = -1;    // >= 0: a message of the table
        std::string text;  // used when index < 0
    };
    std::vector<Part> parts;

    static MessageText Of(int index) { return MessageText().Add(index); }
    static MessageText Literal(std::string text) { return MessageText().Add(std::move(text)); }
    MessageText& Add(int index) {
        parts.push_back({index, {}});
        return *this;
    }
    MessageText& Add(std::string text) {
        parts.push_back({-1, std::move(text)});
        return *this;
    }
    std::string Render(Language language) const {
        std::string out;
        for (const Part& part : parts) out += part.index >= 0 ? MessageString(part.index, language) : part.text;
        return out;
    }
    // First table index of the message, -1 when it is all literal text (for tests and callers).
    int FirstIndex() const {
        for (const Part& part : parts)
            if (part.index >= 0) return part.index;
        return -1;
    }
};

struct UserDialogs {
    virtual ~UserDialogs() = default;
    virtual DialogResult Show(const MessageText& text, MessageKind kind, Buttons buttons,
                              DialogResult defaultButton) = 0;
};

}  // namespace kt7
