#include "gui/widgets/FlexGrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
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
    setMouseTracking(false);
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
}

void FlexGrid::RemoveItem(int row) {
    checkRow(row);
    model_->removeRow(row);
    if (!hasCurrentCell())
        return;
    // A row below the removed one moved up with its cells; the removed row's number now names the next.
    auto follow = [row, this](int at) { return std::min(at > row ? at - 1 : at, Rows() - 1); };
    select(follow(row_), col_, follow(rowSel_), colSel_);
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
    QRect cell = visualRect(model_->index(row, col));
    if (row < fixedRows_)
        cell.moveTop(fixedTop(row));
    if (col < fixedCols_)
        cell.moveLeft(fixedLeft(col));
    return cell;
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

QModelIndex FlexGrid::cellAt(QPoint at) const {
    const int row = at.y() < fixedHeight()
                        ? SectionAt(at.y(), fixedRows_, [this](int r) { return rowHeight(r); })
                        : rowAt(at.y());
    const int col = at.x() < fixedWidth()
                        ? SectionAt(at.x(), fixedCols_, [this](int c) { return columnWidth(c); })
                        : columnAt(at.x());
    return row < 0 || col < 0 ? QModelIndex() : model_->index(row, col);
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
// over the cells at the top, scrolled across the fixed columns over those at the left, each cell as the
// view draws one, the cells in both last.
void FlexGrid::paintFixedCells(const QRegion& dirty) {
    const bool scrolledDown = verticalScrollBar()->value() > 0;
    const bool scrolledAcross = horizontalScrollBar()->value() > 0;
    const int rows = std::min(fixedRows_, Rows()), cols = std::min(fixedCols_, Cols());
    if (!(scrolledDown && rows > 0) && !(scrolledAcross && cols > 0))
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
    auto paint = [&](int row, int col, int x, int y) {
        const QRect box(x, y, columnWidth(col), rowHeight(row));
        if (!dirty.intersects(box))
            return;
        const QModelIndex index = model_->index(row, col);
        QStyleOptionViewItem cell = option;
        cell.rect = box.adjusted(0, 0, -line, -line);
        if (index == currentIndex() && (hasFocus() || viewport()->hasFocus()))
            cell.state |= QStyle::State_HasFocus;
        style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &cell, &painter, this);
        itemDelegateForIndex(index)->paint(&painter, cell, index);
        if (!line)
            return;
        painter.save();
        painter.setPen(gridPen);
        painter.drawLine(box.left(), box.bottom(), box.right(), box.bottom());
        painter.drawLine(box.right(), box.top(), box.right(), box.bottom());
        painter.restore();
    };
    // The scrolled rows and columns in view, those under the fixed ones too.
    auto lastIn = [](int at, int count) { return at < 0 ? count - 1 : at; };
    const int firstRow = std::max(rowAt(0), rows), lastRow = lastIn(rowAt(viewport()->height() - 1), Rows());
    const int firstCol = std::max(columnAt(0), cols),
              lastCol = lastIn(columnAt(viewport()->width() - 1), Cols());
    if (scrolledDown)
        for (int row = 0; row < rows; ++row)
            for (int col = firstCol; col <= lastCol; ++col)
                paint(row, col, columnViewportPosition(col), fixedTop(row));
    if (scrolledAcross)
        for (int col = 0; col < cols; ++col)
            for (int row = firstRow; row <= lastRow; ++row)
                paint(row, col, fixedLeft(col), rowViewportPosition(row));
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            paint(row, col, fixedLeft(col), fixedTop(row));
}

void FlexGrid::scrollContentsBy(int dx, int dy) {
    const int height = fixedHeight(), width = fixedWidth();
    if (height == 0 && width == 0) {
        QTableView::scrollContentsBy(dx, dy);
        return;
    }
    // The fixed rows move only across and the fixed columns only down: only what scrolls is moved, and
    // only what comes into view is drawn.
    const QRect area = viewport()->rect();
    if (dx) {
        horizontalHeader()->setOffset(horizontalScrollBar()->value());
        viewport()->scroll(dx, 0, area.adjusted(width, 0, 0, 0));
    }
    if (dy) {
        verticalHeader()->setOffset(verticalScrollBar()->value());
        viewport()->scroll(0, dy, area.adjusted(0, height, 0, 0));
    }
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
    if (notifying_)
        return;
    // A handler that moves this grid's selection again is not called back for it: the handler sees
    // the change it makes, and the re-selection of a range cannot chase itself.
    notifying_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{notifying_};
    emit SelectionEvent();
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
}

// A click on a cell selects it; on a heading column the whole row, on a heading row the whole column,
// on the corner every cell.
void FlexGrid::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const QModelIndex cell = cellAt(event->position().toPoint());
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
    const QModelIndex cell = cellAt(event->position().toPoint());
    if (!cell.isValid() || cell.row() < fixedRows_ || cell.column() < fixedCols_)
        return;
    select(row_, col_, cell.row(), cell.column());
}

void FlexGrid::mouseReleaseEvent(QMouseEvent*) {}
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

// The arrow keys move the current cell over the cells below the headings.
void FlexGrid::keyPressEvent(QKeyEvent* event) {
    // With no current cell, an arrow starts at the first cell below the headings.
    int row = hasCurrentCell() ? row_ : fixedRows_, col = hasCurrentCell() ? col_ : fixedCols_;
    const bool fromNowhere = !hasCurrentCell();
    switch (event->key()) {
    case Qt::Key_Up:
        row -= fromNowhere ? 0 : 1;
        break;
    case Qt::Key_Down:
        row += fromNowhere ? 0 : 1;
        break;
    case Qt::Key_Left:
        col -= fromNowhere ? 0 : 1;
        break;
    case Qt::Key_Right:
        col += fromNowhere ? 0 : 1;
        break;
    default:
        QTableView::keyPressEvent(event);
        return;
    }
    if (row < fixedRows_ || row >= Rows() || col < fixedCols_ || col >= Cols())
        return;
    select(row, col, row, col);
    scrollTo(model_->index(row, col));
}

} // namespace mk
