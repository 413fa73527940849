#include "gui/widgets/FlexGrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/platform/CodePage.h"
#include "core/platform/RunTimeError.h"
#include "gui/widgets/Look.h"

namespace mk {

// The cells, and what the view needs to paint the fixed headings and the selected range.
class FlexGridModel : public QAbstractTableModel {
  public:
    explicit FlexGridModel(FlexGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(cells_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const int row = index.row(), col = index.column();
        const bool fixed = row < grid_->FixedRows() || col < grid_->FixedCols();
        switch (role) {
        case Qt::DisplayRole:
            return ToQt(std::string(text(row, col)));
        case Qt::BackgroundRole:
            if (fixed)
                return grid_->palette().color(QPalette::Button);
            if (selected(row, col))
                return grid_->palette().color(QPalette::Highlight);
            return {};
        case Qt::ForegroundRole:
            if (!fixed && selected(row, col))
                return grid_->palette().color(QPalette::HighlightedText);
            return {};
        default:
            return {};
        }
    }

    std::string_view text(int row, int col) const { return cells_[static_cast<std::size_t>(row)][col]; }

    void setText(int row, int col, std::string_view value) {
        cells_[static_cast<std::size_t>(row)].set(col, value);
        const QModelIndex cell = index(row, col);
        emit dataChanged(cell, cell, {Qt::DisplayRole});
    }

    // Keeps the text of every cell that stays inside the new size.
    void resize(int rows, int cols) {
        beginResetModel();
        cells_.resize(static_cast<std::size_t>(rows), TextRow(cols));
        for (auto& row : cells_)
            row.resize(cols);
        cols_ = cols;
        endResetModel();
    }

    void fill(int cols, std::vector<TextRow> rows) {
        beginResetModel();
        cells_ = std::move(rows);
        for (auto& row : cells_)
            row.resize(cols);
        cols_ = cols;
        endResetModel();
    }

    void clear() {
        for (auto& row : cells_)
            row.clear();
        if (!cells_.empty() && cols_ > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, cols_ - 1), {Qt::DisplayRole});
    }

    void removeRow(int row) {
        beginRemoveRows({}, row, row);
        cells_.erase(cells_.begin() + row);
        endRemoveRows();
    }

    // Repaints the cells between two corners.
    void repaint(int row1, int col1, int row2, int col2) {
        const int rows = rowCount();
        if (rows == 0 || cols_ == 0)
            return;
        emit dataChanged(index(std::clamp(std::min(row1, row2), 0, rows - 1),
                               std::clamp(std::min(col1, col2), 0, cols_ - 1)),
                         index(std::clamp(std::max(row1, row2), 0, rows - 1),
                               std::clamp(std::max(col1, col2), 0, cols_ - 1)),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
    }

  private:
    bool selected(int row, int col) const {
        return row >= std::min(grid_->Row(), grid_->RowSel()) &&
               row <= std::max(grid_->Row(), grid_->RowSel()) &&
               col >= std::min(grid_->Col(), grid_->ColSel()) &&
               col <= std::max(grid_->Col(), grid_->ColSel());
    }

    FlexGrid* grid_;
    int cols_ = 0;
    std::vector<TextRow> cells_;
};

namespace {

// Draws the cells as Qt's own delegate does, but never a focus frame on a heading: the focus frame marks
// the current cell, and a heading is never one the keys can reach.
class FlexGridDelegate : public QStyledItemDelegate {
  public:
    explicit FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.row() < grid_->FixedRows() || index.column() < grid_->FixedCols())
            option->state &= ~QStyle::State_HasFocus;
    }

  private:
    FlexGrid* grid_;
};

// The sum of the first count sections' sizes: where section count starts.
template <class Size> int Span(int count, Size size) {
    int span = 0;
    for (int i = 0; i < count; ++i)
        span += size(i);
    return span;
}

// The one of the first count sections under a position, -1 past them.
template <class Size> int SectionAt(int position, int count, Size size) {
    for (int i = 0, end = 0; i < count; ++i) {
        end += size(i);
        if (position < end)
            return i;
    }
    return -1;
}

} // namespace

