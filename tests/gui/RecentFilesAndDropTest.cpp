// The small comforts of the main window: the Recent Files menu (order, opening with the
// unsaved-changes question, a file that is gone), files dropped on the window, the modified marker
// in the title, and the window geometry and print choices kept for the next run.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "GuiTestSupport.h"
#include "gui/print/PrintDocUnit.h"
#include "model/ProjectFile.h"

using namespace kt7;

// Drives a real main window through scripted dialogs to check the Recent Files submenu, opening by
// drag and drop, the modified marker in the title, and the window geometry and print choices kept
// in settings. Each test starts from cleared QSettings, a fresh temporary folder and a new
// TMainForm built on a DialogScript's services. Answers queued in dialogs->answers decide the
// unsaved-changes question, and Seen() records every message shown. The helpers save small
// projects into the temporary folder and read the submenu only after emitting aboutToShow. cleanup
// marks the project unchanged, then destroys the form, the dialog script and the folder in that
// order.
class RecentFilesAndDropTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void RecentFilesOpenNewestFirst();
    void AFileThatIsGoneLeavesTheList();
    void DroppedProjectFilesOpen();
    void TheTitleMarksUnsavedChanges();
    void GeometryAndPrintChoicesOutliveTheRun();
    void WritesFileMenuScreenshot();

  private:
    // Every file a test touches lives in the per-test temporary folder, and the same name always
    // yields the same full path, which is what the recent list is compared against.
    QString Path(const char* name) const { return dir->filePath(name); }
    // Saves a project with DIn`number` on line 1 under `name`.
    void SaveProject(const char* name, int number);
    // Emits aboutToShow first so the submenu is rebuilt from the current list, then collects each
    // item's text with its mnemonic ampersands included.
    QStringList RecentMenuTexts() const;
    // Rebuilds the submenu the same way; value() gives nullptr for an index past the end instead
    // of failing.
    QAction* RecentMenuAction(int index) const;
    // Sends a drag-enter to the window centre and, only when acceptance is expected, a drop at the
    // same point.
    void Drop(const QList<QUrl>& urls, bool expectAccepted);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<test::DialogScript> dialogs;
    // Some tests replace this with a form built on altered services; cleanup only needs it to be
    // set.
    std::unique_ptr<TMainForm> form;
};

void RecentFilesAndDropTest::init() {
    // Clears the application's settings so recent files, geometry and print choices left by
    // earlier tests cannot leak into this one.
    QSettings().clear();
    dir = std::make_unique<QTemporaryDir>();
    dialogs = std::make_unique<test::DialogScript>();
    form = std::make_unique<TMainForm>(dialogs->Services());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->SetLanguage(Language::English);
    // The reference image marks the empty project as unchanged, so the title starts without the
    // marker and the first open asks no question.
    form->CurrentProject().TakeReferenceImage();
    form->UpdateMainFormCaption();
}

void RecentFilesAndDropTest::cleanup() {
    // Marks the project unchanged so that destroying the form finds no unsaved work to ask about.
    form->CurrentProject().TakeReferenceImage();
    // The form goes before the dialog script whose services it was built with.
    form.reset();
    dialogs.reset();
    dir.reset();
}

void RecentFilesAndDropTest::SaveProject(const char* name, int number) {
    Project project;
    project.Blocks().language = 0;
    // The contact number at (1, 1) is what tests later read back to tell which file is open.
    SetContact(project.Diagram(), 1, 1, kDIn, number);
    MessageText error;
    QVERIFY(SaveFile(project, Path(name).toStdString(), kVersion24, &error));
}

QStringList RecentFilesAndDropTest::RecentMenuTexts() const {
    emit form->Menu(MenuId::RecentFiles)->aboutToShow();
    QStringList texts;
    for (QAction* action : form->Menu(MenuId::RecentFiles)->actions()) texts << action->text();
    return texts;
}

QAction* RecentFilesAndDropTest::RecentMenuAction(int index) const {
    emit form->Menu(MenuId::RecentFiles)->aboutToShow();
    return form->Menu(MenuId::RecentFiles)->actions().value(index);
}

