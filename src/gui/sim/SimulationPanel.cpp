/*
 * Builds the group boxes and view actions of the simulation panel and connects them to the
 * simulation core. Start loads the stored track bar positions into the controls, starts the core
 * on the project's blocks and shows each group whose action is enabled and checked. After that a
 * 100 ms timer ticks the core. Every input handler and tick changes the SimulationImage through a
 * core call, then calls UpdateSimulationResults. That method builds the full PanelView, pushes it
 * to the controls, updates the ladder line states and emits DiagramLinesChanged for lines that
 * changed, then Refreshed. Stop halts the timer and the core, hides every group and disables the
 * view actions.
 */
#include "gui/sim/SimulationPanel.h"

#include <optional>

#include "lang/Messages.h"
#include "model/Project.h"
#include "sim/SimulationEngine.h"

namespace kt7 {

namespace {

// Texts of one panel group: the message and prefix of its box title, and either a message or a
// fixed two-language text for its view menu action.
struct GroupTexts {
    std::optional<MessageId> heading;  // none: the group has no caption
    const char* headingPrefix;
    std::optional<MessageId> view;  // none: the caption below
    BilingualText viewCaption;
};

using M = MessageId;
// One entry per PanelGroup in enum order, since UpdateLanguage indexes this table with the group
// number. The LCD entry has no heading because its title comes from each refresh.
const GroupTexts kGroupTexts[kPanelGroupCount] = {
    {M::DiscreteInputs, "", M::DiscreteInputsViewItem, {}},
    {M::FrontPanelFKeys, "", {}, {"Keys", "Tuşlar"}},
    {M::ModbusContacts, "", {}, {"NetIns", "NetIns"}},
    {M::SpecialPasswordFlags, "Pswd - ", {}, {"Pswd", "Pswd"}},
    {M::DiscreteOutputs, "DQ - ", M::DiscreteOutputsViewItem, {}},
    {M::AuxiliaryRelays, "Aux - ", M::AuxiliaryRelaysViewItem, {}},
    {M::Timers, "Tmr - ", M::TimersViewItem, {}},
    {M::Counters, "Cnt - ", M::Counters, {}},
    {M::CounterComparators, "CntCmp - ", {}, {"CntCmp", "CntCmp"}},
    {M::AnalogComparators, "AnCmp - ", {}, {"AnCmp", "AnCmp"}},
    {M::StateMachineA, "", {}, {"SmA", "SmA"}},
    {M::StateMachineB, "", {}, {"SmB", "SmB"}},
    {M::Rtc, "", {}, {"RTCWA", "RTCWA"}},
    {M::AnalogInputs, "", {}, {"Analog Inputs", "Analog Girişler"}},
    {{}, "", {}, {"LCD Module", "LCD Modülü"}},
};

// Labels of the four clock rows, in the same order as clockNames_ and the year, month, day and
// minute bars.
constexpr MessageId kClockNames[] = {MessageId::Year, MessageId::Month, MessageId::Day, MessageId::Time};

// Object names of the view actions, in PanelGroup order.
constexpr const char* kViewObjectNames[kPanelGroupCount] = {
    "ShowDInMenuItem",    "ShowKeysMenuItem",         "ShowNetInsMenuItem", "ShowPswdMenuItem",
    "ShowDQMenuItem",     "ShowAuxMenuItem",          "ShowTmrMenuItem",    "ShowCntMenuItem",
    "ShowCntCmpMenuItem", "ShowAnCmpMenuItem",        "ShowSmAMenuItem",    "ShowSmBMenuItem",
    "ShowRTCWAMenuItem",  "ShowAnalogInputsMenuItem", "ShowLCDMenuItem",
};

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}
QString Utf8(const std::string& text) {
    // The size is passed explicitly, so the whole string is converted.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// Any button other than left and right, including NoButton, is reported to the core as Middle.
MouseButton CoreButton(Qt::MouseButton button) {
    return button == Qt::LeftButton    ? MouseButton::Left
           : button == Qt::RightButton ? MouseButton::Right
                                       : MouseButton::Middle;
}

}  // namespace

// --- the panel -------------------------------------------------------------------------------------

SimulationPanel::SimulationPanel(QWidget* host, Project& project)
    : QObject(host), host_(host), project_(project), image_(std::make_unique<SimulationImage>()) {
    // Computed once from the project's blocks. Only timers and counters with a slot here are
    // refreshed.
    layout_ = ComputePanelLayout(project_.Blocks());
    // One stored state per ladder line; line n is at index n − 1.
    lineStates_.resize(kLineCount);
    // Simulated time advances only by these ticks, so keep them close to 100 ms.
    timer1_.setTimerType(Qt::PreciseTimer);
    timer1_.setInterval(100);
    connect(&timer1_, &QTimer::timeout, this, &SimulationPanel::Timer1Timer);

    BuildInputGroup(PanelGroup::DiscreteInputs, InputGroup::DiscreteInput, kDiscreteInputCount);
    BuildInputGroup(PanelGroup::Keys, InputGroup::Key, kKeyCount);
    BuildInputGroup(PanelGroup::NetIns, InputGroup::NetIn, kNetInputCount);
    BuildLampGroup(PanelGroup::Passwords, kPasswordFlagCount, true);
    BuildLampGroup(PanelGroup::DiscreteOutputs, kDiscreteOutputCount, false);
    BuildLampGroup(PanelGroup::Auxiliaries, kAuxiliaryCount, false);
    BuildCaptionGroup(PanelGroup::Timers, kTimerCount);
    BuildCaptionGroup(PanelGroup::Counters, kCounterCount);
    BuildLampGroup(PanelGroup::CounterComparators, kCounterComparatorCount, false);
    BuildLampGroup(PanelGroup::AnalogComparators, kAnalogComparatorCount, false);
    BuildMachineGroup(kSmMachineA);
    BuildMachineGroup(kSmMachineB);
    BuildClockGroup();
    BuildAnalogGroup();
    BuildLcdGroup();

    // Actions start checked but disabled. Start shows a group only if its action is both enabled
    // and checked, and Stop disables them all again.
    for (int g = 0; g < kPanelGroupCount; ++g) {
        auto* action = new QAction(this);
        action->setObjectName(kViewObjectNames[g]);
        action->setCheckable(true);
        action->setChecked(true);
        action->setEnabled(false);
        const PanelGroup group = static_cast<PanelGroup>(g);
        connect(action, &QAction::triggered, this, [this, group] { ViewItemClick(group); });
        viewActions_.push_back(action);
    }
    LoadTrackBars();
    UpdateLanguage();
}

SimulationPanel::~SimulationPanel() = default;

// --- language --------------------------------------------------------------------------------------

void SimulationPanel::UpdateLanguage() {
    const Language language = project_.CurrentLanguage();
    for (int g = 0; g < kPanelGroupCount; ++g) {
        const GroupTexts& texts = kGroupTexts[g];
        // The action's text comes from a message when the entry has one, otherwise from its fixed
        // caption.
        viewActions_[g]->setText(texts.view ? Utf8(MessageString(*texts.view, language))
                                            : Utf8(texts.viewCaption.In(language)));
        if (!texts.heading) continue;
        const QString heading = Utf8(texts.headingPrefix) + Utf8(MessageString(*texts.heading, language));
        // The two state machine groups show their heading on a separate label, because the box
        // title carries the machine caption set at each refresh.
        if (g == Index(PanelGroup::MachineA) || g == Index(PanelGroup::MachineB))
            machines_[g == Index(PanelGroup::MachineA) ? 0 : 1].heading->setText(heading);
        else
            groups_[g]->setTitle(heading);
    }
    for (QLabel* note : notes_)
        note->setText(Utf8(MessageString(MessageId::CheckBoxForPermanentOperation, language)));
    for (int i = 0; i < 4; ++i) clockNames_[i]->setText(Utf8(MessageString(kClockNames[i], language)));
    // Counter types, the state captions, month and weekday names and the LCD caption follow the
    // language through the next refresh.
    if (running_) UpdateSimulationResults();
}

// --- start and stop --------------------------------------------------------------------------------

void SimulationPanel::LoadTrackBars() {
    const TrackBarPositions& bars = image_->trackBars;
    for (int i = 0; i < 2; ++i) {
        // The blocker keeps setValue from reaching the change handlers, which would store the
        // value again or feed it to the core. Bars 0–1 are the two PTC bars and 2 onward the
        // analog inputs.
        const QSignalBlocker block(analogBars_[i]);
        analogBars_[i]->setValue(bars.ptc[i]);
    }
    for (int i = 0; i < kAnalogInputCount; ++i) {
        const QSignalBlocker block(analogBars_[2 + i]);
        analogBars_[2 + i]->setValue(bars.anIn[i]);
    }
    const int values[4] = {bars.year, bars.month, bars.day, bars.minuteOfDay};
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker block(clockBars_[i]);
        // The day bar's maximum is set before its value, because a value above an older, shorter
        // maximum would be clamped. Day 31 after a 30-day month would become 30.
        if (i == 2) clockBars_[i]->setMaximum(MonthLength(bars.month, bars.year));
        clockBars_[i]->setValue(values[i]);
    }
}

