/*
 * Keeps a QUndoStack in step with the core EditHistory. Record asks the history first and pushes a
 * command only when the history reports a change. Each command forwards undo and redo to the
 * history on the project's bytes. Merging follows the history's Recorded result, not Qt's own
 * judgement.
 */
#include "gui/editor/ProjectUndoStack.h"

#include <QUndoCommand>

namespace kt7 {

namespace {

// One step of the history. It is pushed once the step is done, so its first redo does nothing.
class EditCommand : public QUndoCommand {
  public:
    EditCommand(EditHistory& history, Project& project, const StepName& name, EditHistory::Recorded recorded)
        : QUndoCommand(QString::fromStdString(name.english)),
          history_(history),
          project_(project),
          recorded_(recorded) {}

    void redo() override {
        // QUndoStack::push calls redo at once, but the edit is already in the project's bytes at
        // that point. The exchange skips that first call and clears the flag, so every later redo
        // reapplies the step.
        if (std::exchange(pushed_, false)) return;
        history_.Redo(project_.Bytes());
    }
    void undo() override { history_.Undo(project_.Bytes()); }
    // Every command may merge; the history has already decided whether this one did.
    int id() const override { return 1; }
    // Added means the history kept a separate step, so Qt must keep a separate command as well.
    // Otherwise this command takes the later step's name. If the history merged the step away
    // entirely, the command is marked obsolete, which makes Qt delete it and keeps the command
    // count equal to the step count.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* later = static_cast<const EditCommand*>(other);
        if (later->recorded_ == EditHistory::Recorded::Added) return false;
        setText(later->text());
        if (later->recorded_ == EditHistory::Recorded::MergedAway) setObsolete(true);
        return true;
    }

  private:
    EditHistory& history_;
    Project& project_;
    EditHistory::Recorded recorded_;
    bool pushed_ = true;
};

}  // namespace

// Qt only accepts setUndoLimit while the stack is empty, so the limit is copied from the history
// here in the constructor. After that, both drop their oldest entry at the same point.
ProjectUndoStack::ProjectUndoStack(Project& project, QObject* parent)
    : QObject(parent), project_(project), history_(project.Bytes(), sizeof(ProjectBlocks)) {
    stack_.setUndoLimit(static_cast<int>(history_.Limit()));
}

// The history compares the bytes first. Nothing means no command and no Changed signal, which lets
// callers record after every action without producing empty steps.
bool ProjectUndoStack::Record(const StepName& name, const std::string& mergeKey) {
    const EditHistory::Recorded recorded = history_.Record(project_.Bytes(), name, mergeKey);
    if (recorded == EditHistory::Recorded::Nothing) return false;
    stack_.push(new EditCommand(history_, project_, name, recorded));
    Q_ASSERT(static_cast<size_t>(stack_.count()) == history_.Count());
    emit Changed();
    return true;
}

// Adopt pushes no command and emits no Changed, so the Undo and Redo items stay as they are.
void ProjectUndoStack::Adopt() {
    history_.Adopt(project_.Bytes());
}

// Both stacks are emptied together, and the history takes the current bytes as its new base, so
// that later steps are measured from this state.
void ProjectUndoStack::Clear() {
    stack_.clear();
    history_.Clear(project_.Bytes());
    emit Changed();
}

void ProjectUndoStack::Undo() {
    if (!CanUndo()) return;
    stack_.undo();
    emit Changed();
}

void ProjectUndoStack::Redo() {
    if (!CanRedo()) return;
    stack_.redo();
    emit Changed();
}

StepName ProjectUndoStack::UndoName() const {
    const EditStep* step = history_.NextUndo();
    return step ? step->Name() : StepName{};
}

StepName ProjectUndoStack::RedoName() const {
    const EditStep* step = history_.NextRedo();
    return step ? step->Name() : StepName{};
}

}  // namespace kt7