FlexGrid::FlexGrid(QWidget* parent, const QString& name)
    : QTableView(parent), model_(new FlexGridModel(this)) {
    setObjectName(name);
    setModel(model_);
    setItemDelegate(new FlexGridDelegate(this));
    model_->resize(2, 2);
    horizontalHeader()->hide();
    // A column is as narrow as it is set: a narrow number column stays narrow.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // By the pixel, a cell scrolls under a fixed row or column bit by bit: none stays hidden behind one.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only the keys scroll to the cell they make current; a click or the code leaves the view where it is.
    setAutoScroll(false);
    // Tab leaves the grid for the next control, as in the screens' other controls.
    setTabKeyNavigation(false);
    setMouseTracking(false);
    showCurrent();
}

int FlexGrid::Rows() const {
    return model_->rowCount();
}
int FlexGrid::Cols() const {
    return model_->columnCount();
}

void FlexGrid::SetRows(int rows) {
    model_->resize(std::max(rows, 0), Cols());
    clampSelection();
}

void FlexGrid::SetCols(int cols) {
    model_->resize(Rows(), std::max(cols, 0));
    clampSelection();
}

void FlexGrid::SetFixedRows(int rows) {
    fixedRows_ = std::max(rows, 0);
    clampSelection();
    model_->repaint(0, 0, Rows() - 1, Cols() - 1);
}

void FlexGrid::SetFixedCols(int cols) {
    fixedCols_ = std::max(cols, 0);
    clampSelection();
    model_->repaint(0, 0, Rows() - 1, Cols() - 1);
}

std::string_view FlexGrid::TextView(int row, int col) const {
    checkRow(row);
    checkCol(col);
    return model_->text(row, col);
}

void FlexGrid::SetTextMatrix(int row, int col, std::string_view text) {
    checkRow(row);
    checkCol(col);
    model_->setText(row, col, text);
}

void FlexGrid::SetRow(int row) {
    checkRow(row);
    select(row, col_, row, colSel_);
}

void FlexGrid::SetCol(int col) {
    checkCol(col);
    select(row_, col, rowSel_, col);
}

void FlexGrid::SetRowSel(int row) {
    checkRow(row);
    select(row_, col_, row, colSel_);
}

void FlexGrid::SetColSel(int col) {
    checkCol(col);
    select(row_, col_, rowSel_, col);
}

void FlexGrid::Clear() {
    model_->clear();
}

void FlexGrid::Fill(int cols, std::vector<TextRow> rows) {
    model_->fill(std::max(cols, 0), std::move(rows));
    row_ = col_ = rowSel_ = colSel_ = -1;
    showCurrent();
}

void FlexGrid::RemoveItem(int row) {
    checkRow(row);
    model_->removeRow(row);
    if (!hasCurrentCell())
        return;
    // A row below the removed one moved up with its cells; the removed row's number now names the next.
    auto follow = [row, this](int at) { return std::min(at > row ? at - 1 : at, Rows() - 1); };
    select(follow(row_), col_, follow(rowSel_), colSel_);
    // Qt moved its current index with the rows; the current cell stays on its row number.
    showCurrent();
}

int FlexGrid::ColWidth(int col) const {
    checkCol(col);
    return columnWidth(col) * TwipsPerPixel;
}

void FlexGrid::SetColWidth(int col, int twips) {
    checkCol(col);
    setColumnWidth(col, Px(twips));
}

QRect FlexGrid::CellRect(int row, int col) const {
    return visualRect(model_->index(row, col));
}

QRect FlexGrid::visualRect(const QModelIndex& index) const {
    QRect cell = QTableView::visualRect(index);
    if (cell.isNull())
        return cell;
    if (index.row() < fixedRows_)
        cell.moveTop(fixedTop(index.row()));
    if (index.column() < fixedCols_)
        cell.moveLeft(fixedLeft(index.column()));
    return cell;
}

