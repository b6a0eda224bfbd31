/*
 * Defines the timer parameter window. The grid runs over the project's timers; its preset and
 * limit columns are masked by each timer's unit, and its tB columns are editable only in modes
 * that use tB. Below the grid, a bold mode name, the mode's timing picture, a bilingual
 * description and two fixed limit lines describe the current row. DescribeMode runs whenever the
 * grid's current cell moves and after every refresh, so this panel follows both the row and the
 * language.
 */
#include "gui/tables/TimerUnit.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/tables/TimerModePicture.h"
#include "model/Project.h"
#include "tables/TimerRules.h"

namespace kt7 {

namespace {

// Callers pass 1-based timer numbers, so number 1 reads blocks.timers[0].
const TimerParams& Timer(const ProjectBlocks& blocks, int number) {
    return blocks.timers[number - 1];
}

// The mask depends on the timer's unit, so changing Unit changes how every preset and limit cell
// of that row is edited.
EditMask PresetMask(const ProjectBlocks& blocks, int number) {
    return TimerPresetMask(Timer(blocks, number).timeUnit);
}

// A row's tB cells accept edits only when its function uses tB.
bool TbEditable(const ProjectBlocks& blocks, int number) {
    return UsesTB(Timer(blocks, number).function);
}

// tA, tB and the four limit columns all take PresetMask; the three tB columns also take
// TbEditable.
const TableColumn kColumns[] = {
    {{"No", "No"}, 45},
    {{"Function", "Fonksiyon"}, 230, "Function"},
    {{"Retentive", "Rezerv"}, 55, "Retentive"},
    {{"tA", "tA"}, 45, "tA", 0, PresetMask},
    {{"tB", "tB"}, 45, "tB", 0, PresetMask, TbEditable},
    {{"Unit", "Birim"}, 70, "Unit"},
    {{"tA.Min.", "tA.Min."}, 50, "tAMin", 0, PresetMask},
    {{"tA.Max.", "tA.Mak."}, 50, "tAMax", 0, PresetMask},
    {{"tB.Min.", "tB.Min."}, 50, "tBMin", 0, PresetMask, TbEditable},
    {{"tB.Max.", "tB.Mak."}, 50, "tBMax", 0, PresetMask, TbEditable},
    kLadderCommentColumn,
    kLcColumn,
    kFreeCommentColumn,
};

const TableWindowDescription kDescription{MessageId::TimerParameters, "Tmr", kColumns};

// Indexed by mode number, 0 to 11 for A to L, so the order must follow the mode numbering and
// kTimerModeCount.
const BilingualText kModeDescriptions[kTimerModeCount] = {
    {"Mode A: Tx becomes ON \"tA\" after START input is ON. Tx is OFF when START input is OFF. Tx is OFF "
     "when "
     "RESET input is ON.",
     "Mod A: START girişi ON olduktan tA süresi sonra Tx ON olur. START girişi OFF ise Tx OFF olur. RESET "
     "girişi ON ise Tx OFF olur."},
    {"Mode B: Tx becomes ON \"tA\" after START input is triggered (OFF > ON). START input can not retrigger "
     "timer until it is reset with RESET input. Tx is OFF when RESET input is ON.",
     "Mod B: START girişi tetiklendikten (OFF > ON) tA süresi sonra Tx ON olur. START girişi, zaman rölesi "
     "RESET girişi ile sıfırlanmadan tekrar tetiklemez. RESET girişi ON ise Tx OFF olur."},
    {"Mode C: Tx becomes ON when START input is triggered (OFF > ON) and becomes OFF after \"tA\". START "
     "input can retrigger when Tx is ON. Tx is OFF when RESET input is ON.",
     "Mod C: START girişi tetiklenince (OFF > ON) Tx ON olur, ve tA süresi sonra OFF olur. START, Tx ON iken "
     "tekrar tetikleyebilir. RESET girişi ON ise Tx OFF olur."},
    {"Mode D: Tx becomes ON when START input is triggered (OFF > ON) and becomes OFF after \"tA\". START "
     "input can not retrigger when Tx is ON. Tx is OFF when RESET input is ON.",
     "Mod D: START girişi tetiklenince (OFF > ON) Tx ON olur, ve tA süresi sonra OFF olur. START, Tx ON iken "
     "tekrar tetikleyemez. RESET girişi ON ise Tx OFF olur."},
    {"Mode E: Tx becomes ON \"tA\" after Power ON. START input does not trigger timer. RESET input does not "
     "reset timer.",
     "Mod E: Tx, cihaz enerjilendikten tA süresi sonra ON olur. START ve RESET girişi kullanılmaz."},
    {"Mode F: Tx becomes ON when START input is ON. Tx becomes OFF \"tA\" after START input is triggered (ON "
     "> OFF). Tx is OFF when RESET input is ON.",
     "Mod F: START girişi ON ise Tx ON olur. START girişi tetiklendikten (ON > OFF) tA süresi sonra Tx OFF "
     "olur. RESET girişi ON ise Tx OFF olur."},
    {"Mode G: Tx becomes ON when START input is triggered (ON > OFF) and becomes OFF after \"tA\". Tx is OFF "
     "when START input is ON. Tx is OFF when RESET input is ON.",
     "Mod G: START girişi tetiklenince (ON > OFF) Tx ON olur, ve tA süresi sonra OFF olur. START girişi ON "
     "ise Tx OFF olur. RESET girişi ON ise Tx OFF olur."},
    {"Mode H: Tx becomes ON when START input is triggered (OFF > ON) or (ON > OFF) and becomes OFF after "
     "\"tA\". START input can retrigger when Tx is ON. Tx is OFF when RESET input is ON.",
     "Mod H: START girişi tetiklenince (OFF > ON) veya (ON > OFF) Tx ON olur, ve tA süresi sonra OFF olur. "
     "START girişi, Tx ON iken tekrar tetikleyebilir. RESET girişi ON ise Tx OFF olur."},
    {"Mode I: Tx is periodically first ON for \"tA\" and then OFF for \"tB\" when START input is ON. if "
     "\"tB\" is set to 0, then tB=tA (symmetrical ON/OFF). Tx is OFF when START input is OFF. Tx is OFF when "
     "RESET input is ON.",
     "Mod I: START girişi ON ise Tx periyodik olarak önce tA süresi kadar ON, sonra  tB süresi kadar OFF "
     "olur. tB süresi 0 ise, tB=tA olur (simetrik ON/OFF). START girişi OFF ise Tx OFF olur. RESET girişi ON "
     "ise Tx OFF olur."},
    {"Mode J: Tx is periodically first ON for \"tA\" and then OFF for \"tB\" after START input is triggered "
     "(OFF > ON). if \"tB\" is set to 0, then tB=tA (symmetrical ON/OFF). Tx is OFF when RESET input is ON.",
     "Mod J: START girişi tetiklenince (OFF > ON) Tx periyodik olarak önce tA süresi kadar ON, sonra  tB "
     "süresi kadar OFF olur. tB süresi 0 ise, tB=tA olur (simetrik ON/OFF). RESET girişi ON ise Tx OFF "
     "olur."},
    {"Mode K: Tx is first ON after \"tA\" and then OFF after \"tB\" when START input is triggered (ON > "
     "OFF). "
     "START input does not retrigger before \"tB\" elapses. Tx is OFF when RESET input is ON.",
     "Mod K: START girişi tetiklenince (ON > OFF) Tx, tA süresi sonra ON, tB süresi sonra OFF olur. tB "
     "süresi "
     "bitmeden START girişinden yeni bir tetik alınmaz. RESET girişi ON ise Tx OFF olur."},
    {"Mode L: Tx is ON \"tA\" after START is triggered (OFF>ON). Tx is OFF \"tB\" after START is triggered "
     "(ON>OFF). Tx may become ON after START input is triggered (ON>OFF). (START ON duration + tB)>tA in "
     "order that Tx may become ON. Tx is OFF when RESET is ON.",
     "Mod L: START tetiklendikten (OFF>ON) tA süresi sonra Tx ON olur. START girişi tetiklendikten (ON>OFF) "
     "tB süresi sonra Tx OFF olur. Tx, START girişi tetiklendikten (ON>OFF) sonra ON olabilir. Tx ON "
     "için;(START ON süresi+tB)>tA. RESET ON ise Tx OFF olur."},
};

// The picture scales its design to this box by min(360/560, 150/height) and centres it. A diagram
// 170 units high gets a scale of about 0.643, leaving about 20 pixels above and below.
constexpr QSize kModePictureSize(360, 150);

}  // namespace

TTimerForm::TTimerForm(Project& project, DialogRunner run, QWidget* parent)
    : TTableForm(project, kDescription, std::move(run), parent) {
    ModeNameLabel = new QLabel(this);
    QFont bold = ModeNameLabel->font();
    bold.setBold(true);
    bold.setPointSize(10);
    ModeNameLabel->setFont(bold);
    ModePicture = new TimerModePicture(this);
    ModePicture->setObjectName("ModePicture");
    ModePicture->setFixedSize(kModePictureSize);
    ModeDescriptionLabel = new QLabel(this);
    ModeDescriptionLabel->setWordWrap(true);
    ModeDescriptionLabel->setFixedWidth(480);
    ModeDescriptionLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The limit lines are fixed text; refreshes do not change them.
    TaLimitsLabel = new QLabel("tA.Min. <= t.A <= tA.Max.", this);
    TbLimitsLabel = new QLabel("tB.Min. <= t.B <= tB.Max.", this);

    auto* limits = new QVBoxLayout;
    limits->addWidget(TaLimitsLabel);
    limits->addWidget(TbLimitsLabel);
    limits->addStretch();
    auto* mode = new QHBoxLayout;
    mode->addWidget(ModePicture, 0, Qt::AlignTop);
    mode->addWidget(ModeDescriptionLabel, 1);
    mode->addLayout(limits);
    Extras()->addWidget(ModeNameLabel);
    Extras()->addLayout(mode);

    // This window has no pages, so Grid() is the single timer grid; moving its current cell
    // redescribes the mode.
    connect(Grid()->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { DescribeMode(); });
    // The base constructor's call reached only TTableForm::UpdateCells; this call fills the mode
    // panel.
    UpdateCells();
}

void TTimerForm::UpdateCells() {
    TTableForm::UpdateCells();
    DescribeMode();
}

void TTimerForm::DescribeMode() {
    // With no current cell, row() is -1 and the clamp picks timer 1. Row 4 gives timer 5.
    const int number = std::max(Grid()->currentIndex().row(), 0) + 1;
    const TimerParams& timer = Timer(project_.Blocks(), number);
    ModeNameLabel->setText(QString::fromUtf8(TimerModeText(timer, CurrentLanguage())));
    // A function outside 0 to kTimerModeCount-1 gets an empty description, and SetMode still
    // receives that number.
    const bool known = timer.function >= 0 && timer.function < kTimerModeCount;
    ModeDescriptionLabel->setText(
        known ? QString::fromUtf8(kModeDescriptions[timer.function].In(CurrentLanguage())) : QString());
    ModePicture->SetLanguage(CurrentLanguage());
    ModePicture->SetMode(timer.function);
}

}  // namespace kt7
