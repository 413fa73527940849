#pragma once
// Every caption of the game statistics screen, worked out from the statistics records, the game
// records and the roster: the totals of games, the means of the players' own averages, the holders of
// the 34 titles and the five players who hold the largest share of them (Stat Prominence). The screen
// only shows them.
//
// Only a qualified record (more than 9 completed games) takes part. A record that holds a value that
// is no number where a number is read takes no part in any figure, and a game record's line score that
// is no number backs no title: whatever the tables hold, the figures are made without a run-time error.

#include <array>
#include <string>

#include "core/records/World.h"
#include "core/stats/GameStatsLines.h"

namespace mk {

// One scoring line's captions, each "-" until a figure is shown.
struct GameStatsLineCaptions {
    std::string Avg = "-";     // the mean of the players' averages, "0.00"
    std::string AvgHigh = "-"; // the best average and its holder: "12.50, Ann"
    std::string High = "-";    // the best single game and its holder: "30, Ann"
    bool operator==(const GameStatsLineCaptions&) const = default;
};

// One summary group's captions: the mean point average, the best point average with its holder, and
// the best game total with its date ("m/yyyy") and holder.
struct GameStatsGroupCaptions {
    std::string PointAvg = "0.00";
    std::string HighAvg = "-";
    std::string HighAvgPlayer;
    std::string High = "-";
    std::string HighDate;
    std::string HighPlayer;
    bool operator==(const GameStatsGroupCaptions&) const = default;
};

// One Stat Prominence row: the player and his share of the titles, "50.0%".
struct GameStatsProminenceRow {
    std::string Name = "-";
    std::string Percent = "0.0%";
    bool operator==(const GameStatsProminenceRow&) const = default;
};

constexpr int ProminenceRowCount = 5;

// The screen's captions; as constructed, those it shows before (or without) any qualified record.
struct GameStatsCaptions {
    std::string TGames = "0";                                    // completed games of the qualified records
    std::string UGames = "0";                                    // their unfinished games
    std::array<GameStatsLineCaptions, GameStatsLineCount> Lines; // in the order of GameStatsLines
    std::array<GameStatsGroupCaptions, GameStatsGroupCount> Groups;    // in the order of GameStatsGroups
    std::array<GameStatsProminenceRow, ProminenceRowCount> Prominence; // rows "#1" to "#5"
    bool operator==(const GameStatsCaptions&) const = default;
};

// The titles. An average title and a best-game-total title go to the last qualified record, in
// record order, with the greatest value. A single-game title shows the greatest line high; among the
// records with that value an ACTIVE player holds it only through a game record that shows it (the one
// whose such game stands last wins), and a player who is not ACTIVE (so also one missing from the
// roster) only while no game backs it. The record that raises the title to a value, ACTIVE or not,
// holds it until such a record takes it over, so that a raised value never stands beside another's
// name or none. A best of 0 is raised by nobody: when no record at it can hold it by the rule above,
// nobody does ("0, ") and the title counts for no one's share.
//
// Stat Prominence: each record's share is the titles held by its player's name over 34; the five
// greatest shares in turn, the lower record number first among equal ones.
GameStatsCaptions GameStatsFigures(const RecordStore& store);

} // namespace mk
