#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"
#include "gui/game/frmGameboard.h"
#include "gui/widgets/Look.h"

// Drawing the game as it stands: the controls of the turn, the dice with their marks, the sheets, and
// the seat's column. The board writes these controls; it never reads the game back from them.
namespace mk {
namespace {

constexpr unsigned int Kept = VbWhite;
constexpr unsigned int ToRoll = 0x80FFFF;

// The pips Pos1..Pos7 each face shows; any other value shows none.
std::array<bool, 8> PipsOfFace(const std::string& value) {
    if (value == "1")
        return {false, false, false, true, false, false, false, false};
    if (value == "2")
        return {false, false, true, false, true, false, false, false};
    if (value == "3")
        return {false, false, true, true, true, false, false, false};
    if (value == "4")
        return {false, true, true, false, true, true, false, false};
    if (value == "5")
        return {false, true, true, true, true, true, false, false};
    if (value == "6")
        return {false, true, true, false, true, true, true, true};
    return {};
}

void SelectColumn(FlexGrid& grid, int seat, int lastRow) {
    grid.SetRow(0);
    grid.SetCol(seat);
    grid.SetRowSel(lastRow);
    grid.SetColSel(seat);
}

} // namespace

// The dice show once the turn has rolled, the roll indicator until then; the roll buttons, Cash Out,
// the shake and the chosen line follow the game.
void frmGameboard::DrawTurn() {
    const bool rolled = game_.DiceOnBoard();
    for (int die = 1; die <= 5; ++die)
        fraDie[static_cast<std::size_t>(die)]->setVisible(rolled);
    lblRollIndicator->setVisible(!rolled);
    for (QPushButton* button : cmdRoll)
        button->setEnabled(game_.RollOpen() && !ShadowSeatOnTurn());
    cmdCashOut->setEnabled(game_.CashOutOpen() && !ShadowSeatOnTurn());
    tmrDieChange->setEnabled(game_.Shaking());
    tmrDieStop->setEnabled(game_.Shaking());
    lblChoice->setText(ToQt(game_.Choice()));
    DrawDice();
}

void frmGameboard::DrawDice() {
    for (int die = 1; die <= 5; ++die)
        SetBackColor(fraDie[static_cast<std::size_t>(die)], game_.Marked(die) ? ToRoll : Kept);
    DrawFaces();
}

void frmGameboard::DrawFaces() {
    for (int die = 1; die <= 5; ++die) {
        const std::array<bool, 8> face = PipsOfFace(game_.DieValue()[static_cast<std::size_t>(die - 1)]);
        for (int pip = 1; pip <= 7; ++pip)
            pips[static_cast<std::size_t>(die)][static_cast<std::size_t>(pip)]->setVisible(
                face[static_cast<std::size_t>(pip)]);
    }
}

void frmGameboard::DrawSheets() {
    for (int seat = 1; seat <= 4; ++seat)
        DrawSheetColumn(seat, game_.Column(seat));
}

void frmGameboard::DrawSheetColumn(int column, const SheetColumn& shown) {
    for (int row = 1; row <= TotalRow; ++row) {
        msfNumbers->SetTextMatrix(row, column, shown.upper[static_cast<std::size_t>(row)]);
        msfBlackjack->SetTextMatrix(row, column, shown.lower[static_cast<std::size_t>(row)]);
    }
    msfScore->SetTextMatrix(1, column, shown.score);
    msfScore->SetTextMatrix(2, column, shown.behind);
}

// The seat on turn's whole column is selected in the three grids.
void frmGameboard::HighlightColumn() {
    SuppressGridEvents = true;
    const int seat = game_.CurrentPlayer();
    SelectColumn(*msfNumbers, seat, TotalRow);
    SelectColumn(*msfBlackjack, seat, TotalRow);
    SelectColumn(*msfScore, seat, 2);
    SuppressGridEvents = false;
}

void frmGameboard::msfScore_SelectionEvent() {
    SelectColumn(*msfScore, game_.CurrentPlayer(), 2);
}

bool frmGameboard::Done(Refusal refusal) {
    const std::string& message = RefusalMessage(refusal);
    if (!message.empty())
        MsgBox(message, "Error!", MsgIcon::Critical);
    return refusal == Refusal::None;
}

} // namespace mk
