// The main window: menu captions and states, title, file commands with scripted file names and
// answers, the close query, settings submenus, simulation mode, warnings, Qt's own texts and the
// start-up sequence.
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "GuiTestSupport.h"
#include "gui/check/WarningUnit.h"
#include "model/DiagramDisplay.h"
#include "model/ProjectFile.h"
#include "sim/SimulationImage.h"
#include "support/FailingWrites.h"

using namespace kt7;

// Tests of the main window, driven through its actions, slots and signals. Each case gets a fresh
// window from init, built on a scripted dialog service and a scripted file chooser, so no real
// dialog ever blocks the run. A case puts answers into dialogs->answers and file names into
// files->names, triggers a command, then reads the recorded dialogs from dialogs->Seen(). Files go
// into a temporary folder that exists for one case only. cleanup marks the project as saved before
// the window is destroyed, so destroying it asks no question.
class LadderMainTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void MenuCaptionsFollowTheLanguage();
    void MenuStatesAndSettings();
    void SaveOpenAndBackup();
    void BrokenFilesKeepTheProject();
    void SaveAsVersion22();
    void FailedSavesChangeNothing_data();
    void FailedSavesChangeNothing();
    void NewAskesWhenUnsaved();
    void CloseQuery();
    void SimulationModeAndWarnings();
    void WarningsWindowWrapsLongWarnings();
    void QtTextsFollowTheLanguage();
    void SyntaxErrorPutsTheCursorOnTheCell();
    void StartUpOpensTheArgument_data();
    void StartUpOpensTheArgument();

  private:
    // Joins a name onto this case's temporary folder; dir is made anew in each init, so paths from
    // one case mean nothing in the next.
    QString Path(const char* name) const { return dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<test::DialogScript> dialogs;
    std::unique_ptr<test::FileScript> files;
    std::unique_ptr<TMainForm> form;
};

