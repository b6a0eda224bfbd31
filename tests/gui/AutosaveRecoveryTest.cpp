// Autosave and recovery through the main window: the clock writes the recovery copy only while
// there is unsaved work, a clean exit removes it, and a copy that a crashed editor left is offered
// at the next start (recovered as unsaved work under its original name, or discarded), while the
// copy of an editor that still runs is left alone.
#include <QDir>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>

#include "GuiTestSupport.h"
#include "model/ProjectFile.h"
#include "model/RecoveryCopies.h"
#include "support/RecordingDialogs.h"

using namespace kt7;

class AutosaveRecoveryTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void TheClockWritesUnsavedWorkAndACleanExitRemovesIt();
    void TheIntervalIsASetting();
    void ACrashedEditorsWorkIsOfferedAndRecovered();
    void DeclinedWorkIsDiscarded();
    void TheCopyOfARunningEditorIsLeftAlone();

  private:
    QString Path(const char* name) const { return dir->filePath(name); }
    static QStringList Copies() {
        return QDir(TMainForm::RecoveryFolder()).entryList({"recovery-*.ldr"}, QDir::Files);
    }
    // What a crashed editor leaves: pump.ldr saved with DIn1 on line 1, then Aux5 added on line 7
    // and kept only in its recovery copy.
    RecoveryCopy LeaveCrashedWork(const char* session);
    // A main window after its start-up sequence (and any recovery offer).
    std::unique_ptr<TMainForm> Start();

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<test::DialogScript> dialogs;
};

void AutosaveRecoveryTest::init() {
    dir = std::make_unique<QTemporaryDir>();
    dialogs = std::make_unique<test::DialogScript>();
    QDir(TMainForm::RecoveryFolder()).removeRecursively();
    QSettings().clear();
}

void AutosaveRecoveryTest::cleanup() {
    dialogs.reset();
    dir.reset();
}

RecoveryCopy AutosaveRecoveryTest::LeaveCrashedWork(const char* session) {
    Project project;
    project.Blocks().language = 0;
    SetContact(project.Diagram(), 1, 1, kDIn, 1);
    MessageText error;
    [&] { QVERIFY(SaveFile(project, Path("pump.ldr").toStdString(), kVersion24, &error)); }();
    SetContact(project.Diagram(), 3, 7, kAux, 5);
    RecoveryCopyKeeper keeper(TMainForm::RecoveryFolder().toStdString(), session);
    [&] { QVERIFY(keeper.Write(project, &error)); }();
    return keeper.Copy();
}

std::unique_ptr<TMainForm> AutosaveRecoveryTest::Start() {
    auto form = std::make_unique<TMainForm>(dialogs->Services());
    form->show();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(form->StartupFinished(), 5000); }();
    return form;
}

void AutosaveRecoveryTest::TheClockWritesUnsavedWorkAndACleanExitRemovesIt() {
    auto form = Start();
    QCOMPARE(form->AutosaveTimer().interval(), 2 * 60 * 1000);
    QVERIFY(form->AutosaveTimer().isActive());
    form->AutosaveTimerTimer();
    QVERIFY(Copies().isEmpty());  // nothing unsaved

    SetContact(form->CurrentProject().Diagram(), 2, 4, kTmr, 3);
    form->AutosaveTimerTimer();
    QCOMPARE(Copies().size(), qsizetype(1));
    Project copy;
    test::RecordingDialogs quiet;
    QVERIFY(Succeeded(OpenLadderFile(
        copy, QDir(TMainForm::RecoveryFolder()).filePath(Copies().first()).toStdString(), quiet)));
    QCOMPARE(copy.Diagram().Contact(2, 4).kind, kTmr);
    QVERIFY(dialogs->Seen().empty());

    // Exit after Yes to giving up the changes: a clean end, the copy goes.
    dialogs->answers = {kResultFirst};
    QVERIFY(form->close());
    QVERIFY(Copies().isEmpty());
}

void AutosaveRecoveryTest::TheIntervalIsASetting() {
    for (const auto& [minutes, active, interval] :
         {std::tuple{5, true, 5}, std::tuple{0, false, 1}, std::tuple{-3, false, 1}}) {
        QSettings().setValue("autosave/minutes", minutes);
        TMainForm form(dialogs->Services());
        QCOMPARE(form.AutosaveTimer().isActive(), active);
        QCOMPARE(form.AutosaveTimer().interval(), interval * 60 * 1000);
    }
}

void AutosaveRecoveryTest::ACrashedEditorsWorkIsOfferedAndRecovered() {
    const RecoveryCopy crashed = LeaveCrashedWork("4242-1");
    dialogs->answers = {kResultFirst};
    auto form = Start();

    QCOMPARE(dialogs->Seen().size(), size_t(1));
    const test::SeenDialog& offer = dialogs->Seen()[0];
    QVERIFY2(offer.text.contains("\"" + Path("pump.ldr") + "\"") && offer.text.contains("Geri yüklensin mi?"),
             qPrintable(offer.text));
    QCOMPARE(offer.first, QString("Evet"));
    QVERIFY(!offer.secondDefault);

    const Project& project = form->CurrentProject();
    QCOMPARE(project.Diagram().Contact(1, 1).kind, kDIn);
    QCOMPARE(project.Diagram().Contact(3, 7).kind, kAux);
    QCOMPARE(QString::fromStdString(project.FileName()), Path("pump.ldr"));
    QVERIFY(project.HasUnsavedChanges());
    QCOMPARE(form->Menu(MenuId::File)->title(), QString("&File"));  // the work's own language
    QVERIFY(form->isWindowModified());
    QVERIFY(form->windowTitle().endsWith(" - pump.ldr[*]"));
    // The old copy is gone; this editor keeps its own from now on.
    QVERIFY(!std::filesystem::exists(crashed.copyPath));
    QCOMPARE(Copies().size(), qsizetype(1));

    // Save writes to the original file and ends the copy.
    form->Action(MenuId::FileSave)->trigger();
    QVERIFY(!form->CurrentProject().HasUnsavedChanges());
    QVERIFY(Copies().isEmpty());
    Project saved;
    test::RecordingDialogs quiet;
    QVERIFY(Succeeded(OpenLadderFile(saved, Path("pump.ldr").toStdString(), quiet)));
    QCOMPARE(saved.Diagram().Contact(3, 7).kind, kAux);
}

void AutosaveRecoveryTest::DeclinedWorkIsDiscarded() {
    const RecoveryCopy crashed = LeaveCrashedWork("4242-1");
    dialogs->answers = {kResultSecond};
    auto form = Start();
    QCOMPARE(dialogs->Seen().size(), size_t(1));
    QVERIFY(form->CurrentProject().Diagram().IsLineEmpty(7));
    QVERIFY(form->CurrentProject().FileName().empty());
    QVERIFY(!std::filesystem::exists(crashed.copyPath));
    QVERIFY(!std::filesystem::exists(crashed.recordPath));
}

void AutosaveRecoveryTest::TheCopyOfARunningEditorIsLeftAlone() {
    const RecoveryCopy running = LeaveCrashedWork("4242-2");
    QLockFile lock(QString::fromStdString(RecoveryLockPath(running).string()));
    QVERIFY(lock.tryLock(0));
    auto form = Start();
    QVERIFY(dialogs->Seen().empty());
    QVERIFY(std::filesystem::exists(running.copyPath));
    form.reset();
    QVERIFY(std::filesystem::exists(running.copyPath));  // a clean exit removes only its own copy
}

QTEST_MAIN(AutosaveRecoveryTest)
#include "AutosaveRecoveryTest.moc"
