/*
 * Builds the state machine designer: a tabbed table form with three pages per machine (state
 * table, input rows, output rows) plus a diagram page, all described once in static tables. A page
 * index is machine * kSmPagesPerMachine plus the page's place within the machine, which the
 * constructor and SelectRow rely on. ShowPage keeps the machine label, the warning lines and the
 * Retentive choice in step with the page shown, and feeds the diagram only while its page is
 * shown. The last page and machine outlive each form through a static and are restored when the
 * next one opens.
 */
#include "gui/statemachine/StateMachineUnit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>
#include <vector>

#include "gui/statemachine/StateDiagramView.h"
#include "model/Project.h"
#include "statemachine/StateTableRules.h"
#include "tables/LadderCommentRules.h"

namespace kt7 {

namespace {

constexpr int kVisibleRows = 24;
const char* const kMachineTables[kSmMachineCount] = {"SmA", "SmB"};

// Instantiated per machine, so the column callback, which receives only the blocks and a state
// number, still reads the right machine's state.
template <int M>
EditMask TimerMask(const ProjectBlocks& blocks, int number) {
    return SmTimerMask(blocks.stateMachines.State(M, number));
}

// States 1 and 2 never move, so only the others offer insertion and deletion.
bool MovableState(const ProjectBlocks&, int number) {
    return number >= kSmFirstMovableState;
}

template <int M>
std::span<const TableColumn> StateColumns() {
    // Built once per machine on first use; the returned span points into this static, so it stays
    // valid.
    static const std::vector<TableColumn> columns = [] {
        const BilingualText* header = kSmTableColumnNames;
        std::vector<TableColumn> table = {
            {.header = header[0], .width = 55, .editable = MovableState, .rowOperations = true},
            {header[1], 38, "C1Input"},
            {header[2], 55, "C1Status"},
            {header[3], 62, "C1Next"},
            {header[4], 38, "C2Input"},
            {header[5], 55, "C2Status"},
            {header[6], 62, "C2Next"},
        };
        // Output headers take indices 7 onward, one per output, and each output column is named
        // after its English header. The fixed columns that follow use indices 23 to 27, which come
        // right after the outputs only while the outputs fill 7 to 22.
        for (int output = 0; output < kSmOutputCount; ++output)
            table.push_back({header[7 + output], 28, header[7 + output].english});
        table.push_back({header[23], 45, "tSET", 0, TimerMask<M>});
        table.push_back({header[24], 60, "Unit"});
        table.push_back({header[25], 45, "tMin", 0, TimerMask<M>});
        table.push_back({header[26], 45, "tMax", 0, TimerMask<M>});
        table.push_back({header[27], 200, "Comment", 45});
        return table;
    }();
    return columns;
}

// Shared by the input and output pages of both machines.
const TableColumn kRowColumns[] = {
    {kSmRowColumnNames[0], 70},
    kLadderCommentColumn,
    kLcColumn,
    kFreeCommentColumn,
};

template <int M>
std::string InputRowName(int row) {
    return SmInputRowName(M, row);
}

template <int M>
std::array<TableWindowPage, kSmPagesPerMachine> MachinePages() {
    // Page names are stored machine by machine, so first is the index of this machine's first page
    // name.
    const int first = M * kSmPagesPerMachine;
    // Only the input page names its rows; the output page passes nullptr.
    return {{
        {MessageId{}, kMachineTables[M], StateColumns<M>(), SmStateNumberText, nullptr, &kSmPageNames[first]},
        {MessageId{}, M == kSmMachineA ? "SmAIn" : "SmBIn", kRowColumns, InputRowName<M>, nullptr,
         &kSmPageNames[first + 1]},
        {MessageId{}, M == kSmMachineA ? "SmAQ" : "SmBQ", kRowColumns, nullptr, nullptr,
         &kSmPageNames[first + 2]},
    }};
}

const TableWindowDescription& Description() {
    static const auto pages = [] {
        // Both machines' pages are joined A then B, giving the page order machine *
        // kSmPagesPerMachine + place.
        const auto a = MachinePages<kSmMachineA>(), b = MachinePages<kSmMachineB>();
        return std::array<TableWindowPage, kSmPageCount>{a[0], a[1], a[2], b[0], b[1], b[2]};
    }();
    static const TableWindowDescription description{
        MessageId::StateMachineDesigner, nullptr, {}, nullptr, kVisibleRows, pages};
    return description;
}

const TableField& Retentive(int machine) {
    // Both results are dereferenced at once, so the machine's table must contain a Retentive
    // field.
    return *FindTableField(*FindTableElement(kMachineTables[machine]), "Retentive");
}

// Like the page control of a window that is only hidden, the designer opens on the page it
// showed when it last closed.
struct ShownLast {
    int page = 0;
    int machine = kSmMachineA;
};
ShownLast& LastShown() {
    // A function static, shared by every designer form and kept for the whole run.
    static ShownLast shown;
    return shown;
}

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace

TStateMachineForm::TStateMachineForm(Project& project, DialogRunner run, QWidget* parent)
    : TTableForm(project, Description(), std::move(run), parent) {
    for (int machine = 0; machine < kSmMachineCount; ++machine) {
        // machine * kSmPagesPerMachine is each machine's state table page.
        TableGridModel* states = PageGrid(machine * kSmPagesPerMachine)->Model();
        states->rowNameColour = SmStateNumberColour;
        states->namesOnRowBackground = true;
    }

    // The machine's letter, large, beside the tabs.
    MachineLabel = new QLabel(this);
    QFont large = MachineLabel->font();
    large.setBold(true);
    large.setPointSize(large.pointSize() + 8);
    MachineLabel->setFont(large);
    auto* tabRow = new QWidget(this);
    // replaceWidget returns the layout item that held TabSet, and that item is deleted; TabSet
    // itself moves into the new row beside the label.
    delete layout()->replaceWidget(TabSet, tabRow);
    auto* tabs = new QHBoxLayout(tabRow);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->addWidget(MachineLabel);
    tabs->addWidget(TabSet, 0, Qt::AlignBottom);
    tabs->addStretch();

    Diagram = new StateDiagramView;
    Diagram->setObjectName("StateDiagram");
    AddViewPage(Diagram);

    TableNotes = new QWidget(this);
    auto* warning = new QLabel(TableNotes);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    warning->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(iconSize));
    auto* lines = new QVBoxLayout;
    lines->setSpacing(0);
    for (QLabel*& line : InformationLabels) {
        line = new QLabel(TableNotes);
        lines->addWidget(line);
    }
    RetentiveGroup = new QGroupBox(TableNotes);
    RetentiveButtons = new QButtonGroup(RetentiveGroup);
    auto* choice = new QHBoxLayout(RetentiveGroup);
    for (int item = 0; item < static_cast<int>(std::size(kYesNoItems)); ++item) {
        auto* radio = new QRadioButton(RetentiveGroup);
        // Button ids index kYesNoItems, so a click stores that item's English text.
        RetentiveButtons->addButton(radio, item);
        choice->addWidget(radio);
    }
    choice->addStretch();
    connect(RetentiveButtons, &QButtonGroup::idClicked, this, [this](int item) {
        // Writes row 0 of the shown machine's Retentive field, then UpdateCells refreshes the
        // tables and, through ShowPage, the checked button.
        Retentive(machine_).set(project_.Blocks(), 0, kYesNoItems[item].english);
        UpdateCells();
    });
    auto* notes = new QHBoxLayout(TableNotes);
    notes->setContentsMargins(0, 0, 0, 0);
    notes->addWidget(warning, 0, Qt::AlignTop);
    notes->addLayout(lines);
    notes->addStretch();
    notes->addWidget(RetentiveGroup, 0, Qt::AlignTop);
    // The other pages keep the room of the notes, so the window keeps its size.
    QSizePolicy keepRoom = TableNotes->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    TableNotes->setSizePolicy(keepRoom);
    Extras()->addWidget(TableNotes);

