// Linked into every GUI test: the program's settings, recent files and recovery copies go to a
// folder of this test run, removed at its end, never to the user's own folders.
#include <QTemporaryDir>
#include <QtGlobal>

namespace {

struct IsolatedUserFolders {
    IsolatedUserFolders() {
        qputenv("XDG_CONFIG_HOME", QByteArray(folder.filePath("config").toLocal8Bit()));
        qputenv("XDG_DATA_HOME", QByteArray(folder.filePath("data").toLocal8Bit()));
    }
    QTemporaryDir folder;
};

// Set before main(): the settings read these variables once, on first use.
const IsolatedUserFolders isolated;

}  // namespace