QModelIndex FlexGrid::indexAt(const QPoint& at) const {
    const int row = at.y() < fixedHeight()
                        ? SectionAt(at.y(), fixedRows_, [this](int r) { return rowHeight(r); })
                        : rowAt(at.y());
    const int col = at.x() < fixedWidth()
                        ? SectionAt(at.x(), fixedCols_, [this](int c) { return columnWidth(c); })
                        : columnAt(at.x());
    return row < 0 || col < 0 ? QModelIndex() : model_->index(row, col);
}

// The fixed rows and columns are drawn from the viewport's top left corner, however far it scrolled.
int FlexGrid::fixedTop(int row) const {
    return Span(row, [this](int r) { return rowHeight(r); });
}

int FlexGrid::fixedLeft(int col) const {
    return Span(col, [this](int c) { return columnWidth(c); });
}

int FlexGrid::fixedHeight() const {
    return std::min(fixedTop(std::min(fixedRows_, Rows())), viewport()->height());
}

int FlexGrid::fixedWidth() const {
    return std::min(fixedLeft(std::min(fixedCols_, Cols())), viewport()->width());
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid())
        return;
    QScrollBar& down = *verticalScrollBar();
    QScrollBar& across = *horizontalScrollBar();
    const int wasDown = down.value(), wasAcross = across.value();
    QTableView::scrollTo(index, hint);
    const QRect cell = visualRect(index);
    if (index.row() < fixedRows_)
        down.setValue(wasDown);
    else if (cell.top() < fixedHeight())
        down.setValue(down.value() - (fixedHeight() - cell.top()));
    if (index.column() < fixedCols_)
        across.setValue(wasAcross);
    else if (cell.left() < fixedWidth())
        across.setValue(across.value() - (fixedWidth() - cell.left()));
}

void FlexGrid::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    paintFixedCells(event->region());
}

// Unscrolled, the fixed cells stand where the view drew them; scrolled down, the fixed rows are drawn
// over the cells at the top, scrolled across the fixed columns over those at the left, the cells in both
// last. Each band is drawn as the view draws a dirty area on its empty background: the cells, then the
// grid lines across the band. What the view's own cell drawing adds is left out because no fixed cell
// ever has it: the selected state (the view selects nothing), the focus frame (never on a heading), the
// hovered state (the view tracks no hover), a disabled item, alternating colours, spans and
// right-to-left columns.
void FlexGrid::paintFixedCells(const QRegion& dirty) {
    const int rows = std::min(fixedRows_, Rows()), cols = std::min(fixedCols_, Cols());
    const bool scrolledDown = verticalOffset() > 0 && rows > 0;
    const bool scrolledAcross = horizontalOffset() > 0 && cols > 0;
    if (!scrolledDown && !scrolledAcross)
        return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    if (option.state & QStyle::State_Enabled)
        option.palette.setCurrentColorGroup(QPalette::Normal);
    const QPen gridPen(QColor::fromRgba(static_cast<QRgb>(
                           style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this))),
                       1, gridStyle());
    const int line = showGrid() ? 1 : 0;
    const QBrush background = viewport()->palette().brush(viewport()->backgroundRole());
    using Place = std::function<int(int)>;
    const Place fixedY = [this](int r) { return fixedTop(r); };
    const Place fixedX = [this](int c) { return fixedLeft(c); };
    const Place scrolledY = [this](int r) { return rowViewportPosition(r); };
    const Place scrolledX = [this](int c) { return columnViewportPosition(c); };
    // The rows firstRow..lastRow at top(row), across the columns firstCol..lastCol at left(col).
    auto paintBand = [&](int firstRow, int lastRow, const Place& top, int firstCol, int lastCol,
                         const Place& left) {
        const QRect band(
            QPoint(left(firstCol), top(firstRow)),
            QPoint(left(lastCol) + columnWidth(lastCol) - 1, top(lastRow) + rowHeight(lastRow) - 1));
        const QRegion area = dirty.intersected(band);
        if (area.isEmpty())
            return;
        painter.setClipRegion(area);
        painter.fillRect(band, background);
        for (int row = firstRow; row <= lastRow; ++row)
            for (int col = firstCol; col <= lastCol; ++col) {
                const QModelIndex index = model_->index(row, col);
                QStyleOptionViewItem cell = option;
                cell.rect = QRect(left(col), top(row), columnWidth(col) - line, rowHeight(row) - line);
                style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &cell, &painter, this);
                itemDelegateForIndex(index)->paint(&painter, cell, index);
            }
        if (!line)
            return;
        painter.setPen(gridPen);
        for (int row = firstRow; row <= lastRow; ++row) {
            const int y = top(row) + rowHeight(row) - line;
            painter.drawLine(QLineF(band.left(), y, band.right(), y).translated(0.5, 0.5));
        }
        for (int col = firstCol; col <= lastCol; ++col) {
            const int x = left(col) + columnWidth(col) - line;
            painter.drawLine(QLineF(x, band.top(), x, band.bottom()).translated(0.5, 0.5));
        }
    };
    // The scrolled rows and columns in view, those under the fixed ones too.
    auto lastIn = [](int at, int count) { return at < 0 ? count - 1 : at; };
    const int firstRow = std::max(rowAt(0), rows), lastRow = lastIn(rowAt(viewport()->height() - 1), Rows());
    const int firstCol = std::max(columnAt(0), cols),
              lastCol = lastIn(columnAt(viewport()->width() - 1), Cols());
    if (scrolledDown && firstCol <= lastCol)
        paintBand(0, rows - 1, fixedY, firstCol, lastCol, scrolledX);
    if (scrolledAcross && firstRow <= lastRow)
        paintBand(firstRow, lastRow, scrolledY, 0, cols - 1, fixedX);
    if (rows > 0 && cols > 0)
        paintBand(0, rows - 1, fixedY, 0, cols - 1, fixedX);
}

