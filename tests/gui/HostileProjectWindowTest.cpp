// Project files as a colleague's broken installation may write them: checksum-valid, with every
// field at an extreme value or random. Each goes through the real main window: it opens, the whole
// diagram paints, every window opens, paints every page and closes unedited, the simulation runs
// a few ticks, every printout goes into a PDF, and Save As writes the very body that was read.
#include <QFile>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "TableWindowTestSupport.h"
#include "gui/editor/MainMenuActions.h"
#include "gui/print/PrintJobs.h"
#include "gui/sim/SimulationPanel.h"
#include "model/ProjectFile.h"
#include "print/PrintSections.h"
#include "tables/TableFields.h"

using namespace kt7;

class HostileProjectWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void EveryWindowShowsTheFileAndSavesItUnchanged_data();
    void EveryWindowShowsTheFileAndSavesItUnchanged();
};

namespace {

constexpr uint8_t kSeed[10] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3};
constexpr int kSimulatedTicks = 5;
// The version and line-count fields decide whether a file is read at all; they stay valid.
constexpr size_t kGateBytes = offsetof(ProjectBlocks, language);

using Body = std::vector<uint8_t>;

Body BodyOf(const Project& project) {
    return Body(project.Bytes(), project.Bytes() + sizeof(ProjectBlocks));
}

// The int32 `value` repeated over the image, starting at `phase`: over four phases every 32-bit
// field holds it exactly once, wherever the packed records put it.
void RepeatWord(Body& body, uint32_t value, size_t phase) {
    for (size_t i = kGateBytes; i < body.size(); ++i)
        body[i] = static_cast<uint8_t>(value >> (8 * ((i + 4 - phase % 4) % 4)));
}

void RandomBytes(Body& body, uint32_t seed) {
    std::mt19937 random(seed);
    for (size_t i = kGateBytes; i < body.size(); ++i) body[i] = static_cast<uint8_t>(random());
}

// A text of random bytes, its stored length anywhere from empty to far beyond the capacity.
void RandomText(uint8_t* text, int capacity, std::mt19937& random) {
    text[0] = static_cast<uint8_t>(random());
    for (int i = 1; i <= capacity; ++i) text[i] = static_cast<uint8_t>(random());
}

struct TextField {
    size_t at;  // of the length byte
    int capacity;
};

// Every text field a table window edits, found by what its rule writes for a long typed text: the
// length byte, then that many typed characters.
std::vector<TextField> TableTextFields() {
    auto scratch = std::make_unique<Project>();
    const Body fresh = BodyOf(*scratch);
    std::set<size_t> seen;
    std::vector<TextField> found;
    const auto detect = [&](const TableField& field, int number, char typed) {
        field.set(scratch->Blocks(), number, std::string(300, typed));
        uint8_t* bytes = scratch->Bytes();
        bool any = false;
        for (size_t i = 0; i < fresh.size(); ++i) {
            if (bytes[i] == fresh[i]) continue;
            any = true;
            const int n = bytes[i];
            if (n > 0 && i + n < fresh.size() &&
                std::all_of(bytes + i + 1, bytes + i + 1 + n,
                            [typed](uint8_t c) { return c == uint8_t(typed); }))
                if (seen.insert(i).second) found.push_back({i, n});
        }
        if (any) std::memcpy(bytes, fresh.data(), fresh.size());
        return any;
    };
    for (const TableFields& table : AllTableFields())
        for (int number = 1; number <= table.count; ++number)
            for (const TableField& field : table.fields)
                if (field.set != nullptr && !detect(field, number, 'A')) detect(field, number, '1');
    return found;
}

// A diagram that uses inputs, outputs, timers, counters, keys and alarms: the panel and the
// diagram show their hostile records; with sane records it passes the check.
Body SampleBody() {
    Project project;
    test::BuildSampleDiagram(project);
    return BodyOf(project);
}

void KeepSampleDiagram(Body& body) {
    const Body sample = SampleBody();
    const size_t at = offsetof(ProjectBlocks, diagram);
    std::copy(sample.begin() + at, sample.begin() + at + sizeof(LadderDiagram), body.begin() + at);
}

void RandomTexts(Body& body, uint32_t seed) {
    body = SampleBody();
    std::mt19937 random(seed);
    for (const TextField& field : TableTextFields()) RandomText(&body[field.at], field.capacity, random);
    for (int line = 1; line <= kLineCount; ++line)
        RandomText(&body[offsetof(ProjectBlocks, diagram) + offsetof(LadderDiagram, comments) +
                         (line - 1) * sizeof(LineComment)],
                   LineComment::kCapacity, random);
}

