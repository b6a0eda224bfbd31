#pragma once
// A project with a value in every corner a user can reach: every list cell of every table row
// set to its last item, typed values and texts (with Turkish letters) in each table, values that
// the windows hide behind a switch turned off again, a full diagram, changed settings and legacy
// menu items.

#include <string>
#include <string_view>
#include <vector>

#include "model/Project.h"
#include "support/DiagramLines.h"
#include "tables/TableFields.h"

namespace kt7::test {

// Types `value` into the cell `element`.`field` as a table window does; the rule's result.
inline TableEdit TypeInto(ProjectBlocks& blocks, std::string_view element, std::string_view field,
                          std::string_view value) {
    const auto found = FindTableElement(element);
    const TableField* cell = found ? FindTableField(*found, field) : nullptr;
    if (cell == nullptr) return TableEdit::Refused(MessageText::Literal("no such cell"));
    return cell->set(blocks, found->number, value);
}

// Element, field, value, in the order a user types them.
struct TypedValue {
    const char* element;
    const char* field;
    const char* value;
};

inline const std::vector<TypedValue>& BusyTypedValues() {
    static const std::vector<TypedValue> values = {
        {"DIn1", "FtON", "0.50"},
        {"DIn1", "LadderComment", "PUMP ÇALIŞIYOR"},
        {"DIn1", "Comment", "Şamandıra üst seviye"},
        {"DIn2", "LadderComment", "SHOWN NOT"},
        {"DIn2", "LC", "No"},
        {"Key3", "FtOFF", "1.00"},
        {"DQ20", "Comment", "valve"},
        {"Pswd2", "Password", "1A2B"},
        {"Sys3", "LadderComment", "FLAG"},
        {"Tmr1", "Function", "A"},
        {"Tmr1", "Unit", "1/100 sec."},
        {"Tmr1", "tA", "12.34"},
        {"Tmr2", "Function", "J"},
        {"Tmr2", "tB", "5.0"},
        {"TmrTick2", "Comment", "tick"},
        {"Cnt1", "Preset", "500"},
        {"Cnt1", "MaxSET", "900"},
        {"FstCnt2", "Preset", "77"},
        {"CntCmp4", "Offset", "-25"},
        {"CntCmp4", "Preset", "40"},
        {"CntCmp4", "PresetComment", "limit"},
        {"NetIn48", "LadderComment", "REMOTE"},
        {"MODBUS", "Address", "17"},
        {"MODBUS", "ResponseDelay", "30"},
        {"AnIn2", "Reading0V", "-100"},
        {"AnIn2", "Reading10V", "900"},
        {"AnIn2", "Comment", "tank level"},
        {"AnCmp3", "FtON", "2.5"},
        {"AnCmpPrst3", "Preset", "250"},
        {"AnCmpHys3", "Hysteresis", "7"},
        {"RTCWA1", "On1", "Yes"},
        {"RTCWA1", "OnTime1", "08:30"},
        {"RTCWA1", "Tue1", "Yes"},
        {"RTCWA1", "On1", "No"},  // the time and the weekday stay, hidden
        {"RTCWA2", "Off3", "Yes"},
        {"RTCWA2", "OffTime3", "17:45"},
        {"RTCWA2", "Comment3", "evening"},
        {"RTCYA5", "OnDay", "14"},
        {"RTCYA5", "OnMonth", "2"},
        {"SmA.3", "C1Input", "In2"},
        {"SmA.3", "C1Status", "Off"},
        {"SmA.3", "C1Next", "7"},
        {"SmA.3", "C1Input", "---"},  // status and next state stay, hidden
        {"SmA.4", "tSET", "2.5"},
        {"SmA.4", "Comment", "filling"},
        {"SmB.48", "C2Input", "Tmr"},
        {"SmB.48", "C2Next", "1"},
        {"SmARst", "LadderComment", "START"},
        {"SmBQ16", "Comment", "alarm lamp"},
        {"Screen3", "Loops", "12"},
        {"Screen3.Sub1", "Line1", "Tank %"},
        {"Screen3.Sub2", "Active", "Yes"},
        {"Screen3.Sub2", "Line2", "Sıcaklık"},
        {"Screen3.Sub2", "Duration", "9"},
        {"Screen0.Sub1", "Line1", "HOŞ GELDİNİZ"},
        {"LCD", "FlashingON", "1.2"},
        {"MenuL1", "PasswordActive", "Yes"},
        {"MenuL1", "Line1", "Enter code"},
        {"MenuL1", "Password", "4321"},
        {"MenuL1", "PasswordActive", "No"},  // the screen's texts stay, hidden
        {"MenuL2.1", "Line1", "Setpoint"},
        {"MenuL2.1", "Parameter", "Tmr; tA"},
        {"MenuL2.2", "Line1", "Count"},
        {"MenuL3.5", "Comment", "spare"},
        {"Sys", "TimeZone", "GMT +0; London"},
    };
    return values;
}

// Every list cell of every row to its last item (refusals are part of the rules and skipped).
inline void SetEveryListToLastItem(ProjectBlocks& blocks) {
    for (const TableFields& table : AllTableFields())
        for (int number = 1; number <= table.count; ++number)
            for (const TableField& field : table.fields)
                if (!field.choices.empty() && field.rowChoices == nullptr)
                    field.set(blocks, number, field.choices.back().english);
}

inline void FillBusyProject(Project& project) {
    ProjectBlocks& blocks = project.Blocks();
    SetEveryListToLastItem(blocks);
    for (const TypedValue& value : BusyTypedValues())
        TypeInto(blocks, value.element, value.field, value.value);
    for (int line = 1; line <= kLineCount; ++line)
        PutLine(blocks.diagram, line,
                {{kDIn, 1 + line % 28, line % 4}, {kAux, 1 + line % 48, 1}, {kTmr, 1 + line % 32, 0}},
                {kDQ, 1 + line % 20, line % 6});
    blocks.diagram.Contact(4, 9) = {kInverter, 0, 0};
    blocks.diagram.Link(2, 9) = kLinkCross;
    blocks.diagram.Coil(10) = {kTmr, 3, 2};
    for (int line = 1; line <= kLineCount; line += 5)
        blocks.diagram.Comment(line).Set(
            "Pompa \xE7"
            "al\xFD\xFE");
    blocks.language = 0;
    blocks.comPort = 21;
    blocks.communicationSpeed = 2;
    blocks.diagramSymbols = 1;
    blocks.menuCodeFlag = 3;
    blocks.menuSetItems[4].level = 1;
    blocks.menuSetItems[4].item = 33;
    blocks.menuSetItems[4].textB.Set("Count 2");
    blocks.menuSetRunTimeItems[7].duration = 60;
    blocks.passwordPromptEnglish.Set("Password?");
}

}  // namespace kt7::test
