#pragma once
// The project's undo stack on Qt's undo framework. The core's edit history holds the steps and
// their bytes; each command of the Qt stack stands for one of its steps, so the two agree on order,
// merging and the limit.

#include <QObject>
#include <QUndoStack>

#include "model/EditHistory.h"
#include "model/Project.h"

namespace kt7 {

class ProjectUndoStack : public QObject {
    Q_OBJECT
  public:
    ProjectUndoStack(Project& project, QObject* parent);

    // The project's changes since the last step as one step; false when nothing changed.
    bool Record(const StepName& name, const std::string& mergeKey = {});
    // Takes the project's changes as they are, without a step.
    void Adopt();
    // Forgets every step: the project as it is now is where undo stops.
    void Clear();
    // The next step never merges into the last one.
    void Seal() { history_.Seal(); }
    void Undo();
    void Redo();

    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // The name of the step Undo or Redo would apply; empty when there is none.
    StepName UndoName() const;
    StepName RedoName() const;
    const EditHistory& History() const { return history_; }
    const QUndoStack& Stack() const { return stack_; }

  signals:
    // After every step recorded, undone, redone or forgotten.
    void Changed();

  private:
    Project& project_;
    EditHistory history_;
    QUndoStack stack_;
};

}  // namespace kt7
