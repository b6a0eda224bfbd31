// The designers' LCD preview widget: the cells it shows, the marked cells painted red on light
// grey, and a layout that scales without cells leaving the widget or overlapping.

#include <QImage>
#include <QtTest>
#include <cstring>

#include "gui/lcd/LcdPreviewWidget.h"

namespace kt7::test {

namespace {

LcdPreview Preview(const char* line1, const char* line2, uint32_t marked) {
    LcdPreview preview;
    std::memset(preview.cells, ' ', sizeof preview.cells);
    std::memcpy(preview.cells, line1, std::strlen(line1));
    std::memcpy(preview.cells + kLcdLineLength, line2, std::strlen(line2));
    preview.marked = marked;
    return preview;
}

// The colour at the top-left corner of cell c, clear of its character.
QColor CellGround(const LcdPreviewWidget& widget, const QImage& image, int cell) {
    const QPointF corner = widget.CellRect(cell).topLeft() + QPointF(1.5, 1.5);
    return image.pixelColor(corner.toPoint());
}

}  // namespace

class LcdPreviewWidgetTest : public QObject {
    Q_OBJECT

  private slots:
    void ShowsTheCellsAndPaintsMarkedCellsRedOnGrey() {
        LcdPreviewWidget widget;
        widget.resize(340, 80);
        // Cells 12 … 16 and 17 … 21 marked: a date running from line 1 into line 2; 0xB0 is the degree sign.
        widget.SetPreview(Preview("3. Ekran   ##/##", "/####\xB0 C", 0x3FFu << 11));
        QCOMPARE(widget.Line(1), QStringLiteral("3. Ekran   ##/##"));
        QCOMPARE(widget.Line(2), QStringLiteral("/####° C        "));

        const QImage image = widget.grab().toImage();
        QCOMPARE(CellGround(widget, image, 11), QColor(124, 252, 0));
        QCOMPARE(CellGround(widget, image, 12), QColor(211, 211, 211));
        QCOMPARE(CellGround(widget, image, 21), QColor(211, 211, 211));
        QCOMPARE(CellGround(widget, image, 22), QColor(124, 252, 0));
        // A marked cell's character is red.
        bool redInk = false;
        const QRect cell = widget.CellRect(13).toAlignedRect();
        for (int y = cell.top(); y <= cell.bottom() && !redInk; ++y)
            for (int x = cell.left(); x <= cell.right() && !redInk; ++x) {
                const QColor c = image.pixelColor(x, y);
                redInk = c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        QVERIFY(redInk);
    }

    void CellsScaleInsideTheWidgetWithoutOverlapping() {
        LcdPreviewWidget widget;
        for (const QSize size : {QSize(180, 40), QSize(340, 80), QSize(1200, 280)}) {
            widget.resize(size);
            const QRectF all(QPointF(0, 0), QSizeF(size));
            for (int cell = 1; cell <= kLcdCells; ++cell) {
                QVERIFY2(all.contains(widget.CellRect(cell)), qPrintable(QString::number(cell)));
                if (cell % kLcdLineLength != 0)
                    QVERIFY(widget.CellRect(cell).right() < widget.CellRect(cell + 1).left());
            }
            QVERIFY(widget.CellRect(1).bottom() < widget.CellRect(17).top());
            QVERIFY2(widget.CellRect(1).width() > size.width() / 24.0, "cells use the width");
        }
    }
};

}  // namespace kt7::test

QTEST_MAIN(kt7::test::LcdPreviewWidgetTest)
#include "LcdPreviewWidgetTest.moc"
