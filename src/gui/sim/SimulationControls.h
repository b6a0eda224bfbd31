#pragma once
// The small controls of the simulation panel: lamps, captions, input buttons, track bars and the
// group boxes that hold them. They only paint what the panel gives them and report mouse actions.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <string>

#include "sim/PanelView.h"

namespace kt7 {

// The 9-pixel font of every caption and label of the panel.
QFont SimSmallFont();
QColor LampQColor(LampColor color);

// A 16 × 16 lamp: a filled circle without outline and a small white highlight dot.
class SimLamp : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kSize = 16;
    explicit SimLamp(QWidget* parent);
    LampColor Color() const { return color_; }
    void SetColor(LampColor color);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    LampColor color_ = LampColor::Black;
};

// A caption that is rewritten only when its text or colour changes.
class SimCaption : public QLabel {
    Q_OBJECT
  public:
    explicit SimCaption(QWidget* parent, Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignVCenter);
    void SetText(const std::string& text);
    void SetColor(CaptionColor color);
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
    CaptionColor color_ = CaptionColor::Black;
};

// A 21 × 21 push button that reports presses and releases of every mouse button.
class SimButton : public QPushButton {
    Q_OBJECT
  public:
    static constexpr int kSize = 21;
    SimButton(int number, QWidget* parent);
    int Number() const { return number_; }

  signals:
    void MouseDown(Qt::MouseButton button);
    void MouseUp(Qt::MouseButton button);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int number_;
};

// A track bar that shows a filled range from its minimum to the thumb.
class SimTrackBar : public QSlider {
    Q_OBJECT
  public:
    explicit SimTrackBar(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A group box that the user drags with the left mouse button.
class SimGroupBox : public QGroupBox {
    Q_OBJECT
  public:
    explicit SimGroupBox(QWidget* parent);
    bool Dragging() const { return dragging_; }
    bool UserPlaced() const { return userPlaced_; }

    void GroupBoxMouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void GroupBoxMouseMove(const QPoint& globalPos);
    void GroupBoxMouseUp(Qt::MouseButton button);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool dragging_ = false;
    bool userPlaced_ = false;
    QPoint grabOffset_;
};

}  // namespace kt7
