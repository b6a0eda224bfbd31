#pragma once
// While a window that edits the project is open, every key and click in it may have changed the
// project. Once such an event has been handled, the watcher asks for a step; typing into one
// field gives one merge key, so it merges into one step.

#include <QObject>
#include <functional>
#include <string>

#include "gui/editor/TableWindows.h"
#include "model/EditHistory.h"

namespace kt7 {

class WindowEditWatcher : public QObject {
  public:
    explicit WindowEditWatcher(std::function<void(const std::string& mergeKey)> record);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(const std::string& mergeKey)> record_;
    std::string opening_;  // tells this window's keys from an earlier one's
};

// What the Undo and Redo items call the changes made in a window: its menu item's caption.
StepName WindowStepName(WindowId id);

}  // namespace kt7
