#pragma once
// The bilingual message table and the types through which the core asks the user something.
// The core never shows a dialog: it hands a MessageText to a UserDialogs implementation owned by
// the caller (the message dialog, the command line, a test script).

#include <optional>
#include <string>
#include <vector>

#include "lang/Language.h"
#include "lang/MessageIds.h"

namespace kt7 {

constexpr int kMessageCount = 276;  // indexes 0 … 275
static_assert(static_cast<int>(MessageId::CharacterNotStorable) == kMessageCount - 1,
              "every message of the table has a name");

// UTF-8 text of message `id` in `language`; "" for an id outside the table.
const char* MessageString(MessageId id, Language language);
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
        std::optional<MessageId> message;  // a message of the table, or
        std::string text;                  // literal text
        std::optional<Language> onlyIn;    // rendered in this language only (word order differs)
    };
    std::vector<Part> parts;

    static MessageText Of(MessageId message) { return MessageText().Add(message); }
    static MessageText Literal(std::string text) { return MessageText().Add(std::move(text)); }
    MessageText& Add(MessageId message) {
        parts.push_back({message, {}, std::nullopt});
        return *this;
    }
    MessageText& Add(std::string text) {
        parts.push_back({std::nullopt, std::move(text), std::nullopt});
        return *this;
    }
    // Literal text that only `language` shows, for sentences whose word order differs.
    MessageText& AddIn(Language language, std::string text) {
        parts.push_back({std::nullopt, std::move(text), language});
        return *this;
    }
    std::string Render(Language language) const {
        std::string out;
        for (const Part& part : parts) {
            if (part.onlyIn && *part.onlyIn != language) continue;
            out += part.message ? MessageString(*part.message, language) : part.text;
        }
        return out;
    }
    // The first table message of the text, nullopt when it is all literal text.
    std::optional<MessageId> FirstMessage() const {
        for (const Part& part : parts)
            if (part.message) return part.message;
        return std::nullopt;
    }
};

struct UserDialogs {
    virtual ~UserDialogs() = default;
    // Returns kResultFirst or kResultSecond.
    virtual int Show(const MessageText& text, MessageKind kind, Buttons buttons, int defaultSelector) = 0;
};

}  // namespace kt7
