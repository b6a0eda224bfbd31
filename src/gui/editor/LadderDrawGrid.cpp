/*
 * Lays out, scrolls and paints the ladder grid, and turns mouse and key input into cursor, range
 * and line selections that it reports through signals. Column widths drive the geometry. CellRect
 * and CellAt both sum ColumnWidth from the left and subtract the horizontal scroll offset for
 * every column past the line numbers. Rows map through TopRow, which is the vertical bar value
 * plus one. The cursor, the anchor and the anchor saved when Shift went down are shared by
 * selection, wire drawing and painting. Rendered pictures and text layouts are cached between
 * paints, and a one-line editor floats over a comment cell and emits its text when it loses focus.
 */
#include "gui/editor/LadderDrawGrid.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include "gui/editor/DiagramPainter.h"
#include "lang/CodePage1254.h"
#include "model/Project.h"

namespace kt7 {

namespace {

// Fills and pens shared by the painting code: the fixed header and line-number cells, their grid
// lines, the yellow selection, and the ink for the comments drawn under contact and coil names.
const QColor kFixedBackground(232, 232, 226);
const QColor kFixedLine(170, 170, 160);
const QColor kSelection(255, 255, 0);
const QColor kLadderCommentInk(0, 70, 160);

// Project strings are held as code page 1254 bytes, so they are converted to UTF-8 before Qt sees
// them; diagram comments and ladder comments both pass through here.
QString FromProjectText(const std::string& bytes) {
    return QString::fromStdString(Cp1254ToUtf8(bytes));
}

}  // namespace

LadderDrawGrid::LadderDrawGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName("LadderDrawGrid");
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    // Opaque painting holds because PaintCells fills its whole region with white before drawing
    // anything.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(false);
    // The vertical bar counts lines, not pixels, so one step is one line; the horizontal bar
    // counts pixels, and one step is one link column.
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(kLinkWidth);
    // As a child of the viewport, the editor shares the coordinates CellRect returns; the event
    // filter catches its Enter, Escape and focus loss.
    commentEdit_ = new QLineEdit(viewport());
    commentEdit_->setObjectName("CommentMaskEdit");
    commentEdit_->setMaxLength(kCommentMaxLength);
    commentEdit_->hide();
    commentEdit_->installEventFilter(this);
    UpdateScrollBars();
}

void LadderDrawGrid::SetProject(Project* project) {
    // Only the pointer is stored; every paint reads the diagram through it, and a null project
    // paints empty cells.
    project_ = project;
    viewport()->update();
}

void LadderDrawGrid::SetSimulationMode(bool simulation) {
    // Entering simulation stores any open comment edit and ends wire drawing, so neither carries
    // over into simulation.
    simulation_ = simulation;
    if (simulation) {
        CommitCommentEditor();
        SetWireDrawing(false);
    }
    viewport()->update();
}

void LadderDrawGrid::SetSimulationStateSource(SimulationStateSource source) {
    // The source is called once per painted line, and only while simulation mode is on.
    simulationState_ = std::move(source);
    viewport()->update();
}

int LadderDrawGrid::ColumnWidth(int column) const {
    // Column 0 holds the line numbers and the comment column's width follows the window; contacts
    // and the coil take 100 pixels and links 30.
    if (column == 0) return kNumberWidth;
    if (column == kCommentColumn) return commentWidth_;
    if (column == kCoilColumn || IsContactColumn(column)) return kContactWidth;
    return kLinkWidth;
}

void LadderDrawGrid::FitCommentColumn() {
    // The comment column gets whatever the window leaves after the other columns and the margin,
    // but never less than the minimum. Example: other columns summing to 900 in a 1300-wide widget
    // give 1300 − 900 − 22 = 378, while an 1100-wide widget would give 178 and so gets 280. An
    // open editor is re-placed because its cell has just changed width.
    int others = 0;
    for (int column = 0; column < kCommentColumn; ++column) others += ColumnWidth(column);
    commentWidth_ = std::max(kCommentMinimumWidth, width() - others - kCommentMargin);
    UpdateScrollBars();
    if (commentEdit_->isVisible()) commentEdit_->setGeometry(CellRect({kCommentColumn, commentLine_}));
    viewport()->update();
}

