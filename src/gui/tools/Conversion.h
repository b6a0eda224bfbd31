#pragma once
// T_4_20mAConversionForm: the 4-20 mA -> 0-10 V conversion calculator. Twelve digit pickers give
// the shunt and the sensor values; a 200 ms timer shows the two readings to type into the analog
// input table. The texts are Turkish and English at once and do not follow the language setting.
// The other editions' windows differ only in their texts, font and emblem.

#include <QDialog>
#include <QTimer>
#include <array>

#include "tools/Conversion.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace kt7 {

// What the editions' windows differ in.
struct ConversionVariant {
    int edition = 1;
    const char* caption = "";
    const char* headingTurkish = "";
    const char* headingEnglish = "";
    const char* limitText = "";
    const char* fontFamily = "";
};

// The texts of the second and third editions' windows, which share them; `edition` picks the
// emblem.
ConversionVariant PartnerConversionVariant(int edition);

class T_4_20mAConversionForm : public QDialog {
    Q_OBJECT
  public:
    // The window works on `pickers`, which outlive it.
    T_4_20mAConversionForm(ConversionPickers& pickers, QWidget* parent = nullptr);

    // Runs the computation and shows both readings with their limit texts (the timer's work).
    void Timer1Timer();

    std::array<QScrollBar*, kConversionPickerCount> Pickers{};
    std::array<QLabel*, kConversionPickerCount> Digits{};
    QLabel* Reading0VLabel = nullptr;
    QLabel* Reading10VLabel = nullptr;
    QLabel* Limit0VLabel = nullptr;
    QLabel* Limit10VLabel = nullptr;
    QPushButton* CloseButton = nullptr;
    QTimer Timer1;

  protected:
    T_4_20mAConversionForm(const ConversionVariant& variant, ConversionPickers& pickers, QWidget* parent);
    void showEvent(QShowEvent* event) override;

  private:
    void FormActivate();
    void ShowReading(QLabel* reading, QLabel* limit, int64_t value, bool outOfRange);

    ConversionPickers& pickers_;
};

}  // namespace kt7