// Qt scrolls what is in view, the fixed cells drawn over the others too; they stand still, so they are
// drawn again where they stand, and so are the cells the move carried out from under them.
void FlexGrid::scrollContentsBy(int dx, int dy) {
    const int wasLeft = horizontalOffset(), wasTop = verticalOffset();
    QTableView::scrollContentsBy(dx, dy);
    const int movedRight = wasLeft - horizontalOffset(), movedDown = wasTop - verticalOffset();
    const int width = viewport()->width(), height = viewport()->height();
    const int fixedDown = fixedHeight(), fixedAcross = fixedWidth();
    if (movedDown && fixedDown > 0)
        viewport()->update(0, 0, width, fixedDown + std::max(movedDown, 0));
    if (movedRight && fixedAcross > 0)
        viewport()->update(0, 0, fixedAcross + std::max(movedRight, 0), height);
    // The view draws the grid lines of a dirty area from its one edge to the other, so a strip one pixel
    // thin that comes into view at the bottom or the right gets none across it: one more pixel drawn
    // with it gives the lines their length.
    if (movedDown < 0)
        viewport()->update(0, height + movedDown - 1, width, 1);
    if (movedRight < 0)
        viewport()->update(width + movedRight - 1, 0, 1, height);
}

int FlexGrid::TextPaddingTwips() const {
    // The item view draws a text this far in from each side of its cell.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return (2 * margin + (showGrid() ? 1 : 0)) * TwipsPerPixel;
}

void FlexGrid::select(int row, int col, int rowSel, int colSel) {
    if (row == row_ && col == col_ && rowSel == rowSel_ && colSel == colSel_)
        return;
    const int oldRow = row_, oldCol = col_, oldRowSel = rowSel_, oldColSel = colSel_;
    row_ = row;
    col_ = col;
    rowSel_ = rowSel;
    colSel_ = colSel;
    model_->repaint(oldRow, oldCol, oldRowSel, oldColSel);
    model_->repaint(row_, col_, rowSel_, colSel_);
    showCurrent();
    if (notifying_)
        return;
    // A handler that moves this grid's selection again is not called back for it: the handler sees
    // the change it makes, and the re-selection of a range cannot chase itself.
    const QScopedValueRollback notifying(notifying_, true);
    emit SelectionEvent();
}

