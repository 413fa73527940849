/*
 * Fills and reads the CurrentGame rows, indexed by seat 1 to 4, from GamePlayers, which is indexed
 * from 0. A game start runs ResetCurrentGame and then SeatPlayers. Its end runs RecordGameResults,
 * which sets win and loss and copies each row into the game table, and then RememberSetup; an
 * abandoned game adds CountCanceledGames. SeatCount is the shared guard: each function that walks
 * only the seats in play throws first when NumberOfPlayers is not 1 to 4.
 */
#include "core/game/GameRows.h"

#include "core/platform/Clock.h"
#include "core/records/Words.h"
#include "core/util/Numbers.h"

namespace mk {

int SeatCount(const World& world) {
    // Val must give exactly 1, 2, 3 or 4, so "2.5" throws just as "0" or "5" does.
    const double seats = Val(world.NumberOfPlayers);
    if (seats != 1 && seats != 2 && seats != 3 && seats != 4)
        throw RunTimeError("Subscript out of range");
    return static_cast<int>(seats);
}

std::vector<std::string> SeatedPlayers(const World& world) {
    const int seats = SeatCount(world);
    std::vector<std::string> players;
    for (int seat = 1; seat <= seats; ++seat)
        players.push_back(world.GamePlayers[static_cast<std::size_t>(seat - 1)].Name);
    return players;
}

void ResetCurrentGame(World& world) {
    // All four rows are reset, not only the seats in play, so rows left from a larger earlier game
    // are cleared.
    for (int seat = 1; seat <= 4; ++seat) {
        auto& row = world.CurrentGame[static_cast<std::size_t>(seat)];
        for (std::size_t field = GameField::Player; field <= GameField::TimeEnd; ++field)
            row[field].clear();
        // Completed is set after the blanking pass, so it ends as "no" whatever range that pass
        // covered.
        row[GameField::Completed] = "no";
        for (std::size_t field = GameField::Win; field <= GameField::TotalPts; ++field)
            row[field] = "0";
        row[GameField::RankAtTime].clear();
        for (int round = 1; round <= 12; ++round)
            row[GameField::RoundPts(round)] = "0";
    }
}

void SeatPlayers(World& world, const std::string& startTime) {
    const int seats = SeatCount(world);
    for (int seat = 1; seat <= seats; ++seat) {
        auto& row = world.CurrentGame[static_cast<std::size_t>(seat)];
        const Seat& player = world.GamePlayers[static_cast<std::size_t>(seat - 1)];
        row[GameField::Player] = player.Name;
        row[GameField::HostNumber] = player.HostNumber;
        row[GameField::Type] = world.GameType;
        row[GameField::Date] = Today();
        row[GameField::TimeStart] = startTime;
    }
    // This runs after the loop, so the shadow record's date and times replace the ones the loop
    // gave seat 2.
    if (world.GameType == GameKind::ShadowPlay) {
        auto& creator = world.CurrentGame[2];
        const ShadowRecord& shadow = world.store.Shadow;
        creator[GameField::Date] = shadow.GameDate;
        creator[GameField::TimeStart] = shadow.GameTimeStart;
        creator[GameField::TimeEnd] = shadow.GameTimeEnd;
    }
}

void RecordGameResults(World& world, bool gameOver) {
    // One end time, taken once, is shared by every seat.
    const std::string endTime = TimeNow();
    const int seats = SeatCount(world);
    const bool competition = IsCompetitionType(world.GameType);
    for (int seat = 1; seat <= seats; ++seat) {
        auto& row = world.CurrentGame[static_cast<std::size_t>(seat)];
        row[GameField::Completed] = gameOver ? "yes" : "no";
        // A completed duel keeps every seat's recorded times; a Shadow-Play game keeps only those
        // of seat 2, the creator replayed from the record.
        const bool keepsTimes = world.GameType == GameKind::ShadowPlayComplete ||
                                (world.GameType == GameKind::ShadowPlay && seat == 2);
        if (!keepsTimes)
            row[GameField::TimeEnd] = endTime;
        bool wins = false;
        // A tie blocks a win: totals 100, 100 and 80 give every seat Win "0" and Loss "1". A lone
        // seat in a competition wins because no other seat can match it. Outside competition, both
        // fields stay "0".
        if (competition) {
            wins = true;
            const double total = Val(row[GameField::TotalPts]);
            for (int other = 1; other <= seats; ++other)
                if (other != seat &&
                    Val(world.CurrentGame[static_cast<std::size_t>(other)][GameField::TotalPts]) >= total)
                    wins = false;
        }
        row[GameField::Win] = wins ? "1" : "0";
        row[GameField::Loss] = competition && !wins ? "1" : "0";
    }
    RecordStore& store = world.store;
    for (int seat = 1; seat <= seats; ++seat) {
        // The record is written before the count moves, so a full table leaves the count true.
        GameRecord& record = store.GameRecords[store.GameCount + 1];
        const auto& row = world.CurrentGame[static_cast<std::size_t>(seat)];
        // Field 0 of the row is not copied.
        for (std::size_t field = 1; field <= GameRecord::FieldCount; ++field)
            record[field] = row[field];
        ++store.GameCount;
    }
}

void CountCanceledGames(World& world) {
    const int seats = SeatCount(world);
    RecordStore& store = world.store;
    for (int seat = 1; seat <= seats; ++seat) {
        const std::string& player = world.CurrentGame[static_cast<std::size_t>(seat)][GameField::Player];
        // Every statistics record with the player's name goes up, and a player seated twice is
        // counted twice.
        for (int i = 1; i <= store.StatsCount; ++i) {
            StatsRecord& stats = store.StatsRecords[i];
            if (stats[StatsField::Player] == player)
                stats[StatsField::OGCanceled] = NumText(Val(stats[StatsField::OGCanceled]) + 1);
        }
    }
}

void RememberSetup(World& world) {
    MemoryRecord& memory = world.store.Memory;
    memory[MemoryField::LastGameType] = world.GameType;
    memory[MemoryField::LastNumberOfPlayers] = world.NumberOfPlayers;
    const int seats = SeatCount(world);
    // Slots past the seats in play are blanked, so a smaller game leaves no old names behind.
    for (int seat = 1; seat <= 4; ++seat)
        memory[MemoryField::LastSeat1 + static_cast<std::size_t>(seat - 1)] =
            seat <= seats ? world.CurrentGame[static_cast<std::size_t>(seat)][GameField::Player]
                          : std::string();
}

} // namespace mk
