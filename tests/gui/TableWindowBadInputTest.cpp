// Table windows on a project whose records hold anything a file from elsewhere may carry: every
// window shows it, lets the user correct a value and a text, and writes nothing outside those two
// fields. Typed texts are cut to the field and refused where the code page has no character.
#include <bit>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "TableWindowTestSupport.h"
#include "gui/lcd/LcdPreviewWidget.h"
#include "gui/lcd/RunTimeScreenUnit.h"
#include "gui/lcd/V21MenuDesigner.h"
#include "lang/CodePage1254.h"
#include "lcd/MenuRules.h"
#include "model/Project.h"

using namespace kt7;

// Qt test class whose private slots QTest runs one after another as separate test functions, each
// on a project it builds for itself.
class TableWindowBadInputTest : public QObject {
    Q_OBJECT
  private slots:
    // Opens each of the fourteen windows in kCases on a fully hostile project, checks every cell's
    // length, corrects row 0's number and comment, and then requires every other byte of the
    // project to be unchanged.
    void EveryWindowShowsAndCorrectsHostileRecords();
    // Types into the output notes window: an overlong Turkish comment must be cut to 45
    // characters, and two texts with characters outside code page 1254 must be refused with a
    // message.
    void TypedTextIsCutOrRefused();
    void RunTimeScreensShowAndCorrectHostileRecords();
    void MenuDesignerShowsAndCorrectsHostileLines();
};

