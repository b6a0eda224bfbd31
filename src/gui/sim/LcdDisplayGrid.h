#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

namespace kt7 {

class SimGroupBox;

// The 2 × 16 LCD: cells 16 pixels wide and 25 high, bold 13-pixel characters, bright green with
// the backlight on and pale grey-green with it off. Only cells whose character changed (or every
// cell when the backlight changed) are repainted. Mouse events go to its group (dragging).
class LcdDisplayGrid : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kColumns = 16;
    static constexpr int kRows = 2;
    static constexpr int kCellWidth = 16;
    static constexpr int kCellHeight = 25;

    explicit LcdDisplayGrid(SimGroupBox* group);
    void SetContent(const std::string lines[kRows], bool backlight);
    QString Line(int row) const;
    bool Backlight() const { return backlight_; }
    // Cells repainted by the last SetContent (bit i: cell i + 1), for the tests.
    uint32_t LastRepainted() const { return lastRepainted_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QRect CellRect(int cell) const;
    SimGroupBox* group_;
    std::array<QChar, kColumns * kRows> cells_;
    std::string lines_[kRows];
    bool backlight_ = true;
    bool written_ = false;
    uint32_t lastRepainted_ = 0;
};

}  // namespace kt7
