#pragma once
// The state diagram of one machine, read-only: the states in use and their transitions, laid out
// and drawn to fit the view. Large diagrams keep a readable scale and scroll; Ctrl + wheel or
// Ctrl + "+"/"-" zoom, Ctrl + "0" fits again. Transitions whose stored codes cannot be drawn are
// named in a line under the diagram.

#include <QWidget>

#include "statemachine/StateDiagram.h"

class QLabel;

namespace kt7 {

class StateDiagramCanvas;

// Its name on the designer's page, in the View menu and as the simulation window's title.
inline constexpr BilingualText kStateDiagramName{"State Diagram", "Durum Diyagramı"};

class StateDiagramView : public QWidget {
    Q_OBJECT
  public:
    explicit StateDiagramView(QWidget* parent = nullptr);

    // The view reads the machine's states whenever it is updated; `block` must outlive it.
    void SetMachine(const StateMachineBlock& block, int machine);
    void SetLanguage(Language language);
    // Reads the states again after an edit, and lays the diagram out again when what it shows changed.
    void Update();
    // The state a running simulation is in (0: none); a scrolled view brings it into sight.
    void SetCurrentState(int state);
    int CurrentState() const;

    const StateDiagram& Diagram() const { return diagram_; }
    QString LeftOutLine() const;
    // Scale of the drawing: 1 is the diagram's own size.
    double Scale() const;

  private:
    const StateMachineBlock* block_ = nullptr;
    int machine_ = kSmMachineA;
    Language language_ = Language::English;
    StateDiagram described_;  // what the drawing shows, before sizes and positions
    StateDiagram diagram_;
    StateDiagramCanvas* canvas_;
    QLabel* leftOut_;
};

}  // namespace kt7