namespace {

// Hostile cycles through these by row: row 0 gets INT32_MIN, row 1 INT32_MAX, row 2 -1, row 3
// INT32_MIN again, and so on.
constexpr int32_t kHostile[] = {INT32_MIN, INT32_MAX, -1};

// Not one is a terminator; several are unassigned in the code page, control characters, or the
// leading bytes of UTF-8 sequences left unfinished.
constexpr uint8_t kBadBytes[] = {0x81, 0x9D, 0xFF, 0xC3, 0x28, 0x1B, 0x8D, 0x7F, 0x90, 0xE2, 0x80, 0x01};

// Row must not be negative, or the modulo gives a negative index; every caller here passes a row
// counted up from 0, sometimes plus 1 or 2.
int32_t Hostile(int row) {
    return kHostile[row % 3];
}

// A stored length beyond the capacity on odd rows, the full capacity on even ones.
template <int Capacity>
void Fill(PackedText<Capacity>& text, int row) {
    // Every char of the capacity is written below, so no text holds a zero byte, and on odd rows
    // the length byte also claims more than the capacity. The byte table is read starting at
    // `row`, so neighbouring rows hold different texts: for row 1, chars[0] is kBadBytes[1].
    text.length = row % 2 == 1 ? 0xFF : Capacity;
    for (int i = 0; i < Capacity; ++i)
        text.chars[i] = static_cast<char>(kBadBytes[(row + i) % std::size(kBadBytes)]);
}

// Sets the three notes fields that these record types share: the ladder-comment switch and both
// texts.
template <typename Record>
void FillNotes(Record& record, int row) {
    record.showLadderComment = Hostile(row);
    Fill(record.ladderComment, row);
    Fill(record.comment, row);
}

// The 0xA5 fill sets every byte, padding and unnamed fields included, so each field starts as
// neither 0 nor 1; the fields after it get the specific hostile values.
void Fill(DiscreteInputRecord& r, int row) {
    std::memset(&r, 0xA5, sizeof r);
    FillNotes(r, row);
    r.filterOn = r.filterOff = 0xFF;
}
void Fill(OutputNoteRecord& r, int row) {
    std::memset(&r, 0xA5, sizeof r);
    FillNotes(r, row);
}
void Fill(FlagRecord& r, int row) {
    std::memset(&r, 0xA5, sizeof r);
    FillNotes(r, row);
    r.value = Hostile(row);
}
// Besides the notes, the password text gets the same overlong or unterminated pattern as the
// comments.
void Fill(PasswordFlagRecord& r, int row) {
    std::memset(&r, 0xA5, sizeof r);
    FillNotes(r, row);
    Fill(r.password, row);
}
void Fill(TimerParams& r, int row) {
    std::memset(&r, 0xA5, sizeof r);
    FillNotes(r, row);
    for (int32_t* v :
         {&r.function, &r.retentive, &r.timeUnit, &r.tA, &r.tB, &r.tAMin, &r.tAMax, &r.tBMin, &r.tBMax})
        *v = Hostile(row);
}
void Fill(TimerTickParams& r, int row) {
    std::memset(&r, 0xA5, sizeof r);
    FillNotes(r, row);
}
void Fill(CounterParams& r, int row) {
    std::memset(&r, 0xA5, sizeof r);
    FillNotes(r, row);
    for (int32_t* v : {&r.countDirection, &r.retentive, &r.preset, &r.minSet, &r.maxSet}) *v = Hostile(row);
}
void Fill(FastCounterParams& r, int row) {
    std::memset(&r, 0xA5, sizeof r);
    FillNotes(r, row);
    r.preset = Hostile(row);
}

// This record gets no ladder-comment fields, only its comment text and four hostile numbers.
void Fill(AnalogInputParams& r, int row) {
    std::memset(&r, 0xA5, sizeof r);
    for (int32_t* v : {&r.reading0V, &r.reading10V, &r.samples, &r.lcdFormat}) *v = Hostile(row);
    Fill(r.comment, row);
}
void Fill(NetInRecord& r, int row) {
    std::memset(&r, 0xA5, sizeof r);
    FillNotes(r, row);
}
void Fill(CntCmpRecord& r, int row) {
    std::memset(&r, 0xA5, sizeof r);
    FillNotes(r, row);
    Fill(r.presetComment, row);
    for (int32_t* v : {&r.parameterAKind, &r.parameterANumber, &r.offset, &r.operatorCode, &r.parameterBKind,
                       &r.parameterBNumber, &r.preset, &r.minSet, &r.maxSet})
        *v = Hostile(row);
}

// The row passed is the record's index in its table, so record 0, the one each case corrects,
// always gets the INT32_MIN pattern.
template <typename Record, size_t N>
void FillAll(Record (&records)[N]) {
    for (size_t row = 0; row < N; ++row) Fill(records[row], static_cast<int>(row));
}

// Fills every table the windows in kCases read, plus the Modbus slave settings and the clock
// settings, with hostile values; members of ProjectBlocks not named here keep what Project gave
// them.
void FillHostile(ProjectBlocks& b) {
    FillAll(b.discreteInputs);
    FillAll(b.keys);
    FillAll(b.discreteOutputs);
    FillAll(b.auxiliaryRelays);
    FillAll(b.configurationFlags);
    FillAll(b.passwordFlags);
    FillAll(b.systemFlags);
    FillAll(b.timers);
    FillAll(b.timerTicks);
    FillAll(b.counters);
    FillAll(b.fastCounters);
    FillAll(b.analogInputs);
    FillAll(b.netInputs);
    b.modbusSlave = {INT32_MIN, INT32_MAX, -1, 7, INT32_MIN, INT32_MAX};
    FillAll(b.counterComparators);
    b.daylightSaving = INT32_MIN;
    b.timeZone = INT32_MAX;
}

// Row 0 of each table is corrected: its numbers all hold INT32_MIN.
struct BadInputCase {
    WindowId id;
    // The numberColumn header is looked up in the open window by its English text.
    size_t table;  // offset of the table's first record in the project image
    const char* numberColumn;
    size_t numberOffset;  // of the int32 (or byte) field within the record
    size_t numberSize;
    // For typed cases, stored is the value the test expects after Enter; for example "1.25" in
    // FtON is expected to store 125, and "0.07" in FtOFF to store 7.
    const char* typed;  // nullptr: a two-item cell, switched with Enter to 0 or 1
    int32_t stored;
    // Offset of the Comment column's text within the record; the test reads it as a
    // PackedText<45>.
    size_t commentOffset;
};

// Takes the table's member name and the record type, and derives both offsets.
// sizeof(Record::field) becomes numberSize, so StoredNumber later reads either one byte or an
// int32.
#define KT7_CASE(id, table, Record, column, field, typed, stored)                                          \
    BadInputCase {                                                                                         \
        id, offsetof(ProjectBlocks, table), column, offsetof(Record, field), sizeof(Record::field), typed, \
            stored, offsetof(Record, comment)                                                              \
    }

// One case per table window. The Modbus window is checked against the netInputs table, and the
// two-item cases expect any stored value of 0 or 1.
const BadInputCase kCases[] = {
    KT7_CASE(WindowId::DiscreteInputs, discreteInputs, DiscreteInputRecord, "FtON", filterOn, "1.25", 125),
    KT7_CASE(WindowId::Keys, keys, DiscreteInputRecord, "FtOFF", filterOff, "0.07", 7),
    KT7_CASE(WindowId::DiscreteOutputs, discreteOutputs, OutputNoteRecord, "LC", showLadderComment, nullptr,
             0),
    KT7_CASE(WindowId::AuxiliaryRelays, auxiliaryRelays, FlagRecord, "Retentive", value, nullptr, 0),
    KT7_CASE(WindowId::ConfigurationFlags, configurationFlags, FlagRecord, "Value", value, nullptr, 0),
    KT7_CASE(WindowId::PasswordFlags, passwordFlags, PasswordFlagRecord, "LC", showLadderComment, nullptr, 0),
    KT7_CASE(WindowId::SystemSettings, systemFlags, OutputNoteRecord, "LC", showLadderComment, nullptr, 0),
    KT7_CASE(WindowId::Timers, timers, TimerParams, "Retentive", retentive, nullptr, 0),
    KT7_CASE(WindowId::TimerTicks, timerTicks, TimerTickParams, "LC", showLadderComment, nullptr, 0),
    KT7_CASE(WindowId::Counters, counters, CounterParams, "Max.SET", maxSet, "100", 100),
    KT7_CASE(WindowId::FastCounters, fastCounters, FastCounterParams, "Preset", preset, "12", 12),
    KT7_CASE(WindowId::AnalogInputs, analogInputs, AnalogInputParams, "0V Reading Value", reading0V, "-5",
             -5),
    KT7_CASE(WindowId::Modbus, netInputs, NetInRecord, "LC", showLadderComment, nullptr, 0),
    KT7_CASE(WindowId::CounterComparators, counterComparators, CntCmpRecord, "Offset", offset, "-12", -12),
};

#undef KT7_CASE

// Copies every byte of the blocks, padding included, so comparing two images catches a write to
// any byte at all.
std::vector<uint8_t> Image(const ProjectBlocks& blocks) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&blocks);
    return {bytes, bytes + sizeof blocks};
}

