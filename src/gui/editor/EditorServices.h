#pragma once
// What the main window asks of the world outside it: file names, the serial port, modal dialogs
// and the table windows. The program passes the real ones; GUI tests pass scripted ones.

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "device/SerialLink.h"
#include "gui/editor/TableWindows.h"
#include "gui/lang/LadderMessage.h"

class QWidget;

namespace kt7 {

// The serial link of a project COM number and the device name to open it with.
struct DeviceLink {
    std::unique_ptr<SerialLink> link;
    std::string name;
};

struct EditorServices {
    // The Open (save = false) and Save As dialogs: the chosen file, "" when cancelled.
    std::function<QString(QWidget* parent, bool save)> chooseFile;
    // The link for a project COM number (never without one).
    std::function<DeviceLink(int comPort)> deviceLink;
    // Runs every modal dialog of the window: the message dialog and the warnings window.
    DialogRunner runDialog;
    // The opener of a table window; an empty function while the window is not part of the program.
    std::function<TableWindowOpener(WindowId id)> tableWindow;
    // Whether start-up shows the splash. Scripted GUI runs turn it off: its coming and going moves
    // the activation between windows at a moment that depends on the machine's load.
    bool startupSplash = true;
};

// The file dialog, the Qt serial port, modal runs and the program's own table windows.
EditorServices SystemServices();

}  // namespace kt7