void LadderMainTest::init() {
    dir = std::make_unique<QTemporaryDir>();
    dialogs = std::make_unique<test::DialogScript>();
    files = std::make_unique<test::FileScript>();
    EditorServices services = dialogs->Services();
    // File dialogs are replaced by the file script: the window takes the chosen names from
    // files->names.
    services.chooseFile = files->Chooser();
    // The window is built only after both scripts exist, since its services come from them.
    form = std::make_unique<TMainForm>(services);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void LadderMainTest::cleanup() {
    // Makes the current content the saved state, so destroying the window raises no unsaved-data
    // question.
    form->CurrentProject().TakeReferenceImage();
    // The window goes before the scripts whose services it was given, and the folder goes last.
    form.reset();
    files.reset();
    dialogs.reset();
    dir.reset();
}

void LadderMainTest::MenuCaptionsFollowTheLanguage() {
    // A new project is Turkish and counts as saved.
    QCOMPARE(form->Menu(MenuId::File)->title(), QString("&Dosya"));
    QCOMPARE(form->Action(MenuId::SearchContact)->text(), QString("Konta&k Ara   (Sonraki için F3)"));
    QCOMPARE(form->EditorButton()->text(), QString("Editör"));
    QVERIFY(!form->CurrentProject().HasUnsavedChanges());
    QCOMPARE(form->windowTitle(), QString("ZEVO® Ladder Editor V2.4 Rev.A"));

    // Language 0 is English here, and the switch counts as a change to the project.
    form->Action(MenuId::English)->trigger();
    QCOMPARE(form->CurrentProject().Blocks().language, 0);
    QVERIFY(form->CurrentProject().HasUnsavedChanges());
    QCOMPARE(form->Menu(MenuId::File)->title(), QString("&File"));
    QCOMPARE(form->Action(MenuId::Download)->text(),
             QString("&Download New Program (Overwrites Previously Downloaded Program)"));
    QCOMPARE(form->Action(WindowId::Calculator)->text(),
             QString("ZEVO KT7; 4..20mA -> 0..10V Conversion Calculator"));
    QCOMPARE(form->EditorButton()->text(), QString("Editor"));
    QCOMPARE(form->SimulationButton()->text(), QString("Simulation"));
    // Emitting aboutToShow lets the menu set its check marks as it would before opening; the marks
    // are read only afterwards.
    emit form->Menu(MenuId::Language)->aboutToShow();
    QVERIFY(form->Action(MenuId::English)->isChecked());
    QVERIFY(!form->Action(MenuId::Turkish)->isChecked());

    form->Action(MenuId::Turkish)->trigger();
    // The unsaved state follows the content: with the language back to Turkish the project equals
    // its saved image again.
    QVERIFY(!form->CurrentProject().HasUnsavedChanges());  // back to the saved flag
    QCOMPARE(form->Action(MenuId::LadderSymbols)->text(), QString("\"&Ladder\" Sembolleri"));

    // Shortcuts of the table.
    QCOMPARE(form->Action(MenuId::FileSave)->shortcut(), QKeySequence("Ctrl+S"));
    QCOMPARE(form->Action(MenuId::FileExit)->shortcut(), QKeySequence("Ctrl+X"));
    QCOMPARE(form->Action(MenuId::ElectricalSymbols)->shortcut(), QKeySequence("Ctrl+Alt+C"));
    QCOMPARE(form->Action(MenuId::English)->shortcut(), QKeySequence("Ctrl+Alt+E"));
}

void LadderMainTest::MenuStatesAndSettings() {
    // In editor mode the View menu is off, the discrete-inputs window entry is shown but disabled,
    // and the LCD menu settings entry is hidden and disabled.
    QVERIFY(!form->Menu(MenuId::View)->menuAction()->isEnabled());  // editor mode
    QVERIFY(form->Menu(MenuId::File)->menuAction()->isEnabled());
    QVERIFY(!form->Action(WindowId::DiscreteInputs)->isEnabled());
    QVERIFY(form->Action(WindowId::DiscreteInputs)->isVisible());
    QVERIFY(!form->Action(WindowId::LcdMenuSettings)->isVisible());
    QVERIFY(!form->Action(WindowId::LcdMenuSettings)->isEnabled());
    QVERIFY(form->Action(MenuId::Download)->isEnabled());

    form->Action(MenuId::Com21)->trigger();
    QCOMPARE(form->CurrentProject().Blocks().comPort, 21);
    emit form->Menu(MenuId::CommPort)->aboutToShow();
    QVERIFY(form->Action(MenuId::Com21)->isChecked());
    QVERIFY(!form->Action(MenuId::Com1)->isChecked());
    form->Action(MenuId::CommNormal)->trigger();
    // Normal speed is stored as 2, and its check mark replaces the one on Fast.
    QCOMPARE(form->CurrentProject().Blocks().communicationSpeed, 2);
    QVERIFY(form->Action(MenuId::CommNormal)->isChecked());
    QVERIFY(!form->Action(MenuId::CommFast)->isChecked());
    form->Action(MenuId::ElectricalSymbols)->trigger();
    QCOMPARE(form->CurrentProject().Blocks().diagramSymbols, 1);
    emit form->Menu(MenuId::Diagram)->aboutToShow();
    QVERIFY(form->Action(MenuId::ElectricalSymbols)->isChecked());

    // Saved and reopened, COM21 is checked again.
    files->names = {Path("port.ldr")};
    form->FileSaveAsClick();
    form->Action(MenuId::Com1)->trigger();
    form->CurrentProject().TakeReferenceImage();
    QVERIFY(form->OpenProjectFile(Path("port.ldr")));
    emit form->Menu(MenuId::CommPort)->aboutToShow();
    QVERIFY(form->Action(MenuId::Com21)->isChecked());
}

void LadderMainTest::SaveOpenAndBackup() {
    test::BuildSampleDiagram(form->CurrentProject());
    files->names = {Path("pump.ldr")};
    // The file name is taken from files->names.
    form->Action(MenuId::FileSave)->trigger();  // no file name yet: acts as Save As
    QVERIFY(QFile::exists(Path("pump.ldr")));
    QCOMPARE(form->windowTitle(), QString("ZEVO® Ladder Editor V2.4 Rev.A - pump.ldr"));
    QVERIFY(!form->CurrentProject().HasUnsavedChanges());

    // After the first save the project is changed and saved again; the second save leaves a backup
    // named after the file with _backup_ added.
    SetContact(form->CurrentProject().Diagram(), 1, 100, kDIn, 9);
    form->Action(MenuId::FileSave)->trigger();
    QVERIFY(QFile::exists(Path("pump_backup_.ldr")));
    QVERIFY(!form->CurrentProject().HasUnsavedChanges());

    // Open with unsaved changes asks first; No keeps everything.
    SetContact(form->CurrentProject().Diagram(), 1, 101, kDIn, 9);
    // Answering with the second button, No, keeps the changes and never opens the file.
    dialogs->answers = {kResultSecond};
    files->names = {Path("pump_backup_.ldr")};
    form->Action(MenuId::FileOpen)->trigger();
    QCOMPARE(dialogs->Seen().back().text,
             QString::fromUtf8(MessageString(MessageId::UnsavedDataLoadAnotherWork, Language::Turkish)));
    QCOMPARE(form->CurrentProject().Diagram().Contact(1, 101).kind, kDIn);
    QCOMPARE(files->names.size(), size_t(1));  // the open dialog never came

    // With the first button the changes are dropped and the backup opens; it holds the first save,
    // without the row 100 contact.
    dialogs->answers = {kResultFirst};
    form->Action(MenuId::FileOpen)->trigger();
    QCOMPARE(form->CurrentProject().Diagram().Contact(1, 101).kind, kEmpty);
    QCOMPARE(form->CurrentProject().Diagram().Contact(1, 100).kind, kEmpty);  // the backup is the first save
    QCOMPARE(form->CurrentProject().Diagram().Contact(1, 1).kind, kDIn);
    QCOMPARE(form->windowTitle(), QString("ZEVO® Ladder Editor V2.4 Rev.A - pump_backup_.ldr"));
}

void LadderMainTest::BrokenFilesKeepTheProject() {
    // A valid file is saved first, so every failed open below must leave that project and its
    // title in place.
    test::BuildSampleDiagram(form->CurrentProject());
    files->names = {Path("good.ldr")};
    form->FileSaveAsClick();
    QFile broken(Path("broken.ldr"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // A file of one repeated byte, a three-byte file and a file that does not exist must each be
    // refused.
    broken.write(QByteArray(121740, '\x5a'));
    broken.close();
    QFile shortFile(Path("short.ldr"));
    QVERIFY(shortFile.open(QIODevice::WriteOnly));
    shortFile.write("abc");
    shortFile.close();

    for (const char* name : {"broken.ldr", "short.ldr", "missing.ldr"}) {
        // Cleared per file, so the single recorded dialog belongs to this open alone.
        dialogs->Clear();
        QVERIFY(!form->OpenProjectFile(Path(name)));
        QCOMPARE(dialogs->Seen().size(), size_t(1));
        QCOMPARE(dialogs->Seen()[0].title, QString("Hata"));
        QCOMPARE(form->CurrentProject().Diagram().Contact(1, 1).kind, kDIn);
        QCOMPARE(form->windowTitle(), QString("ZEVO® Ladder Editor V2.4 Rev.A - good.ldr"));
    }
    // After the loop the recorded dialog is that of the missing file: its quoted path followed by
    // the does-not-exist message.
    QCOMPARE(dialogs->Seen()[0].text,
             "\"" + Path("missing.ldr") + "\"" +
                 QString::fromUtf8(MessageString(MessageId::FileDoesNotExist, Language::Turkish)));
}

void LadderMainTest::SaveAsVersion22() {
    // A NetIn contact cannot be stored in the 2.2 format, so the first 2.2 save must write
    // nothing.
    SetContact(form->CurrentProject().Diagram(), 1, 1, kNetIn, 3);
    form->Action(MenuId::English)->trigger();
    files->names = {Path("old.ldr")};
    form->Action(MenuId::SaveAs22)->trigger();
    QVERIFY(!QFile::exists(Path("old.ldr")));
    QVERIFY(dialogs->Seen().back().text.startsWith(
        QString::fromUtf8(MessageString(MessageId::CanNotSaveAsVer22, Language::English))));
    // The refusal message ends with the name of the operand kind that blocked the save.
    QVERIFY(dialogs->Seen().back().text.endsWith("NetIn."));

    DeleteContact(form->CurrentProject().Diagram(), 1, 1);
    form->Action(MenuId::SaveAs22)->trigger();
    // Without the contact the 2.2 file is written, and the test expects this exact size.
    QCOMPARE(QFile(Path("old.ldr")).size(), qint64(109368));
    QCOMPARE(form->windowTitle(), QString("ZEVO® Ladder Editor V2.4 Rev.A"));  // the name does not change
}

void LadderMainTest::FailedSavesChangeNothing_data() {
    // The menu travels as an int and is cast back to MenuId when the command is triggered.
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("target");    // the name chosen in the save dialog (Save: none)
    QTest::addColumn<QString>("inTheWay");  // a folder made beforehand
    QTest::addColumn<QString>("blocker");   // "read-only", "full disk" or ""
    QTest::addColumn<QString>("named");     // the file the message names
    struct Row {
        const char* name;
        MenuId menu;
        const char* target;
        const char* inTheWay;
        const char* blocker;
        const char* named;
    };
    // An empty target means Save reuses the current name without a dialog; in the backup row the
    // folder pump_backup_.ldr blocks the backup, so the message names the backup and not pump.ldr.
    const Row rows[] = {
        {"Save, read-only folder", MenuId::FileSave, "", "", "read-only", "pump.ldr"},
        {"Save, full disk", MenuId::FileSave, "", "", "full disk", "pump.ldr"},
        {"Save, backup name is a folder", MenuId::FileSave, "", "pump_backup_.ldr", "", "pump_backup_.ldr"},
        {"Save As, read-only folder", MenuId::FileSaveAs, "new.ldr", "", "read-only", "new.ldr"},
        {"Save As, full disk", MenuId::FileSaveAs, "pump.ldr", "", "full disk", "pump.ldr"},
        {"Save As, target is a folder", MenuId::FileSaveAs, "folder.ldr", "folder.ldr", "", "folder.ldr"},
        {"Save As 2.2, read-only folder", MenuId::SaveAs22, "old.ldr", "", "read-only", "old.ldr"},
        {"Save As 2.2, full disk", MenuId::SaveAs22, "pump.ldr", "", "full disk", "pump.ldr"},
        {"Save As 2.2, target is a folder", MenuId::SaveAs22, "folder.ldr", "folder.ldr", "", "folder.ldr"},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << int(row.menu) << QString(row.target) << QString(row.inTheWay)
                                << QString(row.blocker) << QString(row.named);
}

// The menu commands on a save that fails: the system's reason in the error dialog, in the
// project's language; the title, the unsaved state and every file in the folder as they were.
void LadderMainTest::FailedSavesChangeNothing() {
    QFETCH(int, menu);
    QFETCH(QString, target);
    QFETCH(QString, inTheWay);
    QFETCH(QString, blocker);
    QFETCH(QString, named);
    SetContact(form->CurrentProject().Diagram(), 1, 1, kDIn, 1);  // nothing Ver. 2.2 refuses
    // A first save gives the project a name and a file for Save and its backup to work on.
    files->names = {Path("pump.ldr")};
    form->Action(MenuId::FileSaveAs)->trigger();
    QVERIFY(QFile::exists(Path("pump.ldr")));
    // The blocking folder is made before the snapshot, so it counts as part of the unchanged
    // folder.
    if (!inTheWay.isEmpty()) QVERIFY(QDir(dir->path()).mkdir(inTheWay));
    SetContact(form->CurrentProject().Diagram(), 1, 100, kDIn, 9);
    // The title is refreshed to its unsaved form before being recorded, so the comparison later
    // checks only what the failed save did.
    form->UpdateMainFormCaption();  // the title of an unsaved project
    const QString title = form->windowTitle();
    // Snapshot of every file in the folder, compared with the folder after the failed save.
    const auto before = test::FolderContents(dir->path().toStdString());
    dialogs->Clear();

    {
        // The blocker exists only inside these braces, so the checks below and the deletion of the
        // folder in cleanup run without it.
        const test::BlockedWrites blocked(blocker == "read-only"   ? test::Blocker::ReadOnlyFolder
                                          : blocker == "full disk" ? test::Blocker::FullDisk
                                                                   : test::Blocker::None,
                                          dir->path().toStdString());
        // Where the blocker cannot be set up, the case is skipped with the reason given rather
        // than failing.
        if (!blocked.Made()) QSKIP(("no read-only folder here: " + blocked.Why()).c_str());
        if (!target.isEmpty()) files->names = {Path(target.toUtf8().constData())};
        form->Action(MenuId(menu))->trigger();
    }

    QCOMPARE(dialogs->Seen().size(), size_t(1));
    QCOMPARE(dialogs->Seen()[0].title, QString("Hata"));
    // Expected start of the message: the can't-write text, the full path in quotes, a colon and a
    // space; the system's reason follows.
    const QString prefix =
        QString::fromUtf8(MessageString(MessageId::FileCannotBeWritten, Language::Turkish)) + "\"" +
        Path(named.toUtf8().constData()) + "\": ";
    QVERIFY2(dialogs->Seen()[0].text.startsWith(prefix), qPrintable(dialogs->Seen()[0].text));
    QVERIFY(dialogs->Seen()[0].text.size() > prefix.size());  // the system's reason
    QCOMPARE(form->windowTitle(), title);
    QVERIFY(form->CurrentProject().HasUnsavedChanges());
    QCOMPARE(test::FolderContents(dir->path().toStdString()), before);
}

void LadderMainTest::NewAskesWhenUnsaved() {
    form->Action(MenuId::English)->trigger();
    SetContact(form->CurrentProject().Diagram(), 1, 1, kDIn, 1);
    // The second answer, No, keeps the work, and the question must offer No as its default.
    dialogs->answers = {kResultSecond};
    form->Action(MenuId::FileNew)->trigger();
    QCOMPARE(dialogs->Seen().back().text,
             QString::fromUtf8(MessageString(MessageId::UnsavedDataStartNewWork, Language::English)));
    QVERIFY(dialogs->Seen().back().secondDefault);
    QCOMPARE(form->CurrentProject().Diagram().Contact(1, 1).kind, kDIn);
    dialogs->answers = {kResultFirst};
    // With Yes the new project starts empty, in Turkish whatever the previous language was, and
    // counts as saved.
    form->Action(MenuId::FileNew)->trigger();
    QVERIFY(form->CurrentProject().Diagram().IsLineEmpty(1));
    QCOMPARE(form->CurrentProject().CurrentLanguage(), Language::Turkish);
    QCOMPARE(form->Menu(MenuId::File)->title(), QString("&Dosya"));
    QVERIFY(!form->CurrentProject().HasUnsavedChanges());
}

void LadderMainTest::CloseQuery() {
    // With nothing unsaved, close succeeds and no dialog is recorded.
    QVERIFY(form->close());  // nothing unsaved: no question
    QVERIFY(dialogs->Seen().empty());
    form->show();
    SetContact(form->CurrentProject().Diagram(), 1, 1, kDIn, 1);
    dialogs->answers = {kResultSecond};
    // Answering No to the exit question makes close return false and the window stays shown.
    QVERIFY(!form->close());
    QCOMPARE(dialogs->Seen().back().text,
             QString::fromUtf8(MessageString(MessageId::UnsavedDataExitApplication, Language::Turkish)));
    QCOMPARE(dialogs->Seen().back().first, QString("Evet"));
    QVERIFY(form->isVisible());
    dialogs->answers = {kResultFirst};
    // Exit from the menu with Yes closes the window.
    form->Action(MenuId::FileExit)->trigger();
    QVERIFY(!form->isVisible());
}

void LadderMainTest::SimulationModeAndWarnings() {
    test::BuildSampleDiagram(form->CurrentProject());
    SetCoil(form->CurrentProject().Diagram(), 10, kAux, 20);  // an Aux coil nobody reads: a warning
    SetContact(form->CurrentProject().Diagram(), 1, 10, kDIn, 5);
    for (int c = 2; c <= 5; ++c) SetContact(form->CurrentProject().Diagram(), c, 10, kLink, 0);
    for (int c = 1; c <= 5; ++c) SetLink(form->CurrentProject().Diagram(), c, 10, kLinkHorizontal);
    // This selection must come back when the editor returns.
    form->Grid()->SelectCell({5, 7});
    QVERIFY(!form->WarningsIndicator()->isVisible());

    form->SimulationButtonClick();
    QVERIFY(form->SimulationMode());
    QVERIFY(form->Grid()->SimulationMode());
    // The simulator runs: the left rail feeds every line and the 100 ms tick advances.
    QVERIFY(form->Simulation().simulating);
    // The left rail gives power to the first column of the first line.
    QCOMPARE(form->Simulation().columnPower[0][0], uint8_t(1));
    // Polls until two ticks have passed; at 100 ms a tick, two seconds leave plenty of margin.
    QTRY_VERIFY_WITH_TIMEOUT(form->Simulation().ticksSinceStart >= 2, 2000);
    QVERIFY(form->EditorButton()->isEnabled());
    QVERIFY(!form->SimulationButton()->isEnabled());
    QVERIFY(form->Menu(MenuId::View)->menuAction()->isEnabled());
    for (MenuId id : {MenuId::File, MenuId::Settings, MenuId::DataTransfer, MenuId::Miscellaneous})
        QVERIFY(!form->Menu(id)->menuAction()->isEnabled());
    QVERIFY(form->WarningsIndicator()->isVisible());
    QCOMPARE(form->WarningsIndicator()->text(), QString("Uyarıları"));
    // The shortcuts of the closed menus do nothing either.
    form->CurrentProject().TakeReferenceImage();
    files->names = {Path("during.ldr")};
    QTest::keySequence(form.get(), QKeySequence("Ctrl+S"));
    form->Action(MenuId::FileSave)->trigger();
    QVERIFY(!QFile::exists(Path("during.ldr")));
    // No name is left over for a later chooser call.
    files->names.clear();
    // Each second the next word; after the fourth the first again.
    for (const char* word : {"görmek", "için", "tıklayın!", "Uyarıları"}) {
        form->WarningsTimerTimer();
        QCOMPARE(form->WarningsIndicator()->text(), QString::fromUtf8(word));
    }

    form->WarningsIndicator()->click();  // runs the check again and shows the window
    QCOMPARE(dialogs->WindowsShown(), QStringList{"WarningForm"});
    const QStringList lines = form->WarningForm()->Lines();
    // The window lists a total line, an empty line and then the numbered warnings, starting at 1.
    QVERIFY(lines.size() >= 3);
    QVERIFY(lines[0].startsWith("Toplam "));
    QCOMPARE(lines[1], QString());
    QVERIFY(lines[2].startsWith("1. "));
    QCOMPARE(form->WarningForm()->size(), QSize(648, 405));
    QVERIFY(form->WarningForm()->WarningMemo->isReadOnly());

    // The cursor moves during the simulation, yet leaving it restores the earlier selection.
    form->Grid()->SelectCell({1, 1});
    form->EditorButtonClick();
    QVERIFY(!form->SimulationMode());
    QVERIFY(!form->Simulation().simulating);
    QCOMPARE(form->Grid()->CurrentCell(), (GridPosition{5, 7}));  // the selection before the simulation
    QVERIFY(!form->Menu(MenuId::View)->menuAction()->isEnabled());
    QVERIFY(form->Menu(MenuId::File)->menuAction()->isEnabled());

    // Without warnings the indicator hides again.
    QVERIFY(form->WarningsIndicator()->isVisible());
    form->CurrentProject().Diagram().Clear();
    // A check on an empty diagram finds nothing, and the indicator hides.
    form->CheckWarnings();
    QVERIFY(!form->WarningForm()->HasWarnings());
    QVERIFY(!form->WarningsIndicator()->isVisible());
}

void LadderMainTest::WarningsWindowWrapsLongWarnings() {
    // DIn15 lives on the extension module: without an ErrCommG1 contact that is a long warning.
    SetContact(form->CurrentProject().Diagram(), 1, 1, kDIn, 15);
    form->CheckWarnings();
    TWarningForm* window = form->WarningForm();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString warning = window->Lines().at(2);
    QVERIFY(warning.contains("ErrCommG1"));
    QPlainTextEdit* memo = window->WarningMemo;
    // The text is wider than the view, yet there is no horizontal scroll range: the memo wraps the
    // line.
    QVERIFY(memo->fontMetrics().horizontalAdvance(warning) > memo->viewport()->width());
    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
    QVERIFY(!memo->horizontalScrollBar()->isVisible());
    window->hide();
}

void LadderMainTest::QtTextsFollowTheLanguage() {
    // Qt's standard buttons (and its file dialogs) speak the interface's language.
    auto cancelCaption = [] {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    };
    QCOMPARE(cancelCaption(), QString("İptal"));  // a new project is Turkish
    form->Action(MenuId::English)->trigger();
    QCOMPARE(cancelCaption(), QString("Cancel"));
    form->Action(MenuId::Turkish)->trigger();
    QCOMPARE(cancelCaption(), QString("İptal"));
}

void LadderMainTest::SyntaxErrorPutsTheCursorOnTheCell() {
    // A contact with no links around it is a syntax error, so the simulation refuses to start.
    SetContact(form->CurrentProject().Diagram(), 3, 40, kDIn, 1);  // no links around it
    form->Grid()->SelectCell({1, 1});
    form->SimulationButton()->click();
    QVERIFY(!form->SimulationMode());
    QCOMPARE(dialogs->Seen().size(), size_t(1));
    QCOMPARE(dialogs->Seen()[0].title, QString("Hata"));
    // The error moves the cursor to the line of the faulty contact.
    QCOMPARE(form->Grid()->CurrentCell().row, 40);
}

void LadderMainTest::StartUpOpensTheArgument_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    QTest::newRow("good") << "start.ldr" << true;
    QTest::newRow("missing") << "nothere.ldr" << false;
    QTest::newRow("broken") << "bad.ldr" << false;
}

void LadderMainTest::StartUpOpensTheArgument() {
    QFETCH(QString, name);
    QFETCH(bool, opens);
    {
        auto project = std::make_unique<Project>();
        // Saved in English, language 0, so the started window must show English menus.
        project->Blocks().language = 0;
        SetContact(project->Diagram(), 2, 2, kAux, 2);
        MessageText error;
        QVERIFY(SaveFile(*project, Path("start.ldr").toStdString(), kVersion24, &error));
        QFile bad(Path("bad.ldr"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Leaving the braces closes bad.ldr, so its bytes are on disk before the window starts.
        bad.write(QByteArray(117300, '\x01'));
    }
    // A second window gets the file path as its start-up argument.
    TMainForm started(dialogs->Services(), {Path(name.toUtf8().constData())});
    started.show();
    // Start-up is not finished right after show, so the file is opened later, and the test waits
    // for it.
    QVERIFY(!started.StartupFinished());
    QTRY_VERIFY_WITH_TIMEOUT(started.StartupFinished(), 5000);
    if (opens) {
        QCOMPARE(started.CurrentProject().Diagram().Contact(2, 2).kind, kAux);
        QCOMPARE(started.Menu(MenuId::File)->title(), QString("&File"));  // the file's language
        QVERIFY(started.windowTitle().endsWith(" - start.ldr"));
        QVERIFY(dialogs->Seen().empty());
    } else {
        // A missing or broken argument leaves the new empty project and shows exactly one error.
        QVERIFY(started.CurrentProject().Diagram().IsLineEmpty(2));
        QCOMPARE(dialogs->Seen().size(), size_t(1));
        QCOMPARE(started.windowTitle(), QString("ZEVO® Ladder Editor V2.4 Rev.A"));
    }
    // Marks the started project as saved so its destruction at the end of the case asks nothing.
    started.CurrentProject().TakeReferenceImage();
}

QTEST_MAIN(LadderMainTest)
#include "LadderMainTest.moc"