enum class Fill { Bytes00, BytesFF, Word, Random, Texts };

struct HostileCase {
    const char* name;
    Fill fill;
    uint32_t value = 0;  // the word, or the random seed
    size_t phase = 0;
    bool sampleDiagram = false;
};

const HostileCase kCases[] = {
    {"every byte 0", Fill::Bytes00},
    {"every byte 255", Fill::BytesFF},
    {"INT32_MAX phase 0", Fill::Word, 0x7FFFFFFF, 0},
    {"INT32_MAX phase 1", Fill::Word, 0x7FFFFFFF, 1},
    {"INT32_MAX phase 2", Fill::Word, 0x7FFFFFFF, 2},
    {"INT32_MAX phase 3", Fill::Word, 0x7FFFFFFF, 3},
    {"INT32_MIN phase 0", Fill::Word, 0x80000000, 0},
    {"INT32_MIN phase 1", Fill::Word, 0x80000000, 1},
    {"INT32_MIN phase 2", Fill::Word, 0x80000000, 2},
    {"INT32_MIN phase 3", Fill::Word, 0x80000000, 3},
    {"INT32_MIN, sample diagram", Fill::Word, 0x80000000, 0, true},
    {"random image", Fill::Random, 20261213},
    {"random tables, sample diagram", Fill::Random, 7, 0, true},
    {"random texts", Fill::Texts, 42},
};

Body HostileBody(const HostileCase& c) {
    Project fresh;
    Body body = BodyOf(fresh);
    switch (c.fill) {
        case Fill::Bytes00:
            std::fill(body.begin() + kGateBytes, body.end(), 0x00);
            break;
        case Fill::BytesFF:
            std::fill(body.begin() + kGateBytes, body.end(), 0xFF);
            break;
        case Fill::Word:
            RepeatWord(body, c.value, c.phase);
            break;
        case Fill::Random:
            RandomBytes(body, c.value);
            break;
        case Fill::Texts:
            RandomTexts(body, c.value);
            break;
    }
    if (c.sampleDiagram) KeepSampleDiagram(body);
    // What every save writes there.
    const int32_t gate[2] = {kVersion24, kLineCount};
    std::memcpy(body.data(), gate, sizeof gate);
    return body;
}

// The file the body makes: the saved layout, version and line count, a valid checksum.
bool WriteProjectFile(const QString& path, const Body& body) {
    Project project;
    std::memcpy(project.Bytes(), body.data(), body.size());
    const std::vector<uint8_t> file = BuildProjectFileImage(project, kVersion24, kSeed);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) &&
           out.write(reinterpret_cast<const char*>(file.data()), qint64(file.size())) == qint64(file.size());
}

// The unscrambled body of a saved file; empty when the file is not a whole current-layout file.
Body ReadBody(const QString& path) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return {};
    const QByteArray file = in.readAll();
    if (size_t(file.size()) != GetLadderWorkFileSize(kVersion24)) return {};
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.constData());
    Keystream key(bytes + 4);
    Body body(kBodySize516);
    for (size_t k = 0; k < body.size(); ++k) body[k] = bytes[kFileBodyOffset + k] ^ key.Next();
    return body;
}

QString FirstDifference(const Body& expected, const uint8_t* actual) {
    for (size_t i = 0; i < expected.size(); ++i)
        if (expected[i] != actual[i])
            return QString("byte %1 is %2, the file held %3").arg(i).arg(actual[i]).arg(expected[i]);
    return {};
}

// Runs the modal windows: message dialogs are answered by the script; every other window shows,
// paints each of its pages and closes without an edit.
class WindowWalker {
  public:
    int Run(QDialog& dialog) {
        if (qobject_cast<TLadderInformationForm*>(&dialog) != nullptr) return messages.Run(dialog);
        windowsShown << dialog.metaObject()->className();
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            qWarning("%s not exposed", dialog.metaObject()->className());
        if (dialog.grab().isNull()) blankWindows << dialog.metaObject()->className();
        for (QTabBar* tabs : dialog.findChildren<QTabBar*>())
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                if (dialog.grab().isNull()) blankWindows << dialog.metaObject()->className();
            }
        dialog.close();
        return QDialog::Rejected;
    }
    EditorServices Services() {
        EditorServices services = messages.Services();
        services.runDialog = [this](QDialog& dialog) { return Run(dialog); };
        services.tableWindow = [this](WindowId id) {
            return BuiltInTableWindow(id, [this](QDialog& dialog) { return Run(dialog); });
        };
        services.chooseFile = files.Chooser();
        return services;
    }

    test::DialogScript messages;
    test::FileScript files;
    QStringList windowsShown;
    QStringList blankWindows;
};

