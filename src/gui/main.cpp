// kt7-editor: the ladder editor. One optional argument: a project file to open after start-up.
#include <QApplication>

#include "gui/editor/LadderMain.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Ladder Editor");
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    kt7::TMainForm form(kt7::SystemServices(), arguments);
    // The size and place of the last run, else the whole screen.
    if (form.RestoreWindowGeometry())
        form.show();
    else
        form.showMaximized();
    return app.exec();
}
