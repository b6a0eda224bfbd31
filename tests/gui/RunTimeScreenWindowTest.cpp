// The run-time screen designer with real clicks and keys: pages per screen, the sub-screen table
// with its lists and edits, the preview following every keystroke, the settings outside the table
// and their refusals, the screen a Scr coil asks for, and the LCD walk-through.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "TableWindowTestSupport.h"
#include "gui/lcd/LcdPreviewWidget.h"
#include "gui/lcd/RunTimeScreenPictures.h"
#include "gui/lcd/RunTimeScreenUnit.h"
#include "model/DiagramEditing.h"
#include "model/OperandKinds.h"
#include "model/TimerRecords.h"
#include "sim/ScreenWalkthrough.h"

using namespace kt7;

// Opens the run-time screen window through a TableWindowScript, which hands the open TTableForm to
// a callback, then drives it with real mouse and key events. Checks are made against the project's
// own data. Each test starts from a fresh Project made in init, and Sub reads a sub-screen
// straight from that project, so edits made through the window are checked at their source. The
// helpers in the unnamed namespace cast the table form to TRunTimeScreenForm, switch pages by
// clicking tabs, click rows, radio buttons and outside edits, and join the preview's two lines
// into one string. The script records every dialog, and several tests end by checking which
// messages, if any, were shown.
class RunTimeScreenWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void PagesLabelsAndLanguages();
    void ActiveDoubleClicksFollowTheCycleRule();
    void TypedLinesShowDegreeSignsInTheEditorAndPreview();
    void ParameterListsAndTheRow2Fit();
    void WelcomeScreenTakesNoParameterOrBacklight();
    void RefusedNumbersKeepTheStoredValues();
    void OutsideEditsHoldTheTabsAndApplyOnLeave();
    void LadderCommentAndIoBacklightChoices();
    void ScrCoilOpensItsScreen();
    void WalkthroughPlaysWhatTheDeviceShows();

  private:
    // Sub-screens are numbered from 1 as shown in the table's first column, so sub 1 is index 0;
    // screen 0 is the welcome page.
    RunTimeSubScreen& Sub(int screen, int sub) { return project->Blocks().runTimeScreens[screen][sub - 1]; }
    std::unique_ptr<Project> project;
    // Opens table windows on the project, records dialogs, and runs act for windows opened from
    // the main form.
    std::unique_ptr<test::TableWindowScript> script;
};