// A size of 1 reads an unsigned byte; any other size reads four bytes through memcpy, which needs
// no alignment of `at`.
int32_t StoredNumber(const std::vector<uint8_t>& image, size_t at, size_t size) {
    if (size == 1) return image[at];
    int32_t value;
    std::memcpy(&value, &image[at], sizeof value);
    return value;
}

// Types `text` as a keyboard does, one character (or surrogate pair) per key.
void TypeText(QWidget* editor, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() ? 2 : 1;
        // Key_unknown with a text payload makes the editor act on the characters alone, not on a
        // key code.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, n));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text.mid(i, n));
        QApplication::sendEvent(editor, &press);
        QApplication::sendEvent(editor, &release);
        i += n - 1;
    }
}

// Opens the cell's editor with F2, types `text` over its value and presses Enter.
bool EnterText(TTableForm& table, int row, int column, const QString& text) {
    test::PressOn(table, row, column, Qt::Key_F2);
    if (test::OpenEditor() == nullptr) return false;
    TypeText(test::OpenEditor(), text);
    return test::TypeAndCommit("");
}

// The longest text a cell of `column` may show: a text field's capacity; else its longest item or
// the widest 32-bit number.
qsizetype CellBound(TableGridModel& model, int column) {
    if (model.Column(column).capacity > 0) return model.Column(column).capacity;
    qsizetype bound = QString::number(INT32_MIN).size();
    if (const TableField* field = model.Field(column))
        for (const BilingualText& item : field->choices)
            bound = std::max(
                {bound, QString::fromUtf8(item.english).size(), QString::fromUtf8(item.turkish).size()});
    return bound;
}

}  // namespace

