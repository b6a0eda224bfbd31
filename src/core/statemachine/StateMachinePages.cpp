/*
 * Holds the bilingual captions and column headers of the six designer pages, picks the information
 * lines of a machine, and names the operands of input and output rows. It also implements the
 * ladder-comment edits of those rows. Each edit copies the packed LC flag into a local int32_t,
 * lets the shared ladder-comment rules change it, and stores it back. Explicit instantiations at
 * the end provide the edits for the inputs and the outputs page types.
 */
#include "statemachine/StateMachinePages.h"

#include "model/Operands.h"
#include "tables/LadderCommentRules.h"

namespace kt7 {

const BilingualText kSmPageNames[kSmPageCount] = {
    {"Sm_A Table", "Sm_A Tablosu"}, {"Sm_A Inputs", "Sm_A Girişler"}, {"Sm_A Outputs", "Sm_A Çıkışlar"},
    {"Sm_B Table", "Sm_B Tablosu"}, {"Sm_B Inputs", "Sm_B Girişler"}, {"Sm_B Outputs", "Sm_B Çıkışlar"},
};

// Index 7 is Q1, which OutputField reaches as 7 + Q - 1.
const BilingualText kSmTableColumnNames[kSmTableColumnCount] = {
    {"State No", "Durum No"},
    {"C1", "C1"},
    {"C1 Status", "C1 Durum"},
    {"C1 Next", "C1 Sonraki"},
    {"C2", "C2"},
    {"C2 Status", "C2 Durum"},
    {"C2 Next", "C2 Sonraki"},
    {"Q1", "Q1"},
    {"Q2", "Q2"},
    {"Q3", "Q3"},
    {"Q4", "Q4"},
    {"Q5", "Q5"},
    {"Q6", "Q6"},
    {"Q7", "Q7"},
    {"Q8", "Q8"},
    {"Q9", "Q9"},
    {"Q10", "Q10"},
    {"Q11", "Q11"},
    {"Q12", "Q12"},
    {"Q13", "Q13"},
    {"Q14", "Q14"},
    {"Q15", "Q15"},
    {"Q16", "Q16"},
    {"t.SET", "t.SET"},
    {"Unit", "Birim"},
    {"t.Min.", "t.Min."},
    {"t.Max.", "t.Maks."},
    {"Comment", "Notlar"},
};

const BilingualText kSmRowColumnNames[kSmRowColumnCount] = {
    {"No", "No"}, {"Ladder Comment (LC)", "Çizim Açıklaması (ÇA)"}, {"LC", "ÇA"}, {"Comment", "Notlar"}};

const BilingualText kSmRetentiveCaptions[kSmMachineCount] = {
    {" State Machine A; Retentive: ", " Durum Makinesi A; Rezerv: "},
    {" State Machine B; Retentive: ", " Durum Makinesi B; Rezerv: "},
};

// Any machine other than kSmMachineB gets machine A's lines; Condition1BeforeCondition2 appears in
// both.
std::array<MessageId, 6> SmInformationLines(int machine) {
    if (machine == kSmMachineB)
        return {MessageId::SmBRstJumpsToLine1, MessageId::SmBJmpJumpsToLine2,
                MessageId::SmBRstBeforeSmBJmp, MessageId::Condition1BeforeCondition2,
                MessageId::SmBTmrNote,         MessageId::SmBInputsNote};
    return {MessageId::SmARstJumpsToLine1, MessageId::SmAJmpJumpsToLine2,
            MessageId::SmARstBeforeSmAJmp, MessageId::Condition1BeforeCondition2,
            MessageId::SmATmrNote,         MessageId::SmAInputsNote};
}

std::string SmInputRowName(int machine, int row) {
    // Only the machine letter differs; row is passed on unchanged.
    return StateMachineInputName(machine == kSmMachineB ? 'B' : 'A', row);
}

std::string SmOutputRowName(int machine, int row) {
    // Machine A, row 3 gives "SmAQ3".
    return std::string(machine == kSmMachineB ? "SmBQ" : "SmAQ") + std::to_string(row);
}

// The LC flags are packed int32 fields: copied out and back, never bound to a reference.
template <int Rows>
TableEdit SetSmRowLadderComment(SmInOutPage<Rows>& page, int row, std::string_view typed) {
    int32_t show = page.showLadderComment[row - 1];
    // The shared rule may change show; the write-back below is what stores that change in the
    // page.
    const TableEdit edit = SetLadderComment(show, page.ladderComment[row - 1], typed);
    page.showLadderComment[row - 1] = show;
    return edit;
}

template <int Rows>
TableEdit SetSmRowShowLadderComment(SmInOutPage<Rows>& page, int row, bool on) {
    int32_t show = page.showLadderComment[row - 1];
    const TableEdit edit = SetShowLadderComment(show, page.ladderComment[row - 1], on);
    page.showLadderComment[row - 1] = show;
    return edit;
}

template <int Rows>
TableEdit ToggleSmRowShowLadderComment(SmInOutPage<Rows>& page, int row) {
    // A nonzero flag turns LC off; zero asks for on, which the rules grant only with a ladder
    // comment.
    return SetSmRowShowLadderComment(page, row, page.showLadderComment[row - 1] == 0);
}

// The templates are defined only in this file, so each of the three edits is instantiated here for
// both page types.
template TableEdit SetSmRowLadderComment(SmInputPage&, int, std::string_view);
template TableEdit SetSmRowLadderComment(SmOutputPage&, int, std::string_view);
template TableEdit SetSmRowShowLadderComment(SmInputPage&, int, bool);
template TableEdit SetSmRowShowLadderComment(SmOutputPage&, int, bool);
template TableEdit ToggleSmRowShowLadderComment(SmInputPage&, int);
template TableEdit ToggleSmRowShowLadderComment(SmOutputPage&, int);

}  // namespace kt7
