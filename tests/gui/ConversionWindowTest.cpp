// The conversion calculator driven by clicks and key presses on its pickers: digits follow at
// once, the readings on the window's timer, the pickers outlive the window, and each edition's
// window carries its own texts. Writes a PNG of each variant for a visual check.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "gui/editor/TableWindows.h"
#include "gui/tools/Conversion.h"
#include "gui/tools/ConversionNorva.h"
#include "gui/tools/ConversionOpener.h"
#include "gui/tools/ConversionTolvi.h"
#include "model/Project.h"

using namespace kt7;

// Qt Test runs each private slot as one test case, and there is no init or cleanup, so each test
// builds its own pickers and form.
class ConversionWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void StartsAtTheStartValues();
    void PickersDriveDigitsAndReadings();
    void PickersStayBetweenOpenings();
    void EditionVariants();
    void WritesScreenshots();
};

namespace {

// This relies on the four pickers of one value having adjacent indices in form.Digits. For the
// start values, kA0 through kA0 + 3 read "-", "1", "0", "0", which joins to "-100".
QString Digits(const T_4_20mAConversionForm& form, int first) {
    QString digits;
    for (int picker = first; picker < first + 4; ++picker) digits += form.Digits[picker]->text();
    return digits;
}

// One click on the arrow at the right (more) or the left (less) end of a picker.
void ClickArrow(QScrollBar* bar, bool more) {
    // The click lands 3 pixels inside the right edge or 2 inside the left, at half the height, so
    // it hits the end arrow and not the groove.
    const int x = more ? bar->width() - 3 : 2;
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() / 2));
}

// isVisibleTo answers whether the label would show once the form is shown, so the check does not
// depend on the form itself being on screen.
bool LimitShown(const T_4_20mAConversionForm& form, QLabel* limit) {
    return limit->isVisibleTo(&form);
}

}  // namespace

// A fresh ConversionPickers gives the start digits, and the readings are already present once the
// window is exposed, so no polling is needed here.
void ConversionWindowTest::StartsAtTheStartValues() {
    ConversionPickers pickers;
    T_4_20mAConversionForm form(pickers);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(Digits(form, kS1), QString("5000"));
    QCOMPARE(Digits(form, kA0), QString("-100"));
    QCOMPARE(Digits(form, kB0), QString("0500"));
    QCOMPARE(form.Reading0VLabel->text(), QString("-250"));
    QCOMPARE(form.Reading10VLabel->text(), QString("518"));
    QVERIFY(!LimitShown(form, form.Limit0VLabel));
    QVERIFY(!LimitShown(form, form.Limit10VLabel));
    // The size is compared exactly, and the editions in EditionVariants must keep this same 798 by
    // 449.
    QCOMPARE(form.size(), QSize(798, 449));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    // With no close hint in the title bar, the window closes through its CloseButton, as the next
    // test does.
    QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
    // kS1 runs only 4..5 and kA0 0..2. These three kA0 positions are the sign texts "-", "0" and
    // "1" stepped through in the next test.
    QCOMPARE(form.Pickers[kS1]->minimum(), 4);
    QCOMPARE(form.Pickers[kS1]->maximum(), 5);
    QCOMPARE(form.Pickers[kA0]->maximum(), 2);
}

void ConversionWindowTest::PickersDriveDigitsAndReadings() {
    ConversionPickers pickers;
    T_4_20mAConversionForm form(pickers);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // 4 mA value 0: sign "-" -> "0", hundreds to 0 with Home.
    ClickArrow(form.Pickers[kA0], true);
    QTest::keyClick(form.Pickers[kA1], Qt::Key_Home);
    // 20 mA value 1000: sign "0" -> "1", hundreds 5 -> 0.
    ClickArrow(form.Pickers[kB0], true);
    // Five of these presses take the hundreds from 5 down to 0. The sixth meets the minimum and
    // changes nothing, so the digit still reads 0.
    for (int step = 0; step < 6; ++step) QTest::keyClick(form.Pickers[kB1], Qt::Key_Left);
    QCOMPARE(Digits(form, kA0), QString("0000"));
    QCOMPARE(Digits(form, kB0), QString("1000"));
    // Only the kB group holds 1000 (kA is 0), so with false the call reads the kB digits.
    QCOMPARE(SensorValue(pickers, false), 1000);

    // Digits follow at once, but readings only change on the window's timer. QTRY_COMPARE keeps
    // processing events until the text matches or its timeout ends.
    QTRY_COMPARE(form.Reading10VLabel->text(), QString("1031"));
    QCOMPARE(form.Reading0VLabel->text(), QString("-250"));
    // 1031 is past 1000, the upper end of the "(-999...1000)" range in the limit texts, so only
    // the 10 V notice appears.
    QVERIFY(LimitShown(form, form.Limit10VLabel));
    QVERIFY(!LimitShown(form, form.Limit0VLabel));
    QVERIFY(form.Reading10VLabel->styleSheet().contains("red"));

    // A picker stops at its ends: one more click on "1" and on the shunt's 4 changes nothing.
    ClickArrow(form.Pickers[kB0], true);
    QCOMPARE(form.Digits[kB0]->text(), QString("1"));
    ClickArrow(form.Pickers[kS1], false);
    ClickArrow(form.Pickers[kS1], false);
    QCOMPARE(form.Digits[kS1]->text(), QString("4"));
    // kS1 at its minimum of 4 gives 400.0, compared as a long double literal.
    QCOMPARE(ShuntResistance(pickers), 400.0L);

    // Back into range: 20 mA value 100 with 400.0 ohms gives -25 and 134, limits hidden again.
    ClickArrow(form.Pickers[kB0], false);
    ClickArrow(form.Pickers[kB1], true);
    QCOMPARE(Digits(form, kB0), QString("0100"));
    QTRY_COMPARE(form.Reading10VLabel->text(), QString("134"));
    QCOMPARE(form.Reading0VLabel->text(), QString("-25"));
    QVERIFY(!LimitShown(form, form.Limit10VLabel));

    // The close button is the only way the test closes the window. Clicking it hides the form.
    QTest::mouseClick(form.CloseButton, Qt::LeftButton);
    QVERIFY(!form.isVisible());
}

