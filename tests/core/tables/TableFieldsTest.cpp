// The field registry: names, element lookup and the agreement of every getter with its setter.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "model/Project.h"
#include "tables/TableFields.h"

namespace kt7 {
namespace {

// Each case is a name as typed and the table and number FindTableElement must resolve it to. Case
// is ignored ("tmrtick2" finds TmrTick with 2), a bare table name gives number 0, and trailing
// letters, leading zeros, a number 0 or one too large ("Tmr33", "Sys9") find nothing.
// State-machine operand names map to input rows whose number need not match the name: "SmARst" is
// SmAIn row 1 and "SmBIn16" is SmBIn row 20.
TEST(TableFieldsTest, ElementNames) {
    struct Case {
        const char* name;
        const char* table;  // nullptr: unknown
        // Read only when `table` is set; cases that must fail carry 0.
        int number;
    } cases[] = {
        {"Tmr3", "Tmr", 3},
        {"tmrtick2", "TmrTick", 2},
        {"Tmr", "Tmr", 0},
        {"DIn28", "DIn", 28},
        {"Sys8", "Sys", 8},
        {"FstCnt1", "FstCnt", 1},
        {"Tmr0", nullptr, 0},
        {"Tmr33", nullptr, 0},
        {"Sys9", nullptr, 0},
        {"Tmr3x", nullptr, 0},
        {"Foo1", nullptr, 0},
        {"", nullptr, 0},
        {"Tmr0003", nullptr, 0},
        {"12", nullptr, 0},
        // State machines: states after a dot, input and output rows by their operand names.
        {"SmA.3", "SmA", 3},
        {"smb.48", "SmB", 48},
        {"SmA", "SmA", 0},
        {"SmA.49", nullptr, 0},
        {"SmA.0", nullptr, 0},
        {"SmA3", nullptr, 0},
        {"SmARst", "SmAIn", 1},
        {"SmBIn16", "SmBIn", 20},
        {"SmAIn", "SmAIn", 0},
        {"SmAIn17", nullptr, 0},
        {"SmBQ16", "SmBQ", 16},
        {"SmAQ0", nullptr, 0},
    };
    for (const Case& c : cases) {
        const auto element = FindTableElement(c.name);
        // The failing name is streamed into the message so a broken entry can be told apart in
        // this long table.
        ASSERT_EQ(element.has_value(), c.table != nullptr) << c.name;
        if (!element) continue;
        // EXPECT_STREQ compares the texts, not the pointers, so the registry's name strings need
        // not be the literals written here.
        EXPECT_STREQ(element->table->name, c.table);
        EXPECT_EQ(element->number, c.number);
    }
    // ElementName returns the registry's own spelling, whatever case was typed.
    EXPECT_EQ(ElementName(*FindTableElement("tmr7")), "Tmr7");
    // Names that begin with another table's name find their own table.
    EXPECT_EQ(ElementName(*FindTableElement("ancmpprst16")), "AnCmpPrst16");
    EXPECT_EQ(ElementName(*FindTableElement("AnCmpHys1")), "AnCmpHys1");
    EXPECT_EQ(ElementName(*FindTableElement("ANCMP16")), "AnCmp16");
    EXPECT_EQ(ElementName(*FindTableElement("AnIn4")), "AnIn4");
    // AnIn has a 4th element but not a 5th, so the upper bound is checked per table.
    EXPECT_FALSE(FindTableElement("AnIn5"));
    // An operand row name without a number ("SmBInt") is still found and keeps its canonical
    // spelling.
    EXPECT_EQ(ElementName(*FindTableElement("smbint")), "SmBInt");
    // A state's number follows the dot and survives the round trip through ElementName.
    EXPECT_EQ(ElementName(*FindTableElement("sma.7")), "SmA.7");
}

// Fields and settings of one table go into the same set, so a name may not appear in both lists
// either.
TEST(TableFieldsTest, FieldNamesAreUniqueAndFoundWithoutCase) {
    for (const TableFields& table : AllTableFields()) {
        std::set<std::string> names;
        for (const TableField& field : table.fields)
            EXPECT_TRUE(names.insert(field.name).second) << table.name << field.name;
        for (const TableField& field : table.settings)
            EXPECT_TRUE(names.insert(field.name).second) << table.name << field.name;
    }
    // Field lookup ignores case and hands back the canonical name: "TAMAX" yields "tAMax".
    const TableElement timer = *FindTableElement("Tmr1");
    EXPECT_STREQ(FindTableField(timer, "TAMAX")->name, "tAMax");
    // TimeZone is a Sys setting, not a timer field, so a timer element cannot reach it.
    EXPECT_EQ(FindTableField(timer, "TimeZone"), nullptr);
    // "Sys" without a number is element 0, which offers only the settings, so the row field LC is
    // not found.
    EXPECT_EQ(FindTableField(*FindTableElement("Sys"), "LC"), nullptr);  // rows need a number
    EXPECT_STREQ(FindTableField(*FindTableElement("Sys"), "timezone")->name, "TimeZone");
}

// What a cell shows must be accepted back unchanged, in both languages: the command line's get
// output is valid set input.
TEST(TableFieldsTest, EveryCellTextSetsBackWithoutChange) {
    // Cell text differs by language, so each language's get output must pass through set on its
    // own.
    for (Language language : {Language::English, Language::Turkish}) {
        Project project;
        ProjectBlocks& blocks = project.Blocks();
        blocks.timers[4].function = kTimerModeK;  // tB side editable
        blocks.timers[4].tB = 33;
        blocks.discreteInputs[1].filterOn = 45;
        blocks.counters[2].countDirection = kCountDown;
        // These edits give many cells non-default values, so the round trip is tested on more than
        // a new project's contents.
        blocks.passwordFlags[0].password.Set("0A0B");
        blocks.auxiliaryRelays[0].ladderComment.Set("Fan \xFE");
        blocks.auxiliaryRelays[0].showLadderComment = 1;
        blocks.analogInputs[1].reading0V = -45;
        blocks.analogComparators[3].function = kAnalogHysteresisMinus;
        blocks.analogComparators[3].hysteresisNumber = 12;
        blocks.analogComparators[3].ftOn = 5;
        blocks.analogComparators[4].presetMinSet = -999;
        blocks.analogComparators[4].preset = -7;
        SmState& state = blocks.stateMachines.State(kSmMachineB, 5);
        state.conditions[0] = {6, kSmStatusFallingEdge, 9};
        state.conditions[1] = {kSmConditionTimer, kSmStatusRisingEdge, 5};
        state.outputs[3] = kSmOutputPulse;
        state.timeUnit = kUnitMinSec;
        state.timerSet = 754;
        state.timerMax = 5999;
        blocks.stateMachines.retentive[kSmMachineB] = 1;
        blocks.stateMachines.pages[kSmMachineA].inputs.ladderComment[3].Set("Enable");
        blocks.stateMachines.pages[kSmMachineA].inputs.showLadderComment[3] = 1;
        // The copy is taken after all edits; every set below must leave the blocks byte-identical
        // to it, so a text that parses to any other value fails.
        const Project before = project;
        for (const TableFields& table : AllTableFields()) {
            // The bound is inclusive: number 0 selects the table's settings, 1 … count its row
            // fields.
            for (int number = 0; number <= table.count; ++number) {
                for (const TableField& field : number == 0 ? table.settings : table.fields) {
                    const std::string text = field.get(blocks, number, language);
                    const TableEdit edit = field.set(blocks, number, text);
                    // A silent refusal is tolerated only for fields with a silentRefusal hook: the
                    // other timers keep mode A, whose tB cells show dashes that set refuses
                    // without a message.
                    const bool lockedTb =
                        edit.IsRefused() && !edit.HasMessage() && field.silentRefusal != nullptr;
                    EXPECT_TRUE(edit.outcome == EditOutcome::Stored || lockedTb)
                        << table.name << number << "." << field.name << "=" << text;
                    // ASSERT stops at the first change, so later round trips do not run on blocks
                    // that already differ from `before`.
                    ASSERT_EQ(std::memcmp(project.Bytes(), before.Bytes(), sizeof(ProjectBlocks)), 0)
                        << table.name << number << "." << field.name << "=" << text;
                }
            }
        }
    }
}

// Element Tmr3 is stored at timers[2]; "12.3" in the new timer's tenths unit stores 123.
TEST(TableFieldsTest, SettersReachTheirOwnRowOnly) {
    Project project;
    const Project before = project;
    const TableElement element = *FindTableElement("Tmr3");
    EXPECT_EQ(FindTableField(element, "tA")->set(project.Blocks(), 3, "12.3").outcome, EditOutcome::Stored);
    EXPECT_EQ(project.Blocks().timers[2].tA, 123);
    // Restoring the one intended change lets the whole-block comparison prove that nothing else
    // was written.
    project.Blocks().timers[2].tA = before.Blocks().timers[2].tA;
    EXPECT_EQ(std::memcmp(project.Bytes(), before.Bytes(), sizeof(ProjectBlocks)), 0);
    // Lists take their items in either language, a mode also by its letter.
    const TableField& mode = *FindTableField(element, "Function");
    // A single lower-case mode letter is accepted.
    EXPECT_EQ(mode.set(project.Blocks(), 3, "k").outcome, EditOutcome::Stored);
    EXPECT_EQ(project.Blocks().timers[2].function, kTimerModeK);
    EXPECT_EQ(mode.set(project.Blocks(), 3, "I:START ON ile flaşör").outcome, EditOutcome::Stored);
    EXPECT_EQ(project.Blocks().timers[2].function, kTimerModeI);
    EXPECT_TRUE(mode.set(project.Blocks(), 3, "M").IsRefused());
    EXPECT_EQ(project.Blocks().timers[2].function, kTimerModeI);
}

// Applies "Element.Field=value" assignments through the fields' rules.
void Assign(Project& project, const std::vector<const char*>& assignments) {
    for (const char* assignment : assignments) {
        const std::string text = assignment;
        // rfind from the '=' takes the last dot before it, so "SmA.3.C1Input=Tmr" splits into
        // element "SmA.3" and field "C1Input", and a dot inside a value such as "12.3" is never
        // used.
        const size_t equals = text.find('='), dot = text.rfind('.', equals);
        const TableElement element = *FindTableElement(text.substr(0, dot));
        const TableField& field = *FindTableField(element, text.substr(dot + 1, equals - dot - 1));
        // Adjusted edits pass too, since only a refusal fails. ASSERT inside this void helper
        // returns from Assign only; the calling test carries on.
        ASSERT_FALSE(field.set(project.Blocks(), element.number, text.substr(equals + 1)).IsRefused())
            << assignment;
    }
}

// The field "Element.Field" and the element's number.
std::pair<const TableField&, int> Cell(const std::string& cell) {
    // Same last-dot split as Assign: "SmA.3.C1Status" gives element "SmA.3" and field "C1Status".
    const TableElement element = *FindTableElement(cell.substr(0, cell.rfind('.')));
    return {*FindTableField(element, cell.substr(cell.rfind('.') + 1)), element.number};
}

// Red marks what differs from the usual value; in a new project only the passwords are marked, and
// the comparators' operator ">", drawn red as ">=" is. State outputs show OFF in silver. A new weekly
// alarm switches nothing, so its times and weekdays are not in use (silver). Of the LCD designers,
// the active sub-screen 1 of every screen, the level-3 password switch and every menu line's
// sequence number (all carry the end mark) are red.
TEST(TableFieldsTest, RedCells) {
    // A new project: every row field with a colour hook is checked against the rule spelled out in
    // the comment above.
    Project project;
    for (const TableFields& table : AllTableFields())
        for (int number = 1; number <= table.count; ++number)
            for (const TableField& field : table.fields)
                if (field.colour != nullptr) {
                    // `number % kSubScreenCount == 1` picks sub-screen 1 of each screen, numbers
                    // 1, 1 + kSubScreenCount and so on, since rows are counted from 1.
                    const bool redWhenNew =
                        std::string(field.name) == "Password" ||
                        (std::string(table.name) == "CntCmp" && std::string(field.name) == "Operator") ||
                        (std::string(table.name) == "AnCmp" && std::string(field.name) == "Function") ||
                        (std::string(table.name) == "SubScreen" && std::string(field.name) == "Active" &&
                         number % kSubScreenCount == 1) ||
                        (std::string(table.name) == "MenuPswd" && number == kMenuLevelWithForcedPassword) ||
                        std::string(table.name) == "MenuLine";
                    // In the state tables, field names starting with 'Q' are the state outputs.
                    const bool stateOutput =
                        (std::string(table.name) == "SmA" || std::string(table.name) == "SmB") &&
                        field.name[0] == 'Q';
                    // RTCWA fields with an inUse hook are the times and weekdays that a new alarm
                    // does not use.
                    const bool unusedWhenNew = std::string(table.name) == "RTCWA" && field.inUse != nullptr;
                    // Silver wins over the red rule for these cells.
                    EXPECT_EQ(field.colour(project.Blocks(), number),
                              stateOutput || unusedWhenNew ? CellColour::Silver : RedWhen(redWhenNew))
                        << table.name << number << "." << field.name;
                }

    // Some cases check a neighbouring cell to show that the mark stays on the edited one: editing
    // Key3.FtOFF leaves FtON unmarked, and a new tAMin marks tAMin but not tA. Setting Function
    // back to A removes the mark from tBMin.
    struct Case {
        std::vector<const char*> assignments;
        const char* cell;
        bool red;
    } cases[] = {
        {{"DIn2.FtON=0.01"}, "DIn2.FtON", true},
        {{"Key3.FtOFF=0.01"}, "Key3.FtON", false},
        {{"Aux1.Retentive=Yes"}, "Aux1.Retentive", true},
        {{"CfgFlg4.Value=ON"}, "CfgFlg4.Value", true},
        {{"Pswd1.Password=7294"}, "Pswd1.Password", false},
        {{"Sys8.LadderComment=x"}, "Sys8.LC", true},
        {{"Tmr1.Retentive=Yes"}, "Tmr1.Retentive", true},
        {{"Tmr1.Unit=Hr"}, "Tmr1.Unit", false},
        {{"Tmr1.Unit=FstCnt2"}, "Tmr1.Unit", true},
        {{"Tmr1.tAMax=999.8"}, "Tmr1.tAMax", true},
        {{"Tmr1.tAMin=0.1"}, "Tmr1.tAMin", true},
        {{"Tmr1.tAMin=0.1"}, "Tmr1.tA", false},
        {{"Tmr1.Function=I", "Tmr1.tBMin=0.1"}, "Tmr1.tBMin", true},
        {{"Tmr1.Function=I", "Tmr1.tBMin=0.1", "Tmr1.Function=A"}, "Tmr1.tBMin", false},
        {{"Cnt1.Type=Down"}, "Cnt1.Type", true},
        {{"Cnt1.MaxSET=100"}, "Cnt1.MaxSET", true},
        {{"Cnt1.MinSET=20"}, "Cnt1.Preset", false},
        {{"FstCnt1.LadderComment=x", "FstCnt1.LC=No"}, "FstCnt1.LC", false},
        {{"AnCmpPrst2.Preset=99"}, "AnCmpPrst2.Preset", true},
        {{"AnCmpPrst2.MinSET=-1"}, "AnCmpPrst2.MinSET", true},
        {{"AnCmpPrst2.MinSET=-1"}, "AnCmpPrst2.Preset", false},
        {{"AnCmpHys16.MaxSET=249"}, "AnCmpHys16.MaxSET", true},
        {{"AnCmpHys16.MaxSET=249"}, "AnCmpHys16.Hysteresis", false},
        {{"AnCmpPrst3.LCDFormat=# . #"}, "AnCmpPrst3.LCDFormat", true},
        {{"AnCmpHys3.LCDFormat=# . ##", "AnCmpHys3.LCDFormat=#"}, "AnCmpHys3.LCDFormat", false},
    };
    for (const Case& c : cases) {
        // A fresh project per case keeps earlier edits from leaking into later ones.
        Project edited;
        Assign(edited, c.assignments);
        const auto [field, number] = Cell(c.cell);
        // Checked before the call, since `colour` is called through a function pointer.
        ASSERT_NE(field.colour, nullptr) << c.cell;
        EXPECT_EQ(field.colour(edited.Blocks(), number), RedWhen(c.red)) << c.cell;
    }
}

// A weekly alarm channel's time is in use while its switch is on, its weekdays while either switch
// is; what is not in use is silver, and a weekday set to Yes is red while it counts. A state's
// condition uses its status only while it watches an input In1 … In16, its next state while it has
// an input at all.
TEST(TableFieldsTest, CellsInUse) {
    // Each case checks the colour and the in-use flag together; cases on RTCWA1 or SmA.7 show that
    // an edit to RTCWA2 or SmB does not reach them.
    struct Case {
        std::vector<const char*> assignments;
        const char* cell;
        CellColour colour;
        bool inUse;
    } cases[] = {
        {{"RTCWA2.On1=Yes"}, "RTCWA2.OnTime1", CellColour::Black, true},
        {{"RTCWA2.On1=Yes"}, "RTCWA2.OffTime1", CellColour::Silver, false},
        {{"RTCWA2.On1=Yes"}, "RTCWA2.OnTime2", CellColour::Silver, false},
        {{"RTCWA2.On1=Yes"}, "RTCWA1.OnTime1", CellColour::Silver, false},
        {{"RTCWA2.Off3=Yes"}, "RTCWA2.OffTime3", CellColour::Black, true},
        {{"RTCWA2.On4=Yes"}, "RTCWA2.Mon4", CellColour::Black, true},
        {{"RTCWA2.Off3=Yes", "RTCWA2.Sat3=Yes"}, "RTCWA2.Sat3", CellColour::Red, true},
        {{"RTCWA2.Off3=Yes", "RTCWA2.Sat3=Yes", "RTCWA2.Off3=No"}, "RTCWA2.Sat3", CellColour::Silver, false},
        {{"RTCWA8.LcdProg4=Yes"}, "RTCWA8.LcdProg4", CellColour::Red, true},
        {{"RTCWA8.Off4=Yes"}, "RTCWA8.Off4", CellColour::Red, true},
        {{}, "SmA.3.C1Status", CellColour::Black, false},
        {{}, "SmA.3.C1Next", CellColour::Black, false},
        {{"SmA.3.C1Input=Tmr"}, "SmA.3.C1Status", CellColour::Black, false},
        {{"SmA.3.C1Input=Tmr"}, "SmA.3.C1Next", CellColour::Black, true},
        {{"SmB.7.C2Input=In16"}, "SmB.7.C2Status", CellColour::Black, true},
        {{"SmB.7.C2Input=In16", "SmB.7.C2Next=7"}, "SmB.7.C2Next", CellColour::Red, true},
        {{"SmB.7.C2Input=In16"}, "SmA.7.C2Status", CellColour::Black, false},
    };
    for (const Case& c : cases) {
        Project edited;
        Assign(edited, c.assignments);
        const auto [field, number] = Cell(c.cell);
        EXPECT_EQ(field.colour(edited.Blocks(), number), c.colour) << c.cell;
        // A field without an inUse hook counts as always in use.
        EXPECT_EQ(field.inUse == nullptr || field.inUse(edited.Blocks(), number), c.inUse) << c.cell;
    }
}

}  // namespace
}  // namespace kt7