void TableWindowBadInputTest::EveryWindowShowsAndCorrectsHostileRecords() {
    for (const BadInputCase& window : kCases) {
        Project project;
        // Set before the fill, which leaves language alone; column headers are then looked up by
        // their English names.
        project.Blocks().language = 0;
        FillHostile(project.Blocks());
        // Taken after the fill, so any later difference comes from the window.
        const std::vector<uint8_t> before = Image(project.Blocks());
        test::TableWindowScript script;
        // QVERIFY inside the lambda only returns from the lambda, so this flag shows afterwards
        // that the window opened and the checks ran at all.
        bool opened = false;
        script.Open(window.id, project, [&](TTableForm& table) {
            opened = true;
            QVERIFY(!table.grab().isNull());
            TableGridModel& model = *table.Grid()->Model();
            // Every cell but the element names, which come from the program.
            for (int c = 1; c < model.columnCount(); ++c)
                for (int r = 0; r < model.rowCount(); ++r) {
                    const QString text = test::CellText(table, r, c);
                    QVERIFY2(text.size() <= CellBound(model, c),
                             qPrintable(QString("%1 row %2: \"%3\"")
                                            .arg(model.Column(c).header.english)
                                            .arg(r)
                                            .arg(text)));
                }
            // Nothing the window shows has written to the project.
            QVERIFY(Image(project.Blocks()) == before);

            // ColumnOf gives a negative index when no header matches; the failure message then
            // names the missing header.
            const int number = test::ColumnOf(table, window.numberColumn);
            QVERIFY2(number >= 0, window.numberColumn);
            // A two-item cell holding INT32_MIN is switched with Return, and either resulting
            // value, 0 or 1, is accepted below.
            if (window.typed != nullptr)
                QVERIFY(test::EnterValue(table, 0, number, window.typed, true));
            else
                test::PressOn(table, 0, number, Qt::Key_Return);
            QVERIFY(test::EnterValue(table, 0, test::ColumnOf(table, "Comment"), "Pump 7", true));
            QVERIFY(!table.grab().isNull());
        });
        // Any dialog shown while the window was open fails the case, and its texts are listed in
        // the failure message.
        QVERIFY(opened);
        QVERIFY2(script.dialogs.Seen().empty(), qPrintable(test::MessagesShown(script.dialogs).join('\n')));

        const std::vector<uint8_t> after = Image(project.Blocks());
        // Both positions are absolute in the image: the table's offset plus the field's offset in
        // record 0.
        const size_t numberAt = window.table + window.numberOffset;
        const size_t commentAt = window.table + window.commentOffset;
        const int32_t stored = StoredNumber(after, numberAt, window.numberSize);
        if (window.typed != nullptr)
            QCOMPARE(stored, window.stored);
        else
            QVERIFY2(stored == 0 || stored == 1, window.numberColumn);
        // The same sizeof(comment) bytes are the ones the loop below allows to change.
        PackedText<45> comment;
        std::memcpy(&comment, &after[commentAt], sizeof comment);
        QCOMPARE(comment.View(), std::string_view("Pump 7"));
        // Only the corrected number and comment of row 0 may differ, so a write into another row,
        // another field, padding or any other table fails with its byte position.
        for (size_t i = 0; i < after.size(); ++i) {
            const bool inNumber = i >= numberAt && i < numberAt + window.numberSize;
            const bool inComment = i >= commentAt && i < commentAt + sizeof comment;
            if (!inNumber && !inComment && after[i] != before[i])
                QFAIL(qPrintable(
                    QString("%1: byte %2 of the project changed").arg(window.numberColumn).arg(i)));
        }
    }
}

