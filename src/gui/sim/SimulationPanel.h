#pragma once
// The simulation panel: movable group boxes over the main window through which the user drives the
// simulated inputs and watches the elements, plus the simulated LCD. The controls of every element
// are created once and hidden; each start shows the ones the diagram uses. The panel owns the
// simulator's image and the 100 ms clock; every control calls the core's panel actions and the
// panel repaints what changed after each Scan and tick.

#include <QAction>
#include <QCheckBox>
#include <QTimer>
#include <QVector>
#include <array>
#include <memory>
#include <vector>

#include "gui/sim/LcdDisplayGrid.h"
#include "gui/sim/SimulationControls.h"
#include "model/DiagramDisplay.h"
#include "sim/PanelActions.h"
#include "sim/PanelLayout.h"
#include "sim/PanelView.h"
#include "sim/SimulationImage.h"

namespace kt7 {

class Project;

class SimulationPanel : public QObject {
    Q_OBJECT
  public:
    // The groups become children of `host` (the main window's client area); `project` is the one
    // project of the main window and outlives the panel.
    SimulationPanel(QWidget* host, Project& project);
    ~SimulationPanel() override;

    // Starts simulating a project that passed the syntax check: the simulator is initialised and
    // runs its first Scan, the panel shows the groups the diagram uses, the clock starts.
    void Start();
    // Stops the clock and hides every group; the image stays until the next start.
    void Stop();
    bool Running() const { return running_; }

    // Captions of every group, row label, note, clock label and View item in the current language.
    void UpdateLanguage();
    // Which elements are shown, their places, the group sizes and the View items.
    void UpdateSimulationItems();

    // View menu items (checkable, in menu order); each shows or hides its group.
    const std::vector<QAction*>& ViewActions() const { return viewActions_; }
    QAction* ViewAction(PanelGroup group) const { return viewActions_[Index(group)]; }
    SimGroupBox* Group(PanelGroup group) const { return groups_[Index(group)]; }
    // What a View item does: ticks or unticks it and, while simulating, shows or hides its group
    // (a group whose item is disabled stays hidden).
    void SetGroupShown(PanelGroup group, bool shown);

    // The live diagram state of line 1 … 256 as of the last refresh.
    LineSimulationState LineState(int line) const;

    // One 100 ms tick (the timer calls it; tests may too).
    void Timer1Timer();
    QTimer& Timer1() { return timer1_; }

    const SimulationImage& Image() const { return *image_; }
    const PanelLayout& Layout() const { return layout_; }

    // Controls, for the main window's tests. Numbers are 1-based; nullptr when out of range.
    SimButton* InputButton(InputGroup group, int number) const;
    QCheckBox* InputCheckBox(InputGroup group, int number) const;
    SimLamp* InputLamp(InputGroup group, int number, bool filtered = false) const;
    SimButton* PasswordButton(int number) const;
    SimLamp* Lamp(PanelGroup group, int number) const;  // DQ, Aux, Tmr, Cnt, CntCmp, AnCmp, Pswd
    SimLamp* MachineLamp(int machine, bool input, int number) const;
    // Timer captions 0 type, 1 running, 2 tA, 3 tB; counter captions 0 number, 1 type, 2 preset,
    // 3 count; fast counter captions 0 remaining, 1 preset.
    SimCaption* TimerCaption(int number, int row) const;
    SimCaption* CounterCaption(int number, int row) const;
    SimCaption* FastCounterCaption(int number, int row) const;
    // 1 t.Set, 2 Timer (the state caption is the title of the machine's group).
    SimCaption* MachineCaption(int machine, int row) const;
    SimTrackBar* AnalogTrackBar(AnalogBar bar) const { return analogBars_[static_cast<int>(bar)]; }
    QLabel* AnalogLabel(AnalogBar bar) const { return analogLabels_[static_cast<int>(bar)]; }
    // 0 year, 1 month, 2 day, 3 time.
    SimTrackBar* ClockTrackBar(int index) const { return clockBars_[index]; }
    QLabel* ClockValueLabel(int index) const { return clockValues_[index]; }
    QLabel* WeekdayLabel() const { return weekdayLabel_; }
    LcdDisplayGrid* Lcd() const { return lcd_; }

