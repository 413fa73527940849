/*
 * Derives the play-time figures from the completed records in store.GameRecords and from each
 * seat's CurrentGame row. SumRounds and RankAmongGames walk the records once per call, filtered to
 * one player name or to none. The public rank functions differ only in that filter and in whether
 * the current round counts. CurrentRank works from the seats' TotalPts alone and writes every
 * seat's RankAtTime as it goes. CalculatePersonalAverages rewrites the seats' RoundPts fields in
 * place, and the rank functions read whatever those fields hold when they are called.
 */
#include "core/game/PlayFigures.h"

#include <optional>
#include <vector>

#include "core/game/GameRows.h"
#include "core/records/Words.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

bool Completed(const GameRecord& record) {
    return record[GameField::Completed] == "yes";
}

// Seats outside 1..4 raise a run-time error before CurrentGame is touched.
const CurrentGameRow& SeatRow(const World& world, int seat) {
    if (seat < 1 || seat > 4)
        throw RunTimeError("Subscript out of range");
    return world.CurrentGame[static_cast<std::size_t>(seat)];
}

// Sums of RoundPts(1..12) over the completed games of one player (or of everyone), and their count.
struct RoundSums {
    std::array<double, 13> sum{};
    int games = 0;
};

// A null player takes every completed record; otherwise only records whose Player field equals the
// name exactly. Example: two completed games with 10 and 14 in round 1 give sum[1] = 24 and games
// = 2.
RoundSums SumRounds(const RecordStore& store, const std::string* player) {
    RoundSums sums;
    store.GameRecords.ForEach(1, store.GameCount, [&](int, const GameRecord& record) {
        if (!Completed(record) || (player && record[GameField::Player] != *player))
            return;
        for (int round = 1; round <= 12; ++round)
            sums.sum[static_cast<std::size_t>(round)] += Val(record[GameField::RoundPts(round)]);
        ++sums.games;
    });
    return sums;
}

// The seat's running total after round R against the compared games' totals after the same round:
// one place below every game at or above it; a seat still on 0 comes last.
std::string RankAmongGames(const World& world, const PlayPosition& at, const std::string* player,
                           bool atEnd) {
    if (at.CurrentRound <= 1)
        return "n/a";
    // During play the comparison uses the round before CurrentRound; at the end it uses
    // CurrentRound itself.
    const int round = atEnd ? at.CurrentRound : at.CurrentRound - 1;
    const RecordStore& store = world.store;
    std::vector<double> compared;
    store.GameRecords.ForEach(1, store.GameCount, [&](int, const GameRecord& record) {
        if (Completed(record) && (!player || record[GameField::Player] == *player))
            compared.push_back(Val(record[GameField::RoundPts(round)]));
    });
    const int games = static_cast<int>(compared.size());
    // During play, fewer than five comparable games give no rank. At the end a rank is given for
    // any count; with no games it is 1.
    if (!atEnd && games < 5)
        return "n/a";
    const double own = Val(SeatRow(world, at.CurrentPlayer)[GameField::RoundPts(round)]);
    // Each compared game at or above the seat's total pushes it one place down, so ties rank below
    // the recorded games. Example: totals 120, 90, 90, 60, 30 and own 90 give rank 4, shown as "4
    // out of 6". An own total of 0 or less skips the count and takes last place, 6.
    int rank = games + 1;
    if (own > 0) {
        rank = 1;
        for (double total : compared)
            if (total >= own)
                ++rank;
    }
    return atEnd ? IntText(rank) : RankOutOf(rank, games + 1);
}

} // namespace

std::string RankOutOf(int rank, int entries) {
    return IntText(rank) + " out of " + IntText(entries);
}

