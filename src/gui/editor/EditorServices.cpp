/*
 * Builds the EditorServices the running program uses. It provides a file dialog limited to .ldr
 * files in the current directory, a Qt serial link for each COM number, modal dialogs run with
 * exec, and the built-in table windows.
 */
#include "gui/editor/EditorServices.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>

#include "serial/QtSerialLink.h"

namespace kt7 {

namespace {

QString ChooseProjectFile(QWidget* parent, bool save) {
    QFileDialog dialog(parent);
    dialog.setNameFilter("LADDER (*.ldr)");
    dialog.setDefaultSuffix("ldr");
    dialog.setDirectory(QDir::currentPath());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A cancelled dialog, or one with no selection, yields an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

DeviceLink SystemDeviceLink(int comPort) {
    return {std::make_unique<QtSerialLink>(), DevicePortName(comPort)};
}

}  // namespace

EditorServices SystemServices() {
    EditorServices services;
    services.chooseFile = ChooseProjectFile;
    services.deviceLink = SystemDeviceLink;
    services.runDialog = [](QDialog& dialog) { return dialog.exec(); };
    // The runner is copied when this lambda is made, so runDialog must be set first. Table windows
    // then run their dialogs the same way as the main window.
    services.tableWindow = [run = services.runDialog](WindowId id) { return BuiltInTableWindow(id, run); };
    return services;
}

}  // namespace kt7
