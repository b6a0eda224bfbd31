// The project-file commands of the main window: new, open, save, save as, save as version 2.2 and
// the question before closing.
#include <QCloseEvent>
#include <QFile>

#include "gui/editor/LadderMain.h"
#include "model/ProjectFile.h"
#include "model/VersionFeatures.h"

namespace kt7 {

namespace {

std::string ToLocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace

bool TMainForm::ReportSaveError(bool ok, const MessageText& error) {
    if (!ok) dialogs_.Show(error, MessageKind::Error, kButtonOk, kDefaultFirst);
    return ok;
}

bool TMainForm::OpenProjectFile(const QString& path) {
    const OpenResult result = OpenLadderFile(project_, ToLocalPath(path), dialogs_);
    if (Succeeded(result)) undo_->Clear();
    // The loaded (or kept) language applies to every caption either way.
    UpdateLanguage();
    return Succeeded(result);
}

void TMainForm::FileNewClick() {
    if (project_.HasUnsavedChanges() &&
        dialogs_.Show(MessageText::Of(MessageId::UnsavedDataStartNewWork), MessageKind::Warning,
                      kButtonYes | kButtonNo, kDefaultSecond) != kResultFirst)
        return;
    Initialize_All();
    project_.TakeReferenceImage();
    undo_->Clear();
}

void TMainForm::FileOpenClick() {
    if (project_.HasUnsavedChanges() &&
        dialogs_.Show(MessageText::Of(MessageId::UnsavedDataLoadAnotherWork), MessageKind::Warning,
                      kButtonYes | kButtonNo, kDefaultSecond) != kResultFirst)
        return;
    const QString path = services_.chooseFile(this, false);
    if (!path.isEmpty()) OpenProjectFile(path);
}

void TMainForm::FileSaveClick() {
    if (project_.FileName().empty()) {
        FileSaveAsClick();
        return;
    }
    MessageText error;
    // Typing on after a save starts a new step, so undo can return to the saved state.
    if (ReportSaveError(SaveWithBackup(project_, &error), error)) undo_->Seal();
    UpdateMainFormCaption();
}

void TMainForm::FileSaveAsClick() {
    const QString path = services_.chooseFile(this, true);
    if (path.isEmpty()) return;
    MessageText error;
    if (ReportSaveError(SaveFile(project_, ToLocalPath(path), kVersion24, &error), error)) undo_->Seal();
    UpdateMainFormCaption();
}

void TMainForm::SaveAs22Click() {
    if (auto refusal = SaveAsVersion22Check(project_, project_.CurrentLanguage())) {
        dialogs_.Show(*refusal, MessageKind::Error, kButtonOk, kDefaultFirst);
        return;
    }
    const QString path = services_.chooseFile(this, true);
    if (path.isEmpty()) return;
    MessageText error;
    ReportSaveError(SaveFile(project_, ToLocalPath(path), kVersion22, &error), error);
}

void TMainForm::FileExitClick() {
    close();
}

void TMainForm::closeEvent(QCloseEvent* event) {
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
    event->accept();
}

}  // namespace kt7