// Scrolls the grid through all 256 lines, painting each screenful.
void PaintWholeDiagram(LadderDrawGrid& grid) {
    QScrollBar* bar = grid.verticalScrollBar();
    for (int value = bar->minimum();; value += std::max(1, bar->pageStep())) {
        bar->setValue(value);
        QVERIFY(!grid.viewport()->grab().isNull());
        if (value >= bar->maximum()) break;
    }
    bar->setValue(bar->minimum());
}

}  // namespace

void HostileProjectWindowTest::EveryWindowShowsTheFileAndSavesItUnchanged_data() {
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < std::size(kCases); ++i) QTest::newRow(kCases[i].name) << int(i);
}

void HostileProjectWindowTest::EveryWindowShowsTheFileAndSavesItUnchanged() {
    QFETCH(int, index);
    const Body body = HostileBody(kCases[index]);
    QTemporaryDir dir;
    const QString path = dir.filePath("hostile.ldr");
    QVERIFY(WriteProjectFile(path, body));

    WindowWalker walker;
    TMainForm form(walker.Services());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY2(form.OpenProjectFile(path), qPrintable(test::MessagesShown(walker.messages).join('\n')));
    Project& project = form.CurrentProject();

    QVERIFY(!form.grab().isNull());
    PaintWholeDiagram(*form.Grid());

    // Every window of the program shows (the calibration window asks for its codes first).
    for (int id = 0; id < int(WindowId::Count); ++id) {
        if (!BuiltInTableWindow(WindowId(id), {})) continue;
        const qsizetype shown = walker.windowsShown.size() + qsizetype(walker.messages.Seen().size());
        form.OpenTableWindow(WindowId(id));
        QVERIFY2(walker.windowsShown.size() + qsizetype(walker.messages.Seen().size()) > shown,
                 qPrintable(QString("window %1 did not show").arg(id)));
    }
    QVERIFY2(walker.blankWindows.isEmpty(), qPrintable(walker.blankWindows.join(", ")));

    // A diagram the check refuses cannot be simulated from the window; the panel must cope with
    // it all the same.
    form.SimulationButtonClick();
    const bool checked = form.SimulationMode();
    if (checked) {
        form.Action(MenuId::StateDiagram)->trigger();
    } else {
        form.Panel()->Start();
    }
    for (int tick = 0; tick < kSimulatedTicks; ++tick) form.Panel()->Timer1Timer();
    QVERIFY(!form.grab().isNull());
    PaintWholeDiagram(*form.Grid());
    if (checked)
        form.EditorButtonClick();
    else
        form.Panel()->Stop();
    // Texts never keep a program from the simulator.
    if (kCases[index].fill == Fill::Texts) QVERIFY(checked);

    std::vector<PrintSection> sections;
    for (const PrintSectionInfo& info : PrintSections()) sections.push_back(info.section);
    PrintFrame frame = PrintFrameFor(project, form.windowTitle());
    std::string error;
    QVERIFY2(PrintToPdf(dir.filePath("hostile.pdf").toStdString(), sections, project, PrintRowRange{}, frame,
                        error),
             error.c_str());

    QVERIFY2(FirstDifference(body, project.Bytes()).isEmpty(),
             qPrintable(FirstDifference(body, project.Bytes())));
    QVERIFY(!project.HasUnsavedChanges());
    const QString saved = dir.filePath("saved.ldr");
    walker.files.names.push_back(saved);
    walker.messages.Clear();
    form.FileSaveAsClick();
    QVERIFY2(walker.messages.Seen().empty(), qPrintable(test::MessagesShown(walker.messages).join('\n')));
    const Body savedBody = ReadBody(saved);
    QCOMPARE(savedBody.size(), body.size());
    QVERIFY2(savedBody == body, qPrintable(FirstDifference(body, savedBody.data())));
}

QTEST_MAIN(HostileProjectWindowTest)
#include "HostileProjectWindowTest.moc"
