#pragma once
// The two pictures of the run-time screen window, painted as vectors so they stay crisp at any
// size: the arrow beside the priority note, and the cycle of the active sub-screens.

#include <QWidget>

#include "lang/Language.h"

namespace kt7 {

// An arrow that widens from left to right: the higher the screen number, the higher its priority.
class PriorityArrowPicture : public QWidget {
  public:
    explicit PriorityArrowPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {72, 28}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Four sub-screen boxes: the active ones 1 … count lit and joined in the order the LCD cycles
// through them, with the count written under them.
class ActiveSubScreensPicture : public QWidget {
  public:
    explicit ActiveSubScreensPicture(QWidget* parent = nullptr);
    // `count` 1 … 4.
    void SetCount(int count, Language language);
    int Count() const { return count_; }
    QSize sizeHint() const override { return {240, 70}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int count_ = 1;
    Language language_ = Language::English;
};

}  // namespace kt7
