#pragma once
// The edition's emblem in the calculator, About and splash windows: a ladder rung (two rails, a
// contact and a coil) on a coloured tile, painted as vectors so it scales with the widget.

#include <QWidget>

namespace kt7 {

class EditionLogo : public QWidget {
    Q_OBJECT
  public:
    EditionLogo(int edition, QWidget* parent);

    // Paints the emblem into `area`; the splash draws it larger than a widget would.
    static void Paint(QPainter& painter, const QRectF& area, int edition);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int edition_;
};

}  // namespace kt7