int LadderDrawGrid::TopRow() const {
    // Rows count from 1, with row 0 as the header, while the bar counts from 0; hence the offset
    // of one.
    return verticalScrollBar()->value() + 1;
}

void LadderDrawGrid::SetTopRow(int row) {
    verticalScrollBar()->setValue(row - 1);
}

int LadderDrawGrid::VisibleRowCount() const {
    // The result is at least one, so paging and the scroll range stay usable in a very short
    // viewport. Example: a 400-pixel viewport fits (400 − 30) / 60 = 6 whole lines.
    return std::max(1, (viewport()->height() - kHeaderHeight) / kRowHeight);
}

int LadderDrawGrid::HorizontalOffset() const {
    return horizontalScrollBar()->value();
}

int LadderDrawGrid::ContentWidth() const {
    // Sums every column, the line-number column included; this total sets the horizontal scroll
    // range.
    int width = 0;
    for (int column = 0; column < kGridColumnCount; ++column) width += ColumnWidth(column);
    return width;
}

QRect LadderDrawGrid::CellRect(GridPosition cell) const {
    // Rows are placed relative to TopRow, so rows above it get a negative y. Example: with TopRow
    // 5, row 7 starts at y = 30 + 2 × 60 = 150.
    int x = 0;
    for (int column = 0; column < cell.column; ++column) x += ColumnWidth(column);
    if (cell.column > 0) x -= HorizontalOffset();
    if (cell.row == 0) return QRect(x, 0, ColumnWidth(cell.column), kHeaderHeight);
    const int y = kHeaderHeight + (cell.row - TopRow()) * kRowHeight;
    return QRect(x, y, ColumnWidth(cell.column), kRowHeight);
}

GridPosition LadderDrawGrid::CellAt(const QPoint& pos) const {
    GridPosition cell;
    // The line-number column stays put; the others lie under it when scrolled.
    int x = pos.x() < kNumberWidth ? 0 : -HorizontalOffset();
    // Walks the right edges until one passes the point; a point right of the last column keeps the
    // column GridPosition is constructed with.
    for (int column = 0; column < kGridColumnCount; ++column) {
        x += ColumnWidth(column);
        if (pos.x() < x) {
            cell.column = column;
            break;
        }
    }
    if (pos.y() < kHeaderHeight)
        cell.row = 0;
    else
        cell.row = TopRow() + (pos.y() - kHeaderHeight) / kRowHeight;
    // Rows below the last line get column −1, so the position names no cell.
    if (cell.row > kLineCount) cell.column = -1;
    return cell;
}

void LadderDrawGrid::UpdateScrollBars() {
    // The horizontal bar first: showing it makes the viewport lower, so fewer lines fit.
    horizontalScrollBar()->setRange(0, std::max(0, ContentWidth() - viewport()->width()));
    // A page is the viewport width minus the fixed line-number column, which is the part that
    // actually scrolls.
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width() - kNumberWidth));
    const int visible = VisibleRowCount();
    // The range ends where the last line sits at the bottom. Example: with 6 lines visible the
    // values run from 0 to kLineCount − 6.
    verticalScrollBar()->setRange(0, std::max(0, kLineCount - visible));
    verticalScrollBar()->setPageStep(visible);
}

void LadderDrawGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A resize changes both the comment column width and the scroll ranges, and FitCommentColumn
    // recomputes both.
    FitCommentColumn();
}

void LadderDrawGrid::scrollContentsBy(int, int) {
    // The deltas are ignored because painting derives every position from the bar values; only the
    // open editor, a real child widget, has to be moved by hand.
    if (commentEdit_->isVisible()) commentEdit_->setGeometry(CellRect({kCommentColumn, commentLine_}));
    viewport()->update();
}

