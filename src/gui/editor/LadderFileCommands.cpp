// The project-file commands of the main window: new, open, save, save as, save as version 2.2,
// the recent files, files dropped on the window and the question before closing.
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMimeData>
#include <QSettings>

#include "gui/editor/EditorSettings.h"
#include "gui/editor/LadderMain.h"
#include "model/ProjectFile.h"
#include "model/RecentFiles.h"
#include "model/RecoveryCopies.h"
#include "model/VersionFeatures.h"

namespace kt7 {

namespace {

std::string ToLocalPath(const QString& path) {
    // Uses Qt's file-system name encoding rather than UTF-8, so non-ASCII paths reach the file
    // layer in local form.
    return QFile::encodeName(path).toStdString();
}

// The one local .ldr file of a drag, "" for anything else.
QString DroppedProjectFile(const QMimeData* data) {
    // Accepts exactly one URL, which must be a local file ending in .ldr in any letter case.
    if (data == nullptr || data->urls().size() != 1 || !data->urls().first().isLocalFile()) return {};
    const QString path = data->urls().first().toLocalFile();
    return path.endsWith(".ldr", Qt::CaseInsensitive) ? path : QString();
}

std::vector<std::string> StoredRecentFiles() {
    // Recent files live in QSettings as a string list; this function and StoreRecentFiles convert
    // it to and from the std::string lists the recent-file helpers edit.
    std::vector<std::string> list;
    for (const QString& path : QSettings().value(kRecentFilesKey).toStringList())
        list.push_back(path.toStdString());
    return list;
}

void StoreRecentFiles(const std::vector<std::string>& list) {
    QStringList paths;
    for (const std::string& path : list) paths << QString::fromStdString(path);
    QSettings().setValue(kRecentFilesKey, paths);
}

}  // namespace

bool TMainForm::ReportSaveError(bool ok, const MessageText& error) {
    // The error is shown only on failure and the flag is passed through, so the result can feed
    // AfterSave directly.
    if (!ok) dialogs_.Show(error, MessageKind::Error, kButtonOk, kDefaultFirst);
    return ok;
}

void TMainForm::AfterSave(bool saved) {
    if (saved) {
        // Typing on after a save starts a new step, so undo can return to the saved state.
        undo_->Seal();
        // The name is decoded with the same file-system encoding ToLocalPath used.
        RememberRecentFile(QFile::decodeName(QByteArray::fromStdString(project_.FileName())));
        RemoveRecoveryCopy();
    }
    // The caption is refreshed after failed saves too.
    UpdateMainFormCaption();
}

bool TMainForm::MayDiscardChanges(MessageId question) {
    // Returns true without asking when nothing is unsaved; otherwise only Yes allows going on, and
    // No is the default.
    return !project_.HasUnsavedChanges() ||
           dialogs_.Show(MessageText::Of(question), MessageKind::Warning, kButtonYes | kButtonNo,
                         kDefaultSecond) == kResultFirst;
}

bool TMainForm::OpenProjectFile(const QString& path) {
    const OpenResult result = OpenLadderFile(project_, ToLocalPath(path), dialogs_);
    // The undo history, recent list and recovery copy change only when the file opened.
    if (Succeeded(result)) {
        undo_->Clear();
        RememberRecentFile(path);
        RemoveRecoveryCopy();
    }
    // The loaded (or kept) language applies to every caption either way.
    UpdateLanguage();
    return Succeeded(result);
}

void TMainForm::FileNewClick() {
    // Starts over only after the question; the undo history and recovery copy are dropped along
    // with the old work.
    if (!MayDiscardChanges(MessageId::UnsavedDataStartNewWork)) return;
    Initialize_All();
    project_.TakeReferenceImage();
    undo_->Clear();
    RemoveRecoveryCopy();
    UpdateMainFormCaption();
}

void TMainForm::FileOpenClick() {
    if (!MayDiscardChanges(MessageId::UnsavedDataLoadAnotherWork)) return;
    const QString path = services_.chooseFile(this, false);
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty()) OpenProjectFile(path);
}