namespace {

// Column 0 shows the sub-screen number, and column 10, used by the F2 check, holds a comment.
constexpr int kActive = 1, kLine1 = 2, kLine2 = 3, kParameter = 4, kParamNo = 5, kRow = 6, kCol = 7,
              kDuration = 8, kBacklight = 9;

// The form opened for WindowId::RunTimeScreens is a TRunTimeScreenForm, and the downcast is not
// checked.
TRunTimeScreenForm& Form(TTableForm& table) {
    return static_cast<TRunTimeScreenForm&>(table);
}

// Clicks the tab of a screen's page.
void ShowScreen(TTableForm& table, int screen) {
    // Clicks the centre of the tab's rectangle, then checks that the form's current screen
    // followed the tab index.
    QTest::mouseClick(table.TabSet, Qt::LeftButton, {}, table.TabSet->tabRect(screen).center());
    QCoreApplication::processEvents();
    QCOMPARE(Form(table).Screen(), screen);
}

void ClickRow(TTableForm& table, int row) {
    TableGridView* grid = table.Grid();
    // Clicks column 0 of the row, which makes that row the current sub-screen.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(test::Cell(table, row, 0)).center());
    QCoreApplication::processEvents();
}

// Clicks into an edit outside the table, types over its text and leaves it with Enter.
void TypeInto(QLineEdit* edit, const QString& text) {
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // Enter commits the value; processing events lets refusal messages and refreshes happen before
    // the caller checks.
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Clicks a radio button on its round mark.
void ClickRadio(QAbstractButton* radio) {
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    QCoreApplication::processEvents();
}

// fromLatin1 maps each byte to one character, so each 16-byte line gives 16 characters and a
// stored degree byte shows as °; the "|" lets one comparison cover both lines.
QString Lines(const LcdPreview& preview) {
    return QString::fromLatin1(preview.Line(1).data(), 16) + "|" +
           QString::fromLatin1(preview.Line(2).data(), 16);
}

}  // namespace

void RunTimeScreenWindowTest::init() {
    project = std::make_unique<Project>();
    // 0 gives English texts, as PagesLabelsAndLanguages maps English to 0 and Turkish to 1.
    project->Blocks().language = 0;
    script = std::make_unique<test::TableWindowScript>();
}

void RunTimeScreenWindowTest::PagesLabelsAndLanguages() {
    // Screen 5 gets a second active sub-screen. The total is loops times the summed active
    // durations: the defaults of 10 loops and 3 seconds give 00:30 per sub-screen, so 01:00 here.
    Sub(5, 2).line1.Set("Second");
    Sub(5, 2).active = 1;
    for (const Language language : {Language::English, Language::Turkish}) {
        project->Blocks().language = language == Language::English ? 0 : 1;
        const bool english = language == Language::English;
        script->Open(WindowId::RunTimeScreens, *project, [&](TTableForm& table) {
            TRunTimeScreenForm& form = Form(table);
            QCOMPARE(table.windowTitle(), test::Message(MessageId::RunTimeScreens, language));
            // 33 tabs: the welcome page plus screens 1 to 32.
            QCOMPARE(table.TabSet->count(), 33);
            QCOMPARE(table.TabSet->tabText(0), test::Message(MessageId::WelcomeScreen, language));
            QCOMPARE(table.TabSet->tabText(32), QString("32"));
            QCOMPARE(table.Grid()->model()->columnCount(), 11);
            QCOMPARE(table.Grid()->model()->rowCount(), 4);
            QCOMPARE(table.Grid()->model()->headerData(0, Qt::Horizontal).toString(),
                     english ? QString("SubScr.No") : QString("Alt Ekr.No"));
            ShowScreen(table, 0);
            QCOMPARE(form.ScreenLabel->text(), test::Message(MessageId::WelcomeScreen, language));
            QVERIFY(form.LcdBacklightBox->isVisible());
            // The welcome page shows the LCD backlight box and hides the loops box.
            QVERIFY(!form.LoopsBox->isVisible());

            ShowScreen(table, 5);
            QCOMPARE(form.Screen(), 5);
            QCOMPARE(test::CellText(table, 1, 0), QString("2"));
            // Selecting row 1 makes sub-screen 2 current, and the labels and the preview follow
            // it.
            ClickRow(table, 1);
            QCOMPARE(form.SubScreen(), 2);
            QCOMPARE(form.ScreenLabel->text(),
                     english ? QString("Screen No: 5  -  Scr5") : QString("Ekran No: 5  -  Scr5"));
            QCOMPARE(form.SubScreenLabel->text(), english
                                                      ? QString("Screen No: 5  -  Scr5    -    2. Sub Screen")
                                                      : QString("Ekran No: 5  -  Scr5    -    2. Alt Ekran"));
            // Preview lines are padded with spaces to 16 cells.
            QCOMPARE(form.Preview->Line(1), QString("Second          "));
            QVERIFY(form.LoopsBox->isVisible());
            QCOMPARE(form.TotalDurationLabel->text(), english
                                                          ? QString("Total Duration: 01:00 min:sec")
                                                          : QString::fromUtf8("Toplam Süre: 01:00 dak:san"));
            QCOMPARE(form.ActiveSubScreens->Count(), 2);
            QCOMPARE(form.PriorityLabel->text(), test::Message(MessageId::ScreenPriorityNote, language));
            // The default duration is 3 seconds, with the unit in the window's language.
            QCOMPARE(test::CellText(table, 0, kDuration), english ? QString("3 sec.") : QString("3 san."));
        });
    }
}

void RunTimeScreenWindowTest::ActiveDoubleClicksFollowTheCycleRule() {
    script->Open(WindowId::RunTimeScreens, *project, [&](TTableForm& table) {
        TRunTimeScreenForm& form = Form(table);
        ShowScreen(table, 4);
        // Reads the four active flags as a string, sub-screen 1 first; a fresh screen starts as
        // 1000.
        const auto actives = [&] {
            QString flags;
            for (int sub = 1; sub <= 4; ++sub) flags += Sub(4, sub).active ? '1' : '0';
            return flags;
        };
        test::DoubleClick(table, 2, kActive);  // 3 after an inactive 2: nothing
        QCOMPARE(actives(), QString("1000"));
        // Activating 2, 3 and 4 in order is allowed because each follows an active one.
        test::DoubleClick(table, 1, kActive);
        test::DoubleClick(table, 2, kActive);
        test::DoubleClick(table, 3, kActive);
        QCOMPARE(actives(), QString("1111"));
        QCOMPARE(test::CellText(table, 3, kActive), QString("Yes"));
        // An active "Yes" cell is drawn red and an inactive one black.
        QCOMPARE(test::Ink(table, 3, kActive), QColor(Qt::red));
        QCOMPARE(form.ActiveSubScreens->Count(), 4);
        QCOMPARE(form.TotalDurationLabel->text(), QString("Total Duration: 02:00 min:sec"));
        test::DoubleClick(table, 1, kActive);  // an active 2 takes 3 and 4 with it
        QCOMPARE(actives(), QString("1000"));
        QCOMPARE(test::Ink(table, 1, kActive), QColor(Qt::black));
        test::DoubleClick(table, 0, kActive);  // sub-screen 1 stays
        QCOMPARE(actives(), QString("1000"));
        QCOMPARE(form.ActiveSubScreens->Count(), 1);
        QCOMPARE(form.TotalDurationLabel->text(), QString("Total Duration: 00:30 min:sec"));
    });
    // None of the refused toggles shows a message.
    QVERIFY(script->dialogs.Seen().empty());
}

void RunTimeScreenWindowTest::TypedLinesShowDegreeSignsInTheEditorAndPreview() {
    script->Open(WindowId::RunTimeScreens, *project, [&](TTableForm& table) {
        TRunTimeScreenForm& form = Form(table);
        ShowScreen(table, 3);
        // The degree note shows only while a line editor is open, and the tabs stay disabled until
        // it closes.
        QVERIFY(!form.DegreeNote->isVisible());
        test::DoubleClick(table, 0, kLine1);
        QLineEdit* editor = test::OpenEditor();
        QVERIFY(editor);
        QVERIFY(form.DegreeNote->isVisible());
        QCOMPARE(form.DegreeNote->text(), test::Message(MessageId::DegreeSymbolNote));
        QVERIFY(!table.TabSet->isEnabled());
        editor->selectAll();
        QTest::keyClicks(editor, "T 25\"");
        // Stored and previewed at every keystroke, the double quote already a degree sign.
        QCOMPARE(editor->text(), QString::fromUtf8("T 25°"));
        // The degree sign is stored as the single Latin-1 byte B0, one LCD cell: "T 25°" fills
        // five cells, and 11 spaces pad it to 16.
        QCOMPARE(Sub(3, 1).line1.View(), std::string_view("T 25\xB0"));
        QCOMPARE(form.Preview->Line(1), QString::fromUtf8("T 25°           "));
        QTest::keyClicks(editor, "C");
        QCOMPARE(editor->text(), QString::fromUtf8("T 25°C"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(!form.DegreeNote->isVisible());
        QVERIFY(table.TabSet->isEnabled());
        QCOMPARE(test::CellText(table, 0, kLine1), QString::fromUtf8("T 25°C"));

        // Line 2 takes 16 characters at most; a comment edit gives no note.
        QVERIFY(test::EnterValue(table, 0, kLine2, "0123456789abcdefXYZ", true));
        // Of the 19 characters typed, "XYZ" is dropped.
        QCOMPARE(Sub(3, 1).line2.View(), std::string_view("0123456789abcdef"));
        // F2 on the comment column opens an editor without the degree note; Escape then closes it.
        test::PressOn(table, 0, 10, Qt::Key_F2);
        QVERIFY(test::OpenEditor());
        QVERIFY(!form.DegreeNote->isVisible());
        QTest::keyClick(test::OpenEditor(), Qt::Key_Escape);
    });
    QVERIFY(script->dialogs.Seen().empty());
}

void RunTimeScreenWindowTest::ParameterListsAndTheRow2Fit() {
    // The number list is offset by one (entry 16 shows 17), so entry 5 chosen later is the timer
    // at index 5, which reserves "##:##".
    project->Blocks().timers[5].timeUnit = kUnitMinSec;
    // From a file: a date on row 2 that runs past the line; the page's refresh moves it back.
    Sub(2, 4).parameterKind = kScreenParamDate;
    Sub(2, 4).parameterRow = 2;
    Sub(2, 4).parameterColumn = 16;
    script->Open(WindowId::RunTimeScreens, *project, [&](TTableForm& table) {
        TRunTimeScreenForm& form = Form(table);
        ShowScreen(table, 2);
        // Opening the page refits the date: it is 10 cells long, so column 7 on row 2 ends on cell
        // 16.
        QCOMPARE(Sub(2, 4).parameterColumn, 7);
        QCOMPARE(test::CellText(table, 3, kCol), QString("7"));
        // With no parameter, the number and row cells show "---" and no list opens on them.
        QCOMPARE(test::CellText(table, 0, kParamNo), QString("---"));
        QCOMPARE(test::CellText(table, 0, kRow), QString("---"));
        test::DoubleClick(table, 0, kRow);
        QVERIFY(test::OpenList(table) == nullptr);  // no parameter: no list

        // A date on row 1 at column 12 runs on into line 2.
        test::ChooseFromList(table, 0, kParameter, kScreenParamDate);
        QCOMPARE(test::CellText(table, 0, kParameter), QString("Date; DD/MM/YYYY"));
        QCOMPARE(test::CellText(table, 0, kParamNo), QString("---"));
        QCOMPARE(test::CellText(table, 0, kCol), QString("12"));
        QCOMPARE(Lines(form.Preview->Preview()), QString("2. Ekran   ##/##|/####reen       "));
        QVERIFY(form.Preview->Preview().IsMarked(12) && form.Preview->Preview().IsMarked(21));
        QVERIFY(!form.Preview->Preview().IsMarked(22));
        // On row 2 it moves back until it fits.
        test::ChooseFromList(table, 0, kRow, 1);
        QCOMPARE(Sub(2, 1).parameterColumn, 7);
        QCOMPARE(test::CellText(table, 0, kCol), QString("7"));
        // A later column choice that would overflow is pulled back to 7 as well.
        test::ChooseFromList(table, 0, kCol, 15);
        QCOMPARE(Sub(2, 1).parameterColumn, 7);

        // A new kind starts at number 1; the same kind keeps its number.
        test::ChooseFromList(table, 0, kParameter, kScreenParamTimer);
        test::ChooseFromList(table, 0, kParamNo, 16);
        QCOMPARE(test::CellText(table, 0, kParamNo), QString("17"));
        test::ChooseFromList(table, 0, kParameter, kScreenParamTimer);
        QCOMPARE(Sub(2, 1).parameterNumber, 17);
        test::ChooseFromList(table, 0, kParameter, kScreenParamPtcReading);
        QCOMPARE(Sub(2, 1).parameterNumber, 1);
        // The PTC reading kind offers only two numbers.
        test::DoubleClick(table, 0, kParamNo);
        QCOMPARE(test::OpenList(table)->count(), 2);
        test::ChooseFromOpenList(test::OpenList(table), 0);

        // A timer counting in minutes and seconds reserves "##:##".
        test::ChooseFromList(table, 0, kParameter, kScreenParamTimerA);
        test::ChooseFromList(table, 0, kParamNo, 5);
        QCOMPARE(Lines(form.Preview->Preview()).mid(17 + 6, 5), QString("##:##"));

        test::ChooseFromList(table, 0, kBacklight, kBacklightFlashing);
        QCOMPARE(Sub(2, 1).backlight, kBacklightFlashing);
        // A flashing backlight is drawn in red.
        QCOMPARE(test::Ink(table, 0, kBacklight), QColor(Qt::red));
    });
    QVERIFY(script->dialogs.Seen().empty());
}

void RunTimeScreenWindowTest::WelcomeScreenTakesNoParameterOrBacklight() {
    script->Open(WindowId::RunTimeScreens, *project, [&](TTableForm& table) {
        ShowScreen(table, 0);
        for (const int column : {kParameter, kParamNo, kRow, kCol, kBacklight}) {
            test::DoubleClick(table, 0, column);
            // The failure message names the column that opened a list.
            QVERIFY2(test::OpenList(table) == nullptr, qPrintable(QString::number(column)));
            // An editor may be open somewhere else, but never inside the grid's viewport.
            QVERIFY(test::OpenEditor() == nullptr ||
                    test::OpenEditor()->parentWidget() != table.Grid()->viewport());
        }
        QVERIFY(test::EnterValue(table, 0, kLine2, "www.example.com", false));
        QCOMPARE(Sub(0, 1).line2.View(), std::string_view("www.example.com"));
    });
    // After the window closes, the welcome sub-screen still has no parameter and its backlight
    // stays on.
    QCOMPARE(Sub(0, 1).parameterKind, kScreenParamNone);
    QCOMPARE(Sub(0, 1).backlight, kBacklightOn);
}

void RunTimeScreenWindowTest::RefusedNumbersKeepTheStoredValues() {
    // 1 gives Turkish labels and messages.
    project->Blocks().language = 1;
    script->Open(WindowId::RunTimeScreens, *project, [&](TTableForm& table) {
        TRunTimeScreenForm& form = Form(table);
        ShowScreen(table, 0);
        // 0 and 241 lie outside 1 to 240 seconds; each is refused with a message and the stored 3
        // stays.
        for (const char* typed : {"0", "241"}) QVERIFY(test::EnterValue(table, 0, kDuration, typed, false));
        QCOMPARE(Sub(0, 1).duration, 3);
        // Flashing times show in seconds and are stored in tenths: 0.5 shows for 5, and "1.2"
        // below stores 12. "21" is refused here.
        TypeInto(form.FlashingOnEdit, "21");
        QCOMPARE(project->Blocks().lcdBacklight.flashingOnTime, 5);
        QCOMPARE(form.FlashingOnEdit->text(), QString("0.5"));  // back to the stored value
        TypeInto(form.FlashingOffEdit, "1.2");
        QCOMPARE(project->Blocks().lcdBacklight.flashingOffTime, 12);
        QVERIFY(!table.TabSet->isEnabled());  // until the user leaves the edit
        // Moving focus to the grid leaves the edit and frees the tabs.
        table.Grid()->setFocus();
        QCoreApplication::processEvents();
        ShowScreen(table, 1);
        // 251 lies above 1 to 250, so the default of 10 stays.
        TypeInto(form.LoopsEdit, "251");
        QCOMPARE(Sub(1, 1).loops, 10);
        TypeInto(form.LoopsEdit, "2");
        QCOMPARE(Sub(1, 1).loops, 2);
        // 2 loops times 3 seconds gives 00:06; after that, 2 times 240 seconds gives 480 seconds,
        // shown as 08:00.
        QCOMPARE(form.TotalDurationLabel->text(), QString::fromUtf8("Toplam Süre: 00:06 dak:san"));
        QVERIFY(test::EnterValue(table, 0, kDuration, "240", true));
        QCOMPARE(form.TotalDurationLabel->text(), QString::fromUtf8("Toplam Süre: 08:00 dak:san"));
    });
    // Exactly four refusals, in order: the two durations, the flashing time, then the loops.
    QCOMPARE(test::MessagesShown(script->dialogs),
             QStringList({test::Message(MessageId::ValidRange1To240Seconds, Language::Turkish),
                          test::Message(MessageId::ValidRange1To240Seconds, Language::Turkish),
                          test::Message(MessageId::ValidRangeFlashingTime, Language::Turkish),
                          test::Message(MessageId::ValidRange1To250, Language::Turkish)}));
}

void RunTimeScreenWindowTest::OutsideEditsHoldTheTabsAndApplyOnLeave() {
    script->Open(WindowId::RunTimeScreens, *project, [&](TTableForm& table) {
        TRunTimeScreenForm& form = Form(table);
        ShowScreen(table, 7);
        QTest::mouseClick(form.LoopsEdit, Qt::LeftButton);
        // Clicking into an outside edit disables the tabs until that edit is left.
        QVERIFY(!table.TabSet->isEnabled());
        form.LoopsEdit->selectAll();
        QTest::keyClicks(form.LoopsEdit, "4");
        QCOMPARE(Sub(7, 1).loops, 10);  // not yet
        // Leaving for the ladder comment applies the loops; the tabs stay held by the new edit.
        QTest::mouseClick(form.LadderCommentEdit, Qt::LeftButton);
        QCOMPARE(Sub(7, 1).loops, 4);
        QVERIFY(!table.TabSet->isEnabled());
        QTest::keyClicks(form.LadderCommentEdit, "Heater");
        table.Grid()->setFocus();
        QCoreApplication::processEvents();
        // Once focus leaves both outside edits, the tabs are enabled again.
        QVERIFY(table.TabSet->isEnabled());
        QCOMPARE(Sub(7, 1).ladderComment.View(), std::string_view("Heater"));
        // A non-empty comment turns showLadderComment on without the radio button being clicked.
        QCOMPARE(Sub(7, 1).showLadderComment, 1);
    });
}

void RunTimeScreenWindowTest::LadderCommentAndIoBacklightChoices() {
    script->Open(WindowId::RunTimeScreens, *project, [&](TTableForm& table) {
        TRunTimeScreenForm& form = Form(table);
        ShowScreen(table, 9);
        QCOMPARE(form.LadderCommentButtons->button(0)->text(), QString("No"));
        QVERIFY(form.LadderCommentButtons->button(0)->isChecked());
        ClickRadio(form.LadderCommentButtons->button(1));
        QCOMPARE(Sub(9, 1).showLadderComment, 1);  // chosen freely, with an empty text
        TypeInto(form.LadderCommentEdit, "Door");
        QCOMPARE(Sub(9, 1).ladderComment.View(), std::string_view("Door"));
        form.LadderCommentEdit->clear();
        TypeInto(form.LadderCommentEdit, "");
        // Committing an empty comment sets the choice back to No.
        QCOMPARE(Sub(9, 1).showLadderComment, 0);
        QVERIFY(form.LadderCommentButtons->button(0)->isChecked());

        table.Grid()->setFocus();
        QCoreApplication::processEvents();
        ShowScreen(table, 0);
        QCOMPARE(form.IoBacklightButtons->buttons().size(), 3);
        // The IO backlight choice has three options, and the stored default is the second.
        QVERIFY(form.IoBacklightButtons->button(1)->isChecked());
        ClickRadio(form.IoBacklightButtons->button(2));
        QCOMPARE(project->Blocks().lcdBacklight.ioStatesBacklight, kIoBacklightAux48);
        QCOMPARE(form.IoBacklightButtons->button(2)->text(), QString("Aux48"));
    });
}

void RunTimeScreenWindowTest::ScrCoilOpensItsScreen() {
    // Built on the script's services, so table windows opened by the main form run script->act
    // instead of blocking.
    TMainForm main(script->Services());
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    int shown = -1;
    // Records the page the window opens on.
    script->act = [&](TTableForm& table) { shown = Form(table).Screen(); };
    SetCoil(main.CurrentProject().Diagram(), 3, kScr, 12);
    main.RefreshDiagram();
    // Double-clicking the Scr coil in row 3 opens the window on the coil's screen number, 12.
    QTest::mouseDClick(main.Grid()->viewport(), Qt::LeftButton, {},
                       main.Grid()->CellRect({kCoilColumn, 3}).center());
    QCOMPARE(shown, 12);
    // From the menu the page last shown stays.
    script->act = [&](TTableForm& table) {
        shown = Form(table).Screen();
        // Opened from the menu, the window keeps the last page (12), and this act leaves page 20
        // showing for the next open.
        ShowScreen(table, 20);
    };
    QVERIFY(main.Action(WindowId::RunTimeScreens)->isEnabled());
    main.Action(WindowId::RunTimeScreens)->trigger();
    QCOMPARE(shown, 12);
    script->act = [&](TTableForm& table) { shown = Form(table).Screen(); };
    main.Action(WindowId::RunTimeScreens)->trigger();
    QCOMPARE(shown, 20);
    // Marks the project unchanged so destroying the main form asks nothing.
    main.CurrentProject().TakeReferenceImage();
}

void RunTimeScreenWindowTest::WalkthroughPlaysWhatTheDeviceShows() {
    // Screen 6: sub-screen 1 for 1 second, then "Flash" with a flashing backlight for 1 second,
    // run for 2 loops.
    Sub(6, 1).loops = 2;
    Sub(6, 1).duration = 1;
    Sub(6, 2).active = 1;
    Sub(6, 2).line1.Set("Flash");
    Sub(6, 2).duration = 1;
    Sub(6, 2).backlight = kBacklightFlashing;
    script->Open(WindowId::RunTimeScreens, *project, [&](TTableForm& table) {
        TRunTimeScreenForm& form = Form(table);
        ShowScreen(table, 6);
        // Kept so the check after the walk can compare the preview restored at the end.
        const LcdPreview designed = form.Preview->Preview();
        QCOMPARE(form.WalkthroughButton->text(), QString("LCD walk-through"));
        QTest::mouseClick(form.WalkthroughButton, Qt::LeftButton);
        QVERIFY(form.Walking());
        QCOMPARE(form.WalkthroughButton->text(), QString("Stop"));
        // While walking, the tabs, the grid and the loops edit are disabled.
        QVERIFY(!table.TabSet->isEnabled() && !table.Grid()->isEnabled() && !form.LoopsEdit->isEnabled());
        QVERIFY(form.WalkthroughTimer->isActive());

        // The window shows the core's frames one after the other, each for its time.
        ScreenWalkthrough expected(project->Blocks(), 6);
        std::optional<LcdWalkFrame> frame = expected.Next();
        int frames = 0, unlit = 0;
        while (frame) {
            QCOMPARE(Lines(form.Preview->Preview()), Lines(frame->lcd));
            QCOMPARE(form.Preview->Backlight(), frame->backlightOn);
            // The timer interval is the frame's time in tenths of a second, times 100 ms.
            QCOMPARE(form.WalkthroughTimer->interval(), frame->tenths * 100);
            QVERIFY(form.SubScreenLabel->text().endsWith(QString("%1. Sub Screen").arg(frame->subScreen)));
            unlit += frame->backlightOn ? 0 : 1;
            ++frames;
            form.StepWalkthrough();
            frame = expected.Next();
        }
        // Two loops over two sub-screens give at least 4 frames, and the flashing backlight at
        // least 2 unlit ones.
        QVERIFY(frames >= 4);
        QVERIFY(unlit >= 2);
        // The end gives the editing back and the designed preview.
        QVERIFY(!form.Walking());
        QVERIFY(table.TabSet->isEnabled() && table.Grid()->isEnabled());
        QCOMPARE(Lines(form.Preview->Preview()), Lines(designed));
        QVERIFY(form.Preview->Backlight());

        // Stop ends it at once.
        QTest::mouseClick(form.WalkthroughButton, Qt::LeftButton);
        QVERIFY(form.Walking());
        QTest::mouseClick(form.WalkthroughButton, Qt::LeftButton);
        QVERIFY(!form.Walking());
        QVERIFY(!form.WalkthroughTimer->isActive());
        QCOMPARE(form.WalkthroughButton->text(), QString("LCD walk-through"));
    });
}

QTEST_MAIN(RunTimeScreenWindowTest)
#include "RunTimeScreenWindowTest.moc"