void SimulationPanel::Start() {
    const ProjectBlocks& blocks = project_.Blocks();
    LoadTrackBars();
    StartSimulation(*image_, blocks);
    running_ = true;
    UpdateSimulationItems();
    for (int g = 0; g < kPanelGroupCount; ++g) {
        const QAction* action = viewActions_[g];
        ShowGroup(static_cast<PanelGroup>(g), action->isEnabled() && action->isChecked());
    }
    // Makes the first refresh report every ladder line even if the scan count has not changed.
    diagramDirty_ = true;
    UpdateSimulationResults();
    timer1_.start();
}

void SimulationPanel::Stop() {
    // The timer stops first, so no tick runs against a stopped image.
    timer1_.stop();
    StopSimulation(*image_);
    running_ = false;
    for (SimGroupBox* box : groups_) box->hide();
    for (QAction* action : viewActions_) action->setEnabled(false);
}

// --- input handlers --------------------------------------------------------------------------------

void SimulationPanel::HandleInputMouseDown(InputGroup group, int number, Qt::MouseButton button) {
    if (!running_) return;
    QCheckBox* check = InputCheckBox(group, number);
    if (check == nullptr) return;
    // The state of the check box beside the button goes to the core with the press.
    InputButtonDown(*image_, project_.Blocks(), group, number, CoreButton(button), check->isChecked());
    UpdateSimulationResults();
}