void TMainForm::OpenFileAsked(const QString& path) {
    // Ignored in simulation or while busy.
    if (simulation_ || busy_ || !MayDiscardChanges(MessageId::UnsavedDataLoadAnotherWork)) return;
    // A path that fails to open and no longer exists is removed from the recent list; an existing
    // file that fails to load stays on it.
    if (!OpenProjectFile(path) && !QFileInfo::exists(path)) {
        std::vector<std::string> list = StoredRecentFiles();
        RemoveRecentFile(list, path.toStdString());
        StoreRecentFiles(list);
    }
}

QStringList TMainForm::RecentFiles() const {
    return QSettings().value(kRecentFilesKey).toStringList();
}

void TMainForm::RememberRecentFile(const QString& path) {
    std::vector<std::string> list = StoredRecentFiles();
    AddRecentFile(list, QFileInfo(path).absoluteFilePath().toStdString());
    StoreRecentFiles(list);
}

void TMainForm::FillRecentFilesMenu() {
    QMenu* menu = Menu(MenuId::RecentFiles);
    // The menu is rebuilt on every fill; an empty list shows one disabled placeholder in the
    // current language.
    menu->clear();
    const QStringList paths = RecentFiles();
    if (paths.isEmpty()) {
        menu->addAction(CurrentLanguage() == Language::English ? "(none)" : "(yok)")->setEnabled(false);
        return;
    }
    const QFontMetrics metrics(menu->font());
    for (int k = 0; k < paths.size(); ++k) {
        // Long paths are shortened in the middle to 480 pixels.
        const QString shown = metrics.elidedText(QDir::toNativeSeparators(paths[k]), Qt::ElideMiddle, 480);
        QAction* action =
            menu->addAction(QString("&%1  %2").arg(k + 1).arg(QString(shown).replace("&", "&&")));
        action->setData(paths[k]);
        // Opening goes through OpenFileAsked, so the simulation, busy and discard checks apply.
        connect(action, &QAction::triggered, this, [this, path = paths[k]] { OpenFileAsked(path); });
    }
}

void TMainForm::FileSaveClick() {
    // Without a file name, Save behaves as Save As.
    if (project_.FileName().empty()) {
        FileSaveAsClick();
        return;
    }
    MessageText error;
    AfterSave(ReportSaveError(SaveWithBackup(project_, &error), error));
}

void TMainForm::FileSaveAsClick() {
    const QString path = services_.chooseFile(this, true);
    if (path.isEmpty()) return;
    MessageText error;
    // Save As writes the version 2.4 format.
    AfterSave(ReportSaveError(SaveFile(project_, ToLocalPath(path), kVersion24, &error), error));
}

void TMainForm::SaveAs22Click() {
    // SaveAsVersion22Check's refusal is shown and nothing is written. The save skips AfterSave, so
    // undo is not sealed and the file does not join the recent list.
    if (auto refusal = SaveAsVersion22Check(project_, project_.CurrentLanguage())) {
        dialogs_.Show(*refusal, MessageKind::Error, kButtonOk, kDefaultFirst);
        return;
    }
    const QString path = services_.chooseFile(this, true);
    if (path.isEmpty()) return;
    MessageText error;
    ReportSaveError(SaveFile(project_, ToLocalPath(path), kVersion22, &error), error);
    UpdateMainFormCaption();  // counted as saved: the marker goes, the name stays
}

void TMainForm::FileExitClick() {
    close();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Closing is refused while busy, or when unsaved changes exist and Yes is not chosen. Only an
    // accepted close stores the geometry and removes the recovery copy.
    if (busy_) {
        event->ignore();
        return;
    }
    if (project_.HasUnsavedChanges() &&
        dialogs_.Show(MessageText::Of(MessageId::UnsavedDataExitApplication), MessageKind::Warning,
                      kButtonYes | kButtonNo, kDefaultSecond) != kResultFirst) {
        event->ignore();
        return;
    }
    if (splash_) splash_->hide();
    QSettings().setValue(kWindowGeometryKey, saveGeometry());
    RemoveRecoveryCopy();
    event->accept();
}

bool TMainForm::RestoreWindowGeometry() {
    return restoreGeometry(QSettings().value(kWindowGeometryKey).toByteArray());
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    // Only a single .ldr file is accepted, and not in simulation or while busy; the drop goes
    // through OpenFileAsked, which checks these states again.
    if (!simulation_ && !busy_ && !DroppedProjectFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    const QString path = DroppedProjectFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    OpenFileAsked(path);
}

}  // namespace kt7
