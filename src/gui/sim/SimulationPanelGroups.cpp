// Building the simulation panel's groups of controls and placing them in the panel's columns.
#include <QLabel>
#include <initializer_list>

#include "gui/sim/SimulationPanel.h"
#include "model/Project.h"
#include "sim/PanelLayout.h"
#include "sim/SimulatedClock.h"

namespace kt7 {

namespace {

constexpr int kTitleHeight = 18;  // group content starts below the group's caption
// The check boxes take this size as their fixed size, and lamps are centred in a column with
// (pitch - kLampSize) / 2.
constexpr int kLampSize = SimLamp::kSize;
constexpr int kSmallTextHeight = 12;
constexpr int kRowLabelWidth = 31;

// Left edge of the first element column inside each group (row labels sit left of it).
constexpr int kElementOffset[kPanelGroupCount] = {34, 34, 34, 34, 8, 8, 10, 10, 8, 8, 40, 40, 0, 0, 0};

// This table is indexed by the PanelGroup's integer value, as are kElementOffset and
// kElementNames, so all three must keep the enum's order. NewGroup gives each group box its name
// from here.
constexpr const char* kGroupObjectNames[kPanelGroupCount] = {
    "DiscreteInputsGroupBox",  "KeysGroupBox",         "NetInsGroupBox",     "PswdGroupBox",
    "DiscreteOutputsGroupBox", "AuxiliariesGroupBox",  "TimersGroupBox",     "CountersGroupBox",
    "CntCmpGroupBox",          "AnCmpGroupBox",        "SmAGroupBox",        "SmBGroupBox",
    "RTCWAGroupBox",           "AnalogInputsGroupBox", "LCDDisplayGroupBox",
};

// These prefixes build both the object names of the controls (for example "DInLamp3" or
// "TmrCaption2_0") and the texts of the row labels (for example "DInFlt:").
constexpr const char* kElementNames[kPanelGroupCount] = {"DIn", "Key", "NetIn", "Pswd",   "DQ",
                                                         "Aux", "Tmr", "Cnt",   "CntCmp", "AnCmp",
                                                         "SmA", "SmB", "RTC",   "An",     "LCD"};

// The first two entries are the PTC inputs; BuildAnalogGroup picks the PTC range for indices below
// 2, and the index is also cast to AnalogBar.
constexpr const char* kAnalogNames[6] = {"PTC1", "PTC2", "AnIn1", "AnIn2", "AnIn3", "AnIn4"};

// Each label gets the panel's small font. The Build routines pass an empty QRect, and the Place
// routines give the label its real geometry later.
QLabel* NewLabel(QWidget* parent, const QString& text, const QRect& geometry,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setFont(SimSmallFont());
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    return label;
}

// Where a control sits in its element's column: left edge within the column and top; labels also
// get a size, the other controls keep their fixed one.
struct Placement {
    QWidget* control;
    int left;
    int top;
    // A default QSize is invalid, so PlaceInSlot moves the control and keeps its own fixed size;
    // giving a size makes it set the full geometry instead.
    QSize size = {};
};

// Shows the controls of the element in `slot` in that slot's column (offset + pitch × slot), or
// hides them when the slot is -1.
void PlaceInSlot(int slot, int offset, int pitch, std::initializer_list<Placement> placements) {
    // For example, offset 34, pitch 22 and slot 2 give x = 78. A slot of -1 gives a meaningless x,
    // but the controls are then hidden and never moved.
    const int x = offset + pitch * slot;
    for (const Placement& placement : placements) {
        // Absent controls are null, such as the filtered lamp of a NetIn input or the number label
        // of a lamp group that has buttons, so they are skipped.
        if (placement.control == nullptr) continue;
        // Visibility is set before the slot check so that a slot of -1 hides a control that an
        // earlier layout had shown.
        placement.control->setVisible(slot >= 0);
        if (slot < 0) continue;
        if (placement.size.isValid())
            placement.control->setGeometry(QRect(QPoint(x + placement.left, placement.top), placement.size));
        else
            placement.control->move(x + placement.left, placement.top);
    }
}

}  // namespace

// Every group is a child of the host widget and starts hidden; groups_ keeps it at its PanelGroup
// index so that the later Place and Show calls can find it.
SimGroupBox* SimulationPanel::NewGroup(PanelGroup group) {
    auto* box = new SimGroupBox(host_);
    box->setObjectName(kGroupObjectNames[Index(group)]);
    box->hide();
    groups_[Index(group)] = box;
    return box;
}

// inputs_ has one vector per InputGroup, indexed by its integer value.
std::vector<SimulationPanel::InputControls>& SimulationPanel::Inputs(InputGroup group) {
    return inputs_[static_cast<int>(group)];
}
const std::vector<SimulationPanel::InputControls>& SimulationPanel::Inputs(InputGroup group) const {
    return inputs_[static_cast<int>(group)];
}

// This builds one set of controls per input, numbered 1 … count. They are stored at n - 1, so the
// vector index matches the slot index that PlaceInputGroup uses.
void SimulationPanel::BuildInputGroup(PanelGroup group, InputGroup input, int count) {
    SimGroupBox* box = NewGroup(group);
    const QString name = kElementNames[Index(group)];
    // NetIn inputs get no filtered lamp and no "Flt:" row label, which leaves c.filtered and
    // rows[0] null for that group.
    const bool filtered = input != InputGroup::NetIn;
    std::vector<InputControls>& controls = Inputs(input);
    controls.resize(count);
    for (int n = 1; n <= count; ++n) {
        InputControls& c = controls[n - 1];
        if (filtered) {
            c.filtered = new SimLamp(box);
            c.filtered->setObjectName(name + "FltLamp" + QString::number(n));
        }
        c.raw = new SimLamp(box);
        c.raw->setObjectName(name + "Lamp" + QString::number(n));
        c.button = new SimButton(n, box);
        c.button->setObjectName(name + "Button" + QString::number(n));
        c.check = new QCheckBox(box);
        c.check->setObjectName(name + "CheckBox" + QString::number(n));
        c.check->setFixedSize(kLampSize, kLampSize);
        c.check->setFocusPolicy(Qt::NoFocus);
        SimButton* button = c.button;
        // The handlers read the number from the button when the signal fires. With `this` as the
        // context object, Qt drops the connection once the panel is destroyed.
        connect(button, &SimButton::MouseDown, this, [this, input, button](Qt::MouseButton mouse) {
            HandleInputMouseDown(input, button->Number(), mouse);
        });
        connect(button, &SimButton::MouseUp, this,
                [this, input, button](Qt::MouseButton) { HandleInputMouseUp(input, button->Number()); });
    }
    // rows[0] is the filtered-lamp row and rows[1] the raw-lamp row. PlaceInputGroup touches
    // rows[0] only for filtered groups, matching how they are created here.
    QLabel** rows = rowLabels_[Index(group)];
    if (filtered) {
        rows[0] = NewLabel(box, name + "Flt:", QRect());
        rows[1] = NewLabel(box, name + ":", QRect());
    } else {
        rows[1] = NewLabel(box, name + ":", QRect());
    }
    // The note is created empty; PlaceInputGroup puts it below the check boxes, across the group's
    // width.
    notes_[static_cast<int>(input)] = NewLabel(box, QString(), QRect());
    // Only the discrete-input group carries the fast counter captions and their two row labels.
    // For any other group these stay null, and PlaceInputGroup uses them only for this group.
    if (group == PanelGroup::DiscreteInputs) {
        fastRowLabels_[0] = NewLabel(box, "FstCnt:", QRect());
        fastRowLabels_[1] = NewLabel(box, "Preset:", QRect());
        for (int f = 0; f < kFastCounterCount; ++f) {
            for (int row = 0; row < 2; ++row) {
                fastCounters_[f][row] = new SimCaption(box);
                fastCounters_[f][row]->setObjectName(
                    QString("FstCnt%1%2").arg(f + 1).arg(row ? "Preset" : "Remaining"));
            }
            // Row 0 is the remaining count and is drawn in red; row 1 is the preset.
            fastCounters_[f][0]->SetColor(CaptionColor::Red);
        }
    }
}

// Both the lamp groups and the caption groups start from this, so elements_ for the group always
// holds count entries, each with its lamp.
SimGroupBox* SimulationPanel::NewLampedGroup(PanelGroup group, int count) {
    SimGroupBox* box = NewGroup(group);
    const QString name = kElementNames[Index(group)];
    std::vector<ElementControls>& controls = elements_[Index(group)];
    controls.resize(count);
    for (int n = 1; n <= count; ++n) {
        controls[n - 1].lamp = new SimLamp(box);
        controls[n - 1].lamp->setObjectName(name + "Lamp" + QString::number(n));
    }
    return box;
}

// With buttons (the password group), only the press is connected, to HandleSimPswdMouseDown, and a
// release does nothing. Without buttons, each element gets a centred number label under its lamp.
void SimulationPanel::BuildLampGroup(PanelGroup group, int count, bool withButton) {
    SimGroupBox* box = NewLampedGroup(group, count);
    const QString name = kElementNames[Index(group)];
    for (int n = 1; n <= count; ++n) {
        ElementControls& c = elements_[Index(group)][n - 1];
        if (withButton) {
            c.button = new SimButton(n, box);
            c.button->setObjectName(name + "Button" + QString::number(n));
            SimButton* button = c.button;
            connect(button, &SimButton::MouseDown, this,
                    [this, button](Qt::MouseButton) { HandleSimPswdMouseDown(button->Number()); });
        } else {
            c.number = NewLabel(box, QString::number(n), QRect(), Qt::AlignHCenter | Qt::AlignVCenter);
        }
    }
}

// Each element gets four caption rows under its lamp. What each row shows per group is listed in
// the header beside TimerCaption and CounterCaption.
void SimulationPanel::BuildCaptionGroup(PanelGroup group, int count) {
    SimGroupBox* box = NewLampedGroup(group, count);
    const QString name = kElementNames[Index(group)];
    for (int n = 1; n <= count; ++n) {
        ElementControls& c = elements_[Index(group)][n - 1];
        for (int row = 0; row < 4; ++row) {
            c.captions[row] = new SimCaption(box);
            c.captions[row]->setObjectName(name + "Caption" + QString::number(n) + "_" +
                                           QString::number(row));
        }
    }
}

// Only kSmMachineA maps to MachineA and the "SmA" names; any other value gives MachineB.
void SimulationPanel::BuildMachineGroup(int machine) {
    const PanelGroup group = machine == kSmMachineA ? PanelGroup::MachineA : PanelGroup::MachineB;
    SimGroupBox* box = NewGroup(group);
    MachineControls& c = machines_[machine];
    const QString name = machine == kSmMachineA ? "SmA" : "SmB";
    c.heading = new QLabel(box);
    QFont bold = SimSmallFont();
    bold.setBold(true);
    c.heading->setFont(bold);
    c.outputRow = NewLabel(box, name + "Q:", QRect());
    c.inputRow = NewLabel(box, name + "In:", QRect());
    for (int q = 0; q < kSmOutputCount; ++q) {
        c.outputs[q] = new SimLamp(box);
        c.outputs[q]->setObjectName(name + "QLamp" + QString::number(q + 1));
        c.outputNumbers[q] =
            NewLabel(box, QString::number(q + 1), QRect(), Qt::AlignHCenter | Qt::AlignVCenter);
    }
    for (int i = 0; i < kSmInputRowCount; ++i) {
        c.inputs[i] = new SimLamp(box);
        c.inputs[i]->setObjectName(name + "InLamp" + QString::number(i + 1));
        c.inputNumbers[i] =
            NewLabel(box, QString::number(i + 1), QRect(), Qt::AlignHCenter | Qt::AlignVCenter);
    }
    // The two timer captions are left-aligned and are later placed side by side on one row by
    // PlaceMachineGroup.
    c.timerSet = new SimCaption(box, Qt::AlignLeft | Qt::AlignVCenter);
    c.timer = new SimCaption(box, Qt::AlignLeft | Qt::AlignVCenter);
}

// The clock group has a fixed layout that never depends on the diagram, so it is sized here and
// PlaceGroups only moves it.
void SimulationPanel::BuildClockGroup() {
    SimGroupBox* box = NewGroup(PanelGroup::Clock);
    static constexpr const char* kNames[4] = {"YearTrackBar", "MonthTrackBar", "DayTrackBar",
                                              "ClockTrackBar"};
    static constexpr const char* kValueNames[4] = {"YearCurrentLabel", "MonthCurrentLabel", "DayCurrentLabel",
                                                   "ClockCurrentLabel"};
    static constexpr int kMinimum[4] = {kClockFirstYear, 1, 1, 0};
    // The time bar counts minutes of the day, from 0 to kMinutesPerDay - 1; the day bar always
    // allows 31.
    static constexpr int kMaximum[4] = {kClockLastYear, 12, 31, kMinutesPerDay - 1};
    for (int i = 0; i < 4; ++i) {
        // The rows are 24 px apart; for example, the day row (i = 2) sits at y = 18 + 2 + 48 = 68.
        const int y = kTitleHeight + 2 + 24 * i;
        clockNames_[i] = NewLabel(box, QString(), QRect(4, y, 44, 20));
        clockBars_[i] = new SimTrackBar(box);
        clockBars_[i]->setObjectName(kNames[i]);
        clockBars_[i]->setRange(kMinimum[i], kMaximum[i]);
        clockBars_[i]->setGeometry(48, y, 150, 20);
        // The day value label is only 18 px wide, so the weekday label fits to its right on the
        // same row, at x = 222.
        clockValues_[i] = NewLabel(box, QString(), QRect(202, y, i == 2 ? 18 : 80, 20));
        clockValues_[i]->setObjectName(kValueNames[i]);
        // The connection is made after setRange, so a value changed while setting the range cannot
        // reach the handler during the build. All four bars call the same argument-free handler.
        connect(clockBars_[i], &QSlider::valueChanged, this, [this] { RTCTrackBarChange(); });
    }
    weekdayLabel_ = NewLabel(box, QString(), QRect(222, kTitleHeight + 2 + 48, 62, 20));
    weekdayLabel_->setObjectName("DayofWeekCurrentLabel");
    // For example, 18 + 2 + 96 + 4 gives a height of 120 px.
    box->resize(PanelMinimumWidth(PanelGroup::Clock), kTitleHeight + 2 + 24 * 4 + 4);
}

void SimulationPanel::BuildAnalogGroup() {
    SimGroupBox* box = NewGroup(PanelGroup::AnalogInputs);
    for (int i = 0; i < 6; ++i) {
        const int y = kTitleHeight + 2 + 24 * i;
        analogNames_[i] = NewLabel(box, kAnalogNames[i], QRect(4, y, 40, 20));
        analogBars_[i] = new SimTrackBar(box);
        analogBars_[i]->setObjectName(QString(kAnalogNames[i]) + "TrackBar");
        // The connection below again comes after setRange. Each bar captures its own AnalogBar by
        // value.
        analogBars_[i]->setRange(i < 2 ? kPtcMinimum : kAnInMinimum, i < 2 ? kPtcMaximum : kAnInMaximum);
        analogBars_[i]->setGeometry(46, y, 170, 20);
        analogLabels_[i] = new SimCaption(box, Qt::AlignLeft | Qt::AlignVCenter);
        analogLabels_[i]->setGeometry(220, y, 106, 20);
        const AnalogBar bar = static_cast<AnalogBar>(i);
        connect(analogBars_[i], &QSlider::valueChanged, this, [this, bar] { AnalogTrackBarChange(bar); });
    }
    // For example, 18 + 2 + 144 + 4 gives a height of 168 px.
    box->resize(PanelMinimumWidth(PanelGroup::AnalogInputs), kTitleHeight + 2 + 24 * 6 + 4);
}

void SimulationPanel::BuildLcdGroup() {
    SimGroupBox* box = NewGroup(PanelGroup::Lcd);
    lcd_ = new LcdDisplayGrid(box);
    lcd_->move(8, kTitleHeight + 2);
    // The group's height follows the LCD grid's own height, plus 8 px below it.
    box->resize(PanelMinimumWidth(PanelGroup::Lcd), kTitleHeight + 2 + lcd_->height() + 8);
}

// --- layout ----------------------------------------------------------------------------------------

void SimulationPanel::PlaceInputGroup(PanelGroup group, InputGroup input) {
    SimGroupBox* box = groups_[Index(group)];
    const PanelGroupLayout& g = layout_.Group(group);
    const int pitch = PanelPitch(group), offset = kElementOffset[Index(group)];
    // The two fast counter rows appear only in the discrete-input group, and only when at least
    // one fast counter is in use.
    const bool fast =
        group == PanelGroup::DiscreteInputs && (layout_.fastCounterInUse[0] || layout_.fastCounterInUse[1]);
    int y = kTitleHeight;
    if (group == PanelGroup::DiscreteInputs) {
        fastRowLabels_[0]->setVisible(fast);
        fastRowLabels_[1]->setVisible(fast);
        if (fast) {
            fastRowLabels_[0]->setGeometry(3, y, kRowLabelWidth + 2, kSmallTextHeight);
            fastRowLabels_[1]->setGeometry(3, y + 13, kRowLabelWidth + 2, kSmallTextHeight);
        }
        for (int f = 0; f < kFastCounterCount; ++f) {
            const QSize size(pitch, kSmallTextHeight);
            // Fast counter f takes the slot of input f + 1, so its captions sit above that input's
            // column; an unused counter gets slot -1 and is hidden.
            PlaceInSlot(layout_.fastCounterInUse[f] ? g.slot[f] : -1, offset, pitch,
                        {{fastCounters_[f][0], -2, y, size}, {fastCounters_[f][1], -2, y + 13, size}});
        }
        // The 28 px for the two caption rows push every lamp, button and check box row down.
        if (fast) y += 28;
    }
    const bool filtered = input != InputGroup::NetIn;
    QLabel** rows = rowLabels_[Index(group)];
    // For example, a filtered group without fast rows gives lamps at 18, raw lamps at 38 and
    // buttons at 58, with the check boxes at 83, the note at 102 and a box height of 120. For
    // NetIn the raw row is the first row, so everything sits 20 px higher.
    const int lampRow = y, rawRow = filtered ? y + 20 : y, buttonRow = rawRow + 20;
    if (filtered) rows[0]->setGeometry(3, lampRow, kRowLabelWidth, kLampSize);
    rows[1]->setGeometry(3, rawRow, kRowLabelWidth, kLampSize);
    std::vector<InputControls>& controls = Inputs(input);
    for (size_t i = 0; i < controls.size(); ++i) {
        const InputControls& c = controls[i];
        // An input whose slot is -1 is hidden; the others take the column of their slot, so only
        // the inputs in use are shown, packed together.
        PlaceInSlot(g.slot[i], offset, pitch,
                    {{c.filtered, 2, lampRow},
                     {c.raw, 2, rawRow},
                     {c.button, 0, buttonRow},
                     {c.check, 3, buttonRow + 25}});
    }
    QLabel* note = notes_[static_cast<int>(input)];
    note->setGeometry(3, buttonRow + 44, g.width - 6, 14);
    box->resize(g.width, buttonRow + 62);
}

void SimulationPanel::PlaceLampGroup(PanelGroup group, bool withButton) {
    SimGroupBox* box = groups_[Index(group)];
    const PanelGroupLayout& g = layout_.Group(group);
    const int pitch = PanelPitch(group), offset = kElementOffset[Index(group)];
    const int y = kTitleHeight + 2;
    std::vector<ElementControls>& controls = elements_[Index(group)];
    for (size_t i = 0; i < controls.size(); ++i) {
        const ElementControls& c = controls[i];
        if (withButton)
            PlaceInSlot(g.slot[i], offset, pitch, {{c.lamp, 2, y}, {c.button, 0, y + 20}});
        else
            PlaceInSlot(
                g.slot[i], offset, pitch,
                {{c.lamp, (pitch - kLampSize) / 2, y}, {c.number, 0, y + 18, {pitch, kSmallTextHeight}}});
    }
    // A group with buttons is 20 + 48 = 68 px tall, one with number labels 56 px.
    box->resize(g.width, withButton ? y + 48 : y + 36);
}

void SimulationPanel::PlaceCaptionGroup(PanelGroup group) {
    SimGroupBox* box = groups_[Index(group)];
    const PanelGroupLayout& g = layout_.Group(group);
    const int pitch = PanelPitch(group), offset = kElementOffset[Index(group)];
    const int y = kTitleHeight + 2;
    std::vector<ElementControls>& controls = elements_[Index(group)];
    // The captions are 4 px wider than the column and start 2 px left of it, so they overhang
    // their neighbours by 2 px on each side.
    const QSize caption(pitch + 4, kSmallTextHeight);
    const int top = y + 18;
    for (size_t i = 0; i < controls.size(); ++i) {
        const ElementControls& c = controls[i];
        PlaceInSlot(g.slot[i], offset, pitch,
                    {{c.lamp, (pitch - kLampSize) / 2, y},
                     {c.captions[0], -2, top, caption},
                     {c.captions[1], -2, top + kSmallTextHeight, caption},
                     {c.captions[2], -2, top + 2 * kSmallTextHeight, caption},
                     {c.captions[3], -2, top + 3 * kSmallTextHeight, caption}});
    }
    // For example, 20 + 18 + 48 + 6 gives a height of 92 px.
    box->resize(g.width, y + 18 + 4 * kSmallTextHeight + 6);
}

void SimulationPanel::PlaceMachineGroup(int machine) {
    const PanelGroup group = machine == kSmMachineA ? PanelGroup::MachineA : PanelGroup::MachineB;
    SimGroupBox* box = groups_[Index(group)];
    const PanelGroupLayout& g = layout_.Group(group);
    MachineControls& c = machines_[machine];
    const int pitch = PanelPitch(group), offset = kElementOffset[Index(group)];
    const int y = kTitleHeight;
    c.heading->setGeometry(4, y, g.width - 8, 14);
    // The row labels span from x = 3 up to the first column at offset.
    c.outputRow->setGeometry(3, y + 18, offset - 3, kLampSize);
    c.inputRow->setGeometry(3, y + 50, offset - 3, kLampSize);
    const int lampLeft = (pitch - kLampSize) / 2;
    const QSize number(pitch, kSmallTextHeight);
    for (int q = 0; q < kSmOutputCount; ++q)
        PlaceInSlot(g.slot[q], offset, pitch,
                    {{c.outputs[q], lampLeft, y + 18}, {c.outputNumbers[q], 0, y + 35, number}});
    // Output lamps take their slots from the group layout, but input lamps take them from
    // layout_.machineInputSlot, so the two rows can show different columns.
    for (int i = 0; i < kSmInputRowCount; ++i)
        PlaceInSlot(layout_.machineInputSlot[machine][i], offset, pitch,
                    {{c.inputs[i], lampLeft, y + 50}, {c.inputNumbers[i], 0, y + 67, number}});
    c.timerSet->setGeometry(4, y + 84, 120, 14);
    c.timer->setGeometry(130, y + 84, 120, 14);
    // With y = 18 the box is 122 px tall.
    box->resize(g.width, y + 104);
}

void SimulationPanel::UpdateSimulationItems() {
    // The layout is recomputed from the project's blocks on every call, and each Place routine
    // reads it. The clock, analog and LCD groups keep the size they got when built.
    layout_ = ComputePanelLayout(project_.Blocks());
    PlaceInputGroup(PanelGroup::DiscreteInputs, InputGroup::DiscreteInput);
    PlaceInputGroup(PanelGroup::Keys, InputGroup::Key);
    PlaceInputGroup(PanelGroup::NetIns, InputGroup::NetIn);
    PlaceLampGroup(PanelGroup::Passwords, true);
    for (PanelGroup group : {PanelGroup::DiscreteOutputs, PanelGroup::Auxiliaries,
                             PanelGroup::CounterComparators, PanelGroup::AnalogComparators})
        PlaceLampGroup(group, false);
    PlaceCaptionGroup(PanelGroup::Timers);
    PlaceCaptionGroup(PanelGroup::Counters);
    PlaceMachineGroup(kSmMachineA);
    PlaceMachineGroup(kSmMachineB);
    // viewActions_ is indexed like groups_. Of the checked states, only the analog-input item's is
    // set from the layout here.
    for (int g = 0; g < kPanelGroupCount; ++g) viewActions_[g]->setEnabled(layout_.groups[g].menuEnabled);
    viewActions_[Index(PanelGroup::AnalogInputs)]->setChecked(layout_.analogInputsTicked);
    // PlaceGroups must come last, because it uses the new group sizes and which View items are
    // enabled.
    PlaceGroups();
}

// Groups start to the right of the diagram's coil column, so the live diagram stays visible; a
// group that the user dragged keeps its place.
void SimulationPanel::PlaceGroups() {
    // This is the fixed x at which the groups start when the window has room to the right of the
    // diagram.
    constexpr int kDiagramRight = 800;
    constexpr int kGap = 4;
    const int hostWidth = host_->width();
    int widest = 0;
    for (SimGroupBox* box : groups_) widest = std::max(widest, box->width());
    // For example, a host 1300 px wide with a widest group of 420 px leaves 500 ≥ 420 free, so
    // left is 800. At 1100 px only 300 px are free, so the groups start at 10. The needed room is
    // capped at 500 px.
    const int left = hostWidth - kDiagramRight >= std::min(widest, 500) ? kDiagramRight : 10;
    int x = left, y = 36, rowHeight = 0;
    static constexpr PanelGroup kOrder[kPanelGroupCount] = {PanelGroup::Lcd,
                                                            PanelGroup::DiscreteInputs,
                                                            PanelGroup::Keys,
                                                            PanelGroup::NetIns,
                                                            PanelGroup::Passwords,
                                                            PanelGroup::DiscreteOutputs,
                                                            PanelGroup::Auxiliaries,
                                                            PanelGroup::Timers,
                                                            PanelGroup::Counters,
                                                            PanelGroup::CounterComparators,
                                                            PanelGroup::AnalogComparators,
                                                            PanelGroup::MachineA,
                                                            PanelGroup::MachineB,
                                                            PanelGroup::Clock,
                                                            PanelGroup::AnalogInputs};
    for (PanelGroup group : kOrder) {
        SimGroupBox* box = groups_[Index(group)];
        const QAction* action = viewActions_[Index(group)];
        // A disabled group, or one the user dragged, takes no room in the flow, and the next group
        // moves up into its place.
        if (!action->isEnabled() || box->UserPlaced()) continue;
        const int width = box->width();
        // A group wraps only when it is not first in its row, so a group wider than the room never
        // leaves an empty row behind.
        if (x > left && x + width > hostWidth - kGap) {
            x = left;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        // A group wider than the free room reaches over the diagram, as far as it must.
        const int place = x + width > hostWidth - kGap ? std::max(kGap, hostWidth - kGap - width) : x;
        box->move(place, y);
        x = place + width + kGap;
        rowHeight = std::max(rowHeight, box->height());
    }
}

void SimulationPanel::ShowGroup(PanelGroup group, bool visible) {
    SimGroupBox* box = groups_[Index(group)];
    box->setVisible(visible);
    // The raise keeps a group shown again on top of the diagram and of any group it overlaps.
    if (visible) box->raise();
}

void SimulationPanel::SetGroupShown(PanelGroup group, bool shown) {
    viewActions_[Index(group)]->setChecked(shown);
    // The tick is set even when not simulating, but ViewItemClick then changes nothing on screen.
    ViewItemClick(group);
}

void SimulationPanel::ViewItemClick(PanelGroup group) {
    if (!running_) return;
    // A group is shown only when its item is both ticked and enabled, so a group that the diagram
    // does not use stays hidden even if ticked.
    ShowGroup(group, viewActions_[Index(group)]->isChecked() && viewActions_[Index(group)]->isEnabled());
}

}  // namespace kt7