void ConversionWindowTest::PickersStayBetweenOpenings() {
    // The program-wide pickers outlive every window and every test in the process, so they are
    // reset to start from the known start values.
    ProgramConversionPickers() = ConversionPickers();
    Project project;
    int openings = 0;
    // The lambda stands in for running the modal dialog and returns its result code. For any
    // dialog other than the conversion form it returns 0 at once without counting an opening.
    const TableWindowOpener open = BuiltInTableWindow(WindowId::Calculator, [&](QDialog& dialog) {
        auto* form = qobject_cast<T_4_20mAConversionForm*>(&dialog);
        if (form == nullptr) return 0;
        form->show();
        // The post-increment means only the first call sees 0. Each call, including the one that
        // fails its check, raises the count.
        if (openings++ == 0) {
            // One step up on each changes "5000" to "5001" and "-100" to "-101", which is what the
            // second opening must then show.
            ClickArrow(form->Pickers[kS4], true);
            ClickArrow(form->Pickers[kA3], true);
        } else {
            // The second opening starts where the first one ended.
            if (Digits(*form, kS1) != "5001" || Digits(*form, kA0) != "-101") return 0;
        }
        QTest::mouseClick(form->CloseButton, Qt::LeftButton);
        return dialog.result();
    });
    QVERIFY(open);
    // The opener takes a parent, which is null here, the project, and an argument of -1.
    open(nullptr, project, -1);
    open(nullptr, project, -1);
    QCOMPARE(openings, 2);
    // Both windows are gone by now, so these positions come from the program-wide pickers alone.
    QCOMPARE(ProgramConversionPickers().Get(kS4), 1);
    QCOMPARE(ProgramConversionPickers().Get(kA3), 1);
}

void ConversionWindowTest::EditionVariants() {
    ConversionPickers pickers;
    // All three editions are built on one pickers object and never shown: only texts, fonts and
    // size are checked.
    T_4_20mAConversionForm first(pickers);
    T_4_20mAConversionNorvaForm second(pickers);
    T_4_20mAConversionTolviForm third(pickers);
    QCOMPARE(first.windowTitle(),
             QString::fromUtf8("ZEVO KT7; 4..20mA -> 0..10V Çevrim Hesaplayıcısı / Conversion Calculator"));
    QCOMPARE(first.Limit0VLabel->text(), QString::fromUtf8("Limit Aşımı / Limit Violation (-999...1000)"));
    QCOMPARE(first.font().family(), QString("Arial"));
    // Each edition is cast to the base form so that one loop checks both the Norva and Tolvi
    // variants.
    for (T_4_20mAConversionForm* form :
         {static_cast<T_4_20mAConversionForm*>(&second), static_cast<T_4_20mAConversionForm*>(&third)}) {
        QCOMPARE(form->windowTitle(), QString::fromUtf8("Çevrim Hesaplayıcısı / Conversion Calculator"));
        QCOMPARE(form->Limit10VLabel->text(),
                 QString::fromUtf8("Limit aşımı / Limit violation (-999...1000)"));
        QCOMPARE(form->font().family(), QString("Tahoma"));
        QCOMPARE(form->size(), QSize(798, 449));
        QVERIFY(!form->findChildren<QLabel*>().isEmpty());
    }
    QList<QString> headings;
    for (const QLabel* label : second.findChildren<QLabel*>()) headings << label->text();
    QVERIFY(headings.contains("4..20mA -> 0..10V Conversion Calculator with External Shunt Resistor"));
    // Joining every label text checks that no label of this edition carries the name.
    QVERIFY(!headings.join("").contains("ZEVO"));
}

void ConversionWindowTest::WritesScreenshots() {
    // The folder sits next to the test executable. mkpath creates missing parents and does nothing
    // when the folder already exists.
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
    QDir().mkpath(folder);
    ConversionPickers pickers;
    T_4_20mAConversionForm first(pickers);
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    // grab renders the shown window to a pixmap, and save picks the PNG format from the extension.
    // A failed write fails the test.
    QVERIFY(first.grab().save(QDir(folder).filePath("Calculator_edition1.png")));
    first.close();

    // The second variant with a reading beyond its limit, so the red texts show.
    pickers.Set(kB0, 2);
    pickers.Set(kB1, 0);
    pickers.Set(kA0, 1);
    pickers.Set(kA1, 0);
    T_4_20mAConversionNorvaForm second(pickers);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QVERIFY(LimitShown(second, second.Limit10VLabel));
    QVERIFY(second.grab().save(QDir(folder).filePath("Calculator_edition2_limit.png")));

    // Every text fits its label: no label asks for more height than it has.
    for (const T_4_20mAConversionForm* form :
         {static_cast<T_4_20mAConversionForm*>(&first), static_cast<T_4_20mAConversionForm*>(&second)})
        for (const QLabel* label : form->findChildren<QLabel*>())
            if (label->wordWrap() && !label->text().isEmpty())
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
}

QTEST_MAIN(ConversionWindowTest)
#include "ConversionWindowTest.moc"