void RecentFilesAndDropTest::RecentFilesOpenNewestFirst() {
    // Placed before Exit, after the items the menu had.
    const QList<QAction*> items = form->Menu(MenuId::File)->actions();
    const qsizetype recent = items.indexOf(form->Action(MenuId::RecentFiles));
    QVERIFY(items.indexOf(form->Action(MenuId::SaveAs22)) < recent);
    QCOMPARE(items.indexOf(form->Action(MenuId::FileExit)), recent + 2);
    QCOMPARE(form->Action(MenuId::RecentFiles)->text(), QString("Recent &Files"));
    // With an empty list the submenu holds a single disabled "(none)" item.
    QCOMPARE(RecentMenuTexts(), QStringList{"(none)"});
    QVERIFY(!RecentMenuAction(0)->isEnabled());

    // Each open puts its path in front, so after this loop the list is c&d, b, a.
    for (const auto& [name, number] :
         {std::pair{"a.ldr", 1}, std::pair{"b.ldr", 2}, std::pair{"c&d.ldr", 3}}) {
        SaveProject(name, number);
        QVERIFY(form->OpenProjectFile(Path(name)));
    }
    QVERIFY(form->OpenProjectFile(Path("a.ldr")));  // moves up, listed once
    // Reopening a.ldr moves it to the front without a duplicate: a, c&d, b.
    QCOMPARE(form->RecentFiles(), (QStringList{Path("a.ldr"), Path("c&d.ldr"), Path("b.ldr")}));
    // Each text is a numeric mnemonic, two spaces and the native path; the ampersand in c&d.ldr is
    // doubled so it shows literally instead of marking a mnemonic.
    QCOMPARE(RecentMenuTexts(), (QStringList{"&1  " + QDir::toNativeSeparators(Path("a.ldr")),
                                             "&2  " + QDir::toNativeSeparators(Path("c&&d.ldr")),
                                             "&3  " + QDir::toNativeSeparators(Path("b.ldr"))}));

    // Opening one asks first, as Open does; No keeps the work.
    SetContact(form->CurrentProject().Diagram(), 2, 2, kAux, 1);
    dialogs->answers = {kResultSecond};
    // Index 2 is b.ldr in the order a, c&d, b; the edit at (2, 2) exists only in memory.
    RecentMenuAction(2)->trigger();
    QCOMPARE(dialogs->Seen().back().text,
             QString::fromUtf8(MessageString(MessageId::UnsavedDataLoadAnotherWork, Language::English)));
    QCOMPARE(form->CurrentProject().Diagram().Contact(2, 2).kind, kAux);
    dialogs->answers = {kResultFirst};
    RecentMenuAction(2)->trigger();
    // b.ldr was saved with number 2, so this proves the Yes answer loaded it, and opening moved it
    // to the front.
    QCOMPARE(form->CurrentProject().Diagram().Contact(1, 1).number, 2);
    QCOMPARE(form->RecentFiles().first(), Path("b.ldr"));

    // Saving under a new name puts that name first.
    test::FileScript files;
    files.names = {Path("e.ldr")};
    EditorServices services = dialogs->Services();
    services.chooseFile = files.Chooser();
    // The new form's list still has the three earlier paths, which is why Save As brings the count
    // to 4.
    form = std::make_unique<TMainForm>(services);
    form->FileSaveAsClick();
    QCOMPARE(form->RecentFiles().first(), Path("e.ldr"));
    QCOMPARE(form->RecentFiles().size(), qsizetype(4));
}