void LadderDrawGrid::EnsureVisible(GridPosition cell) {
    // Vertically, the view scrolls only when the row is outside the visible lines, and it brings
    // the row to the top or bottom edge. Horizontally, column 0 never scrolls and is skipped. A
    // cell hidden under the line numbers is scrolled until its left edge meets them. A cell cut
    // off on the right is scrolled until its right edge meets the viewport edge, unless that would
    // push its left edge under the line numbers; in that case the left edge wins.
    const int top = TopRow();
    const int visible = VisibleRowCount();
    if (cell.row < top)
        SetTopRow(cell.row);
    else if (cell.row >= top + visible)
        SetTopRow(cell.row - visible + 1);
    if (cell.column < 1) return;
    const QRect rect = CellRect(cell);
    const int offset = HorizontalOffset();
    if (rect.left() < kNumberWidth)
        horizontalScrollBar()->setValue(offset + rect.left() - kNumberWidth);
    else if (rect.right() >= viewport()->width())
        horizontalScrollBar()->setValue(
            offset + std::min(rect.left() - kNumberWidth, rect.right() + 1 - viewport()->width()));
}

void LadderDrawGrid::SelectCell(GridPosition cell) {
    // Invalid positions and the line-number column are ignored; anything else is a plain move that
    // collapses the range.
    if (!cell.IsValid() || cell.column == 0) return;
    MoveCurrent(cell, false);
}

void LadderDrawGrid::MoveCurrent(GridPosition cell, bool extend) {
    // The cell is clamped into the editable area before anything else.
    cell.column = std::clamp(cell.column, 1, kGridColumnCount - 1);
    cell.row = std::clamp(cell.row, 1, kLineCount);
    const bool changed = !(cell == current_);
    current_ = cell;
    // During wire drawing rangeSelection_ is false, so even an extending move resets the anchor
    // onto the cursor.
    if (!extend || !rangeSelection_) anchor_ = cell;
    // Refreshing the saved anchor ends the interval in which LineAnchor still returns the lines
    // chosen before Shift went down.
    anchorBeforeShift_ = anchor_;
    EnsureVisible(cell);
    viewport()->update();
    // A non-extending call emits even when the cursor has not moved, so clicking the current cell
    // again still reports it.
    if (changed || !extend) emit CellSelected(cell);
}

void LadderDrawGrid::SetSelection(GridPosition anchor, GridPosition cursor) {
    // Positions are taken as given, without clamping. Both anchors are set, so LineAnchor returns
    // the same line whether or not Shift is held.
    if (!anchor.IsValid() || !cursor.IsValid() || anchor.column == 0 || cursor.column == 0) return;
    anchor_ = anchorBeforeShift_ = anchor;
    current_ = cursor;
    EnsureVisible(cursor);
    viewport()->update();
}

void LadderDrawGrid::SelectLinesTo(int line, bool extend) {
    // The anchor line must be read before wire drawing is switched off. Once it is off, LineAnchor
    // returns anchor_, which pressing Shift had moved onto the cursor.
    const int anchorLine = extend ? LineAnchor().row : line;
    SetWireDrawing(false);  // choosing lines never draws a wire, Shift or not
    // The range runs from the comment column of the anchor line to column 1 of the target line, so
    // it spans whole lines.
    anchor_ = anchorBeforeShift_ = GridPosition{kCommentColumn, anchorLine};
    current_ = GridPosition{1, line};
    EnsureVisible(current_);
    viewport()->update();
    emit CellSelected(current_);
}

bool LadderDrawGrid::InSelection(int column, int row) const {
    // The rectangle is inclusive and spans anchor and cursor in either direction.
    return column >= std::min(anchor_.column, current_.column) &&
           column <= std::max(anchor_.column, current_.column) &&
           row >= std::min(anchor_.row, current_.row) && row <= std::max(anchor_.row, current_.row);
}

