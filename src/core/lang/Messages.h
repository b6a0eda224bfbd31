#pragma once
// The bilingual message table and the types through which the core asks the user something.
// The core never shows a dialog: it hands a MessageText to a UserDialogs implementation owned by
// the caller (the message dialog, the command line, a test script).

#include <string>
#include <vector>

#include "lang/Language.h"

namespace kt7 {

constexpr int kMessageCount = 275;  // indexes 0 … 274

// UTF-8 text of message `index` in `language`; "" for an index outside the table.
const char* MessageString(int index, Language language);

// Dialog kinds: 0 warning, 1 error, 2 information (any other value: no icon, title "Error").
enum class MessageKind : int { Warning = 0, Error = 1, Information = 2 };

// Button set, bit flags: the first button shows OK (4) or Yes (1, wins), the second No (2) or
// Cancel (8, wins).
using Buttons = int;
constexpr Buttons kButtonYes = 1;
constexpr Buttons kButtonNo = 2;
constexpr Buttons kButtonOk = 4;
constexpr Buttons kButtonCancel = 8;

// Default selector: 0 or 2 make the first button the default, 1 or 3 the second.
constexpr int kDefaultFirst = 0;
constexpr int kDefaultSecond = 1;

// Dialog result: 1 when the first button (OK or Yes) was pressed, 0 otherwise.
constexpr int kResultFirst = 1;
constexpr int kResultSecond = 0;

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
    // Returns kResultFirst or kResultSecond.
    virtual int Show(const MessageText& text, MessageKind kind, Buttons buttons, int defaultSelector) = 0;
};

}  // namespace kt7