    // Input handlers: the press or release of an input button, then the refresh.
    void HandleInputMouseDown(InputGroup group, int number, Qt::MouseButton button);
    void HandleInputMouseUp(InputGroup group, int number);
    void HandleSimPswdMouseDown(int number);
    void AnalogTrackBarChange(AnalogBar bar);
    void RTCTrackBarChange();

  signals:
    // Lines (1 … 256) whose power or operand states changed since the last refresh.
    void DiagramLinesChanged(const QVector<int>& lines);
    void Refreshed();

  private:
    static int Index(PanelGroup group) { return static_cast<int>(group); }
    struct InputControls {
        SimLamp* filtered = nullptr;
        SimLamp* raw = nullptr;
        SimButton* button = nullptr;
        QCheckBox* check = nullptr;
    };
    struct ElementControls {
        SimLamp* lamp = nullptr;
        SimButton* button = nullptr;
        QLabel* number = nullptr;
        SimCaption* captions[4] = {};
    };
    struct MachineControls {
        QLabel* heading = nullptr;
        QLabel* outputRow = nullptr;
        QLabel* inputRow = nullptr;
        SimLamp* outputs[kSmOutputCount] = {};
        QLabel* outputNumbers[kSmOutputCount] = {};
        SimLamp* inputs[kSmInputRowCount] = {};
        QLabel* inputNumbers[kSmInputRowCount] = {};
        SimCaption* timerSet = nullptr;
        SimCaption* timer = nullptr;
    };

    SimGroupBox* NewGroup(PanelGroup group);
    // A group of `count` elements, each with its lamp.
    SimGroupBox* NewLampedGroup(PanelGroup group, int count);
    void BuildInputGroup(PanelGroup group, InputGroup input, int count);
    void BuildLampGroup(PanelGroup group, int count, bool withButton);
    void BuildCaptionGroup(PanelGroup group, int count);
    void BuildMachineGroup(int machine);
    void BuildClockGroup();
    void BuildAnalogGroup();
    void BuildLcdGroup();
    void PlaceInputGroup(PanelGroup group, InputGroup input);
    void PlaceLampGroup(PanelGroup group, bool withButton);
    void PlaceCaptionGroup(PanelGroup group);
    void PlaceMachineGroup(int machine);
    void PlaceGroups();
    void ShowGroup(PanelGroup group, bool visible);
    void ViewItemClick(PanelGroup group);
    void LoadTrackBars();
    // Repaints the panel, the LCD and the diagram states from the simulator.
    void UpdateSimulationResults();
    void UpdateDiagramStates();
    std::vector<InputControls>& Inputs(InputGroup group);
    const std::vector<InputControls>& Inputs(InputGroup group) const;

    QWidget* host_;
    Project& project_;
    std::unique_ptr<SimulationImage> image_;
    PanelLayout layout_;
    bool running_ = false;
    QTimer timer1_;

    std::array<SimGroupBox*, kPanelGroupCount> groups_{};
    std::vector<QAction*> viewActions_;
    std::vector<InputControls> inputs_[3];  // DIn, Key, NetIn
    std::vector<ElementControls> elements_[kPanelGroupCount];
    QLabel* rowLabels_[kPanelGroupCount][4] = {};
    QLabel* notes_[3] = {};
    SimCaption* fastCounters_[kFastCounterCount][2] = {};
    QLabel* fastRowLabels_[2] = {};
    MachineControls machines_[kSmMachineCount];
    SimTrackBar* clockBars_[4] = {};
    QLabel* clockNames_[4] = {};
    QLabel* clockValues_[4] = {};
    QLabel* weekdayLabel_ = nullptr;
    SimTrackBar* analogBars_[6] = {};
    QLabel* analogNames_[6] = {};
    SimCaption* analogLabels_[6] = {};
    LcdDisplayGrid* lcd_ = nullptr;

    std::vector<LineSimulationState> lineStates_;
    uint32_t lastScanCount_ = 0;
    bool diagramDirty_ = true;
};

}  // namespace kt7
