#pragma once
// The scaling of one 0-10 V analog input painted as vectors: the straight line from the reading at
// 0 V to the reading at 10 V over labelled axes, the two readings written in the input's display
// format. Values far outside the valid range are clipped to the plot.

#include <QWidget>
#include <string>

#include "lang/Language.h"

namespace kt7 {

class AnalogScalingPicture : public QWidget {
  public:
    explicit AnalogScalingPicture(QWidget* parent = nullptr);

    void SetInput(std::string name, int32_t reading0V, int32_t reading10V, int32_t lcdFormat,
                  Language language);
    Language CurrentLanguage() const { return language_; }

    // Where the scaling line passes at `volts`, in widget coordinates (outside the plot for readings
    // beyond the valid range).
    QPointF LinePoint(double volts) const;
    // The area the line and the guides are clipped to, in widget coordinates.
    QRectF PlotArea() const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QTransform DesignToWidget() const;
    // The height of `reading` in design units.
    double Y(double reading) const;

    std::string name_;
    int32_t reading0V_ = 0;
    int32_t reading10V_ = 0;
    int32_t lcdFormat_ = 0;
    double low_ = 0;  // the reading range the plot spans
    double high_ = 1;
    Language language_ = Language::English;
};

}  // namespace kt7
