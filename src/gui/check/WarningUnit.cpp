/*
 * Shows the warnings of a check in a fixed-size, read-only text box with a Done button. SetLines
 * fills the box and records whether there were warnings, and Lines reads the text back. Captions
 * are looked up through the language function on every show, so they follow a language change made
 * after the window was built.
 */
#include "gui/check/WarningUnit.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "lang/Messages.h"

namespace kt7 {

namespace {
constexpr int kWidth = 648;
constexpr int kHeight = 405;
}  // namespace

TWarningForm::TWarningForm(std::function<Language()> language, DialogRunner run, QWidget* parent)
    : QDialog(parent), language_(std::move(language)), run_(std::move(run)) {
    setObjectName("WarningForm");
    // The window gets only a title and a close button; MSWindowsFixedSizeDialogHint asks Windows
    // for a frame that cannot be resized.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    WarningMemo = new QPlainTextEdit(this);
    WarningMemo->setObjectName("WarningMemo");
    WarningMemo->setReadOnly(true);
    WarningMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Long warnings wrap at the window's width instead of scrolling sideways.
    WarningMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    WarningMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont memoFont("Arial");
    memoFont.setPixelSize(13);
    WarningMemo->setFont(memoFont);
    // The box keeps an 8 px margin and leaves 48 px at the bottom for the button row, which makes
    // it 632 x 349.
    WarningMemo->setGeometry(8, 8, kWidth - 16, kHeight - 56);
    DoneButton = new QPushButton(this);
    DoneButton->setObjectName("DoneButton");
    // The button sits 8 px from the right edge: x 550, y 367 in the 648 x 405 window.
    DoneButton->setGeometry(kWidth - 8 - 90, kHeight - 38, 90, 28);
    DoneButton->setDefault(true);
    connect(DoneButton, &QPushButton::clicked, this, &QDialog::accept);
    UpdateCaptions();
}

void TWarningForm::SetLines(const std::vector<std::string>& lines, bool hasWarnings) {
    QStringList text;
    for (const std::string& line : lines) text << QString::fromStdString(line);
    WarningMemo->setPlainText(text.join('\n'));
    hasWarnings_ = hasWarnings;
}

QStringList TWarningForm::Lines() const {
    // An empty box gives back a list holding one empty string, because splitting empty text yields
    // one part.
    return WarningMemo->toPlainText().split('\n');
}

void TWarningForm::UpdateCaptions() {
    const Language language = language_();
    setWindowTitle(QString::fromUtf8(MessageString(MessageId::Warnings, language)));
    DoneButton->setText(QString::fromUtf8(MessageString(MessageId::Done, language)));
}

void TWarningForm::showEvent(QShowEvent* event) {
    UpdateCaptions();
    QDialog::showEvent(event);
}

void TWarningForm::ShowModal() {
    UpdateCaptions();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // availableGeometry leaves out taskbars. An area of 1920 x 1040 at the origin places the
        // window at 636, 318. Without a primary screen, the position is left as it was.
        move(area.center() - QPoint(kWidth / 2, kHeight / 2));
    }
    run_(*this);
}

}  // namespace kt7