void TableWindowBadInputTest::TypedTextIsCutOrRefused() {
    // The project is not filled here, so the row starts empty and only the typed texts reach it.
    Project project;
    project.Blocks().language = 0;
    test::TableWindowScript script;
    // A reference into the project, so each check below sees what the window has just written.
    const OutputNoteRecord& record = project.Blocks().discreteOutputs[0];
    script.Open(WindowId::DiscreteOutputs, project, [&](TTableForm& table) {
        const int comment = test::ColumnOf(table, "Comment");
        const int ladderComment = test::ColumnOf(table, "Ladder Comment (LC)");
        // The phrase is 22 characters, so the text is 88; the test expects its first 45 characters
        // to be kept. Its Turkish letters are in code page 1254, so converting the stored bytes
        // back gives the cut text unchanged, and no message is expected for the cut.
        const QString longText = QString("Çok uzun bir açıklama ").repeated(4);
        QVERIFY(EnterText(table, 0, comment, longText));
        QCOMPARE(record.comment.Length(), 45);
        QCOMPARE(QString::fromStdString(Cp1254ToUtf8(record.comment.View())), longText.left(45));
        QVERIFY(script.dialogs.Seen().empty());

        // The arrow and the emoji are outside code page 1254; the emoji also goes through
        // TypeText's surrogate-pair path. Each must be refused, leaving the ladder comment empty
        // and its switch at 0.
        for (const QString& text : {QString("Pump → 2"), QString("Pump \U0001F600")}) {
            QVERIFY(EnterText(table, 0, ladderComment, text));
            QVERIFY(record.ladderComment.Empty());
            QCOMPARE(record.showLadderComment, 0);
        }
    });
    const QStringList shown = test::MessagesShown(script.dialogs);
    // Exactly one message per refused text, and both must be the character-not-storable message.
    QCOMPARE(shown.size(), 2);
    for (const QString& message : shown)
        QVERIFY2(message.startsWith(test::Message(MessageId::CharacterNotStorable)), qPrintable(message));
}