void LadderDrawGrid::SetWireDrawing(bool on) {
    // The anchor is saved only when drawing turns on, so repeated Shift presses from auto-repeat
    // don't overwrite it. Turning drawing on collapses the anchor onto the cursor and stops range
    // selection; turning it off restores only range selection.
    if (on && !wireDrawing_) anchorBeforeShift_ = anchor_;
    wireDrawing_ = on;
    rangeSelection_ = !on;
    if (on) anchor_ = current_;
}

void LadderDrawGrid::mousePressEvent(QMouseEvent* event) {
    const GridPosition cell = CellAt(event->position().toPoint());
    // Focus is taken before the validity check, so a click below the last line still focuses the
    // grid.
    setFocus(Qt::MouseFocusReason);
    if (!cell.IsValid()) return;
    draggingLines_ = false;
    if (cell.column == kNumberColumn) {
        // On a line number, only a left click outside simulation starts a line selection and drag.
        if (event->button() != Qt::LeftButton || simulation_) return;
        SelectLinesTo(cell.row, (event->modifiers() & Qt::ShiftModifier) != 0);
        dragging_ = draggingLines_ = true;
        return;
    }
    if (event->button() == Qt::LeftButton) {
        // Shift extends only while range selection is on. A Shift press seen by this grid starts
        // wire drawing, which switches range selection off, so such a click collapses the range.
        const bool extend = (event->modifiers() & Qt::ShiftModifier) && rangeSelection_;
        MoveCurrent(cell, extend);
        dragging_ = true;
    } else if (event->button() == Qt::RightButton) {
        // The cursor moves first, so handlers of the signal act on the cell under the pointer.
        MoveCurrent(cell, false);
        emit CellRightClicked(cell, event->globalPosition().toPoint());
    }
}

void LadderDrawGrid::mouseMoveEvent(QMouseEvent* event) {
    // Drags continue only while the left button is held.
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
    const GridPosition cell = CellAt(event->position().toPoint());
    if (draggingLines_) {
        // A line drag re-selects only when the pointer reaches a different, existing line.
        if (cell.row >= 1 && cell.row <= kLineCount && cell.row != current_.row)
            SelectLinesTo(cell.row, true);
        return;
    }
    // A cell drag extends the range only as the pointer enters a new cell.
    if (!cell.IsValid() || cell.column == 0 || cell == current_) return;
    MoveCurrent(cell, true);
}

void LadderDrawGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const GridPosition cell = CellAt(event->position().toPoint());
    if (!cell.IsValid() || cell.column == 0 || event->button() != Qt::LeftButton) return;
    // The cursor is moved only if it differs, so the first click of the pair does not produce a
    // second CellSelected.
    if (!(cell == current_)) MoveCurrent(cell, false);
    emit CellDoubleClicked(cell);
}

