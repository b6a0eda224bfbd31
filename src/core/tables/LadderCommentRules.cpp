/*
 * Shared editing rules for the ladder comment with its show flag, the longer comment, and the
 * conversion of packed code page 1254 text back to UTF-8 for the table. Storing a ladder comment
 * sets the show flag to match, and the show flag cannot be switched on while the comment is empty.
 */
#include "tables/LadderCommentRules.h"

#include "lang/CodePage1254.h"
#include "tables/EnteredText.h"

namespace kt7 {

const char* YesNoText(int32_t flag, Language language) {
    return kYesNoItems[flag != 0 ? 1 : 0].In(language);
}

TableEdit SetLadderComment(int32_t& show, PackedText<20>& ladderComment, std::string_view typed) {
    MessageText refusal;
    const auto text = ReadEnteredText(typed, PackedText<20>::kCapacity, &refusal);
    if (!text) return TableEdit::Refused(std::move(refusal));
    ladderComment.Set(*text);
    // Typing a non-empty ladder comment turns showing on, and clearing it turns showing off.
    show = text->empty() ? 0 : 1;
    return TableEdit::Stored();
}

TableEdit SetShowLadderComment(int32_t& show, const PackedText<20>& ladderComment, bool on) {
    // An empty comment has nothing to show, so the request is ignored and the flag keeps its
    // value.
    if (on && ladderComment.Empty()) return TableEdit::Ignored();
    show = on ? 1 : 0;
    return TableEdit::Stored();
}

TableEdit SetComment(PackedText<45>& comment, std::string_view typed) {
    MessageText refusal;
    const auto text = ReadEnteredText(typed, PackedText<45>::kCapacity, &refusal);
    if (!text) return TableEdit::Refused(std::move(refusal));
    comment.Set(*text);
    return TableEdit::Stored();
}

// Defined here rather than in the header, so only the four capacities instantiated below can be
// linked.
template <int Capacity>
std::string TableText(const PackedText<Capacity>& text) {
    return Cp1254ToUtf8(text.View());
}
template std::string TableText(const PackedText<4>&);
template std::string TableText(const PackedText<16>&);
template std::string TableText(const PackedText<20>&);
template std::string TableText(const PackedText<45>&);

}  // namespace kt7
