// The timing pictures, rendered at two scales into the screenshot folder: at the middle of every
// step the output trace must be drawn high exactly where the simulator's output is ON.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QtTest>

#include "gui/tables/CounterPicture.h"
#include "gui/tables/FastCounterPicture.h"
#include "gui/tables/InputFilterPicture.h"
#include "gui/tables/TimerModePicture.h"
#include "gui/tables/TimerTickPicture.h"
#include "model/TimerRecords.h"

namespace kt7::test {

class TimingPictureTest : public QObject {
    Q_OBJECT

  private:
    QString folder_;

    // The picture is resized to its size hint times scale. For scale 1.5 the image gets twice that
    // size in pixels, and its device pixel ratio of 2 lets render paint in widget coordinates.
    QImage Render(TimingDiagramPicture& picture, qreal scale) {
        picture.resize(picture.sizeHint() * scale);
        const qreal ratio = scale > 1 ? 2 : 1;  // the larger picture also on a high-density screen
        QImage image(picture.size() * ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        picture.render(&image);
        return image;
    }

    // The output trace (the last one) is drawn high where, and only where, the simulator's output
    // is ON.
    void CheckOutputTrace(const TimingDiagramPicture& picture, const sim::TimingDiagram& diagram,
                          const QImage& image, const QString& name) {
        // Equal trace counts make the last index the output trace in both the picture and the
        // simulator's diagram.
        QCOMPARE(picture.Diagram().traces.size(), diagram.traces.size());
        const int output = static_cast<int>(diagram.traces.size()) - 1;
        const qreal ratio = image.devicePixelRatio();
        auto inked = [&](QPointF point) {
            // LevelPoint gives widget coordinates, which are scaled by the ratio to find the
            // pixel.
            const QColor color = image.pixelColor((point * ratio).toPoint());
            return color.green() < 0x80;  // the trace line, not the white ground or the pale fill
        };
        // Each step checks both the high and the low point, so a trace drawn at both levels or at
        // neither fails.
        for (int step = 0; step < diagram.steps; ++step) {
            const bool on = diagram.traces[output].levels[step];
            QVERIFY2(inked(picture.LevelPoint(output, step, true)) == on,
                     qPrintable(QString("%1: high level at step %2").arg(name).arg(step)));
            QVERIFY2(inked(picture.LevelPoint(output, step, false)) == !on,
                     qPrintable(QString("%1: low level at step %2").arg(name).arg(step)));
        }
    }

    void Shoot(TimingDiagramPicture& picture, const sim::TimingDiagram& diagram, const QString& name) {
        // Files are named with QString::arg of the scale, e.g. "counter-en-1x.png" and
        // "counter-en-1.5x.png".
        for (qreal scale : {1.0, 1.5}) {
            const QImage image = Render(picture, scale);
            CheckOutputTrace(picture, diagram, image, name);
            const QString file = QString("%1-%2x.png").arg(name).arg(scale);
            QVERIFY(image.save(QDir(folder_).filePath(file)));
        }
    }

  private slots:
    // Runs once before the test slots, so folder_ is set before any Shoot.
    void initTestCase() {
        folder_ = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
        QDir().mkpath(folder_);
    }

    void EveryTimerModeAtTwoScales() {
        TimerModePicture picture;
        // The letter in each file name comes from 'A' + mode, so mode 0 saves as timer-mode-A-en.
        for (int mode = 0; mode < kTimerModeCount; ++mode) {
            picture.SetMode(mode);
            QCOMPARE(picture.Mode(), mode);
            Shoot(picture, sim::TimerModeDiagram(mode), QString("timer-mode-%1-en").arg(QChar('A' + mode)));
        }
    }

    void NotedPicturesInBothLanguages() {
        TimerTickPicture tick;
        InputFilterPicture filter;
        CounterPicture counter;
        FastCounterPicture fastCounter;
        // The entries hold references to the four pictures above. Each diagram is built once and
        // checked again after each language change.
        const struct {
            TimingDiagramPicture& picture;
            sim::TimingDiagram diagram;
            QString name;
        } pictures[] = {
            {tick, sim::TimerTickDiagram(), "timer-tick"},
            {filter, sim::InputFilterDiagram(), "input-filter"},
            {counter, sim::CounterDiagram(), "counter"},
            {fastCounter, sim::FastCounterDiagram(), "fast-counter"},
        };
        for (Language language : {Language::English, Language::Turkish}) {
            const QString suffix = language == Language::English ? "-en" : "-tr";
            for (const auto& shot : pictures) {
                // The language is set before Shoot, so both renderings and the trace check use
                // that language's captions.
                shot.picture.SetLanguage(language);
                Shoot(shot.picture, shot.diagram, shot.name + suffix);
            }
        }
    }

    void LanguageRecaptions() {
        TimerModePicture picture;
        picture.SetMode(kTimerModeE);  // POWER / ENERJİ
        const QImage english = Render(picture, 1);
        picture.SetLanguage(Language::Turkish);
        const QImage turkish = Render(picture, 1);
        // QImage comparison is by pixels, so this fails if switching the language leaves the
        // drawing unchanged.
        QVERIFY(english != turkish);
        QVERIFY(turkish.save(QDir(folder_).filePath("timer-mode-E-tr-1x.png")));
    }
};

}  // namespace kt7::test

QTEST_MAIN(kt7::test::TimingPictureTest)
#include "TimingPictureTest.moc"