void SimulationPanel::HandleInputMouseUp(InputGroup group, int number) {
    if (!running_) return;
    QCheckBox* check = InputCheckBox(group, number);
    if (check == nullptr) return;
    InputButtonUp(*image_, project_.Blocks(), group, number, check->isChecked());
    UpdateSimulationResults();
}

void SimulationPanel::HandleSimPswdMouseDown(int number) {
    if (!running_) return;
    // The panel is refreshed only when the core reports that the press was taken.
    if (!PasswordButtonDown(*image_, project_.Blocks(), number)) return;
    UpdateSimulationResults();
}

void SimulationPanel::AnalogTrackBarChange(AnalogBar bar) {
    const int index = static_cast<int>(bar);
    // Only bars 0–5 exist; bars 0–1 go to ptc and 2–5 to anIn.
    if (index < 0 || index >= 6) return;
    const int position = analogBars_[index]->value();
    // While stopped, the position is only stored in the image.
    if (!running_) {
        // Positions outlive a simulation; they are read at the next start.
        if (index < 2)
            image_->trackBars.ptc[index] = position;
        else
            image_->trackBars.anIn[index - 2] = position;
        return;
    }
    SetAnalogTrackBar(*image_, project_.Blocks(), bar, position);
    UpdateSimulationResults();
}

void SimulationPanel::RTCTrackBarChange() {
    const int year = clockBars_[0]->value(), month = clockBars_[1]->value();
    // The day bar ends at the length of the chosen month.
    {
        // Shortening the day bar may clamp its value; the blocker keeps that from re-entering this
        // handler. The day is read after the clamp, so 31 January moved to February of a non-leap
        // year gives day 28.
        const QSignalBlocker block(clockBars_[2]);
        clockBars_[2]->setMaximum(MonthLength(month, year));
    }
    const int day = clockBars_[2]->value(), minute = clockBars_[3]->value();
    if (!running_) {
        TrackBarPositions& bars = image_->trackBars;
        bars.year = year;
        bars.month = month;
        bars.day = day;
        bars.minuteOfDay = minute;
        return;
    }
    // The core takes the day first, then month, year and minute of the day.
    SetClockTrackBars(*image_, project_.Blocks(), day, month, year, minute);
    UpdateSimulationResults();
}

void SimulationPanel::Timer1Timer() {
    if (!running_) return;
    Tick(*image_, project_.Blocks());
    UpdateSimulationResults();
}

// --- refresh ---------------------------------------------------------------------------------------

