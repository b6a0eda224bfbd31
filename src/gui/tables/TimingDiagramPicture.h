#pragma once
// A timing diagram painted as vectors: signal names, level traces over a step grid and the
// dimensioned intervals (tA, tB, FtON, FtOFF) with arrows. It scales to any size and pixel ratio.

#include <QFont>
#include <QTransform>
#include <QWidget>

#include "lang/Language.h"
#include "sim/TimingDiagrams.h"

namespace kt7 {

class TimingDiagramPicture : public QWidget {
  public:
    void SetLanguage(Language language);
    Language CurrentLanguage() const { return language_; }
    const sim::TimingDiagram& Diagram() const { return diagram_; }

    // Where a trace's high or low level is drawn at the middle of a step, in widget coordinates.
    QPointF LevelPoint(int trace, int step, bool high) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    TimingDiagramPicture(sim::TimingDiagram diagram, QWidget* parent);
    void SetDiagram(sim::TimingDiagram diagram);
    // A line of explanation under the diagram, in the current language; none by default.
    virtual QString Note() const { return {}; }
    // The name written left of a trace.
    virtual QString SignalLabel(sim::TimingSignal signal) const;
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Layout;
    Layout Measure() const;
    QTransform DesignToWidget(const Layout& layout) const;
    qreal SpanY(const Layout& layout, size_t span) const;
    void DrawExtensionLines(QPainter& painter, const Layout& layout) const;
    void DrawDimensions(QPainter& painter, const Layout& layout, const QFont& font) const;

    sim::TimingDiagram diagram_;
    std::vector<int> spanRows_;  // the dimension row of each span, so overlapping spans stack
    Language language_ = Language::English;
};

}  // namespace kt7