    // machine_ is restored before the page, because the diagram page does not set the machine
    // itself.
    machine_ = LastShown().machine;
    TabSet->setCurrentIndex(LastShown().page);
    // Connected after the page is restored, so the first ShowPage comes from UpdateCells below and
    // not from this signal.
    connect(TabSet, &QTabBar::currentChanged, this, [this](int page) { ShowPage(page); });
    UpdateCells();
}

void TStateMachineForm::SelectRow(int machine) {
    // Any other value leaves the page unchanged.
    if (machine != kSmMachineA && machine != kSmMachineB) return;
    TabSet->setCurrentIndex(machine * kSmPagesPerMachine);
}

void TStateMachineForm::done(int result) {
    // Saved so the next designer opens on the same page and machine.
    LastShown() = {CurrentPage(), machine_};
    TTableForm::done(result);
}

void TStateMachineForm::UpdateCells() {
    TTableForm::UpdateCells();
    // The tab text is rewritten on each update, since the language may have changed.
    TabSet->setTabText(kDiagramPage, Text(kStateDiagramName.In(CurrentLanguage())));
    ShowPage(CurrentPage());
}

void TStateMachineForm::ShowPage(int page) {
    const Language language = CurrentLanguage();
    // The diagram page keeps the machine of the table page shown last.
    if (page != kDiagramPage) machine_ = SmPageMachine(page);
    MachineLabel->setText(machine_ == kSmMachineB ? "B:" : "A:");

    // The notes show only on table pages; while hidden they still keep their room.
    TableNotes->setVisible(page != kDiagramPage && SmPageKindOf(page) == SmPageKind::Table);
    const std::array<MessageId, 6> information = SmInformationLines(machine_);
    for (size_t line = 0; line < information.size(); ++line)
        InformationLabels[line]->setText(Text(MessageString(information[line], language)));
    const TableField& retentive = Retentive(machine_);
    const auto chosen = ReadListItem(retentive.get(project_.Blocks(), 0, language), kYesNoItems);
    RetentiveGroup->setTitle(Text(kSmRetentiveCaptions[machine_].In(language)));
    const bool red = retentive.colour(project_.Blocks(), 0) == CellColour::Red;
    // The title turns red when the field's cell colour is red; otherwise the style is cleared.
    RetentiveGroup->setStyleSheet(red ? "QGroupBox::title { color: red; }" : "");
    for (QAbstractButton* radio : RetentiveButtons->buttons()) {
        const int item = RetentiveButtons->id(radio);
        radio->setText(Text(kYesNoItems[item].In(language)));
        // chosen is the stored value's index in kYesNoItems, matching the button ids.
        radio->setChecked(item == chosen);
    }

    // The drawing follows the tables only while it is in view.
    if (page == kDiagramPage) {
        // Each of these calls runs Update, which lays the diagram out again only when what it
        // draws has changed.
        Diagram->SetLanguage(language);
        Diagram->SetMachine(project_.Blocks().stateMachines, machine_);
    }
}

}  // namespace kt7