void SimulationPanel::UpdateSimulationResults() {
    // The whole view is built on each call. The controls skip values that did not change, so
    // little is repainted.
    const PanelView view = BuildPanelView(*image_, project_.Blocks(), project_.CurrentLanguage());

    std::vector<InputControls>& dins = Inputs(InputGroup::DiscreteInput);
    for (int i = 0; i < kDiscreteInputCount; ++i) {
        dins[i].filtered->SetColor(view.inputsFiltered[i]);
        dins[i].raw->SetColor(view.inputsRaw[i]);
    }
    std::vector<InputControls>& keys = Inputs(InputGroup::Key);
    for (int i = 0; i < kKeyCount; ++i) {
        keys[i].filtered->SetColor(view.keysFiltered[i]);
        keys[i].raw->SetColor(view.keysRaw[i]);
    }
    std::vector<InputControls>& netIns = Inputs(InputGroup::NetIn);
    for (int i = 0; i < kNetInputCount; ++i) netIns[i].raw->SetColor(view.netInputs[i]);
    for (int f = 0; f < kFastCounterCount; ++f) {
        fastCounters_[f][0]->SetText(view.fastCounters[f].remaining);
        fastCounters_[f][1]->SetText(view.fastCounters[f].preset);
    }

    // colors must hold at least as many entries as the group has lamps.
    auto lamps = [this](PanelGroup group, const LampColor* colors) {
        std::vector<ElementControls>& controls = elements_[Index(group)];
        for (size_t i = 0; i < controls.size(); ++i) controls[i].lamp->SetColor(colors[i]);
    };
    lamps(PanelGroup::Passwords, view.passwords);
    lamps(PanelGroup::DiscreteOutputs, view.outputs);
    lamps(PanelGroup::Auxiliaries, view.auxiliaries);
    lamps(PanelGroup::CounterComparators, view.counterComparators);
    lamps(PanelGroup::AnalogComparators, view.analogComparators);

    const PanelGroupLayout& timers = layout_.Group(PanelGroup::Timers);
    for (int i = 0; i < kTimerCount; ++i) {
        // Timers with no slot in the layout are not updated.
        if (timers.slot[i] < 0) continue;
        ElementControls& c = elements_[Index(PanelGroup::Timers)][i];
        const TimerPanelItem& item = view.timers[i];
        c.lamp->SetColor(item.lamp);
        c.captions[0]->SetText(item.type);
        c.captions[1]->SetText(item.running);
        c.captions[1]->SetColor(item.runningColor);
        c.captions[2]->SetText(item.tA);
        c.captions[3]->SetText(item.tB);
    }
    const PanelGroupLayout& counters = layout_.Group(PanelGroup::Counters);
    for (int i = 0; i < kCounterCount; ++i) {
        if (counters.slot[i] < 0) continue;
        ElementControls& c = elements_[Index(PanelGroup::Counters)][i];
        const CounterPanelItem& item = view.counters[i];
        c.lamp->SetColor(item.lamp);
        c.captions[0]->SetText(item.number);
        c.captions[1]->SetText(item.type);
        c.captions[2]->SetText(item.preset);
        c.captions[3]->SetText(item.count);
        c.captions[3]->SetColor(item.countColor);
    }
    for (int m = 0; m < kSmMachineCount; ++m) {
        const MachinePanelItem& item = view.machines[m];
        MachineControls& c = machines_[m];
        SimGroupBox* box = groups_[Index(m == kSmMachineA ? PanelGroup::MachineA : PanelGroup::MachineB)];
        const QString caption = Utf8(item.caption);
        // Titles are compared first, so an unchanged title does not reset the box.
        if (box->title() != caption) box->setTitle(caption);
        for (int q = 0; q < kSmOutputCount; ++q) c.outputs[q]->SetColor(item.outputs[q]);
        for (int i = 0; i < kSmInputRowCount; ++i) c.inputs[i]->SetColor(item.inputs[i]);
        c.timerSet->SetText(item.timerSet);
        c.timer->SetText(item.timer);
    }

    const std::string clockTexts[4] = {view.clock.year, view.clock.month, view.clock.day, view.clock.time};
    for (int i = 0; i < 4; ++i) {
        const QString text = Utf8(clockTexts[i]);
        if (clockValues_[i]->text() != text) clockValues_[i]->setText(text);
    }
    const QString weekday = Utf8(view.clock.weekday);
    if (weekdayLabel_->text() != weekday) weekdayLabel_->setText(weekday);

    for (int i = 0; i < 2; ++i) analogLabels_[i]->SetText(view.ptcLabels[i]);
    for (int i = 0; i < kAnalogInputCount; ++i) analogLabels_[2 + i]->SetText(view.analogLabels[i]);

    SimGroupBox* lcdBox = groups_[Index(PanelGroup::Lcd)];
    const QString lcdCaption = Utf8(view.lcdCaption);
    if (lcdBox->title() != lcdCaption) lcdBox->setTitle(lcdCaption);
    // SetContent repaints only changed LCD cells.
    lcd_->SetContent(view.lcdText, view.lcdBacklight);

    // DiagramLinesChanged, if any, is emitted before Refreshed.
    UpdateDiagramStates();
    emit Refreshed();
}