void LadderDrawGrid::keyPressEvent(QKeyEvent* event) {
    const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
    GridPosition next = current_;
    // Shift+F10 must have Shift as its only modifier. The cursor cell is scrolled into view first,
    // so the menu point lies on screen.
    const bool contextMenuKey = event->key() == Qt::Key_Menu ||
                                (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (contextMenuKey) {
        EnsureVisible(current_);
        emit CellRightClicked(current_, viewport()->mapToGlobal(CellRect(current_).center()));
        return;
    }
    switch (event->key()) {
        case Qt::Key_Shift:
            // Outside simulation, a Shift press starts wire drawing; releasing Shift, losing
            // focus, or the pointer leaving or entering ends it.
            if (!simulation_) SetWireDrawing(true);
            return;
        case Qt::Key_F3:
            emit FindNextPressed(false);
            return;
        case Qt::Key_F4:
            emit FindNextPressed(true);
            return;
        case Qt::Key_Delete:
            if (!simulation_) emit DeletePressed();
            return;
        case Qt::Key_Left:
            next.column -= 1;
            break;
        case Qt::Key_Right:
            next.column += 1;
            break;
        case Qt::Key_Up:
            next.row -= 1;
            break;
        case Qt::Key_Down:
            next.row += 1;
            break;
        case Qt::Key_PageUp:
            next.row -= VisibleRowCount();
            break;
        case Qt::Key_PageDown:
            next.row += VisibleRowCount();
            break;
        case Qt::Key_Home:
            if (event->modifiers() & Qt::ControlModifier) next.row = 1;
            next.column = 1;
            break;
        case Qt::Key_End:
            if (event->modifiers() & Qt::ControlModifier) next.row = kLineCount;
            next.column = kGridColumnCount - 1;
            break;
        default:
            // Every other key goes to the base class.
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    // Clamping here lets a move into an edge compare equal to the cursor and emit nothing.
    // Example: Left at column 1 gives 0, which clamps back to 1.
    next.column = std::clamp(next.column, 1, kGridColumnCount - 1);
    next.row = std::clamp(next.row, 1, kLineCount);
    if (!(next == current_)) MoveCurrent(next, extend);
}

void LadderDrawGrid::keyReleaseEvent(QKeyEvent* event) {
    // The base class still receives the release.
    if (event->key() == Qt::Key_Shift) SetWireDrawing(false);
    QAbstractScrollArea::keyReleaseEvent(event);
}

void LadderDrawGrid::focusOutEvent(QFocusEvent* event) {
    // Focus loss and pointer crossings end wire drawing, since the matching Shift release may then
    // go to another widget.
    SetWireDrawing(false);
    QAbstractScrollArea::focusOutEvent(event);
}

void LadderDrawGrid::leaveEvent(QEvent* event) {
    SetWireDrawing(false);
    // Leaving also ends a drag, so a button released outside does not leave one running.
    dragging_ = false;
    QAbstractScrollArea::leaveEvent(event);
}

void LadderDrawGrid::enterEvent(QEnterEvent* event) {
    SetWireDrawing(false);
    QAbstractScrollArea::enterEvent(event);
}

void LadderDrawGrid::OpenCommentEditor(int line) {
    // Refuses without a project or for a line outside 1 to kLineCount.
    if (project_ == nullptr || line < 1 || line > kLineCount) return;
    commentLine_ = line;
    // The cell is scrolled into view before its rectangle is taken, because CellRect depends on
    // the scroll position.
    EnsureVisible({kCommentColumn, line});
    commentEdit_->setGeometry(CellRect({kCommentColumn, line}));
    commentEdit_->setText(FromProjectText(project_->Diagram().Comment(line).Get()));
    commentEdit_->show();
    // When focus leaves the editor, the event filter commits its text.
    commentEdit_->setFocus(Qt::OtherFocusReason);
}

void LadderDrawGrid::CommitCommentEditor() {
    // Hiding the editor can send it a focus-out that re-enters here; by then it is hidden, so that
    // call returns at once. The grid only emits the text, and the receiver stores it.
    if (!commentEdit_->isVisible()) return;
    const QString text = commentEdit_->text().left(kCommentMaxLength);
    commentEdit_->hide();
    emit CommentEdited(commentLine_, text);
    viewport()->update();
}

void LadderDrawGrid::CancelCommentEditor() {
    commentEdit_->hide();  // hidden first, so losing the focus stores nothing
    // Focus goes back to the grid so keyboard navigation carries on.
    setFocus(Qt::OtherFocusReason);
    viewport()->update();
}

bool LadderDrawGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == commentEdit_) {
        if (event->type() == QEvent::FocusOut) {
            // Any focus loss stores the text, whether it comes from a click elsewhere or from
            // Enter.
            CommitCommentEditor();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                setFocus(Qt::OtherFocusReason);  // leaving the editor stores the text
                // Returning true keeps the key away from the line edit.
                return true;
            }
            if (key == Qt::Key_Escape) {
                CancelCommentEditor();
                return true;
            }
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

const QPixmap& LadderDrawGrid::Picture(PictureType type, int symbol, int style, int index, qreal ratio) {
    // The key packs the type from bit 48 up, the symbol in bits 40–47, the style in 32–39, the
    // index in 16–31, and ratio × 8, truncated, in the low bits. Example: ratios 1.25 and 1.5 give
    // 10 and 12.
    const quint64 key = (static_cast<quint64>(type) << 48) | (static_cast<quint64>(symbol & 0xff) << 40) |
                        (static_cast<quint64>(style & 0xff) << 32) |
                        (static_cast<quint64>(index & 0xffff) << 16) | static_cast<quint64>(ratio * 8);
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return it.value();
    // Icons are 32×16; the other pictures match their column's width and one row's height.
    const QSize size = type == PictureType::Icon   ? QSize(32, 16)
                       : type == PictureType::Link ? QSize(kLinkWidth, kRowHeight)
                                                   : QSize(kContactWidth, kRowHeight);
    // The pixmap is allocated in device pixels and tagged with the ratio, so it draws at its
    // logical size but sharply on dense screens.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The painter works in logical coordinates, so the rectangle uses the unscaled size.
    const QRectF rect(QPointF(0, 0), QSizeF(size));
    switch (type) {
        case PictureType::Contact:
            PaintContactPicture(painter, rect, static_cast<ContactSymbol>(symbol), style, index);
            break;
        case PictureType::Coil:
            PaintCoilPicture(painter, rect, style, index);
            break;
        case PictureType::Link:
            PaintLinkPicture(painter, rect, index);
            break;
        case PictureType::Icon:
            PaintCoilIcon(painter, QPointF(0, 0), CoilIconChoice{static_cast<CoilIcon>(symbol), index});
            break;
    }
    painter.end();
    return pictures_.insert(key, pixmap).value();
}

void LadderDrawGrid::DrawCellText(QPainter& painter, const QPoint& topLeft, const QString& text) {
    // Layouts are kept per text: the same names repeat all over the diagram.
    auto it = staticTexts_.find(text);
    if (it == staticTexts_.end()) {
        // Once the cache holds more than 4096 layouts it is simply emptied, which bounds memory
        // without tracking use.
        if (staticTexts_.size() > 4096) staticTexts_.clear();
        QStaticText staticText(text);
        // Plain text keeps names with markup-like characters literal.
        staticText.setTextFormat(Qt::PlainText);
        staticText.setPerformanceHint(QStaticText::AggressiveCaching);
        it = staticTexts_.insert(text, staticText);
    }
    painter.drawStaticText(topLeft, it.value());
}

void LadderDrawGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // Only the damaged rectangle is repainted.
    PaintCells(painter, event->rect());
}

void LadderDrawGrid::PaintCells(QPainter& painter, const QRect& region) {
    painter.fillRect(region, Qt::white);
    // Pictures are cached per device ratio, and a painter without a device counts as ratio 1.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    // Without a project, the headers use Turkish.
    const Language language = project_ ? project_->CurrentLanguage() : Language::Turkish;
    QFont headerFont = font();
    headerFont.setPixelSize(12);
    QFont nameFont = font();
    nameFont.setPixelSize(12);
    nameFont.setBold(true);
    QFont commentFont = font();
    commentFont.setPixelSize(11);

    // The line-number column stays put while the others scroll beneath it. Unscrolled, the
    // powered left rail reaches one pixel into it.
    const int viewWidth = viewport()->width(), viewHeight = viewport()->height();
    // When the grid is unscrolled, the clip starts at x 0 so the rail's pixel inside the number
    // column shows. Once scrolled, the clip starts after that column so shifted cells never cover
    // it.
    const int scrollingLeft = HorizontalOffset() > 0 ? kNumberWidth : 0;
    const QRect scrollingHeader(kNumberWidth, 0, viewWidth - kNumberWidth, kHeaderHeight);
    const QRect scrollingLines(scrollingLeft, kHeaderHeight, viewWidth - scrollingLeft,
                               viewHeight - kHeaderHeight);
    const QRect numberLines(0, kHeaderHeight, kNumberWidth, viewHeight - kHeaderHeight);

    // Header row.
    painter.setFont(headerFont);
    for (int column = 0; column < kGridColumnCount; ++column) {
        const QRect rect = CellRect({column, 0});
        if (!rect.intersects(region)) continue;
        // Column 0 is painted first, before any clip is set; later headers are clipped so they
        // cannot paint over it.
        if (column > 0) painter.setClipRect(scrollingHeader);
        painter.fillRect(rect, kFixedBackground);
        painter.setPen(kFixedLine);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        painter.setPen(Qt::black);
        painter.drawText(rect, Qt::AlignCenter, QString::fromStdString(GridColumnHeader(column, language)));
    }
    const int top = TopRow();
    // One line beyond the visible count covers a partly shown line at the bottom, capped at the
    // last line.
    const int last = std::min(kLineCount, top + VisibleRowCount() + 1);
    painter.setClipRect(numberLines);
    painter.setFont(headerFont);
    for (int row = top; row <= last; ++row) {
        const QRect rect = CellRect({0, row});
        if (!rect.intersects(region)) continue;
        // The numbers of the lines a range covers light up: those are the lines Cut and Copy take.
        const bool selectedLine = !simulation_ && !(LineAnchor() == current_) && row >= FirstSelectedLine() &&
                                  row <= LastSelectedLine();
        painter.fillRect(rect, selectedLine ? kSelection : kFixedBackground);
        painter.setPen(kFixedLine);
        painter.drawLine(rect.topRight(), rect.bottomRight());
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.setPen(Qt::black);
        painter.drawText(rect, Qt::AlignCenter, QString::number(row));
    }
    painter.setClipRect(scrollingLines);
    for (int row = top; row <= last; ++row) {
        const QRect rowRect(0, kHeaderHeight + (row - top) * kRowHeight, viewWidth, kRowHeight);
        if (!rowRect.intersects(region)) continue;
        LineSimulationState state;
        // Outside simulation, or with no source set, the line state stays default-constructed.
        if (simulation_ && simulationState_) state = simulationState_(row);
        // Matches CellRect: column 1 starts after the number column, shifted by the scroll offset.
        int x = kNumberWidth - HorizontalOffset();
        for (int column = 1; column < kGridColumnCount; ++column) {
            const QRect rect(x, rowRect.top(), ColumnWidth(column), kRowHeight);
            x += rect.width();
            if (!rect.intersects(region)) continue;
            // The comment column gets no yellow fill, so a line selection highlights only the
            // diagram cells.
            if (!simulation_ && column != kCommentColumn && InSelection(column, row))
                painter.fillRect(rect, kSelection);
            // Without a project, only the selection fill is drawn.
            if (project_ == nullptr) continue;
            const ProjectBlocks& blocks = project_->Blocks();
            const LadderDiagram& diagram = blocks.diagram;
            // Any symbol set other than the electrical one uses the ladder pictures.
            const int style =
                blocks.diagramSymbols == kElectricalSymbols ? kElectricalSymbols : kLadderSymbols;
            if (IsContactColumn(column)) {
                const int k = ContactIndexOfColumn(column);
                const ContactCell& cell = diagram.Contact(k, row);
                // The left rail is painted into the cell of the first contact column.
                if (k == 1) PaintLeftRail(painter, rect, simulation_, simulation_);
                // The picture index for contact k reads link power at k − 1 and k, plus that
                // contact's operand state.
                const int index = ContactPictureIndex(cell, simulation_, state.linkPower[k - 1],
                                                      state.operandOn[k - 1], state.linkPower[k]);
                // Empty contacts draw no picture, but a name from ContactShortName is still drawn.
                if (cell.kind != kEmpty)
                    painter.drawPixmap(rect.topLeft(),
                                       Picture(PictureType::Contact, static_cast<int>(ContactSymbolOf(cell)),
                                               style, index, ratio));
                const std::string name = ContactShortName(cell.kind, cell.number);
                if (!name.empty()) {
                    painter.setFont(nameFont);
                    painter.setPen(Qt::black);
                    DrawCellText(painter, QPoint(rect.left() + 1, rect.top() + 3),
                                 QString::fromStdString(name));
                    if (auto comment = ContactLadderComment(blocks, cell.kind, cell.number)) {
                        painter.setFont(commentFont);
                        painter.setPen(kLadderCommentInk);
                        // Names sit at the top of the cell, and ladder comments sit 45 pixels
                        // down, inside the 60-pixel row.
                        DrawCellText(painter, QPoint(rect.left() + 1, rect.top() + 45),
                                     FromProjectText(*comment));
                    }
                }
            } else if (IsLinkColumn(column)) {
                const int k = LinkIndexOfColumn(column);
                const int index = LinkPictureIndex(diagram.Link(k, row), simulation_, state.linkPower[k]);
                // Index 0, and any index whose remainder modulo kLinkShapeCount equals kLinkNone,
                // draws nothing.
                if (index > 0 && index % kLinkShapeCount != kLinkNone)
                    painter.drawPixmap(rect.topLeft(), Picture(PictureType::Link, 0, 0, index, ratio));
            } else if (column == kCoilColumn) {
                const CoilCell& coil = diagram.Coil(row);
                const int coilIndex = CoilPictureIndex(coil, simulation_, state.coilEnergised);
                // Coil indices 0 and 4 draw no picture.
                if (coilIndex != 0 && coilIndex != 4)
                    painter.drawPixmap(rect.topLeft(),
                                       Picture(PictureType::Coil, 0, style, coilIndex, ratio));
                if (coil.kind != kEmpty) {
                    const CoilIconChoice icon = CoilIconFor(coil);
                    if (icon.icon != CoilIcon::None)
                        painter.drawPixmap(
                            QPoint(rect.left() + 65, rect.top() + 10),
                            Picture(PictureType::Icon, static_cast<int>(icon.icon), 0, icon.index, ratio));
                    painter.setFont(nameFont);
                    painter.setPen(Qt::black);
                    DrawCellText(painter, QPoint(rect.left() + 1, rect.top() + 3),
                                 QString::fromStdString(CoilShortName(coil.kind, coil.number)));
                    if (auto comment = CoilLadderComment(blocks, coil.kind, coil.number)) {
                        painter.setFont(commentFont);
                        painter.setPen(kLadderCommentInk);
                        DrawCellText(painter, QPoint(rect.left() + 1, rect.top() + 45),
                                     FromProjectText(*comment));
                    }
                }
            } else if (column == kCommentColumn) {
                const LineComment& comment = diagram.Comment(row);
                if (!comment.Empty()) {
                    painter.setFont(headerFont);
                    painter.setPen(Qt::black);
                    DrawCellText(painter, QPoint(rect.left() + 2, rect.top() + 22),
                                 FromProjectText(comment.Get()));
                }
            }
        }
    }
    // Cursor frame, so the comment column and simulation mode still show where the cursor is.
    const QRect cursor = CellRect(current_);
    // Requiring row ≥ top stops a cursor above the view, which has a negative y, from framing part
    // of the header.
    if (cursor.intersects(region) && current_.row >= top) {
        painter.setPen(QPen(QColor(90, 90, 90), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // Shrinking by one keeps the frame inside the cell's right and bottom edges.
        painter.drawRect(cursor.adjusted(0, 0, -1, -1));
    }
}

}  // namespace kt7
