// The print dialog with real events: its captions in both languages, the row edits' rules as the
// focus leaves them, both jobs through the preview onto PDF files; and PNG renderings of printed
// pages for a look at the output.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "GuiTestSupport.h"
#include "gui/editor/MainMenuActions.h"
#include "gui/print/PrintDocUnit.h"
#include "gui/print/PrintJobs.h"
#include "model/Project.h"
#include "support/PrintFixture.h"

using namespace kt7;

// The slots do not share state: each one builds its own Project and PrintChoices, and the print
// forms are given a runner lambda in place of really showing their dialogs.
class PrintDocFormTest : public QObject {
    Q_OBJECT
  private slots:
    void ShowsEveryPrintoutInBothLanguages();
    void RowEditsFollowTheirRules();
    void NothingTickedPrintsNothing();
    void BothJobsGoThroughThePreview();
    void WritesPageRenderings();
    void OpensFromTheFileMenu();
};

namespace {

// PNG files go to a screenshots folder beside the test executable, so they outlive the run, unlike
// the temporary folders used for PDFs; mkpath creates the folder if it is missing.
QString ShotFolder() {
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
    QDir().mkpath(folder);
    return folder;
}

// Runs the external pdftotext tool; "-layout" keeps the page's columns and "-" sends the text to
// standard output. If the tool cannot run, the result is empty and the callers' contains checks
// fail.
QString PdfText(const QString& pdf) {
    QProcess process;
    process.start("pdftotext", {"-layout", pdf, "-"});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads the "Pages:" line of pdfinfo's output; 6 skips the label itself. For "Pages:          2"
// the rest of that line trims to "2", giving 2. Without such a line the result is -1.
int PdfPages(const QString& pdf) {
    QProcess process;
    process.start("pdfinfo", {pdf});
    process.waitForFinished();
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    const int at = info.indexOf("Pages:");
    return at < 0 ? -1 : info.mid(at + 6).section('\n', 0, 0).trimmed().toInt();
}

// Types into a row edit and moves the focus on with Tab, as a user leaves it.
void EnterRow(QLineEdit* edit, const QString& text) {
    // The Tab that moves the focus on is what makes the form check the entry, as happens when a
    // user leaves the edit.
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

}  // namespace

void PrintDocFormTest::ShowsEveryPrintoutInBothLanguages() {
    Project project;
    for (const Language language : {Language::English, Language::Turkish}) {
        project.Blocks().language = LanguageFlag(language);
        PrintChoices choices;
        // The runner returns 0 without showing anything; this slot only looks at captions and
        // layout.
        TPrintDocForm form(
            project, choices, [](QDialog&) { return 0; }, nullptr);
        const bool english = language == Language::English;
        QCOMPARE(form.windowTitle(), english ? QString("Print") : QString("Yazdır"));
        QCOMPARE(form.PrintButton->text(), english ? QString("Print") : QString("Yazdır"));
        QCOMPARE(form.CancelButton->text(), english ? QString("Cancel") : QString("İptal"));
        QCOMPARE(form.PrinterSetupButton->text(),
                 english ? QString("Printer Setup") : QString("Yazıcı Ayarları"));
        QVERIFY(form.PrinterLabel->text().startsWith(english ? "Selected Printer: " : "Seçilen Yazıcı: "));
        QVERIFY(form.PrintsGroup->title().contains(english ? "Landscape Prints:" : "Yatay Çıktılar:"));
        // One check box per section except one, so the group holds kPrintSectionCount - 1 boxes.
        QCOMPARE(form.PrintsGroup->findChildren<QCheckBox*>().size(), kPrintSectionCount - 1);
        if (english) {
            QCOMPARE(form.SectionBox(PrintSection::SmAInputs)->text(),
                     QString("State Machine A - Sm_A Inputs"));
            QCOMPARE(form.SectionBox(PrintSection::LadderDiagram)->text(), QString("Ladder Diagram"));
        }
        // Portrait printouts on the left, landscape ones on the right, all unticked.
        form.show();
        // Positions are settled only once the form is shown and exposed, so the x comparison below
        // must wait for it.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.SectionBox(PrintSection::DiscreteInputs)->x() <
                form.SectionBox(PrintSection::Timers)->x());
        for (const PrintSectionInfo& info : PrintSections())
            QVERIFY(!form.SectionBox(info.section)->isChecked());
        QVERIFY(!form.StartRowEdit->isEnabled());
        QVERIFY(form.width() <= 1366 && form.height() <= 768);
        form.SectionBox(PrintSection::LadderDiagram)->setChecked(true);
        form.SectionBox(PrintSection::Timers)->setChecked(true);
        // Two sections are ticked before the grab, so the saved picture also shows ticked boxes.
        QVERIFY(form.grab().save(ShotFolder() + (english ? "/PrintDocForm_en.png" : "/PrintDocForm_tr.png")));
    }
}

void PrintDocFormTest::RowEditsFollowTheirRules() {
    Project project;
    PrintChoices choices;
    {
        TPrintDocForm form(
            project, choices, [](QDialog&) { return 0; }, nullptr);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Clicked at x = 5 on the box's vertical middle, near its left edge where the tick sits.
        // Ticking the ladder diagram enables both row edits, which start at 1 and 256.
        QTest::mouseClick(form.SectionBox(PrintSection::LadderDiagram), Qt::LeftButton, {},
                          QPoint(5, form.SectionBox(PrintSection::LadderDiagram)->height() / 2));
        QVERIFY(form.StartRowEdit->isEnabled() && form.EndRowEdit->isEnabled());
        QCOMPARE(form.StartRowEdit->text(), QString("1"));
        QCOMPARE(form.EndRowEdit->text(), QString("256"));

        struct Entry {
            bool start;
            const char* typed;
            bool kept;  // refused: the focus stays, the range is unchanged
            int startAfter, endAfter;
        };
        // The entries run in order, each from the range the one before left. End "20" gives 1 …
        // 20. Start "0", "300" and "" are refused. Start "30" lies above end 20, so the end
        // follows to 30. End "10" lies below start 30, so the start follows to 10. Finally end
        // "256" gives 10 … 256.
        const Entry entries[] = {
            {false, "20", false, 1, 20},    {true, "0", true, 1, 20},    {true, "300", true, 1, 20},
            {true, "", true, 1, 20},        {true, "30", false, 30, 30}, {false, "10", false, 10, 10},
            {false, "256", false, 10, 256},
        };
        for (const Entry& entry : entries) {
            QLineEdit* edit = entry.start ? form.StartRowEdit : form.EndRowEdit;
            EnterRow(edit, entry.typed);
            QCoreApplication::processEvents();
            QCOMPARE(choices.rows.start, entry.startAfter);
            QCOMPARE(choices.rows.end, entry.endAfter);
            // A refused entry keeps the focus in its edit; an accepted one lets the Tab move it
            // on.
            QCOMPARE(QApplication::focusWidget() == edit, entry.kept);
            if (!entry.kept) {
                // After an accepted entry, both edits show the stored range, including a partner
                // value that was pulled along.
                QCOMPARE(form.StartRowEdit->text(), QString::number(entry.startAfter));
                QCOMPARE(form.EndRowEdit->text(), QString::number(entry.endAfter));
            }
        }
    }
    // The ticks and the range outlive the dialog.
    TPrintDocForm again(
        project, choices, [](QDialog&) { return 0; }, nullptr);
    // The form writes into the choices passed to it by reference, so a second form built from them
    // shows the tick and the start row left by the first.
    QVERIFY(again.SectionBox(PrintSection::LadderDiagram)->isChecked());
    QCOMPARE(again.StartRowEdit->text(), QString("10"));
}

void PrintDocFormTest::NothingTickedPrintsNothing() {
    Project project;
    PrintChoices choices;
    int shown = 0;
    TPrintDocForm form(
        project, choices, [&shown](QDialog&) { return ++shown, 0; }, nullptr);
    QTest::mouseClick(form.PrintButton, Qt::LeftButton);
    // With nothing ticked, Print runs no preview at all yet still accepts the dialog.
    QCOMPARE(shown, 0);
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

void PrintDocFormTest::BothJobsGoThroughThePreview() {
    Project project;
    test::FillForPrinting(project);
    PrintChoices choices;
    choices.ticked[static_cast<int>(PrintSection::LadderDiagram)] = true;
    choices.ticked[static_cast<int>(PrintSection::Timers)] = true;
    choices.ticked[static_cast<int>(PrintSection::DiscreteInputs)] = true;
    // Rows 250 … 256 keep the ladder diagram short enough for the page counts checked below.
    choices.rows = {250, 256};
    QTemporaryDir folder;
    QStringList jobs;
    QList<int> previewPages;
    // Each preview shows its job, then "prints" it onto a PDF file of its own.
    auto run = [&](QDialog& dialog) {
        // Any dialog that is not a print preview returns 0 untouched. updatePreview lays the pages
        // out before pageCount is read, and print then writes to job1.pdf, job2.pdf and so on,
        // numbered from the jobs listed so far.
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
        if (preview == nullptr) return 0;
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        widget->updatePreview();
        previewPages << widget->pageCount();
        jobs << folder.filePath(QString("job%1.pdf").arg(jobs.size() + 1));
        preview->printer()->setOutputFormat(QPrinter::PdfFormat);
        preview->printer()->setOutputFileName(jobs.back());
        widget->print();
        return int(QDialog::Accepted);
    };
    TPrintDocForm form(project, choices, run, nullptr);
    QTest::mouseClick(form.PrintButton, Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // Two jobs: the portrait one holds the ladder diagram and the discrete inputs on 2 pages, the
    // landscape one the timers on 1. Page numbering runs on across jobs, so the landscape page
    // reads "3. Page".
    QCOMPARE(jobs.size(), 2);
    QCOMPARE(previewPages, (QList<int>{2, 1}));
    QCOMPARE(PdfPages(jobs[0]), 2);
    QCOMPARE(PdfPages(jobs[1]), 1);
    const QString portrait = PdfText(jobs[0]), landscape = PdfText(jobs[1]);
    QVERIFY(portrait.contains("Ladder Diagram") && portrait.contains("Discrete Input Settings"));
    QVERIFY(portrait.contains("1. Page") && portrait.contains("2. Page"));
    QVERIFY(landscape.contains("Timers") && landscape.contains("3. Page"));
    // The timer preset text comes from the same fixture that filled the project, so the printed
    // table must carry the value that was stored.
    QVERIFY(landscape.contains(QString::fromStdString(test::PrintedTimerPreset(project))));
}

void PrintDocFormTest::WritesPageRenderings() {
    // Pages as a reader sees them: a diagram page in both symbol styles, a portrait table page and a
    // landscape timer page.
    struct Rendering {
        const char* name;
        PrintSection section;
        bool electrical;
    };
    // Each rendering builds its own project; the electrical flag is passed to FillForPrinting and
    // picks the diagram's symbol style.
    const Rendering renderings[] = {
        {"PrintDiagramLadder", PrintSection::LadderDiagram, false},
        {"PrintDiagramElectrical", PrintSection::LadderDiagram, true},
        {"PrintDiscreteInputs", PrintSection::DiscreteInputs, false},
        {"PrintTimers", PrintSection::Timers, false},
    };
    QTemporaryDir folder;
    for (const Rendering& rendering : renderings) {
        Project project;
        test::FillForPrinting(project, rendering.electrical);
        PrintFrame frame = PrintFrameFor(project, "ZEVO\xC2\xAE Ladder Editor - sample.ldr");
        // Each pass writes over the same page.pdf; only its PNG is kept.
        const std::string pdf = folder.filePath("page.pdf").toStdString();
        std::string error;
        const PrintSection sections[] = {rendering.section};
        // Prints rows 1 … 24 of the one section; on failure, error carries the reason into the
        // test message.
        QVERIFY2(PrintToPdf(pdf, sections, project, {1, 24}, frame, error), error.c_str());
        QProcess process;
        // pdftoppm renders page 1 only (-f 1 -l 1) as a PNG at 80 dpi; -singlefile drops the
        // page-number suffix, so the file is exactly name.png, as the check below expects.
        process.start("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile",
                                   QString::fromStdString(pdf), ShotFolder() + "/" + rendering.name});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(QFile::exists(ShotFolder() + "/" + rendering.name + ".png"));
    }
}

void PrintDocFormTest::OpensFromTheFileMenu() {
    test::DialogScript script;
    EditorServices services = script.Services();
    // Table windows are built by BuiltInTableWindow with the script's runner, so the print window
    // opened from the menu is run through the script and recorded by name.
    services.tableWindow = [run = script.Runner()](WindowId id) { return BuiltInTableWindow(id, run); };
    TMainForm form(services);
    // The File-menu action is found through MenuOf for the print window; a new main form must
    // already have it enabled.
    QAction* print = form.Action(MenuOf(WindowId::Print));
    QVERIFY(print->isEnabled());
    print->trigger();
    QCOMPARE(script.WindowsShown(), QStringList{"PrintDocForm"});
}

// Builds the application and runs the six slots.
QTEST_MAIN(PrintDocFormTest)
#include "PrintDocFormTest.moc"
