/*
 * Builds the fixed-layout conversion calculator dialog: two bold headings, three rows of four
 * digit pickers with bilingual hints, and a results frame with red limit notes beside it. Each
 * picker is a scroll bar whose changes write into the shared ConversionPickers and refresh its
 * digit label. FormActivate runs at construction and on every show; it pulls all pickers back from
 * that store and computes at once. Timer1 then recomputes every 200 ms through ComputeConversion,
 * and ShowReading colours each reading and shows its limit note only when the reading is out of
 * range. Editions differ only in the ConversionVariant passed to the protected constructor.
 */
#include "gui/tools/Conversion.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "gui/about/EditionLogo.h"

namespace kt7 {

namespace {

// The first edition's texts and font, used by the public constructor.
constexpr ConversionVariant kFirstEdition{
    1,
    "ZEVO KT7; 4..20mA -> 0..10V Çevrim Hesaplayıcısı / Conversion Calculator",
    "ZEVO KT7 PLC/Smart Relay için Harici Şönt Direnç ile 4..20mA -> 0..10V Çevrim Hesaplayıcısı",
    "4..20mA -> 0..10V Conversion Calculator for ZEVO KT7 PLC/Smart Relay with External Shunt Resistor",
    "Limit Aşımı / Limit Violation (-999...1000)",
    "Arial",
};

// One row of pickers: its texts on the left and on the right, one line each language.
struct PickerRow {
    const char* leftTurkish;
    const char* leftEnglish;
    const char* rightTurkish;
    const char* rightEnglish;
};
// Indexed by row; each row's four pickers are numbered row × 4 + column.
constexpr PickerRow kRows[] = {
    {"Harici Şönt Direnç Değerini Girin:", "Enter Externel Shunt Resistor Value:", "Nominal Değer 500.0 Ohm",
     "Nominal Value 500.0 Ohms"},
    {"4mA Değerini Girin:", "Enter 4mA Value:",
     "Örnek: -1..5 bar için; LCD Formatı #.# için -10, LCD Formatı #.## için -100",
     "Example: For -1..5 bar; for LCD Format #.#  -10, for LCD Format #.## -100"},
    {"20mA Değerini Girin:", "Enter 20mA Value:",
     "Örnek: -1..5 bar için; LCD Formatı #.# için 50, LCD Formatı #.## için 500",
     "Example: For -1..5 bar; for LCD Format #.#  50, for LCD Format #.## 500"},
};

// Window geometry (fixed size, so the controls sit where they always were).
constexpr int kWidth = 798;
constexpr int kHeight = 449;
constexpr int kRowTop = 76;
constexpr int kRowHeight = 74;
constexpr int kLeftTextWidth = 236;
constexpr int kPickerLeft = 250;
constexpr int kPickerWidth = 30;
constexpr int kPickerStep = 36;
constexpr int kSeparatorWidth = 12;
constexpr int kRightTextLeft = 420;

// Creates a word-wrapped, top-left aligned label owned by `parent` at a fixed geometry, bold on
// request. It returns the label so callers can style it further.
QLabel* Text(QWidget* parent, const QString& text, const QRect& geometry, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

}  // namespace

// The second and third editions share every text and the font; only the edition number, which
// selects the emblem, varies.
ConversionVariant PartnerConversionVariant(int edition) {
    return {edition,
            "Çevrim Hesaplayıcısı / Conversion Calculator",
            "Harici Şönt Direnç ile 4..20mA -> 0..10V Çevrim Hesaplayıcısı",
            "4..20mA -> 0..10V Conversion Calculator with External Shunt Resistor",
            "Limit aşımı / Limit violation (-999...1000)",
            "Tahoma"};
}

T_4_20mAConversionForm::T_4_20mAConversionForm(ConversionPickers& pickers, QWidget* parent)
    : T_4_20mAConversionForm(kFirstEdition, pickers, parent) {}

// The customised title bar asks only for a title and a minimize button, and CloseButton accepts
// the dialog.
T_4_20mAConversionForm::T_4_20mAConversionForm(const ConversionVariant& variant, ConversionPickers& pickers,
                                               QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      pickers_(pickers) {
    setObjectName("_4_20mAConversionForm");
    setModal(true);
    setWindowTitle(QString::fromUtf8(variant.caption));
    setFixedSize(kWidth, kHeight);
    QFont font(variant.fontFamily);
    font.setPixelSize(11);
    setFont(font);

    auto* logo = new EditionLogo(variant.edition, this);
    logo->setGeometry(12, 10, 52, 52);
    Text(this, QString::fromUtf8(variant.headingTurkish), {76, 16, 710, 18}, true);
    Text(this, QString::fromUtf8(variant.headingEnglish), {76, 36, 710, 18}, true);

    QFont digitFont = font;
    digitFont.setPixelSize(18);
    digitFont.setBold(true);
    // Three rows of four cover pickers 0 … 11, and each row's top is 76 + row × 74.
    for (int row = 0; row < 3; ++row) {
        const int top = kRowTop + row * kRowHeight;
        Text(this, QString::fromUtf8(kRows[row].leftTurkish), {12, top + 4, kLeftTextWidth, 16});
        Text(this, QString::fromUtf8(kRows[row].leftEnglish), {12, top + 22, kLeftTextWidth, 16});
        Text(this, QString::fromUtf8(kRows[row].rightTurkish),
             {kRightTextLeft, top, kWidth - kRightTextLeft - 8, 30});
        Text(this, QString::fromUtf8(kRows[row].rightEnglish),
             {kRightTextLeft, top + 32, kWidth - kRightTextLeft - 8, 30});
        int left = kPickerLeft;
        for (int column = 0; column < 4; ++column) {
            // For example, row 1, column 2 is picker 6. It is named Picker7 and placed at x = 250
            // + 2 × 36 = 322, plus 12 more if the comma came earlier in the row.
            const int picker = row * 4 + column;
            const PickerRange& range = ConversionPickerRange(picker);
            auto* digit = new QLabel(this);
            digit->setFont(digitFont);
            digit->setAlignment(Qt::AlignCenter);
            digit->setGeometry(left, top, kPickerWidth, 26);
            auto* bar = new QScrollBar(Qt::Horizontal, this);
            bar->setObjectName(QString("Picker%1").arg(picker + 1));
            bar->setRange(range.minimum, range.maximum);
            bar->setSingleStep(1);
            bar->setPageStep(1);
            // Right arrow, Up and the wheel away from the user count up, as on a digit wheel.
            bar->setInvertedControls(false);
            // The value is set before the connection is made, so this first setValue does not run
            // the handler, and the digit texts first appear in FormActivate.
            bar->setValue(pickers_.Get(picker));
            bar->setGeometry(left - 3, top + 28, kPickerWidth + 6, 16);
            // The digit shows what the store holds after Set, read back through Get rather than
            // taken from the bar.
            connect(bar, &QScrollBar::valueChanged, this, [this, picker](int value) {
                pickers_.Set(picker, value);
                Digits[picker]->setText(ConversionPickerDigit(picker, pickers_.Get(picker)));
            });
            Pickers[picker] = bar;
            Digits[picker] = digit;
            left += kPickerStep;
            // The shunt's tenths stand after a decimal separator.
            if (picker == kS3) {
                auto* comma = new QLabel(",", this);
                comma->setFont(digitFont);
                comma->setAlignment(Qt::AlignCenter);
                comma->setGeometry(left - 4, top, kSeparatorWidth, 26);
                left += kSeparatorWidth;
            }
        }
    }

    // 76 + 3 × 74 + 4 = 302, just under the last picker row.
    const int resultsTop = kRowTop + 3 * kRowHeight + 4;
    Text(this,
         QString::fromUtf8("\"0-10 V Analog Giriş Ayarları\" Penceresinde Girilecek Hesaplanmış Değerler:"),
         {12, resultsTop, 770, 16}, true);
    Text(this,
         QString::fromUtf8(
             "Calculated Values that shall be entered at the \"0-10 V Analog Input Parameters\" Screen:"),
         {12, resultsTop + 18, 770, 16}, true);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(12, resultsTop + 42, 400, 62);
    // Captions and the empty value labels are children of the frame, so their tops are relative to
    // the frame's top at resultsTop + 42.
    const auto addResult = [&](const char* caption, int top) {
        QLabel* label = Text(frame, QString::fromUtf8(caption), {10, top, 270, 18}, true);
        label->setStyleSheet("color: blue; text-decoration: underline;");
        QLabel* value = Text(frame, QString(), {290, top, 100, 18}, true);
        return value;
    };
    Reading0VLabel = addResult("0V Çevrim Değeri   /   0V Reading Value:", 10);
    Reading10VLabel = addResult("10V Çevrim Değeri / 10V Reading Value:", 34);
    // Limit notes sit to the right of the frame on the window itself. Adding the frame's offset
    // lines them up with the result rows, for example 302 + 42 + 10 = 354.
    const auto addLimit = [&](int top) {
        QLabel* limit =
            Text(this, QString::fromUtf8(variant.limitText), {424, resultsTop + 42 + top, 360, 18});
        limit->setStyleSheet("color: red;");
        return limit;
    };
    Limit0VLabel = addLimit(10);
    Limit10VLabel = addLimit(34);

    CloseButton = new QPushButton(QString::fromUtf8("Kapat / Close"), this);
    CloseButton->setGeometry(kWidth - 132, kHeight - 40, 120, 28);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

    // The readings follow the shared pickers every 200 ms for as long as the dialog exists.
    Timer1.setInterval(200);
    connect(&Timer1, &QTimer::timeout, this, &T_4_20mAConversionForm::Timer1Timer);
    Timer1.start();
    // Run here as well as in showEvent, so the digits and readings are filled even before the
    // first show.
    FormActivate();
}

void T_4_20mAConversionForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

// The shared store may have changed since this window last read it, so every bar and digit label
// is reset from it first.
void T_4_20mAConversionForm::FormActivate() {
    for (int picker = 0; picker < kConversionPickerCount; ++picker) {
        Pickers[picker]->setValue(pickers_.Get(picker));
        Digits[picker]->setText(ConversionPickerDigit(picker, pickers_.Get(picker)));
    }
    // The readings are shown at once rather than after the first tick, so a reading and its
    // limit text never disagree.
    Timer1Timer();
}

void T_4_20mAConversionForm::Timer1Timer() {
    // Reads all the shared pickers on each call, so the readings never depend on which bar
    // changed.
    const ConversionResult result = ComputeConversion(pickers_);
    ShowReading(Reading0VLabel, Limit0VLabel, result.reading0V, result.reading0VOutOfRange);
    ShowReading(Reading10VLabel, Limit10VLabel, result.reading10V, result.reading10VOutOfRange);
}

// An out-of-range value stays visible but turns red, and only then is the limit note beside it
// shown.
void T_4_20mAConversionForm::ShowReading(QLabel* reading, QLabel* limit, int64_t value, bool outOfRange) {
    reading->setText(QString::number(value));
    reading->setStyleSheet(outOfRange ? "color: red;" : "color: black;");
    limit->setVisible(outOfRange);
}

}  // namespace kt7
