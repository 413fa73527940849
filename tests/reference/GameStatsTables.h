#pragma once
// Tables for the game statistics: a small prepared one whose every caption is worked out by hand, and
// generated ones of every shape (ties, status mixes, backed and unbacked highs, values that are no
// number, none qualified, full tables), for the tests, the fuzzer's seeds and the benchmarks.

#include <random>
#include <string>

#include "core/records/World.h"
#include "core/stats/GameStatsFigures.h"

namespace mk::reference {

// A roster entry.
void AddRosterEntry(RecordStore& store, const std::string& name, const std::string& status);
// A statistics record with its completed and unfinished games, every other number "0" and every
// high-score date "0/0/0000".
StatsRecord& AddStatsRecord(RecordStore& store, const std::string& player, const std::string& games,
                            const std::string& unfinished = "0");
// A completed game record of the player, every line score "1".
GameRecord& AddGameRecord(RecordStore& store, const std::string& player);

// The prepared table: Bob and Ann ACTIVE with ties on averages, highs and the high score, backed by
// games that stand in another order than their statistics records; Cid RETIRED, Dee TRANSIENT; Eve
// ACTIVE with 9 games (whose best values would take titles), Fay ACTIVE with exactly 10; nobody with
// a Self-Challenge game.
void FillPreparedTable(RecordStore& store);
// Its captions, worked out by hand.
GameStatsCaptions PreparedTableCaptions();

// How a generated table is made.
struct TableShape {
    int stats = 60;       // statistics records
    int games = 200;      // game records
    int names = 30;       // players' names the records draw from
    int rosterNames = 25; // of which the first so many are in the roster
    int valueRange = 4;   // values drawn from 0..valueRange: small for many ties
    int qualifiedPercent = 80;
    int brokenPercent = 0; // records and game scores holding a value that is no number
};

// Fills the tables of the store (emptied first) by the shape.
void FillGeneratedTable(RecordStore& store, const TableShape& shape, std::mt19937& random);

// Full tables at the scans' worst: 9999 statistics records, all qualified, of 9999 different ACTIVE
// players of whom 999 are in the roster (the others are searched through all of it); every line's
// high the same, so that every record ties every single-game title, and 9999 game records of which
// none shows it.
void FillWorstCaseTable(RecordStore& store);

} // namespace mk::reference