// Screens from a file with kinds, numbers, rows and columns out of range and texts the LCD cannot
// show: every page and its preview show them within the 32 cells, the walk-through plays them, and
// the user corrects a sub-screen without anything else changing.
void TableWindowBadInputTest::RunTimeScreensShowAndCorrectHostileRecords() {
    Project project;
    project.Blocks().language = 0;
    // Counted across all screens, so the hostile pattern keeps cycling from one screen to the next
    // instead of restarting.
    int row = 0;
    for (auto& screen : project.Blocks().runTimeScreens)
        for (RunTimeSubScreen& r : screen) {
            std::memset(&r, 0xA5, sizeof r);
            for (int32_t* v : {&r.active, &r.parameterColumn, &r.parameterRow, &r.duration, &r.backlight,
                               &r.parameterKind, &r.parameterNumber, &r.loops, &r.showLadderComment})
                *v = Hostile(row);
            Fill(r.line1, row);
            Fill(r.line2, row + 1);
            Fill(r.ladderComment, row);
            Fill(r.comment, row);
            ++row;
        }
    project.Blocks().lcdBacklight = {INT32_MIN, INT32_MAX, -1};
    const std::vector<uint8_t> before = Image(project.Blocks());
    test::TableWindowScript script;
    bool opened = false;
    script.Open(WindowId::RunTimeScreens, project, [&](TTableForm& table) {
        opened = true;
        auto& form = static_cast<TRunTimeScreenForm&>(table);
        // Tab indices; 32 is also the screen whose first sub-screen is corrected below, and it
        // stays current after this loop.
        for (const int screen : {0, 1, 32}) {
            table.TabSet->setCurrentIndex(screen);
            for (int sub = 0; sub < kSubScreenCount; ++sub) {
                // Selecting the row is what moves the preview to that sub-screen; both preview
                // lines must be exactly 16 characters whatever the record holds.
                table.Grid()->setCurrentIndex(test::Cell(table, sub, 2));
                QCOMPARE(form.Preview->Line(1).size(), 16);
                QCOMPARE(form.Preview->Line(2).size(), 16);
                for (int c = 1; c < table.Grid()->model()->columnCount(); ++c) {
                    const QString text = test::CellText(table, sub, c);
                    // Cells here may be up to 20 characters long even when CellBound gives less.
                    QVERIFY2(text.size() <= std::max<qsizetype>(CellBound(*table.Grid()->Model(), c), 20),
                             qPrintable(text));
                }
            }
            QVERIFY(!table.grab().isNull());
        }
        // Starts the walk-through and steps it for at most 30 frames while it runs, then clicks
        // again to stop it if it is still running. The image check after it requires that changing
        // pages, previewing and walking wrote nothing.
        QTest::mouseClick(form.WalkthroughButton, Qt::LeftButton);
        for (int frame = 0; frame < 30 && form.Walking(); ++frame) form.StepWalkthrough();
        QVERIFY(!form.Preview->grab().isNull());
        if (form.Walking()) QTest::mouseClick(form.WalkthroughButton, Qt::LeftButton);
        QVERIFY(Image(project.Blocks()) == before);

        // Sub-screen 1 of screen 32 gets a parameter, a duration and a text of its own.
        test::ChooseFromList(table, 0, test::ColumnOf(table, "Parameter"), kScreenParamTime);
        // The sub-screen corrected is row 0 of tab 32, which is still current from the loop above.
        QVERIFY(test::EnterValue(table, 0, test::ColumnOf(table, "Duration"), "5", true));
        QVERIFY(test::EnterValue(table, 0, test::ColumnOf(table, "Line 1"), "Pump 7", true));
    });
    QVERIFY(opened);
    QVERIFY2(script.dialogs.Seen().empty(), qPrintable(test::MessagesShown(script.dialogs).join('\n')));
    const RunTimeSubScreen& fixed = project.Blocks().runTimeScreens[32][0];
    QCOMPARE(fixed.parameterKind, kScreenParamTime);
    // Only the kind was chosen, yet the number is expected to become 1 along with it.
    QCOMPARE(fixed.parameterNumber, 1);
    QCOMPARE(fixed.duration, 5);
    QCOMPARE(fixed.line1.View(), std::string_view("Pump 7"));
    const std::vector<uint8_t> after = Image(project.Blocks());
    // Screens lie one after another, each holding kSubScreenCount sub-screens, so screen 32's
    // first sub-screen starts 32 * kSubScreenCount records into the array.
    const size_t record =
        offsetof(ProjectBlocks, runTimeScreens) + 32 * kSubScreenCount * sizeof(RunTimeSubScreen);
    const std::pair<size_t, size_t> corrected[] = {
        {offsetof(RunTimeSubScreen, parameterKind), 4},
        {offsetof(RunTimeSubScreen, parameterNumber), 4},
        {offsetof(RunTimeSubScreen, duration), 4},
        {offsetof(RunTimeSubScreen, line1), sizeof(PackedText<16>)},
    };
    for (size_t i = 0; i < after.size(); ++i) {
        bool expected = false;
        for (const auto& [offset, size] : corrected)
            expected |= i >= record + offset && i < record + offset + size;
        if (!expected && after[i] != before[i])
            QFAIL(qPrintable(QString("byte %1 of the project changed").arg(i)));
    }
}

