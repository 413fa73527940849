/*
 * Works out the game statistics captions the literal way. It first marks the records holding a
 * value that is no number, then sums totals and means over qualified records (valid, with more
 * than 9 completed games). Next every record passes through all 34 titles in table order, and last
 * the five Stat Prominence ranks go to the largest shares of titles held. The title pass needs the
 * broken marks and the qualified test, and the prominence pass reads the holders the title pass
 * leaves. When nobody qualifies, every caption stays at its default.
 */
#include "reference/LiteralGameStats.h"

#include <array>
#include <string>
#include <vector>

#include "core/records/Words.h"
#include "core/util/Numbers.h"

namespace mk::reference {
namespace {

// 14 lines each with an average and a high, plus 3 groups each with a point average and a high
// score, give 28 + 6 = 34.
constexpr int Titles = 34;

// Title t, 1 to 34: the odd ones up to 27 are the lines' averages, the even ones up to 28 their
// single-game highs, 29, 31 and 33 the groups' point averages and 30, 32 and 34 their high scores.
std::size_t TitleField(int t) {
    // Example: t = 5 gives line index 2 and, being odd, its average, while t = 6 gives that line's
    // high. t = 31 gives group index 1's point average and t = 32 its high score.
    if (t <= 28) {
        const GameStatsLine& line = GameStatsLines[static_cast<std::size_t>((t - 1) / 2)];
        return t % 2 ? line.average : line.high;
    }
    const GameStatsGroup& group = GameStatsGroups[static_cast<std::size_t>((t - 29) / 2)];
    return t % 2 ? group.pointAvg : group.highScore;
}

bool IsNumber(const std::string& text) {
    return TryVal(text).has_value();
}

// Whether a field that the load reads as a number holds none.
bool Broken(const StatsRecord& stats) {
    // A record with 9 or fewer completed games is judged on that count alone, because no other
    // field of it is read as a number. Only records above 9 must also hold numbers in the
    // unfinished count and every title field.
    if (!IsNumber(stats[StatsField::OGComplete]))
        return true;
    if (Val(stats[StatsField::OGComplete]) <= 9)
        return false;
    if (!IsNumber(stats[StatsField::OGCanceled]))
        return true;
    for (int t = 1; t <= Titles; ++t)
        if (!IsNumber(stats[TitleField(t)]))
            return true;
    for (const GameStatsGroup& group : GameStatsGroups)
        if (!IsNumber(stats[group.pointAvg]))
            return true;
    return false;
}

} // namespace

GameStatsCaptions LiteralGameStats(const RecordStore& store) {
    GameStatsCaptions shown;
    const int n = store.StatsCount;
    // Index 0 is unused so that the flags line up with the 1-based records.
    std::vector<bool> broken(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i)
        broken[static_cast<std::size_t>(i)] = Broken(store.StatsRecords[i]);
    const auto qualified = [&](int i) {
        return !broken[static_cast<std::size_t>(i)] && Val(store.StatsRecords[i][StatsField::OGComplete]) > 9;
    };

    // 1. Totals.
    double games = 0, unfinished = 0;
    int count = 0;
    for (int i = 1; i <= n; ++i) {
        if (qualified(i)) {
            games += Val(store.StatsRecords[i][StatsField::OGComplete]);
            unfinished += Val(store.StatsRecords[i][StatsField::OGCanceled]);
            ++count;
        }
    }
    // 2.
    if (count == 0)
        return shown;
    // 3.
    shown.TGames = NumText(games);
    shown.UGames = NumText(unfinished);

    // 4. Means.
    std::array<double, 14> lineSums{};
    std::array<double, 3> groupSums{};
    // Each qualified record weighs the same, whatever its games: two players averaging 3 and 6 on
    // a line give "4.50".
    for (int i = 1; i <= n; ++i) {
        if (!qualified(i))
            continue;
        for (std::size_t line = 0; line < 14; ++line)
            lineSums[line] += Val(store.StatsRecords[i][GameStatsLines[line].average]);
        for (std::size_t group = 0; group < 3; ++group)
            groupSums[group] += Val(store.StatsRecords[i][GameStatsGroups[group].pointAvg]);
    }
    for (std::size_t line = 0; line < 14; ++line)
        shown.Lines[line].Avg = Format(lineSums[line] / count, "0.00");
    for (std::size_t group = 0; group < 3; ++group)
        shown.Groups[group].PointAvg = Format(groupSums[group] / count, "0.00");

    // 5. Titles.
    std::array<double, Titles + 1> best{};
    std::array<std::string, Titles + 1> holder;
    std::array<bool, Titles + 1> named{}; // whether anybody holds the title (a single-game high may not)
    std::array<int, Titles + 1> attributed{};
    for (int i = 1; i <= n; ++i) {
        const StatsRecord& stats = store.StatsRecords[i];
        const std::string& player = stats[StatsField::Player];
        bool nonActive = true;
        // The search stops at the first roster entry with the name. A player with no entry stays
        // non-active.
        for (int p = 1; p <= store.PlayerCount; ++p) {
            if (store.PlayerList[p][PlayerField::Name] == player) {
                nonActive = store.PlayerList[p][PlayerField::Status] != PlayerStatus::Active;
                break;
            }
        }
        if (!qualified(i))
            continue;
        for (int t = 1; t <= Titles; ++t) {
            const std::string& field = stats[TitleField(t)];
            const double value = Val(field);
            // Lower values are skipped and ties pass, so among equal averages or high scores the
            // later record in table order takes the title. Because best starts at 0, a value of 0
            // also takes an untaken title.
            if (!(value >= best[static_cast<std::size_t>(t)]))
                continue;
            const auto at = static_cast<std::size_t>(t);
            if (t > 28 && t % 2 == 0) {
                // High scores.
                GameStatsGroupCaptions& group = shown.Groups[static_cast<std::size_t>((t - 29) / 2)];
                group.High = Format(value, "0");
                group.HighDate = FormatText(
                    stats[GameStatsGroups[static_cast<std::size_t>((t - 29) / 2)].highScoreDate], "m/yyyy");
                group.HighPlayer = player;
                best[at] = value;
                holder[at] = player;
                named[at] = true;
            } else if (t > 28 || t % 2 == 1) {
                // Averages.
                if (t > 28) {
                    GameStatsGroupCaptions& group = shown.Groups[static_cast<std::size_t>((t - 29) / 2)];
                    group.HighAvg = FormatText(field, "0.00");
                    group.HighAvgPlayer = player;
                } else {
                    shown.Lines[static_cast<std::size_t>((t - 1) / 2)].AvgHigh =
                        FormatText(field, "0.00") + ", " + player;
                }
                best[at] = value;
                holder[at] = player;
                named[at] = true;
            } else {
                // Single-game highs.
                const bool raised = value > best[at];
                if (value > best[at]) {
                    attributed[at] = 0;
                    best[at] = value;
                }
                const std::size_t scoreField = GameStatsLines[static_cast<std::size_t>((t - 1) / 2)].score;
                if (!nonActive) {
                    bool hit = false;
                    // The backward scan stops at the player's latest game with the best score,
                    // whether or not that game beats the current attribution.
                    for (int k = store.GameCount; k >= 1; --k) {
                        const GameRecord& game = store.GameRecords[k];
                        if (game[GameField::Player] != player)
                            continue;
                        const auto score = TryVal(game[scoreField]);
                        if (!score || *score != best[at])
                            continue;
                        if (k > attributed[at]) {
                            attributed[at] = k;
                            holder[at] = player;
                            named[at] = true;
                            hit = true;
                        }
                        break;
                    }
                    // An active player who raises the best without a game showing it still takes
                    // the title. An active player who only ties without such a game does not.
                    if (!hit && raised) {
                        holder[at] = player;
                        named[at] = true;
                    }
                } else if (attributed[at] == 0) {
                    holder[at] = player;
                    named[at] = true;
                }
                // The caption is rewritten each time the title is examined, even when the holder
                // stays the same.
                shown.Lines[static_cast<std::size_t>((t - 1) / 2)].High =
                    Format(best[at], "0") + ", " + holder[at];
            }
        }
    }

    // 6. Stat Prominence.
    std::vector<double> share(static_cast<std::size_t>(n) + 1);
    // Titles are counted by name, so any record that is not broken and carries a holder's name
    // gets the share, qualified or not. Example: 17 titles of 34 give 50.0.
    for (int i = 1; i <= n; ++i) {
        if (broken[static_cast<std::size_t>(i)])
            continue;
        int held = 0;
        for (int t = 1; t <= Titles; ++t)
            if (named[static_cast<std::size_t>(t)] &&
                holder[static_cast<std::size_t>(t)] == store.StatsRecords[i][StatsField::Player])
                ++held;
        share[static_cast<std::size_t>(i)] = static_cast<double>(held) / 34 * 100;
    }
    // Each rank takes the largest remaining share, the earliest record on ties because the
    // comparison is strict, and then zeroes it. The ranks stop early when no share above 0
    // remains.
    for (std::size_t r = 0; r < 5; ++r) {
        double most = 0;
        int at = 0;
        for (int i = 1; i <= n; ++i) {
            if (share[static_cast<std::size_t>(i)] > most) {
                most = share[static_cast<std::size_t>(i)];
                at = i;
            }
        }
        if (most == 0)
            break;
        shown.Prominence[r].Name = store.StatsRecords[at][StatsField::Player];
        shown.Prominence[r].Percent = Format(most, "0.0") + "%";
        share[static_cast<std::size_t>(at)] = 0;
    }
    return shown;
}

} // namespace mk::reference
