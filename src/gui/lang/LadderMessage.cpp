/*
 * Builds the program's message dialog and lays it out for each message. The constructor draws the
 * three icons and creates the label and both buttons once. Each call goes through ShowMessage,
 * which resets the result, calls Prepare to size the label, show the right icon, set the captions,
 * place the buttons and centre the window, and then hands the dialog to the supplied runner.
 * GuiDialogs keeps one such form. It renders each message in the language its callback reports at
 * the moment of showing.
 */
#include "gui/lang/LadderMessage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

#include "lang/DialogTexts.h"

namespace kt7 {

namespace {

constexpr int kIconSize = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kMaxLabelWidth = 400;

// Icons are drawn rather than loaded so that they stay sharp on any screen scale.
QPixmap DrawIcon(MessageKind kind, qreal ratio) {
    // The pixmap has device pixels, while painting uses 32-unit logical coordinates: a ratio of 2
    // gives 64 × 64 pixels.
    QPixmap pixmap(QSize(kIconSize, kIconSize) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(20);
    p.setFont(font);
    // Inset by one unit so the antialiased edge of the circle is not cut off at the pixmap border.
    const QRectF box(1, 1, kIconSize - 2, kIconSize - 2);
    if (kind == MessageKind::Warning) {
        QPainterPath triangle;
        triangle.moveTo(16, 2);
        triangle.lineTo(30.5, 29);
        triangle.lineTo(1.5, 29);
        triangle.closeSubpath();
        p.setPen(QPen(QColor(150, 110, 0), 1.2));
        p.setBrush(QColor(255, 204, 0));
        p.drawPath(triangle);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 8, kIconSize, 22), Qt::AlignCenter, "!");
    } else {
        const bool error = kind == MessageKind::Error;
        p.setPen(Qt::NoPen);
        p.setBrush(error ? QColor(204, 30, 30) : QColor(30, 90, 200));
        p.drawEllipse(box);
        p.setPen(Qt::white);
        if (error) {
            p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(10, 10), QPointF(22, 22));
            p.drawLine(QPointF(22, 10), QPointF(10, 22));
        } else {
            font.setFamily("serif");
            p.setFont(font);
            p.drawText(box, Qt::AlignCenter, "i");
        }
    }
    return pixmap;
}

}  // namespace

TLadderInformationForm::TLadderInformationForm(QWidget* parent) : QDialog(parent) {
    setObjectName("LadderInformationForm");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    MessageLabel = new QLabel(this);
    MessageLabel->setObjectName("MessageLabel");
    MessageLabel->setTextFormat(Qt::PlainText);
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const std::pair<QLabel**, MessageKind> icons[] = {{&WarningImage, MessageKind::Warning},
                                                      {&ErrorImage, MessageKind::Error},
                                                      {&InformationImage, MessageKind::Information}};
    for (auto [image, kind] : icons) {
        *image = new QLabel(this);
        (*image)->setPixmap(DrawIcon(kind, std::max<qreal>(ratio, 2.0)));
        (*image)->setGeometry(10, 10, kIconSize, kIconSize);
    }
    WarningImage->setObjectName("WarningImage");
    ErrorImage->setObjectName("ErrorImage");
    InformationImage->setObjectName("InformationImage");
    OKButton = new QPushButton(this);
    OKButton->setObjectName("OKButton");
    NoButton = new QPushButton(this);
    NoButton->setObjectName("NoButton");
    OKButton->resize(kButtonWidth, kButtonHeight);
    NoButton->resize(kButtonWidth, kButtonHeight);
    // done() ends the modal run with this code; ShowMessage turns any code other than kResultFirst
    // into kResultSecond.
    connect(OKButton, &QPushButton::clicked, this, [this] { done(kResultFirst); });
    connect(NoButton, &QPushButton::clicked, this, [this] { done(kResultSecond); });
}

