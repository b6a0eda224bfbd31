// The menu designer with real events: level tabs, the password screen's table with its toggle,
// dashes and the password applied keystroke by keystroke, the menu lines' edits and lists, the five
// line operations through the command list with their questions, the tabs that wait while a list or
// edit is open, the preview following the table, and the walk-through stepped by hand.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstring>

#include "TableWindowTestSupport.h"
#include "gui/lcd/LcdPreviewWidget.h"
#include "gui/lcd/V21MenuDesigner.h"

using namespace kt7;

class MenuDesignerWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void LevelsAndPasswordScreenInBothLanguages();
    void PasswordIsAppliedOnEveryKeystroke();
    void LineEditsAndListsFollowTheirRules();
    void LineOperationsThroughTheCommandList();
    void WalkThroughStepsThroughTheLevels();

  private:
    void Open(std::function<void(TV21MenuDesignerForm& form)> action);
    MenuLine& Line(int level, int line) { return project->Blocks().menuLines[level - 1][line - 1]; }
    MenuPasswordScreen& Password(int level) { return project->Blocks().menuPasswords[level - 1]; }

    std::unique_ptr<Project> project;
    std::unique_ptr<test::TableWindowScript> script;
};

namespace {

constexpr int kSeq = 0, kLine1 = 1, kLine2 = 2, kKind = 3, kNumber = 4, kRow = 5, kColumn = 6, kComment = 7;
constexpr int kActive = 0, kPassword = 3, kPasswordColumn = 5;
enum Operation { kInsert, kDelete, kMove, kMarkLast, kEraseMark };

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

void ShowLevel(TV21MenuDesignerForm& form, int level) {
    QTest::mouseClick(form.TabSet, Qt::LeftButton, {}, form.TabSet->tabRect(level - 1).center());
    QCoreApplication::processEvents();
    QCOMPARE(form.Level(), level);
}

QString PasswordCell(TV21MenuDesignerForm& form, int column) {
    return form.PasswordGrid->model()->index(0, column).data().toString();
}

void DoubleClickPassword(TV21MenuDesignerForm& form, int column) {
    TableGridView* grid = form.PasswordGrid;
    const QPoint at = grid->visualRect(grid->model()->index(0, column)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

// "L1:   ####      " and the like: both preview lines joined by "|".
QString PreviewText(TV21MenuDesignerForm& form) {
    return form.Preview->Line(1) + "|" + form.Preview->Line(2);
}

void RunOperation(TV21MenuDesignerForm& form, int line, Operation operation) {
    test::ChooseFromList(form, line - 1, kSeq, operation);
}

// The end marks of a level, "0" in the menu and "1" marked, lines 1 … 32.
std::string Marks(const ProjectBlocks& blocks, int level) {
    std::string marks;
    for (const MenuLine& line : blocks.menuLines[level - 1])
        marks += line.endMark == kMenuLineEndMark ? '1' : '0';
    return marks;
}

std::string InMenu(int lines) {
    return std::string(static_cast<size_t>(lines), '0') + std::string(static_cast<size_t>(32 - lines), '1');
}

}  // namespace

void MenuDesignerWindowTest::init() {
    project = std::make_unique<Project>();
    project->Blocks().language = 0;
    script = std::make_unique<test::TableWindowScript>();
}

void MenuDesignerWindowTest::Open(std::function<void(TV21MenuDesignerForm& form)> action) {
    bool opened = false;
    script->Open(WindowId::MenuDesigner, *project, [&](TTableForm& table) {
        opened = true;
        action(static_cast<TV21MenuDesignerForm&>(table));
    });
    QVERIFY(opened);
}

void MenuDesignerWindowTest::LevelsAndPasswordScreenInBothLanguages() {
    Open([&](TV21MenuDesignerForm& form) {
        QCOMPARE(form.windowTitle(), QString("Menu Design"));
        QCOMPARE(form.TitleLabel->text(), QString("Menu Design"));
        QCOMPARE(form.TabSet->count(), 3);
        QCOMPARE(form.TabSet->tabText(2), QString("Level 3"));
        QCOMPARE(form.Grid()->model()->rowCount(), 32);
        QCOMPARE(form.Grid()->model()->headerData(kSeq, Qt::Horizontal).toString(), QString("Seq.No"));
        QCOMPARE(form.PasswordGrid->model()->headerData(kActive, Qt::Horizontal).toString(),
                 QString("Password Active"));
        // A new project: every list empty, level 1's password off and shown as dashes.
        QCOMPARE(test::CellText(form, 0, kSeq), QString("1 - End"));
        QCOMPARE(test::Ink(form, 0, kComment), QColor(Qt::red));
        QCOMPARE(form.LevelLabel->text(), QString("Level 1"));
        QCOMPARE(PasswordCell(form, kActive), QString("No"));
        for (const int column : {1, 2, 3}) QCOMPARE(PasswordCell(form, column), QString("----"));
        QCOMPARE(PasswordCell(form, 4), QString("--"));
        QCOMPARE(PasswordCell(form, kPasswordColumn), QString("--"));
        QCOMPARE(form.PasswordNote->text(), test::Message(MessageId::PasswordCharactersNote));
        QVERIFY(!form.ReservedNote->isVisible());
        QCOMPARE(PreviewText(form).trimmed(), QString("|"));

        // The toggle switches level 1 on: the screen's texts and its "####" appear.
        DoubleClickPassword(form, kActive);
        QCOMPARE(Password(1).passwordActive, 1);
        QCOMPARE(PasswordCell(form, kActive), QString("Yes"));
        QCOMPARE(form.PasswordGrid->model()->index(0, kActive).data(Qt::ForegroundRole).value<QColor>(),
                 QColor(Qt::red));
        QCOMPARE(PasswordCell(form, kPassword), QString("7294"));
        QCOMPARE(form.Preview->Line(2), QString("L1:   ####      "));
        QVERIFY(form.Preview->Preview().IsMarked(16 + 7));

        // Level 3 asks always: its toggle does nothing; its note names the device's passwords.
        ShowLevel(form, 3);
        QCOMPARE(form.LevelLabel->text(), QString("Level 3"));
        QVERIFY(form.ReservedNote->isVisible());
        QCOMPARE(form.ReservedNote->text(), test::Message(MessageId::Level3ReservedPasswords));
        DoubleClickPassword(form, kActive);
        QCOMPARE(Password(3).passwordActive, 1);
        QVERIFY(script->dialogs.Seen().empty());

        // Turkish, after the window comes back to the front.
        project->Blocks().language = 1;
        form.UpdateCells();
        QCOMPARE(form.windowTitle(), test::Message(MessageId::MenuDesign, Language::Turkish));
        QCOMPARE(form.TabSet->tabText(0), test::Message(MessageId::Level1, Language::Turkish));
        QCOMPARE(PasswordCell(form, kActive), Text("Evet"));
        QCOMPARE(form.PasswordGrid->model()->headerData(kActive, Qt::Horizontal).toString(),
                 Text("\xC5\x9E"
                      "ifre Aktif"));
        QCOMPARE(form.Grid()->model()->headerData(kSeq, Qt::Horizontal).toString(), Text("S\xC4\xB1ra No"));
        QCOMPARE(test::CellText(form, 4, kSeq), QString("5 - Son"));
        QCOMPARE(form.WalkThroughButton->text(), QString("LCD Gezinti"));
    });
}

void MenuDesignerWindowTest::PasswordIsAppliedOnEveryKeystroke() {
    Open([&](TV21MenuDesignerForm& form) {
        ShowLevel(form, 3);
        DoubleClickPassword(form, kPassword);
        QLineEdit* edit = test::OpenEditor();
        QVERIFY(edit);
        QVERIFY(!form.TabSet->isEnabled());
        // Lower case and short entries are stored padded and in upper case at once.
        QTest::keyClicks(edit, "ab");
        QCOMPARE(Password(3).password.Get(), std::string("00AB"));
        QCOMPARE(edit->text(), QString("ab"));
        // A refused character: message 108 once, the stored password back in the edit.
        QTest::keyClicks(edit, "g");
        QCOMPARE(test::MessagesShown(script->dialogs),
                 QStringList{test::Message(MessageId::ValidPasswordCharacters)});
        QCOMPARE(edit->text(), QString("00AB"));
        // Two refused characters pasted at once: the message once per character.
        script->dialogs.Clear();
        edit->selectAll();
        QGuiApplication::clipboard()->setText("x?");
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(test::MessagesShown(script->dialogs).size(), 2);
        QCOMPARE(Password(3).password.Get(), std::string("00AB"));
        // Level 3 keeps C7A0 … C7AF for the device: the last keystroke is refused, the ones before
        // it were stored as they came.
        script->dialogs.Clear();
        edit->selectAll();
        QTest::keyClicks(edit, "c7a3");
        QCOMPARE(test::MessagesShown(script->dialogs),
                 QStringList{test::Message(MessageId::PasswordsC7A0ToC7AFReserved)});
        QCOMPARE(Password(3).password.Get(), std::string("0C7A"));
        QCOMPARE(edit->text(), QString("0C7A"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(form.TabSet->isEnabled());
        QCOMPARE(PasswordCell(form, kPassword), QString("0C7A"));

        // Level 2 takes the same password once it is active; inactive, nothing opens.
        ShowLevel(form, 2);
        DoubleClickPassword(form, kPassword);
        QVERIFY(test::OpenEditor() == nullptr);
        DoubleClickPassword(form, kActive);
        DoubleClickPassword(form, kPassword);
        QVERIFY(test::OpenEditor());
        QTest::keyClicks(test::OpenEditor(), "c7a3");
        QTest::keyClick(test::OpenEditor(), Qt::Key_Return);
        QCOMPARE(Password(2).password.Get(), std::string("C7A3"));
        // Row 2 leaves room for the four characters.
        DoubleClickPassword(form, kPasswordColumn);
        test::ChooseFromOpenList(form.PasswordGrid->findChild<QComboBox*>(), 15);
        QCOMPARE(PasswordCell(form, kPasswordColumn), QString("13"));
        QCOMPARE(form.Preview->Line(2), QString("L2:         ####"));
    });
}

void MenuDesignerWindowTest::LineEditsAndListsFollowTheirRules() {
    // From a file: a parameter that runs past line 2 is pulled back when the list is refreshed.
    Line(1, 2).parameterColumn = 16;
    Line(1, 2).endMark = kMenuLineInMenu;
    Line(1, 1).endMark = kMenuLineInMenu;
    Open([&](TV21MenuDesignerForm& form) {
        QCOMPARE(test::CellText(form, 1, kColumn), QString("12"));
        QCOMPARE(Line(1, 2).parameterColumn, 12);

        // A typed line: the degree note shows meanwhile, a double quote becomes the degree sign.
        test::DoubleClick(form, 0, kLine1);
        QVERIFY(form.DegreeNote->isVisible());
        QCOMPARE(form.DegreeNote->text(), test::Message(MessageId::DegreeSymbolNote));
        QVERIFY(!form.TabSet->isEnabled());
        QLineEdit* edit = test::OpenEditor();
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), 16);
        QTest::keyClicks(edit, "Oven 20\"C");
        QCOMPARE(edit->text(), Text("Oven 20\xC2\xB0"
                                    "C"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(!form.DegreeNote->isVisible());
        QVERIFY(form.TabSet->isEnabled());
        QCOMPARE(Line(1, 1).line1.Get(), std::string("Oven 20\xB0"
                                                     "C"));
        QCOMPARE(form.PreviewLine(), 1);
        QCOMPARE(form.Preview->Line(1), Text("Oven 20\xC2\xB0"
                                             "C       "));

        // The kind list: a new kind starts at number 1, the number list is the kind's own.
        test::ChooseFromList(form, 0, kNumber, 4);
        QCOMPARE(Line(1, 1).parameterNumber, 5);
        test::DoubleClick(form, 0, kKind);
        QComboBox* kinds = test::OpenList(form);
        QVERIFY(kinds);
        QVERIFY(!form.TabSet->isEnabled());
        QCOMPARE(kinds->count(), kMenuParameterKindCount);
        test::ChooseFromOpenList(kinds, kMenuParamPtcOffset);
        QVERIFY(form.TabSet->isEnabled());
        QCOMPARE(test::CellText(form, 0, kKind), QString("PTC Offset"));
        QCOMPARE(test::CellText(form, 0, kNumber), QString("PTC1 Offset"));
        test::DoubleClick(form, 0, kNumber);
        QCOMPARE(test::OpenList(form)->count(), 2);
        test::ChooseFromOpenList(test::OpenList(form), 1);
        QCOMPARE(Line(1, 1).parameterNumber, 2);

        // Column 16 on row 2 leaves no room for "#####": the refresh moves it to 12.
        test::ChooseFromList(form, 0, kColumn, 15);
        QCOMPARE(test::CellText(form, 0, kColumn), QString("12"));
        QCOMPARE(form.Preview->Line(2), QString("L1         #####"));
        // Row 1 takes it where it is chosen.
        test::DoubleClick(form, 0, kRow);
        QCOMPARE(Line(1, 1).parameterRow, 1);
        test::ChooseFromList(form, 0, kColumn, 15);
        QCOMPARE(Line(1, 1).parameterColumn, 16);

        QVERIFY(test::EnterValue(form, 0, kComment, QString(50, 'c'), true));
        QCOMPARE(Line(1, 1).comment.Get(), std::string(45, 'c'));
        QVERIFY(test::EnterValue(form, 1, kLine2, "Level two", false));
        QCOMPARE(Line(1, 2).line2.Get(), std::string("Level two"));
    });
    QVERIFY(script->dialogs.Seen().empty());
}

void MenuDesignerWindowTest::LineOperationsThroughTheCommandList() {
    for (int line = 1; line <= 32; ++line) Line(2, line).comment.Set(std::to_string(line));
    Open([&](TV21MenuDesignerForm& form) {
        ShowLevel(form, 2);
        test::DoubleClick(form, 2, kSeq);
        QComboBox* commands = test::OpenList(form);
        QVERIFY(commands);
        QVERIFY(!form.TabSet->isEnabled());
        const char* const captions[] = {"Insert Line", "Delete Line", "Move Line", "Mark as Last Line",
                                        "Erase Last Line Mark"};
        for (int item = 0; item < 5; ++item) QCOMPARE(commands->itemText(item), QString(captions[item]));
        // Erase Last Line Mark on row 5: lines 1 … 5 are the menu, their rows black again.
        test::ChooseFromOpenList(commands, kEraseMark);
        QVERIFY(form.TabSet->isEnabled());
        QCOMPARE(Marks(project->Blocks(), 2), InMenu(3));
        RunOperation(form, 5, kEraseMark);
        QCOMPARE(Marks(project->Blocks(), 2), InMenu(5));
        QCOMPARE(test::CellText(form, 4, kSeq), QString("5"));
        QCOMPARE(test::Ink(form, 4, kComment), QColor(Qt::black));
        QCOMPARE(test::CellText(form, 5, kSeq), QString("6 - End"));

        // Move Line: line 2 to 10 goes after the end mark, lines 3 … 5 close up.
        RunOperation(form, 2, kMove);
        QComboBox* targets = test::OpenList(form);
        QVERIFY(targets);
        QCOMPARE(targets->count(), 32);
        QCOMPARE(targets->currentIndex(), 0);
        QVERIFY(!form.TabSet->isEnabled());
        test::ChooseFromOpenList(targets, 9);
        QVERIFY(form.TabSet->isEnabled());
        QCOMPARE(Marks(project->Blocks(), 2), InMenu(4));
        QCOMPARE(Line(2, 10).comment.Get(), std::string("2"));
        QCOMPARE(test::CellText(form, 1, kComment), QString("3"));

        // Insert Line: refused on row 32; elsewhere asked, No changes nothing.
        RunOperation(form, 32, kInsert);
        QCOMPARE(test::MessagesShown(script->dialogs),
                 QStringList{test::Message(MessageId::InsertionNotAllowed)});
        script->dialogs.Clear();
        script->dialogs.answers = {kResultSecond};
        RunOperation(form, 3, kInsert);
        QCOMPARE(test::MessagesShown(script->dialogs),
                 QStringList{test::Message(MessageId::Line32WillBeDeleted)});
        QCOMPARE(Line(2, 3).comment.Get(), std::string("4"));
        script->dialogs.answers = {kResultFirst};
        RunOperation(form, 3, kInsert);
        QCOMPARE(Line(2, 3).comment.Get(), std::string());
        QCOMPARE(Line(2, 4).comment.Get(), std::string("4"));
        QCOMPARE(Marks(project->Blocks(), 2), InMenu(5));

        // Delete Line asks its own question; Yes closes the gap again.
        script->dialogs.Clear();
        script->dialogs.answers = {kResultFirst};
        RunOperation(form, 3, kDelete);
        QCOMPARE(test::MessagesShown(script->dialogs),
                 QStringList{test::Message(MessageId::LineWillBeDeletedContinue)});
        QCOMPARE(Line(2, 3).comment.Get(), std::string("4"));
        QCOMPARE(Marks(project->Blocks(), 2), InMenu(4));

        // Mark as Last Line on row 2 leaves one line; the other levels never changed.
        RunOperation(form, 2, kMarkLast);
        QCOMPARE(Marks(project->Blocks(), 2), InMenu(1));
        QCOMPARE(Marks(project->Blocks(), 1), InMenu(0));
        QCOMPARE(Marks(project->Blocks(), 3), InMenu(0));

        // The commands in Turkish.
        project->Blocks().language = 1;
        form.UpdateCells();
        test::DoubleClick(form, 0, kSeq);
        commands = test::OpenList(form);
        QCOMPARE(commands->itemText(kMove), Text("Sat\xC4\xB1r Kayd\xC4\xB1r"));
        QCOMPARE(commands->itemText(kMarkLast), Text("Son Sat\xC4\xB1r; \xC4\xB0\xC5\x9F"
                                                     "aretle"));
        QTest::keyClick(commands->view(), Qt::Key_Escape);
    });
}

void MenuDesignerWindowTest::WalkThroughStepsThroughTheLevels() {
    Password(1).passwordActive = 1;
    for (const int line : {1, 2}) Line(2, line).endMark = kMenuLineInMenu;
    Line(2, 2).line1.Set("Fill time");
    Open([&](TV21MenuDesignerForm& form) {
        QCOMPARE(form.WalkThroughButton->text(), QString("LCD walk-through"));
        QTest::mouseClick(form.WalkThroughButton, Qt::LeftButton);
        QVERIFY(form.WalkingThrough());
        QVERIFY(form.WalkThroughTimer->isActive());
        QCOMPARE(form.WalkThroughButton->text(), QString("Stop"));
        QVERIFY(!form.TabSet->isEnabled());
        QVERIFY(!form.Grid()->isEnabled());
        QVERIFY(!form.PasswordGrid->isEnabled());
        QCOMPARE(form.Preview->Line(2), QString("L1:   ####      "));

        form.StepWalkThrough();
        QCOMPARE(form.Level(), 2);
        QCOMPARE(form.LevelLabel->text(), QString("Level 2"));
        QCOMPARE(form.Grid()->currentIndex().row(), 0);
        form.StepWalkThrough();
        QCOMPARE(form.Preview->Line(1), QString("Fill time       "));
        QCOMPARE(form.Grid()->currentIndex().row(), 1);
        form.StepWalkThrough();
        QCOMPARE(form.Level(), 3);
        QCOMPARE(form.Preview->Line(2), QString("L3:   ####      "));
        // The last step ends the walk: editing comes back.
        form.StepWalkThrough();
        QVERIFY(!form.WalkingThrough());
        QVERIFY(!form.WalkThroughTimer->isActive());
        QVERIFY(form.TabSet->isEnabled());
        QVERIFY(form.Grid()->isEnabled());
        QCOMPARE(form.WalkThroughButton->text(), QString("LCD walk-through"));

        // Stop ends it at once.
        QTest::mouseClick(form.WalkThroughButton, Qt::LeftButton);
        QVERIFY(form.WalkingThrough());
        QTest::mouseClick(form.WalkThroughButton, Qt::LeftButton);
        QVERIFY(!form.WalkingThrough());
        QVERIFY(form.PasswordGrid->isEnabled());
    });
}

QTEST_MAIN(MenuDesignerWindowTest)
#include "MenuDesignerWindowTest.moc"
