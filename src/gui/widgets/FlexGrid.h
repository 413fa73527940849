#pragma once
// A grid of text cells with fixed heading rows and columns, a current cell and a selected range, in
// the manner the screens' score sheets, statistics and record lists need. The selection is the range
// between the current cell (Row, Col) and the selection end (RowSel, ColSel). SelectionEvent fires
// whenever that range really changes, whether the user clicked or dragged or the code moved it; a
// change made by a handler of that same event does not fire it again.
// The cells are plain text held row by row, with no item per cell, so a large table goes in in one step
// and a row comes out without the view being reset. The fixed rows and columns stay in view while the
// other cells scroll under them. The current cell is Qt's current index: the keys move it within the cells
// below the headings (and scroll it clear of them), the focus frame marks it, never a heading.

#include <QTableView>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/TextRow.h"

namespace mk {

class FlexGridModel;

class FlexGrid : public QTableView {
    Q_OBJECT
  public:
    FlexGrid(QWidget* parent, const QString& name);

    int Rows() const;
    void SetRows(int rows);
    int Cols() const;
    void SetCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int cols);

    // Cell text as code-page bytes; a cell outside the grid is a run-time error.
    std::string TextMatrix(int row, int col) const { return std::string(TextView(row, col)); }
    // The same without a copy, for code that reads a whole table: valid until the cell's row changes.
    std::string_view TextView(int row, int col) const;
    void SetTextMatrix(int row, int col, std::string_view text);

    // Empties every cell; the rows and columns stay.
    void Clear();
    // Puts in a whole table at once: as many rows as given, each cut or filled to cols cells. No cell
    // is current afterwards (Row and Col read -1) until one is clicked or set.
    void Fill(int cols, std::vector<TextRow> rows);
    // Deletes one row; the rows below move up. The current cell and the selection end stay on their
    // row numbers, within the rows left.
    void RemoveItem(int row);

    // Setting Row or Col also moves the selection end there (the range collapses to the cell).
    int Row() const { return row_; }
    void SetRow(int row);
    int Col() const { return col_; }
    void SetCol(int col);
    int RowSel() const { return rowSel_; }
    void SetRowSel(int row);
    int ColSel() const { return colSel_; }
    void SetColSel(int col);

    // Column widths in twips.
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);

    // Where a cell is drawn, in the viewport's coordinates: a fixed cell where it stands over the
    // scrolled cells (Qt's visualRect, which repaints, hover and tool tips use too).
    QRect CellRect(int row, int col) const;
    QRect visualRect(const QModelIndex& index) const override;
    // The cell drawn at a point of the viewport, a fixed one where it stands over the scrolled cells.
    QModelIndex indexAt(const QPoint& at) const override;
    // What a cell takes beside its text, in twips: the margins its text is drawn within and the grid
    // line. A column as wide as its widest text and this shows every text whole.
    int TextPaddingTwips() const;

    // A cell below the headings is scrolled clear of the fixed rows and columns drawn over it; a fixed
    // cell, in view at every scroll position along its heading, is scrolled to only along it.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // A typed letter moves no cell: the search Qt offers would wander over the headings.
    void keyboardSearch(const QString& search) override;

  signals:
    void SelectionEvent();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void select(int row, int col, int rowSel, int colSel);
    // Puts Qt's current index on the current cell (none when there is none).
    void showCurrent();
    void checkRow(int row) const;
    void checkCol(int col) const;
    void clampSelection();
    bool hasCurrentCell() const { return row_ >= 0 && col_ >= 0; }
    // Where a fixed row or column is drawn in the viewport.
    int fixedTop(int row) const;
    int fixedLeft(int col) const;
    // The fixed rows' height and the fixed columns' width, as far as the viewport shows them.
    int fixedHeight() const;
    int fixedWidth() const;
    // Draws the fixed cells again where they stand over cells that scrolled under them.
    void paintFixedCells(const QRegion& dirty);

    FlexGridModel* model_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
    bool notifying_ = false;
    bool followingKeys_ = false; // a key is being handled: Qt's moves of its current index are the user's
    bool takingFocus_ = false;
    QModelIndex keyTarget_; // where the key being handled moves the current cell
};

} // namespace mk