void TLadderInformationForm::Prepare(const QString& text, MessageKind kind, Buttons buttons,
                                     int defaultSelector, Language language) {
    // Label at (60, 10), sized to its text; text wider than 400 pixels wraps at 400.
    MessageLabel->setWordWrap(false);
    // Clears the wrap and width limits left by an earlier long message, so that adjustSize
    // measures the text's natural one-line width.
    MessageLabel->setMinimumWidth(0);
    MessageLabel->setMaximumWidth(QWIDGETSIZE_MAX);
    MessageLabel->setText(text);
    MessageLabel->adjustSize();
    MessageLabel->move(60, 10);
    // For example, text 520 pixels wide wraps at 400, and the label takes the height that the
    // wrapped text needs at that width.
    if (MessageLabel->width() > kMaxLabelWidth) {
        MessageLabel->setWordWrap(true);
        MessageLabel->setFixedWidth(kMaxLabelWidth);
        MessageLabel->resize(kMaxLabelWidth, MessageLabel->heightForWidth(kMaxLabelWidth));
    }
    WarningImage->setVisible(kind == MessageKind::Warning);
    ErrorImage->setVisible(kind == MessageKind::Error);
    InformationImage->setVisible(kind == MessageKind::Information);

    setWindowTitle(QString::fromUtf8(DialogTitle(kind, language)));
    OKButton->setText(QString::fromUtf8(FirstButtonCaption(buttons, language)));
    NoButton->setText(QString::fromUtf8(SecondButtonCaption(buttons, language)));

    // The height is at least 40 so the 32-pixel icon fits. For a label of 200 × 18: h = 40, width
    // 280, height 130, and the buttons sit at y 60.
    const int h = std::max(MessageLabel->height(), 40);
    int width = MessageLabel->width() + 80;
    const int height = h + kButtonHeight + 65;
    OKButton->hide();
    NoButton->hide();
    // Both buttons go down to the new row first; only then are the shown ones placed across it.
    OKButton->move(OKButton->x(), h + 20);
    NoButton->move(NoButton->x(), h + 20);
    const bool first = ShowsFirstButton(buttons);
    const bool second = ShowsSecondButton(buttons);
    if (first) OKButton->move((width - kButtonWidth) / 2, h + 20);
    if (first && second) {
        // Two buttons need 2 × 75 + 35 = 185 pixels. A label 60 pixels wide gives width 140, so
        // the window widens to 185, with the buttons at x 10 and 95.
        if (width < 2 * kButtonWidth + 35) {
            OKButton->move(10, h + 20);
            NoButton->move(kButtonWidth + 20, h + 20);
            width = 2 * kButtonWidth + 35;
        } else {
            // Centred around the middle with a 10-pixel gap: at width 280, OK is at 65 and No at
            // 145.
            OKButton->move(width / 2 - 5 - kButtonWidth, h + 20);
            NoButton->move(width / 2 + 5, h + 20);
        }
    } else if (second) {
        NoButton->move((width - kButtonWidth) / 2, h + 20);
    }
    OKButton->setVisible(first);
    NoButton->setVisible(second);
    setFixedSize(width, height);

    // The default button opens with the focus; Enter presses whichever button holds it, so a
    // button reached with Tab is the one Enter presses.
    const bool secondDefault = SecondButtonIsDefault(defaultSelector) && second;
    QPushButton* defaultButton = secondDefault ? NoButton : OKButton;
    QPushButton* otherButton = secondDefault ? OKButton : NoButton;
    otherButton->setDefault(false);
    defaultButton->setDefault(true);
    setTabOrder(defaultButton, otherButton);
    defaultButton->setFocus();

    // Centred on the primary screen's full geometry, not on the parent window.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.width() / 2 - width / 2, area.height() / 2 - height / 2);
    }
}

int TLadderInformationForm::ShowMessage(const QString& text, MessageKind kind, Buttons buttons,
                                        int defaultSelector, Language language, const DialogRunner& run) {
    // Whatever state a caller left the parent in, it is enabled again before the dialog runs over
    // it.
    if (QWidget* main = parentWidget()) main->setEnabled(true);
    // Any ending other than the first button, such as closing the window, reports the second
    // button.
    setResult(kResultSecond);
    messageShown = true;
    Prepare(text, kind, buttons, defaultSelector, language);
    return run(*this) == kResultFirst ? kResultFirst : kResultSecond;
}

void TLadderInformationForm::closeEvent(QCloseEvent* event) {
    // Closing with the window's close button counts as the second button, whatever the result was
    // before.
    setResult(kResultSecond);
    QDialog::closeEvent(event);
}

GuiDialogs::GuiDialogs(QWidget* parent, std::function<Language()> language, DialogRunner run)
    : language_(std::move(language)),
      run_(std::move(run)),
      form_(std::make_unique<TLadderInformationForm>(parent)) {}

GuiDialogs::~GuiDialogs() = default;

int GuiDialogs::ShowMessageText(const QString& text, MessageKind kind, Buttons buttons, int defaultSelector) {
    // The language is read at each call, so a language switch takes effect at the next message.
    return form_->ShowMessage(text, kind, buttons, defaultSelector, language_(), run_);
}

int GuiDialogs::Show(const MessageText& text, MessageKind kind, Buttons buttons, int defaultSelector) {
    return ShowMessageText(QString::fromStdString(text.Render(language_())), kind, buttons, defaultSelector);
}

}  // namespace kt7