void CalculatePersonalAverages(World& world) {
    const int seats = SeatCount(world);
    for (int seat = 1; seat <= seats; ++seat) {
        auto& row = world.CurrentGame[static_cast<std::size_t>(seat)];
        // Each call adds the player's recorded sums to what RoundPts already holds and stores the
        // result back, so a second call adds them again. The average divides that combined sum by
        // the recorded game count only.
        const RoundSums sums = SumRounds(world.store, &row[GameField::Player]);
        for (int round = 1; round <= 12; ++round) {
            const double sum =
                Val(row[GameField::RoundPts(round)]) + sums.sum[static_cast<std::size_t>(round)];
            row[GameField::RoundPts(round)] = NumText(sum);
            row[CurrentGameField::PersonalAvg(round)] =
                sums.games > 5 ? Format(sum / sums.games, "#0.000") : "n/a";
        }
    }
}

void CalculateOverallAverage(const World& world, RoundAverages& averages) {
    // OverallChoice selects every player's completed games; any other value is matched exactly as
    // a player name.
    const bool overall = world.SidePanelPlayer == OverallChoice;
    const RoundSums sums = SumRounds(world.store, overall ? nullptr : &world.SidePanelPlayer);
    for (int round = 1; round <= 12; ++round) {
        const double sum = sums.sum[static_cast<std::size_t>(round)];
        RoundAverage& average = averages[static_cast<std::size_t>(round)];
        average.Sum = NumText(sum);
        // Example: 11 games with a round sum of 550 show 50.000; with 10 games the average shows
        // n/a, though Sum still shows 550.
        average.Avg = sums.games > 10 ? Format(sum / sums.games, "#0.000") : "n/a";
    }
}

std::string OverallRank(const World& world, const PlayPosition& at) {
    return RankAmongGames(world, at, nullptr, false);
}

std::string OverallRankAtEnd(const World& world, const PlayPosition& at) {
    return RankAmongGames(world, at, nullptr, true);
}

std::string PersonalRank(const World& world, const PlayPosition& at) {
    return RankAmongGames(world, at, &SeatRow(world, at.CurrentPlayer)[GameField::Player], false);
}

std::string ChoicePersonalRank(const World& world, const PlayPosition& at) {
    if (world.SidePanelPlayer == OverallChoice)
        return {};
    return RankAmongGames(world, at, &world.SidePanelPlayer, false);
}

std::string CurrentRank(World& world, const PlayPosition& at) {
    const int seats = SeatCount(world);
    if (seats <= 1 || at.CurrentRound <= 1)
        return "n/a";
    std::array<double, 5> totals{};
    for (int seat = 1; seat <= seats; ++seat)
        totals[static_cast<std::size_t>(seat)] = Val(SeatRow(world, seat)[GameField::TotalPts]);
    int ownRank = 0;
    for (int seat = 1; seat <= seats; ++seat) {
        // Seats above this one, and seats before it with the same total, rank higher.
        int rank = 1;
        // Example: totals 50, 80, 50 for seats 1 to 3 give ranks 2, 1 and 3; seat 3 loses the tie
        // to seat 1.
        for (int other = 1; other <= seats; ++other) {
            const double mine = totals[static_cast<std::size_t>(seat)],
                         theirs = totals[static_cast<std::size_t>(other)];
            if (theirs > mine || (theirs == mine && other < seat))
                ++rank;
        }
        world.CurrentGame[static_cast<std::size_t>(seat)][GameField::RankAtTime] = IntText(rank);
        if (seat == at.CurrentPlayer)
            ownRank = rank;
    }
    // Only the bottom place is named, so in a game of two the lower seat shows LAST rather than 2.
    return ownRank == seats ? "LAST" : IntText(ownRank);
}

std::string RollStatus(int rollNumber) {
    switch (rollNumber) {
    case 0:
        return "No Rolls At This Point";
    case 1:
        return "First Roll out of Three";
    case 2:
        return "Second Roll out of Three";
    case 3:
        return "Last Roll out of Three";
    // Roll numbers outside 0..3 show nothing.
    default:
        return {};
    }
}

} // namespace mk