// Menu lines and password screens from a file with kinds, numbers, rows and columns out of range and
// texts the LCD cannot show: the table and the preview show them within their cells, the list's
// refresh only pulls row-2 parameters into the line, and the user corrects a line and a password.
void TableWindowBadInputTest::MenuDesignerShowsAndCorrectsHostileLines() {
    Project project;
    project.Blocks().language = 0;
    ProjectBlocks& blocks = project.Blocks();
    for (int row = 0; row < kMenuLineCount; ++row) {
        MenuLine& line = blocks.menuLines[0][row];
        std::memset(&line, 0xA5, sizeof line);  // an end mark that is neither 0 nor 1
        Fill(line.line1, row);
        Fill(line.line2, row + 1);
        Fill(line.comment, row);
        // Rows 3, 7, 11 and so on get kMenuParamAnInOffset; all other rows get a hostile kind.
        line.parameterKind = row % 4 == 3 ? kMenuParamAnInOffset : Hostile(row);
        line.parameterNumber = Hostile(row + 1);
        // Even rows put their parameter on row 2, the case the list's refresh acts on; odd rows
        // get a hostile row.
        line.parameterRow = row % 2 == 0 ? 2 : Hostile(row);
        line.parameterColumn = Hostile(row + 2);
    }
    // The password screen gets an out-of-range switch and column, its parameter on row 2, and a
    // password whose every char is 0x81.
    MenuPasswordScreen& screen = blocks.menuPasswords[0];
    std::memset(&screen, 0xA5, sizeof screen);
    Fill(screen.line1, 1);
    Fill(screen.line2, 2);
    screen.passwordActive = INT32_MIN;
    screen.passwordRow = 2;
    screen.passwordColumn = INT32_MAX;
    for (char& c : screen.password.chars) c = static_cast<char>(0x81);
    // Opening refreshes the list: only the row-2 fit may write.
    auto expected = std::make_unique<ProjectBlocks>(blocks);
    FitMenuLines(*expected, 1);
    const std::vector<uint8_t> fitted = Image(*expected);

    test::TableWindowScript script;
    bool opened = false;
    script.Open(WindowId::MenuDesigner, project, [&](TTableForm& table) {
        opened = true;
        auto& form = static_cast<TV21MenuDesignerForm&>(table);
        QVERIFY(!form.grab().isNull());
        TableGridModel& model = *form.Grid()->Model();
        for (int r = 0; r < model.rowCount(); ++r) {
            for (int c = 1; c < model.columnCount(); ++c)
                QVERIFY2(test::CellText(form, r, c).size() <= CellBound(model, c),
                         qPrintable(QString("line %1 column %2").arg(r + 1).arg(c)));
            // Scrolled first, so the cell's visual rectangle is on screen when it is clicked.
            form.Grid()->scrollTo(model.index(r, 1));
            QTest::mouseClick(form.Grid()->viewport(), Qt::LeftButton, {},
                              form.Grid()->visualRect(model.index(r, 1)).center());
            // PreviewLine counts from 1, so the row clicked at index r must show line r + 1.
            QCOMPARE(form.PreviewLine(), r + 1);
            QCOMPARE(form.Preview->Line(1).size(), 16);
            QCOMPARE(form.Preview->Line(2).size(), 16);
            // At most five bits of the preview's marked mask may be set, whatever the line holds.
            QVERIFY(std::popcount(form.Preview->Preview().marked) <= 5);
        }
        // Column 0 is checked too, since this grid has no element-name column to skip.
        TableGridModel& password = *form.PasswordGrid->Model();
        for (int c = 0; c < password.columnCount(); ++c)
            QVERIFY(password.index(0, c).data().toString().size() <= CellBound(password, c));
        // Opening and every click above wrote only what the row-2 fit writes.
        QVERIFY(Image(project.Blocks()) == fitted);

        // Line 1 corrected: kind, row, column and text.
        test::ChooseFromList(form, 0, 3, kMenuParamCounterPreset);
        // Item 0 of column 6 is expected to store parameterColumn 1; choosing the kind is expected
        // to set parameterNumber to 1.
        test::ChooseFromList(form, 0, 6, 0);
        QVERIFY(test::EnterValue(form, 0, 1, "Pump 7", true));
        // The preview pads the text with spaces to the full 16 cells.
        QCOMPARE(form.Preview->Line(1), QString("Pump 7          "));
        // The password, typed over what the file held.
        form.PasswordGrid->setCurrentIndex(password.index(0, 3));
        QTest::keyClick(form.PasswordGrid, Qt::Key_F2);
        // Typed in lower case; the test expects it stored as "12AB".
        QVERIFY(test::TypeAndCommit("12ab"));
        QVERIFY(!form.grab().isNull());
    });
    QVERIFY(opened);
    QVERIFY2(script.dialogs.Seen().empty(), qPrintable(test::MessagesShown(script.dialogs).join('\n')));
    // `blocks` and `screen` are references into the project, so these checks read what the window
    // wrote.
    const MenuLine& first = blocks.menuLines[0][0];
    QCOMPARE(first.parameterKind, kMenuParamCounterPreset);
    QCOMPARE(first.parameterNumber, 1);
    QCOMPARE(first.parameterColumn, 1);
    QCOMPARE(first.line1.View(), std::string_view("Pump 7"));
    QCOMPARE(screen.password.View(), std::string_view("12AB"));
}

// Creates the application object and runs every private slot; the .moc include supplies the
// meta-object code Q_OBJECT needs for a class declared in a .cpp file.
QTEST_MAIN(TableWindowBadInputTest)
#include "TableWindowBadInputTest.moc"