void RecentFilesAndDropTest::AFileThatIsGoneLeavesTheList() {
    SaveProject("a.ldr", 1);
    SaveProject("gone.ldr", 2);
    QVERIFY(form->OpenProjectFile(Path("gone.ldr")));
    QVERIFY(form->OpenProjectFile(Path("a.ldr")));
    // The file disappears only after it entered the list, so the failure shows when its item is
    // triggered.
    QVERIFY(QFile::remove(Path("gone.ldr")));
    dialogs->Clear();
    // Index 1 is gone.ldr, since opening a.ldr put that file first.
    RecentMenuAction(1)->trigger();
    QCOMPARE(dialogs->Seen().size(), size_t(1));
    QVERIFY(dialogs->Seen()[0].text.contains(Path("gone.ldr")));
    // The message is the quoted path followed directly by the localised text, with no space added
    // between them.
    QCOMPARE(dialogs->Seen()[0].text,
             "\"" + Path("gone.ldr") + "\"" +
                 QString::fromUtf8(MessageString(MessageId::FileDoesNotExist, Language::English)));
    QCOMPARE(form->RecentFiles(), QStringList{Path("a.ldr")});
    // The open project is still a.ldr, saved with number 1.
    QCOMPARE(form->CurrentProject().Diagram().Contact(1, 1).number, 1);
}

void RecentFilesAndDropTest::Drop(const QList<QUrl>& urls, bool expectAccepted) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = form->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    QCOMPARE(enter.isAccepted(), expectAccepted);
    // A refused drag is never followed by a drop, as with a real drag.
    if (!expectAccepted) return;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &drop);
    QVERIFY(drop.isAccepted());
}

