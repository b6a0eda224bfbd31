// Autosave and recovery of the main window: the autosave clock, the recovery copy's folder and
// lock, and the offer to recover what an editor that did not close normally left behind.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>

#include "gui/editor/EditorSettings.h"
#include "gui/editor/LadderMain.h"
#include "model/RecoveryCopies.h"

namespace kt7 {

namespace {

std::filesystem::path LocalPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString FromLocalPath(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

// A lock that is free once the process that held it is gone, whatever its age.
std::unique_ptr<QLockFile> SessionLock(const RecoveryCopy& copy) {
    auto lock = std::make_unique<QLockFile>(FromLocalPath(RecoveryLockPath(copy)));
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

QString TMainForm::RecoveryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/recovery";
}

void TMainForm::StartAutosave() {
    const QString folder = RecoveryFolder();
    QDir().mkpath(folder);
    const QString session =
        QString("%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch());
    recovery_ = std::make_unique<RecoveryCopyKeeper>(LocalPath(folder), session.toStdString());
    recoveryLock_ = SessionLock(recovery_->Copy());
    (void)recoveryLock_->tryLock(0);

    const int minutes =
        std::clamp(QSettings().value(kAutosaveMinutesKey, kDefaultAutosaveMinutes).toInt(), 0, 24 * 60);
    autosaveTimer_.setInterval(std::chrono::minutes(std::max(minutes, 1)));
    connect(&autosaveTimer_, &QTimer::timeout, this, &TMainForm::AutosaveTimerTimer);
    if (minutes > 0) autosaveTimer_.start();
}

void TMainForm::AutosaveTimerTimer() {
    MessageText error;
    if (recovery_->Update(project_, &error)) {
        autosaveFailed_ = false;
        return;
    }
    // Said once, not at every strike of the clock, until a copy is written again.
    if (!autosaveFailed_) dialogs_.Show(error, MessageKind::Error, kButtonOk, kDefaultFirst);
    autosaveFailed_ = true;
}

void TMainForm::RemoveRecoveryCopy() {
    recovery_->Remove();
    autosaveFailed_ = false;
}

bool TMainForm::OfferRecovery() {
    for (const RecoveryCopy& copy :
         RecoveryCopiesIn(recovery_->Copy().copyPath.parent_path(), recovery_->Copy().session)) {
        // Held while the copy is handled, so an editor starting meanwhile leaves it alone.
        const std::unique_ptr<QLockFile> claim = SessionLock(copy);
        if (!claim->tryLock(0)) continue;  // its editor still runs
        const QString name = QFile::decodeName(QByteArray::fromStdString(RecoveredFileName(copy)));
        const QString when =
            QFileInfo(FromLocalPath(copy.copyPath)).lastModified().toString("yyyy-MM-dd HH:mm");
        const bool recover =
            dialogs_.Show(RecoveryOfferText(name.toStdString(), when.toStdString()), MessageKind::Warning,
                          kButtonYes | kButtonNo, kDefaultFirst) == kResultFirst;
        if (!recover) {
            kt7::RemoveRecoveryCopy(copy);
            continue;
        }
        const bool opened = Succeeded(OpenRecoveryCopy(project_, copy, dialogs_));
        if (opened) {
            UpdateLanguage();
            // This editor's own copy first, then the old one goes.
            AutosaveTimerTimer();
        }
        kt7::RemoveRecoveryCopy(copy);  // unreadable copies go too: they would be offered forever
        if (opened) return true;
    }
    return false;
}

}  // namespace kt7