void SimulationPanel::UpdateDiagramStates() {
    // The diagram changes only when a Scan ran.
    if (!diagramDirty_ && image_->scanCount == lastScanCount_) return;
    lastScanCount_ = image_->scanCount;
    QVector<int> changed;
    for (int line = 1; line <= kLineCount; ++line) {
        const LineSimulationState state = SimulatedLineState(*image_, line);
        LineSimulationState& last = lineStates_[line - 1];
        // Only link power, operand states and the coil state decide whether a line changed.
        const bool same =
            std::equal(std::begin(state.linkPower), std::end(state.linkPower), std::begin(last.linkPower)) &&
            std::equal(std::begin(state.operandOn), std::end(state.operandOn), std::begin(last.operandOn)) &&
            state.coilEnergised == last.coilEnergised;
        // When a full report is due, every line is stored and reported.
        if (same && !diagramDirty_) continue;
        last = state;
        changed.push_back(line);
    }
    diagramDirty_ = false;
    if (!changed.isEmpty()) emit DiagramLinesChanged(changed);
}

LineSimulationState SimulationPanel::LineState(int line) const {
    // Lines outside 1..kLineCount give a default-constructed state.
    if (line < 1 || line > kLineCount) return {};
    return lineStates_[line - 1];
}

// --- control access --------------------------------------------------------------------------------

SimButton* SimulationPanel::InputButton(InputGroup group, int number) const {
    const auto& controls = Inputs(group);
    // Numbers count from 1; anything out of range gives nullptr.
    return number >= 1 && number <= static_cast<int>(controls.size()) ? controls[number - 1].button : nullptr;
}

QCheckBox* SimulationPanel::InputCheckBox(InputGroup group, int number) const {
    const auto& controls = Inputs(group);
    return number >= 1 && number <= static_cast<int>(controls.size()) ? controls[number - 1].check : nullptr;
}

SimLamp* SimulationPanel::InputLamp(InputGroup group, int number, bool filtered) const {
    const auto& controls = Inputs(group);
    if (number < 1 || number > static_cast<int>(controls.size())) return nullptr;
    return filtered ? controls[number - 1].filtered : controls[number - 1].raw;
}

SimButton* SimulationPanel::PasswordButton(int number) const {
    const auto& controls = elements_[Index(PanelGroup::Passwords)];
    return number >= 1 && number <= static_cast<int>(controls.size()) ? controls[number - 1].button : nullptr;
}

SimLamp* SimulationPanel::Lamp(PanelGroup group, int number) const {
    const auto& controls = elements_[Index(group)];
    return number >= 1 && number <= static_cast<int>(controls.size()) ? controls[number - 1].lamp : nullptr;
}

SimLamp* SimulationPanel::MachineLamp(int machine, bool input, int number) const {
    if (machine < 0 || machine >= kSmMachineCount || number < 1) return nullptr;
    // Inputs run 1..kSmInputRowCount and outputs 1..kSmOutputCount; other numbers give nullptr.
    if (input) return number <= kSmInputRowCount ? machines_[machine].inputs[number - 1] : nullptr;
    return number <= kSmOutputCount ? machines_[machine].outputs[number - 1] : nullptr;
}

SimCaption* SimulationPanel::TimerCaption(int number, int row) const {
    const auto& controls = elements_[Index(PanelGroup::Timers)];
    if (number < 1 || number > static_cast<int>(controls.size()) || row < 0 || row > 3) return nullptr;
    return controls[number - 1].captions[row];
}

SimCaption* SimulationPanel::CounterCaption(int number, int row) const {
    const auto& controls = elements_[Index(PanelGroup::Counters)];
    if (number < 1 || number > static_cast<int>(controls.size()) || row < 0 || row > 3) return nullptr;
    return controls[number - 1].captions[row];
}

SimCaption* SimulationPanel::FastCounterCaption(int number, int row) const {
    if (number < 1 || number > kFastCounterCount || row < 0 || row > 1) return nullptr;
    return fastCounters_[number - 1][row];
}

SimCaption* SimulationPanel::MachineCaption(int machine, int row) const {
    if (machine < 0 || machine >= kSmMachineCount) return nullptr;
    // Row 1 is the timer setting and row 2 the timer value; every other row gives nullptr.
    if (row == 1) return machines_[machine].timerSet;
    if (row == 2) return machines_[machine].timer;
    return nullptr;
}

}  // namespace kt7
