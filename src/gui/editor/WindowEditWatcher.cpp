/*
 * Turns input into requests for undo steps and names those steps. While installed on the
 * application, it sees every key press, mouse release, double click and wheel event sent to any
 * widget. After that event has been handled, it calls `record` with a merge key: this watcher's
 * own prefix plus the address of the widget that then holds the focus. `WindowStepName` takes a
 * window's menu caption without its access-key ampersands.
 */
#include "gui/editor/WindowEditWatcher.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdint>

#include "gui/editor/MainMenuActions.h"

namespace kt7 {

namespace {

std::string WithoutAccessKeys(std::string caption) {
    std::erase(caption, '&');
    return caption;
}

}  // namespace

WindowEditWatcher::WindowEditWatcher(std::function<void(const std::string& mergeKey)> record)
    : record_(std::move(record)) {
    // One counter for all watchers, so each new watcher gets a new prefix: the second one built
    // uses "window2:".
    static int openings = 0;
    opening_ = "window" + std::to_string(++openings) + ":";
    qApp->installEventFilter(this);
}

bool WindowEditWatcher::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            if (watched->isWidgetType())
                // Once the event has done its work; nothing runs if the window has closed by then.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        // With no focused widget the pointer is null, and the key ends in "0".
                        const void* field = QApplication::focusWidget();
                        record_(opening_ + std::to_string(reinterpret_cast<uintptr_t>(field)));
                    },
                    Qt::QueuedConnection);
            break;
        default:
            break;
    }
    // Returning false passes every event on to its target unchanged.
    return false;
}

StepName WindowStepName(WindowId id) {
    const MenuEntry* entry = FindMenuEntry(MenuOf(id));
    // A window with no menu entry gives an empty step name.
    if (entry == nullptr) return {};
    return {WithoutAccessKeys(entry->caption.english), WithoutAccessKeys(entry->caption.turkish)};
}

}  // namespace kt7