void RecentFilesAndDropTest::DroppedProjectFilesOpen() {
    // The upper-case extension is still accepted below, so the extension check ignores case.
    SaveProject("drop.LDR", 6);
    QFile other(Path("notes.txt"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    // Anything but one local project file is refused without a word.
    Drop({QUrl::fromLocalFile(Path("notes.txt"))}, false);
    Drop({QUrl("http://example.org/x.ldr")}, false);
    // Two copies of the same project file still count as more than one file and are refused.
    Drop({QUrl::fromLocalFile(Path("drop.LDR")), QUrl::fromLocalFile(Path("drop.LDR"))}, false);
    QVERIFY(dialogs->Seen().empty());

    SetContact(form->CurrentProject().Diagram(), 2, 2, kAux, 1);
    // A drop goes through the same unsaved-changes question as opening; No keeps the edit at (2,
    // 2).
    dialogs->answers = {kResultSecond};
    Drop({QUrl::fromLocalFile(Path("drop.LDR"))}, true);
    QCOMPARE(dialogs->Seen().size(), size_t(1));
    QCOMPARE(form->CurrentProject().Diagram().Contact(2, 2).kind, kAux);
    dialogs->answers = {kResultFirst};
    Drop({QUrl::fromLocalFile(Path("drop.LDR"))}, true);
    QCOMPARE(form->CurrentProject().Diagram().Contact(1, 1).number, 6);
    QVERIFY(form->windowTitle().endsWith(" - drop.LDR"));
}

void RecentFilesAndDropTest::TheTitleMarksUnsavedChanges() {
    const QString title = form->windowTitle();
    QVERIFY(!title.contains("[*]"));
    QVERIFY(!form->isWindowModified());

    // An edit by the keyboard: Delete on a contact.
    SetContact(form->CurrentProject().Diagram(), 1, 1, kDIn, 1);
    form->CurrentProject().TakeReferenceImage();
    form->Grid()->SelectCell({1, 1});
    form->Grid()->setFocus();
    QTest::keyClick(form->Grid(), Qt::Key_Delete);
    QCOMPARE(form->CurrentProject().Diagram().Contact(1, 1).kind, kEmpty);
    QVERIFY(form->isWindowModified());
    // While modified, the form adds Qt's [*] placeholder to the title, and windowTitle() returns
    // it with the placeholder.
    QCOMPARE(form->windowTitle(), title + "[*]");

    test::FileScript files;
    files.names = {Path("saved.ldr")};
    form.reset();  // the window under test gets the scripted file dialog
    EditorServices services = dialogs->Services();
    services.chooseFile = files.Chooser();
    form = std::make_unique<TMainForm>(services);
    // The new form starts from an empty project, and switching language through the menu counts as
    // a change, as the next check shows.
    form->Action(MenuId::English)->trigger();
    QVERIFY(form->isWindowModified());
    // Saving an unnamed project takes the name from the scripted chooser, then clears the modified
    // state and names the file in the title.
    form->Action(MenuId::FileSave)->trigger();
    QVERIFY(!form->isWindowModified());
    QCOMPARE(form->windowTitle(), title + " - saved.ldr");
}

void RecentFilesAndDropTest::GeometryAndPrintChoicesOutliveTheRun() {
    form->showNormal();
    form->setGeometry(40, 50, 640, 400);
    // Closing stores the geometry in settings, where a second form reads it back.
    QVERIFY(form->close());
    TMainForm next(dialogs->Services());
    QVERIFY(next.RestoreWindowGeometry());
    QCOMPARE(next.size(), QSize(640, 400));

    // Read once, from what the last run kept; a damaged row keeps its default.
    QSettings settings;
    // The unknown name "no-such" is skipped, the in-range start row 17 is taken, and the end row
    // 999 yields the default 256.
    settings.setValue("print/sections", QStringList{"diagram", "timer-ticks", "no-such"});
    settings.setValue("print/startRow", "17");
    settings.setValue("print/endRow", "999");
    // Returns a reference shared with KeepRememberedPrintChoices, so changes made through it are
    // what gets written back.
    PrintChoices& choices = RememberedPrintChoices();
    QVERIFY(choices.ticked[static_cast<int>(PrintSection::LadderDiagram)]);
    QVERIFY(choices.ticked[static_cast<int>(PrintSection::TimerTicks)]);
    QVERIFY(!choices.ticked[static_cast<int>(PrintSection::Counters)]);
    QCOMPARE(choices.rows.start, 17);
    QCOMPARE(choices.rows.end, 256);

    choices.ticked[static_cast<int>(PrintSection::TimerTicks)] = false;
    choices.ticked[static_cast<int>(PrintSection::Counters)] = true;
    choices.rows = {3, 40};
    KeepRememberedPrintChoices();
    QCOMPARE(QSettings().value("print/sections").toStringList(), (QStringList{"diagram", "counters"}));
    QCOMPARE(QSettings().value("print/startRow").toInt(), 3);
    QCOMPARE(QSettings().value("print/endRow").toInt(), 40);
}

void RecentFilesAndDropTest::WritesFileMenuScreenshot() {
    for (const char* name : {"boiler.ldr", "line-2/pump station.ldr", "conveyor.ldr"}) {
        // Creates the subfolder so a recent path containing a folder and a space can be saved.
        QDir(dir->path()).mkpath(QFileInfo(Path(name)).path());
        SaveProject(name, 1);
        QVERIFY(form->OpenProjectFile(Path(name)));
    }
    form->SetLanguage(Language::English);
    QMenu* file = form->Menu(MenuId::File);
    file->popup(form->mapToGlobal(QPoint(0, form->menuBar()->height())));
    // The vertical offset of the Recent Files item within the File menu places the submenu level
    // with it.
    const int top = file->actionGeometry(form->Action(MenuId::RecentFiles)).top();
    QMenu* recent = form->Menu(MenuId::RecentFiles);
    recent->popup(file->geometry().topRight() + QPoint(0, top));
    // Lets both menus lay out and paint before they are grabbed.
    QCoreApplication::processEvents();
    // The File menu with its Recent Files submenu beside the item, as the user sees them.
    const QPixmap left = file->grab(), right = recent->grab();
    // The picture is as wide as both menus together and as tall as whichever ends lower; the
    // uncovered area stays white.
    QPixmap shot(left.width() + right.width(), std::max(left.height(), top + right.height()));
    shot.fill(Qt::white);
    QPainter painter(&shot);
    painter.drawPixmap(0, 0, left);
    painter.drawPixmap(left.width(), top, right);
    painter.end();
    // The picture is written to a screenshots folder next to the test executable.
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
    QDir().mkpath(folder);
    QVERIFY(shot.save(QDir(folder).filePath("main-menu-file-recent-en.png")));
    recent->hide();
    file->hide();
}

QTEST_MAIN(RecentFilesAndDropTest)
#include "RecentFilesAndDropTest.moc"