// Qt's current index is the current cell: the focus frame, the keys and the copy key all start from it.
void FlexGrid::showCurrent() {
    const QModelIndex cell = hasCurrentCell() ? model_->index(row_, col_) : QModelIndex();
    if (currentIndex() != cell)
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
}

void FlexGrid::checkRow(int row) const {
    if (row < 0 || row >= Rows())
        throw RunTimeError("Invalid Row value");
}

void FlexGrid::checkCol(int col) const {
    if (col < 0 || col >= Cols())
        throw RunTimeError("Invalid Col value");
}

// After a resize the current cell and the selection end stay inside the grid, below the headings
// where there is room.
void FlexGrid::clampSelection() {
    auto clampRow = [this](int row) { return std::clamp(row, std::min(fixedRows_, Rows() - 1), Rows() - 1); };
    auto clampCol = [this](int col) { return std::clamp(col, std::min(fixedCols_, Cols() - 1), Cols() - 1); };
    row_ = std::max(clampRow(row_), 0);
    rowSel_ = std::max(clampRow(rowSel_), 0);
    col_ = std::max(clampCol(col_), 0);
    colSel_ = std::max(clampCol(colSel_), 0);
    showCurrent();
}

// A click on a cell selects it; on a heading column the whole row, on a heading row the whole column,
// on the corner every cell.
void FlexGrid::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !cell.isValid() || Rows() <= fixedRows_ || Cols() <= fixedCols_)
        return;
    const int r = cell.row(), c = cell.column();
    const bool headingRow = r < fixedRows_, headingCol = c < fixedCols_;
    if (headingRow && headingCol)
        select(fixedRows_, fixedCols_, Rows() - 1, Cols() - 1);
    else if (headingCol)
        select(r, fixedCols_, r, Cols() - 1);
    else if (headingRow)
        select(fixedRows_, c, Rows() - 1, c);
    else
        select(r, c, r, c);
}

// Dragging moves the selection end over the cells below the headings.
void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || !hasCurrentCell())
        return;
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (!cell.isValid() || cell.row() < fixedRows_ || cell.column() < fixedCols_)
        return;
    select(row_, col_, cell.row(), cell.column());
}

void FlexGrid::mouseReleaseEvent(QMouseEvent*) {}
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

// The keys move Qt's current index (moveCursor says where to); the current cell follows it, and the cell
// a key reaches is scrolled clear of the headings, also when it was current already (Ctrl+Home with the
// view scrolled away from the first cell).
void FlexGrid::keyPressEvent(QKeyEvent* event) {
    keyTarget_ = {};
    {
        const QScopedValueRollback following(followingKeys_, true);
        QTableView::keyPressEvent(event);
    }
    if (keyTarget_.isValid() && keyTarget_ == currentIndex())
        scrollTo(keyTarget_);
}

// Where a key moves the current cell: where Qt moves it, kept in the cells below the headings. With no
// current cell a key starts at the first of them; taking the focus makes none.
QModelIndex FlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (Rows() <= fixedRows_ || Cols() <= fixedCols_ || (takingFocus_ && !hasCurrentCell()))
        return {};
    QModelIndex to = QTableView::moveCursor(action, modifiers);
    if (to.isValid() && to != currentIndex())
        to = model_->index(std::max(to.row(), fixedRows_), std::max(to.column(), fixedCols_));
    if (followingKeys_)
        keyTarget_ = to;
    return to;
}

void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (followingKeys_ && current.isValid() && (current.row() != row_ || current.column() != col_))
        select(current.row(), current.column(), current.row(), current.column());
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
    const QScopedValueRollback taking(takingFocus_, true);
    QTableView::focusInEvent(event);
}

void FlexGrid::keyboardSearch(const QString&) {}

} // namespace mk
