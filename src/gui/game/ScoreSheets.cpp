/*
 * Builds the upper and lower sheets with the chosen-line label and Cash Out above them, all placed
 * in twips inside the panel. Their clicks and selections become the panel's signals. LayOut writes
 * the seat headings and line captions. DrawColumn writes one seat's lines on both sheets at once,
 * and SelectColumn marks a seat across both. RowSel and SetRowSel reach the upper or lower grid
 * according to the Sheet value.
 */
#include "gui/game/ScoreSheets.h"

#include "core/platform/CodePage.h"
#include "gui/game/ScoreGrid.h"
#include "gui/widgets/Controls.h"

namespace mk {

// From the chosen line and Cash Out down to the foot of the sheets.
ScoreSheets::ScoreSheets(QWidget* board) : BoardPanel(board, "ScoreSheets", {240, 2760, 7560, 3360}) {
    lblChoice = NewLabel(this, "lblChoice", {}, Inside({960, 2820, 3600, 285}));
    cmdCashOut = NewButton(this, "cmdCashOut", "Cash Out", Inside({4800, 2760, 1575, 495}));
    // With autoDefault off, Cash Out does not become the default button that Enter presses.
    cmdCashOut->setAutoDefault(false);
    connect(cmdCashOut, &QPushButton::clicked, this, &ScoreSheets::cashOutClicked);

    msfNumbers = new FlexGrid(this, "msfNumbers");
    PlaceTwips(msfNumbers, Inside({240, 3480, 3480, 2640}));
    msfBlackjack = new FlexGrid(this, "msfBlackjack");
    PlaceTwips(msfBlackjack, Inside({3840, 3480, 3960, 2640}));
    for (FlexGrid* sheet : {msfNumbers, msfBlackjack}) {
        // Row 0 and column 0 hold headings, and columns 1 to 4 are the seats.
        sheet->SetRows(8);
        sheet->SetCols(5);
    }
    // Each grid reports its selection with its Sheet, so one board slot handles both.
    connect(msfNumbers, &FlexGrid::SelectionEvent, this, [this] { emit lineSelected(Sheet::Upper); });
    connect(msfBlackjack, &FlexGrid::SelectionEvent, this, [this] { emit lineSelected(Sheet::Lower); });
}

void ScoreSheets::LayOut() {
    LayOutSeatColumns(*msfNumbers);
    LayOutSeatColumns(*msfBlackjack);
    // Row 0 already holds the seat numbers from LayOutSeatColumns, so captions start at row 1.
    for (int row = 1; row <= TotalRow; ++row) {
        msfNumbers->SetTextMatrix(row, 0, RowCaption(Sheet::Upper, row));
        msfBlackjack->SetTextMatrix(row, 0, RowCaption(Sheet::Lower, row));
    }
    // The caption columns are widened after LayOutSeatColumns has set the seat columns to 600.
    msfNumbers->SetColWidth(0, 1000);
    msfBlackjack->SetColWidth(0, 1500);
}

void ScoreSheets::DrawColumn(int column, const SheetColumn& shown) {
    for (int row = 1; row <= TotalRow; ++row) {
        // Row r shows index r of upper and lower, so index 0 of those arrays is never drawn.
        msfNumbers->SetTextMatrix(row, column, shown.upper[static_cast<std::size_t>(row)]);
        msfBlackjack->SetTextMatrix(row, column, shown.lower[static_cast<std::size_t>(row)]);
    }
}

void ScoreSheets::SelectColumn(int seat) {
    SelectSeatColumn(*msfNumbers, seat, TotalRow);
    SelectSeatColumn(*msfBlackjack, seat, TotalRow);
}

int ScoreSheets::RowSel(Sheet sheet) const {
    return Of(sheet).RowSel();
}

void ScoreSheets::SetRowSel(Sheet sheet, int row) {
    Of(sheet).SetRowSel(row);
}

void ScoreSheets::ShowTurn(bool cashOutOpen, const std::string& choice) {
    cmdCashOut->setEnabled(cashOutOpen);
    ShowChoice(choice);
}

void ScoreSheets::ShowChoice(const std::string& choice) {
    lblChoice->setText(ToQt(choice));
}

} // namespace mk
