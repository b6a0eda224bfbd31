#pragma once
// The diagram grid: 13 columns × 257 rows (header row, line-number column), cells that touch.
// The header row and the line-number column stay in place while the rest scrolls, sideways too
// when the window is narrower than the grid; the cursor cell is always kept in view. It draws the
// project's diagram and reports what the user does (cell selection, right click or context-menu
// key, double click, Delete, F3/F4); the owner applies the editing rules. A click on a line number
// selects that whole line; Shift+click or dragging there extends the selection over more lines.

#include <QAbstractScrollArea>
#include <QHash>
#include <QPixmap>
#include <QStaticText>
#include <algorithm>
#include <functional>

#include "model/DiagramDisplay.h"
#include "model/DiagramEditing.h"

class QLineEdit;

namespace kt7 {

class Project;

class LadderDrawGrid : public QAbstractScrollArea {
    Q_OBJECT
  public:
    static constexpr int kHeaderHeight = 30;
    static constexpr int kRowHeight = 60;
    static constexpr int kNumberWidth = 30;
    static constexpr int kContactWidth = 100;
    static constexpr int kLinkWidth = 30;
    static constexpr int kCommentMargin = 22;
    // The comment column never gets narrower than a full comment needs, however narrow the window.
    static constexpr int kCommentMinimumWidth = 280;

    explicit LadderDrawGrid(QWidget* parent = nullptr);

    void SetProject(Project* project);

    // Simulation mode changes the pictures and drops the yellow selection.
    void SetSimulationMode(bool simulation);
    bool SimulationMode() const { return simulation_; }
    using SimulationStateSource = std::function<LineSimulationState(int line)>;
    void SetSimulationStateSource(SimulationStateSource source);

    GridPosition CurrentCell() const { return current_; }
    GridPosition AnchorCell() const { return anchor_; }
    // Moves the cursor (range collapses to it) and reports the selection.
    void SelectCell(GridPosition cell);
    // The lines the selected range covers: the cursor's line when there is no range. Shift
    // switches range selection off, but until the cursor moves the lines stay those chosen
    // before, so Shift+Del cuts them.
    int FirstSelectedLine() const { return std::min(LineAnchor().row, current_.row); }
    int LastSelectedLine() const { return std::max(LineAnchor().row, current_.row); }
    // Sets range and cursor without reporting a selection, so no wire step runs.
    void SetSelection(GridPosition anchor, GridPosition cursor);

    bool WireDrawing() const { return wireDrawing_; }
    bool RangeSelection() const { return rangeSelection_; }

    int ColumnWidth(int column) const;
    // Width of the comment column: the rest of the grid minus 22 pixels.
    void FitCommentColumn();
    int TopRow() const;
    void SetTopRow(int row);
    int VisibleRowCount() const;
    // Pixels the scrolling columns are shifted to the left.
    int HorizontalOffset() const;
    // Cell rectangle in viewport coordinates (may lie outside the visible part).
    QRect CellRect(GridPosition cell) const;
    GridPosition CellAt(const QPoint& viewportPos) const;

    // In-place comment editor (at most 38 characters) over the comment cell of `line`.
    void OpenCommentEditor(int line);
    QLineEdit* CommentMaskEdit() const { return commentEdit_; }

    // Paints the visible part into a pixmap-less painter (used by the benchmark and printing).
    void PaintCells(QPainter& painter, const QRect& region);

  signals:
    void CellSelected(kt7::GridPosition cell);
    // A right click, or a context-menu key (at the cursor cell).
    void CellRightClicked(kt7::GridPosition cell, QPoint globalPos);
    void CellDoubleClicked(kt7::GridPosition cell);
    void DeletePressed();
    void FindNextPressed(bool coil);  // F3: contact, F4: coil
    void CommentEdited(int line, QString text);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void UpdateScrollBars();
    // Scrolls so the whole cell is in view (as much of it as fits).
    void EnsureVisible(GridPosition cell);
    int ContentWidth() const;
    void CancelCommentEditor();
    void MoveCurrent(GridPosition cell, bool extend);
    // Selects whole lines from the anchor's line (`extend`) or from `line` itself to `line`.
    void SelectLinesTo(int line, bool extend);
    void SetWireDrawing(bool on);
    void CommitCommentEditor();
    void PaintCell(QPainter& painter, int column, int row, const QRect& rect);
    bool InSelection(int column, int row) const;
    const GridPosition& LineAnchor() const { return wireDrawing_ ? anchorBeforeShift_ : anchor_; }
    // Pictures are drawn once per state and device scale, like the image lists they stand for.
    enum class PictureType { Contact, Coil, Link, Icon };
    const QPixmap& Picture(PictureType type, int symbol, int style, int index, qreal ratio);
    QHash<quint64, QPixmap> pictures_;
    void DrawCellText(QPainter& painter, const QPoint& topLeft, const QString& text);
    QHash<QString, QStaticText> staticTexts_;

    Project* project_ = nullptr;
    bool simulation_ = false;
    SimulationStateSource simulationState_;
    GridPosition current_{1, 1};
    GridPosition anchor_{1, 1};
    GridPosition anchorBeforeShift_{1, 1};  // the range's anchor when Shift went down
    bool rangeSelection_ = true;
    bool wireDrawing_ = false;
    bool dragging_ = false;
    bool draggingLines_ = false;  // the drag started on a line number
    int commentWidth_ = 300;
    QLineEdit* commentEdit_ = nullptr;
    int commentLine_ = 0;
};

}  // namespace kt7
