#pragma once
// TSplashForm: the window the editor shows for a moment while it starts: the edition's emblem and
// title on a plain tile, without a frame.

#include <QWidget>

namespace kt7 {

class TSplashForm : public QWidget {
    Q_OBJECT
  public:
    explicit TSplashForm(int edition, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int edition_;
};

}  // namespace kt7
