#pragma once
// Worlds for the statistics engine's tests: games given by their scores, statistics records given by
// the fields that matter to a case.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/records/World.h"

namespace mk::test {

// One seat's game. Scores run sixes .. ones, left total, five of a kind .. chance, right total, total.
struct GameSpec {
    std::string player = "Ann";
    std::string type = "Competition";
    std::string date = "3/4/2026";
    std::array<std::string, 15> scores{"18", "15", "12", "9",  "6",  "3",   "63", "50",
                                       "24", "40", "25", "20", "22", "181", "244"};
    std::string rank = "4";
    std::string win = "1";
    std::string loss = "0";
    std::string completed = "yes";
    std::string host = "777";
};

// The same game with another total (the grand total only).
GameSpec WithTotal(GameSpec game, const std::string& total);

template <class Row> void WriteGame(Row& row, const GameSpec& game) {
    row[GameField::Player] = game.player;
    row[GameField::Type] = game.type;
    row[GameField::HostNumber] = game.host;
    row[GameField::Date] = game.date;
    row[GameField::Completed] = game.completed;
    row[GameField::Win] = game.win;
    row[GameField::Loss] = game.loss;
    for (std::size_t line = 0; line < game.scores.size(); ++line)
        row[GameField::SixPts + line] = game.scores[line];
    row[GameField::RankAtTime] = game.rank;
}

std::unique_ptr<World> NewWorld();

// Folds the games as one game-board game of that many seats.
void PlayGame(World& world, const std::vector<GameSpec>& seats);

// Appends the game as game record GameCount + 1 and folds it as a received record.
void ReceiveGame(World& world, const GameSpec& game);

using FieldValues = std::vector<std::pair<std::size_t, std::string>>;

// Appends a statistics record for the player, every field "0" but the dates "0/0/0000", then the
// given fields.
StatsRecord& AddStats(RecordStore& store, const std::string& player, const FieldValues& fields = {});

// Expects each field of the record to hold its text.
void ExpectFields(const StatsRecord& stats, const FieldValues& fields);

} // namespace mk::test
