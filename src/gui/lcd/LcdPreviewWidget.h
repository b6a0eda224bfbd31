#pragma once
// The designers' LCD preview: the 2 × 16 character cells of the device's display, drawn from the
// core's preview data. Cells a parameter's placeholder occupies are drawn red on light grey. The
// picture is painted as vectors in design units and scaled to the widget, so it stays crisp at any
// size and on any screen density.

#include <QWidget>

#include "lcd/LcdPreview.h"

namespace kt7 {

class LcdPreviewWidget : public QWidget {
  public:
    explicit LcdPreviewWidget(QWidget* parent = nullptr);

    void SetPreview(const LcdPreview& preview);
    const LcdPreview& Preview() const { return preview_; }
    // The glass as the backlight leaves it: lit unless a walk-through shows the light off.
    void SetBacklight(bool on);
    bool Backlight() const { return backlight_; }

    // The text of line 1 or 2 as shown (16 characters).
    QString Line(int row) const;
    // Cell c (1 … 32) in widget coordinates, for tests and hit testing.
    QRectF CellRect(int cell) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QTransform DesignToWidget() const;

    LcdPreview preview_;
    bool backlight_ = true;
};

}  // namespace kt7
