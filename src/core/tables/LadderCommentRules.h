#pragma once
// The ladder-comment triple that most table records end in: the show flag (LC), the ladder comment
// the diagram can show under the element, and a free comment. The flag is on only while the
// ladder comment is not empty.

#include <cstdint>
#include <string>
#include <string_view>

#include "lang/Language.h"
#include "model/PackedText.h"
#include "tables/TableEdit.h"

namespace kt7 {

// "No" / "Yes" (Turkish "Yok" / "Var"), as the LC and Retentive columns show a flag.
inline constexpr BilingualText kYesNoItems[2] = {{"No", "Yok"}, {"Yes", "Var"}};
const char* YesNoText(int32_t flag, Language language);

// Stores the typed ladder comment (cut to 20 characters) and switches LC on for a non-empty text,
// off for an empty one.
TableEdit SetLadderComment(int32_t& show, PackedText<20>& ladderComment, std::string_view typed);
// LC goes off at any time but on only while there is a ladder comment; otherwise nothing changes.
TableEdit SetShowLadderComment(int32_t& show, const PackedText<20>& ladderComment, bool on);
// Stores the typed comment cut to 45 characters.
TableEdit SetComment(PackedText<45>& comment, std::string_view typed);

// A project text as the grid shows it (UTF-8).
template <int Capacity>
std::string TableText(const PackedText<Capacity>& text);

// The same rules on any record that carries the triple under its usual names.
template <class Record>
TableEdit SetLadderComment(Record& record, std::string_view typed) {
    return SetLadderComment(record.showLadderComment, record.ladderComment, typed);
}
template <class Record>
TableEdit SetShowLadderComment(Record& record, bool on) {
    return SetShowLadderComment(record.showLadderComment, record.ladderComment, on);
}

}  // namespace kt7
