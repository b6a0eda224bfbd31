#pragma once
// How an analog comparator's function switches its contact: parameter A moving against the level
// of parameter B (and the hysteresis band of the two hysteresis functions) above the trace of the
// contact. Painted as vectors, so it stays crisp at any size and pixel ratio.

#include <QWidget>
#include <utility>
#include <vector>

#include "lang/Language.h"

namespace kt7 {

class ComparatorFunctionPicture : public QWidget {
  public:
    explicit ComparatorFunctionPicture(QWidget* parent = nullptr);
    void SetLanguage(Language language);
    // Comparator `number` with function code `function`; a code without a meaning draws nothing.
    void SetComparator(int number, int32_t function);
    Language CurrentLanguage() const { return language_; }
    int32_t Function() const { return function_; }

    // The sketch in picture time 0 … 1: the value of A, the levels it is compared with (B, and
    // B + or - the hysteresis), and the times the contact is ON.
    static double ValueA(int32_t function, double time);
    static double LevelB(int32_t function);
    static double HysteresisLevel(int32_t function);
    static std::vector<std::pair<double, double>> OnIntervals(int32_t function);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Language language_ = Language::English;
    int number_ = 1;
    int32_t function_ = 0;
};

}  // namespace kt7
