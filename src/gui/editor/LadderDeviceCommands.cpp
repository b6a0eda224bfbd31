// The device commands of the main window (Data Transfer menu): download, erase, device check,
// reset and the communication speed, with the busy state of a download or erase.
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "device/DeviceConversation.h"
#include "gui/check/WarningUnit.h"
#include "gui/editor/EditStepNames.h"
#include "gui/editor/LadderMain.h"

namespace kt7 {

namespace {

constexpr int kProgressMaximum = 200;

}  // namespace

void TMainForm::SetBusy(bool busy) {
    busy_ = busy;
    commProgressBar_->setRange(0, kProgressMaximum);
    commProgressBar_->setValue(0);
    commProgressBar_->setVisible(busy);
    if (busy)
        downloadLabel_->setText(
            QString::fromUtf8(MessageString(MessageId::DownloadingToDevice, project_.CurrentLanguage())));
    downloadLabel_->setVisible(busy);
    grid_->setEnabled(!busy);
    editorButton_->setEnabled(!busy && simulation_);
    simulationButton_->setEnabled(!busy && !simulation_);
    UpdateMenuStates();
    repaint();
    if (!busy) grid_->setFocus();
}

void TMainForm::RunDeviceDownload(int mode) {
    DeviceLink port = services_.deviceLink(project_.Blocks().comPort);
    DownloadOptions options;
    options.speed = SpeedFromSetting(project_.Blocks().communicationSpeed);
    options.language = project_.CurrentLanguage();
    options.progress = [this] {
        const int value = commProgressBar_->value();
        commProgressBar_->setValue(value >= kProgressMaximum ? 0 : value + 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // A download and an erase run the same conversation: both name the device in the label.
    options.deviceNamed = [this](const std::string& model) {
        downloadLabel_->setText(downloadLabel_->text() + QString::fromStdString(model));
        downloadLabel_->repaint();
    };
    // Busy only while the device is spoken to: image errors come before, the result after.
    options.started = [this] { SetBusy(true); };
    options.finished = [this] { SetBusy(false); };
    if (!HandleDownloadAll(mode, project_, *port.link, port.name, dialogs_, options).imagesBuilt) {
        repaint();
        grid_->setFocus();
    }
}

void TMainForm::DownloadMenuItemClick() {
    if (simulation_ || busy_) return;
    if (!CheckSyntax()) return;
    CheckWarnings();
    if (warningForm_->HasWarnings() &&
        dialogs_.Show(MessageText::Of(MessageId::ReviewWarningsBeforeDownload), MessageKind::Warning,
                      kButtonYes | kButtonNo, kDefaultFirst) == kResultFirst) {
        warningForm_->ShowModal();
        return;
    }
    RunDeviceDownload(kDownloadMode);
}

void TMainForm::EraseSoftwareMenuItemClick() {
    if (simulation_ || busy_) return;
    if (dialogs_.Show(MessageText::Of(MessageId::EraseDeviceQuestion), MessageKind::Warning,
                      kButtonYes | kButtonNo, kDefaultSecond) != kResultFirst)
        return;
    RunDeviceDownload(kEraseMode);
}

// The device check and the reset are short exchanges that show no progress: the window waits for
// them without a busy state, and their message follows at once.
void TMainForm::CheckDeviceMenuItemClick() {
    if (simulation_ || busy_) return;
    DeviceLink port = services_.deviceLink(project_.Blocks().comPort);
    CheckDevice(*port.link, port.name, dialogs_);
}

void TMainForm::ResetDeviceMenuItemClick() {
    if (simulation_ || busy_) return;
    if (dialogs_.Show(MessageText::Of(MessageId::ResetDeviceQuestion), MessageKind::Warning,
                      kButtonYes | kButtonNo, kDefaultSecond) != kResultFirst)
        return;
    DeviceLink port = services_.deviceLink(project_.Blocks().comPort);
    ResetDevice(*port.link, port.name, dialogs_);
}

void TMainForm::CommSpeedMenuItemClick() {
    const int32_t speed = project_.Blocks().communicationSpeed;
    if (speed == 1 || speed == 2) {
        Action(MenuId::CommFast)->setChecked(speed == 1);
        Action(MenuId::CommNormal)->setChecked(speed == 2);
    }
}

void TMainForm::CommFastMenuItemClick() {
    project_.Blocks().communicationSpeed = 1;
    RecordEdit(step::kCommunicationSpeed);
    Action(MenuId::CommFast)->setChecked(true);
    Action(MenuId::CommNormal)->setChecked(false);
}

void TMainForm::CommNormalMenuItemClick() {
    project_.Blocks().communicationSpeed = 2;
    RecordEdit(step::kCommunicationSpeed);
    Action(MenuId::CommFast)->setChecked(false);
    Action(MenuId::CommNormal)->setChecked(true);
}

}  // namespace kt7
