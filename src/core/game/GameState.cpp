/*
 * Drives a game on the board. Each player action first checks the gates DiceOnBoard, RollOpen or
 * CashOutOpen, then works on the DiceCup or the chosen line. CashOut writes the seat's sheet
 * column into its CurrentGame row and moves the turn on through PassTurn. The World is shared:
 * GameRows resets and seats its rows, and in a Shadow-Create game every stopped roll, typed die
 * and taken line is added to the shadow record.
 */
#include "core/game/GameState.h"

#include <algorithm>

#include "core/game/GameRows.h"
#include "core/game/ShadowRecording.h"
#include "core/platform/Clock.h"
#include "core/records/Words.h"
#include "core/util/Numbers.h"

namespace mk {

// The texts are function statics, so the returned reference stays valid after the call.
const std::string& RefusalMessage(Refusal refusal) {
    static const std::string none;
    static const std::string noDie = "Please pick the die you would like to roll!";
    static const std::string noChoice = "Please select a legitimate choice!";
    static const std::string used = "You cannot Cashout because you already used this choice!";
    switch (refusal) {
    case Refusal::NoDieMarked:
        return noDie;
    case Refusal::NoChoice:
        return noChoice;
    case Refusal::LineUsed:
        return used;
    default:
        return none;
    }
}

void GameState::StartNewGame() {
    choice_.clear();
    world_.store.Shadow.ShadowRollCount = 0;
    gameOver_ = false;
    ResetCurrentGame(world_);
    // One start time feeds both the seat rows and the shadow header, so the two match.
    const std::string startTime = TimeNow();
    SeatPlayers(world_, startTime);
    // Taken after SeatPlayers, which has already thrown on a bad player count before seats_
    // changes.
    seats_ = SeatCount(world_);
    if (Recording())
        StartShadowRecording(world_, startTime);
    sheets_ = {};
    behind_ = {};
    currentPlayer_ = 1;
    currentRound_ = 1;
    cup_.NewTurn();
    // Runs last, once the rows hold their players.
    CalculatePersonalAverages(world_);
}

void GameState::StartFinishedDuel() {
    choice_.clear();
    world_.store.Shadow.ShadowRollCount = 0;
    // Sheets, seats and round are left as they are; gameOver_ alone closes every action.
    gameOver_ = true;
}

Refusal GameState::Roll() {
    if (!RollOpen())
        return Refusal::Ignored;
    // Example: after roll 1 with no die marked, the next roll is refused; roll 1 itself needs no
    // mark.
    if (RollNumber() > 0 && !cup_.AnyMarked())
        return Refusal::NoDieMarked;
    cup_.StartRoll();
    return Refusal::None;
}

void GameState::ShakeDice() {
    if (Shaking())
        cup_.Shake();
}

void GameState::StopRoll() {
    if (!Shaking())
        return;
    cup_.Stop();
    // Recorded after Stop, so the record holds the final values, including any draw that Stop
    // forced.
    if (Recording())
        RecordRoll(world_.store.Shadow, DieValue());
}

Refusal GameState::ToggleMark(int die) {
    if (!RollOpen())
        return Refusal::Ignored;
    cup_.ToggleMark(die);
    return Refusal::None;
}

Refusal GameState::TypeDie(int die, const std::string& value) {
    if (!DiceOnBoard())
        return Refusal::Ignored;
    cup_.SetValue(die, value);
    if (Recording())
        RecordTypedDice(world_.store.Shadow, DieValue());
    return Refusal::None;
}

Refusal GameState::ChooseLine(const std::string& caption) {
    // The caption is kept even when it names no line; CashOut then refuses with NoChoice.
    choice_ = caption;
    const ScoreLine line = LineOfCaption(caption);
    // Before the first roll, a used line is not refused here; CashOut catches it.
    if (CashOutOpen() && line != ScoreLine::None && SheetOf(currentPlayer_).Used(line)) {
        choice_.clear();
        return Refusal::LineUsed;
    }
    return Refusal::None;
}

Refusal GameState::CashOut() {
    if (!CashOutOpen() || Shaking())
        return Refusal::Ignored;
    const ScoreLine line = LineOfCaption(choice_);
    ScoreSheet& sheet = sheets_[SeatIndex(currentPlayer_)];
    auto& row = world_.CurrentGame[SeatIndex(currentPlayer_)];
    // A line chosen before the turn's first roll was never tested; taking it again would overwrite it.
    const bool free = line != ScoreLine::None && !sheet.Used(line);
    // Checked before the NoChoice and LineUsed refusals, so the shadow seat passes even when no
    // line is chosen.
    if (!free && ShadowSeatOnTurn()) {
        // The recorded seat cannot be asked again: a line that is not its to take scores nothing, and
        // its turn goes on as any other.
        row[GameField::RoundPts(currentRound_)] = IntText(sheet.Score());
        choice_.clear();
        PassTurn();
        return Refusal::None;
    }
    if (line == ScoreLine::None)
        return Refusal::NoChoice;
    if (!free) {
        choice_.clear();
        return Refusal::LineUsed;
    }
    // UpdateBehind comes after Take so the new points count toward the leader.
    sheet.Take(line, LinePoints(DieValue(), choice_));
    UpdateBehind();

    const SheetColumn column = sheet.Column();
    row[GameField::TotalPts] = column.score;
    SaveColumnToRow(column, row);
    row[GameField::RoundPts(currentRound_)] = column.score;
    // choice_ is recorded here, before it is cleared below.
    if (Recording())
        RecordTakenLine(world_.store.Shadow, choice_);
    choice_.clear();
    PassTurn();
    return Refusal::None;
}

void GameState::PlaceRecordedDice(const Dice& dice) {
    cup_.Place(dice);
}

// From round 2 on, once someone has points, every seat shows "lead" or how far it is behind.
void GameState::UpdateBehind() {
    // Example: scores 30 and 45 in round 2 give behind -15 and 0, shown as "-15" and "lead". In
    // round 1, or with no points yet, behind_ keeps its earlier values.
    int best = 0;
    for (int seat = 1; seat <= seats_; ++seat)
        best = std::max(best, SheetOf(seat).Score());
    if (currentRound_ <= 1 || best <= 0)
        return;
    for (int seat = 1; seat <= seats_; ++seat)
        behind_[SeatIndex(seat)] = SheetOf(seat).Score() - best;
}

void GameState::PassTurn() {
    // With 3 seats, seat 3 in round 5 passes to seat 1 in round 6, and seat 3 in round 12 ends the
    // game.
    if (seats_ <= currentPlayer_) {
        currentPlayer_ = 1;
        if (currentRound_ == 12) {
            gameOver_ = true;
            // Returns before cup_.NewTurn, so the last turn's roll number and dice stay as they
            // are.
            return;
        }
        ++currentRound_;
    } else {
        ++currentPlayer_;
    }
    cup_.NewTurn();
}

const ScoreSheet& GameState::SheetOf(int seat) const {
    return sheets_[SeatIndex(seat)];
}

std::optional<int> GameState::Behind(int seat) const {
    return behind_[SeatIndex(seat)];
}

SheetColumn GameState::Column(int seat) const {
    SheetColumn column = SheetOf(seat).Column();
    if (const auto behind = Behind(seat))
        column.behind = *behind == 0 ? "lead" : IntText(*behind);
    return column;
}

bool GameState::ShadowSeatOnTurn() const {
    return world_.GameType == GameKind::ShadowPlay && currentPlayer_ == 2;
}

std::size_t GameState::SeatIndex(int seat) const {
    // Seat numbers map straight to indices 1 to 4 of the five-slot arrays, and the same number
    // indexes CurrentGame; slot 0 of the arrays is unused.
    if (seat < 1 || seat > 4)
        throw RunTimeError("Subscript out of range");
    return static_cast<std::size_t>(seat);
}

bool GameState::Recording() const {
    return world_.GameType == GameKind::ShadowCreate;
}

} // namespace mk
