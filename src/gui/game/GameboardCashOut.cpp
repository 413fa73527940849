#include "core/game/GameRows.h"
#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "core/util/Numbers.h"
#include "core/util/Text.h"
#include "gui/game/frmGameboard.h"

// Choosing a score line in the sheets, scoring it at the cash-out, and handing the board to the next
// seat, the next round or the game end.
namespace mk {
namespace {

constexpr int TotalRow = 7;

void ShowUsedLine() {
    MsgBox("You cannot Cashout because you already used this choice!", "Error!", MsgIcon::Critical);
}

// The first of the six line rows whose heading is the caption, or 0.
int RowOfLine(const FlexGrid& sheet, const std::string& caption) {
    for (int row = 1; row <= 6; ++row)
        if (sheet.TextMatrix(row, 0) == caption)
            return row;
    return 0;
}

// The sum of the filled line rows of a seat's column.
int SheetTotal(const FlexGrid& sheet, int seat) {
    int total = 0;
    for (int row = 1; row <= 6; ++row)
        if (!IsBlank(sheet.TextMatrix(row, seat)))
            total += WholeNumber(sheet.TextMatrix(row, seat));
    return total;
}

void SelectColumn(FlexGrid& grid, int seat, int lastRow) {
    grid.SetRow(0);
    grid.SetCol(seat);
    grid.SetRowSel(lastRow);
    grid.SetColSel(seat);
}

} // namespace

std::string frmGameboard::ChoiceText() const {
    return FromQt(lblChoice->text()).value_or(std::string());
}

void frmGameboard::HighlightColumn() {
    SuppressGridEvents = true;
    SelectColumn(*msfNumbers, CurrentPlayer, TotalRow);
    SelectColumn(*msfBlackjack, CurrentPlayer, TotalRow);
    SelectColumn(*msfScore, CurrentPlayer, 2);
    SuppressGridEvents = false;
}

void frmGameboard::ChooseLine(FlexGrid& sheet, bool totalChoosesFirstLine) {
    if (SuppressGridEvents || ShadowSeatOnTurn())
        return;
    int row = sheet.RowSel();
    if (row == TotalRow) {
        if (!totalChoosesFirstLine) {
            lblChoice->clear();
            return;
        }
        sheet.SetRowSel(1);
        row = 1;
    }
    lblChoice->setText(ToQt(sheet.TextMatrix(row, 0)));
    HighlightColumn();
    if (cmdCashOut->isEnabled() && !IsBlank(sheet.TextMatrix(row, CurrentPlayer))) {
        ShowUsedLine();
        lblChoice->clear();
    }
}

void frmGameboard::msfScore_SelectionEvent() {
    SelectColumn(*msfScore, CurrentPlayer, 2);
}

FlexGrid* frmGameboard::SheetOfLine(const std::string& caption) {
    switch (LineOfCaption(caption)) {
    case ScoreLine::None:
        return nullptr;
    case ScoreLine::Ones:
    case ScoreLine::Twos:
    case ScoreLine::Threes:
    case ScoreLine::Fours:
    case ScoreLine::Fives:
    case ScoreLine::Sixes:
        return msfNumbers;
    default:
        return msfBlackjack;
    }
}

// The chosen line must be one of the seat's free lines: a line chosen before the turn's first roll was
// never tested, and scoring a used line would overwrite it.
bool frmGameboard::ChosenLineIsFree() {
    const std::string caption = ChoiceText();
    FlexGrid* sheet = SheetOfLine(caption);
    const int row = sheet ? RowOfLine(*sheet, caption) : 0;
    if (row == 0) {
        MsgBox("Please select a legitimate choice!", "Error!", MsgIcon::Critical);
        return false;
    }
    if (!IsBlank(sheet->TextMatrix(row, CurrentPlayer))) {
        ShowUsedLine();
        lblChoice->clear();
        return false;
    }
    return true;
}

void frmGameboard::cmdCashOut_Click() {
    // Nothing to score before the turn's first roll or while the dice are still rolling.
    if (RollNumber == 0 || IsShaking() || GameOver)
        return;
    if (ShadowSeatOnTurn() &&
        IsBlank(world_.store.Shadow.Rolls[static_cast<std::size_t>(ShadowReplayIndex)].Choice))
        return;
    if (IsBlank(ChoiceText())) {
        MsgBox("Please select a legitimate choice!", "Error!", MsgIcon::Critical);
        return;
    }
    if (!ChosenLineIsFree())
        return;
    ScoreChoice();
    auto& seat = world_.CurrentGame[static_cast<std::size_t>(CurrentPlayer)];
    seat[GameField::RoundPts(CurrentRound)] = msfScore->TextMatrix(1, CurrentPlayer);
    if (world_.GameType == GameKind::ShadowCreate) {
        ShadowRecord& shadow = world_.store.Shadow;
        shadow.Rolls[static_cast<std::size_t>(shadow.ShadowRollCount)].Choice = ChoiceText();
    }
    lblChoice->clear();
    SuppressDieTextEvents = true;
    for (int die = 1; die <= 5; ++die)
        txtDie[static_cast<std::size_t>(die)]->clear();
    SuppressDieTextEvents = false;

    if (SeatCount(world_) <= CurrentPlayer) {
        CurrentPlayer = 1;
        if (CurrentRound == 12) {
            EndGame();
            return;
        }
        ++CurrentRound;
    } else {
        ++CurrentPlayer;
    }
    StartNextTurn();
}

void frmGameboard::StartNextTurn() {
    for (int die = 1; die <= 5; ++die)
        fraDie[static_cast<std::size_t>(die)]->hide();
    lblRollIndicator->setText("ROLL DICE TO CONTINUE");
    lblRollIndicator->show();
    RollNumber = 0;
    RefreshInfo();
    // Cash Out waits for the turn's first roll.
    cmdCashOut->setEnabled(false);
    const bool shadowTurn = ShadowSeatOnTurn();
    for (QPushButton* button : cmdRoll)
        button->setEnabled(!shadowTurn);
    if (shadowTurn)
        tmrRollDelay->setEnabled(true);
    HighlightColumn();
}

void frmGameboard::ScoreChoice() {
    const std::string caption = ChoiceText();
    const int points = LinePoints(DieValue, caption);
    FlexGrid* sheet = SheetOfLine(caption);
    const int row = sheet ? RowOfLine(*sheet, caption) : 0;
    if (row == 0)
        return;
    const int seat = CurrentPlayer;
    sheet->SetTextMatrix(row, seat, IntText(points));
    const int sheetTotal = SheetTotal(*sheet, seat);
    sheet->SetTextMatrix(TotalRow, seat, IntText(sheetTotal));

    const FlexGrid& other = sheet == msfNumbers ? *msfBlackjack : *msfNumbers;
    const std::string& otherTotal = other.TextMatrix(TotalRow, seat);
    const int total = IsBlank(otherTotal) ? sheetTotal : WholeNumber(otherTotal) + sheetTotal;
    world_.CurrentGame[static_cast<std::size_t>(seat)][GameField::TotalPts] = IntText(total);
    msfScore->SetTextMatrix(1, seat, IntText(total));

    int best = 0;
    for (int s = 1; s <= 4; ++s)
        best =
            std::max(best, WholeNumber(world_.CurrentGame[static_cast<std::size_t>(s)][GameField::TotalPts]));
    if (CurrentRound > 1 && best > 0) {
        const int seats = SeatCount(world_);
        for (int s = 1; s <= seats; ++s) {
            const int seatTotal =
                WholeNumber(world_.CurrentGame[static_cast<std::size_t>(s)][GameField::TotalPts]);
            msfScore->SetTextMatrix(2, s, seatTotal >= best ? "lead" : IntText(seatTotal - best));
        }
    }
    SaveBoardToCurrentGame();
}

void frmGameboard::SaveBoardToCurrentGame() {
    auto& seat = world_.CurrentGame[static_cast<std::size_t>(CurrentPlayer)];
    for (int row = 1; row <= TotalRow; ++row) {
        const std::string& upper = msfNumbers->TextMatrix(row, CurrentPlayer);
        if (!IsBlank(upper))
            seat[GameField::SixPts + static_cast<std::size_t>(row - 1)] = upper;
        const std::string& lower = msfBlackjack->TextMatrix(row, CurrentPlayer);
        if (!IsBlank(lower))
            seat[GameField::FiveKindPts + static_cast<std::size_t>(row - 1)] = lower;
    }
}

} // namespace mk
