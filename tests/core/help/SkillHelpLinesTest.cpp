// The skill evaluation's help section against the evaluation itself: its nine blocks in order, 241
// lines with 31 blank lines, and every figure it states checked by rating values at and just past it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/help/HelpSections.h"
#include "core/stats/SkillRules.h"

namespace mk {
namespace {

const std::vector<std::string> Headings = {"Definitions",
                                           "Creditiablity Rating --->",
                                           "Competition game percentage --->",
                                           "Evaluate your highs in the hits category --->",
                                           "Evaluate your averages -->",
                                           "Evaluate your overall rank -->",
                                           "Evaluate the number of opponents you have -->",
                                           "Evaluate your game high scores -->",
                                           "Number of games played -->"};

const std::vector<std::string>& SectionLines() {
    return HelpSections()[SkillHelpSection].lines;
}

// The lines of a block after its heading, the blank lines (empty entries) between its groups kept.
std::vector<std::string> Block(int index) {
    const std::vector<std::string>& lines = SectionLines();
    auto from = std::find(lines.begin(), lines.end(), Headings[static_cast<std::size_t>(index)]);
    auto to = index + 1 < static_cast<int>(Headings.size())
                  ? std::find(lines.begin(), lines.end(), Headings[static_cast<std::size_t>(index) + 1])
                  : lines.end();
    EXPECT_NE(from, lines.end());
    std::vector<std::string> block(from + 1, to);
    while (!block.empty() && block.back().empty())
        block.pop_back();
    return block;
}

// A block's groups: runs of lines between blank lines.
std::vector<std::vector<std::string>> Groups(const std::vector<std::string>& block) {
    std::vector<std::vector<std::string>> groups(1);
    for (const std::string& line : block) {
        if (line.empty())
            groups.emplace_back();
        else
            groups.back().push_back(line);
    }
    return groups;
}

// The level that a line names first ("Very Good L3 = ..."), and what follows the name.
int LevelOf(const std::string& line, std::string* rest = nullptr) {
    int level = 0;
    for (int l = 1; l <= SkillLevelCount; ++l) {
        const std::string& caption = SkillRowCaptions[static_cast<std::size_t>(l)];
        if (line.compare(0, caption.size(), caption) == 0 &&
            (level == 0 || caption.size() > SkillRowCaptions[static_cast<std::size_t>(level)].size()))
            level = l;
    }
    if (rest && level)
        *rest = line.substr(SkillRowCaptions[static_cast<std::size_t>(level)].size());
    return level;
}

std::string Trim(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// What a figure says about the values of its level: from lo, up to hi, or below a bound; nothing at
// all ("doesn't matter").
struct Band {
    std::optional<double> lo, hi, below;
};

double Number(std::string text) {
    if (text == "undefeated")
        return 1;
    if (!text.empty() && text.back() == '%')
        text.pop_back();
    return std::stod(text);
}

Band ParseBand(std::string text) {
    text = Trim(text);
    Band band;
    if (text == "doesn't matter")
        return band;
    if (text[0] == '<') {
        band.below = Number(Trim(text.substr(1)));
        return band;
    }
    for (const std::string higher : {" and higher", "-higher"})
        if (text.size() > higher.size() &&
            text.compare(text.size() - higher.size(), higher.size(), higher) == 0) {
            band.lo = Number(text.substr(0, text.size() - higher.size()));
            return band;
        }
    const std::size_t dash = text.find('-');
    band.lo = Number(text.substr(0, dash));
    band.hi = dash == std::string::npos ? band.lo : Number(text.substr(dash + 1));
    return band;
}

// A level line "<level> = <band>", "<level> -> <band>" or "<level> < <bound>".
Band LevelBand(const std::string& line, int& level) {
    std::string rest;
    level = LevelOf(line, &rest);
    rest = Trim(rest);
    for (const std::string sign : {"=", "->"})
        if (rest.compare(0, sign.size(), sign) == 0)
            rest = rest.substr(sign.size());
    return ParseBand(rest);
}

// Checks one band of a rated value: its ends give the level, a step beyond them another.
void ExpectBand(const Band& band, int level, double step, double top, const std::function<int(double)>& rate,
                const std::string& line) {
    SCOPED_TRACE(line);
    if (band.lo) {
        EXPECT_EQ(rate(*band.lo), level);
        EXPECT_GT(rate(*band.lo - step), level);
    }
    if (band.hi) {
        EXPECT_EQ(rate(*band.hi), level);
        if (*band.hi + step <= top) {
            EXPECT_LT(rate(*band.hi + step), level);
        }
    }
    if (band.below) {
        EXPECT_EQ(rate(*band.below - step), level);
        EXPECT_LT(rate(*band.below), level);
    }
}

// Checks a block of level lines; returns the levels in the order listed.
std::vector<int> ExpectLevelLines(const std::vector<std::string>& lines, double step, double top,
                                  const std::function<int(double)>& rate) {
    std::vector<int> levels;
    for (const std::string& line : lines) {
        int level = 0;
        const Band band = LevelBand(line, level);
        EXPECT_NE(level, 0) << line;
        levels.push_back(level);
        ExpectBand(band, level, step, top, rate, line);
    }
    return levels;
}

std::vector<int> Levels(int from, int to) {
    std::vector<int> levels;
    for (int l = from; l <= to; ++l)
        levels.push_back(l);
    return levels;
}

// The levels a rating gives over a sweep of values, in order of level.
std::vector<int> Reachable(double from, double to, double step, const std::function<int(double)>& rate) {
    std::set<int> levels;
    for (double v = from; v <= to + step / 2; v += step)
        levels.insert(rate(v));
    return {levels.begin(), levels.end()};
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

TEST(SkillHelp, NineBlocksIn241LinesWith31BlankLines) {
    const std::vector<std::string>& lines = SectionLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); }),
              241);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string()), 31);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), Headings.front());
    std::size_t previous = 0;
    for (std::size_t h = 1; h < Headings.size(); ++h) {
        const auto at = std::find(lines.begin(), lines.end(), Headings[h]);
        ASSERT_NE(at, lines.end()) << Headings[h];
        const auto index = static_cast<std::size_t>(at - lines.begin());
        EXPECT_GT(index, previous) << Headings[h];
        EXPECT_TRUE(lines[index - 1].empty()) << "a blank line before " << Headings[h];
        previous = index;
    }
}

TEST(SkillHelp, TheDefinitionsNameTheEightCategories) {
    EXPECT_EQ(Block(0),
              (std::vector<std::string>{
                  "Credit = Creditability Rating", "Comp = Competition game percentage",
                  "Hits High = Evaluate your highs in the hits category", "Averages = Evaluate your averages",
                  "Rank = Evaluate your overall rank", "Opp Min = Evaluate the number of opponents you have",
                  "Hi Score = Evaluate your game high scores", "Min Game = Number of games played"}));
    for (int category = 1; category <= SkillCategoryCount; ++category)
        EXPECT_EQ(Block(0)[static_cast<std::size_t>(category - 1)].rfind(
                      SkillCategoryNames[static_cast<std::size_t>(category)] + " = ", 0),
                  0u);
}

TEST(SkillHelp, CreditabilityFiguresAreTheEvaluationsThresholds) {
    const auto credit = [](double percent) { return CreditLevel(Fixed(percent, 0) + "%"); };
    const std::vector<int> listed = ExpectLevelLines(Block(1), 1, 100, credit);
    EXPECT_EQ(listed, Levels(1, 13));
    EXPECT_EQ(listed, Reachable(0, 100, 1, credit));
}

TEST(SkillHelp, CompetitionFiguresAreTheEvaluationsThresholdsForEachNumberOfGames) {
    const std::vector<std::vector<std::string>> groups = Groups(Block(2));
    ASSERT_EQ(groups.size(), 3u);
    struct GroupCase {
        std::string heading;
        std::vector<std::string> games; // every count of games the group stands for, rated alike
        std::vector<int> levels;
    };
    const GroupCase cases[] = {
        {"20 Games or over", {"20", "150"}, Levels(1, 13)},
        {"Between 5 and 19 Games", {"5", "19"}, {4, 6, 8, 10, 12, 13}},
        {"Less than 5 games", {"0", "4"}, {7, 10, 12, 13}},
    };
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const GroupCase& c = cases[g];
        SCOPED_TRACE(c.heading);
        ASSERT_EQ(groups[g].front(), c.heading);
        const std::vector<std::string> lines(groups[g].begin() + 1, groups[g].end());
        for (const std::string& games : c.games) {
            const auto comp = [&](double ratio) { return CompLevel(games, Fixed(ratio, 3)); };
            const std::vector<int> listed = ExpectLevelLines(lines, 0.001, 1, comp);
            EXPECT_EQ(listed, c.levels);
            EXPECT_EQ(listed, Reachable(0, 1, 0.001, comp));
        }
    }
}

TEST(SkillHelp, HighScoreFiguresAreTheEvaluationsThresholds) {
    const auto high = [](double score) { return HiScoreLevel(Fixed(score, 0)); };
    const std::vector<std::string> lines = Block(7);
    EXPECT_EQ(ExpectLevelLines(lines, 1, 1000, high), Levels(1, 12));
    EXPECT_EQ(lines.back(), "Average L1 -> 350-374"); // "Sorry" has no line
}

struct WordedLine {
    std::string line;
    std::vector<std::string> values; // values the line speaks of
    int level;
};

TEST(SkillHelp, RankOpponentAndGamesFiguresAreTheEvaluationsThresholds) {
    const WordedLine rank[] = {
        {"God-like -> if ranked #1", {"1"}, 1},
        {"Very Good L3 -> if ranked #2 thru #10", {"2", "10"}, 4},
        {"Good L3 -> if ranked #11 thru #20", {"11", "20"}, 7},
        {"Average L3 -> if ranked #21 thru #25", {"21", "25"}, 10},
        {"Sorry -> ranked > #25", {"26", "0"}, 13},
    };
    // The roster holds the player himself besides his opponents.
    const WordedLine opponents[] = {
        {"God-like -> 4 or more opponents", {"5", "999"}, 1},
        {"Master -> 2 to 3 more opponents", {"3", "4"}, 3},
        {"Very Good L3 -> 1 opponent", {"2"}, 4},
        {"Good L3 -> no opponents", {"1"}, 7},
    };
    const WordedLine games[] = {
        {"God-like -> greater than 99", {"100"}, 1},
        {"Very Good L3 -> 25-99", {"25", "99"}, 4},
        {"Good L3 -> 10-24", {"10", "24"}, 7},
    };
    struct BlockCase {
        int block;
        std::vector<WordedLine> lines;
        std::function<int(const std::string&)> rate;
    };
    const BlockCase blocks[] = {
        {5, {std::begin(rank), std::end(rank)}, RankLevel},
        {6,
         {std::begin(opponents), std::end(opponents)},
         [](const std::string& n) { return OppMinLevel(std::stoi(n)); }},
        {8, {std::begin(games), std::end(games)}, MinGameLevel},
    };
    for (const BlockCase& b : blocks) {
        std::vector<std::string> expected;
        for (const WordedLine& w : b.lines) {
            expected.push_back(w.line);
            for (const std::string& value : w.values)
                EXPECT_EQ(b.rate(value), w.level) << w.line << " at " << value;
        }
        EXPECT_EQ(Block(b.block), expected);
    }
}

// ---- The hits and averages blocks ----------------------------------------------------------------

// The twelve lines as the entries name them, and where the evaluation reads each.
struct LineName {
    std::string name;
    bool left;
    int index;
};
const LineName LineNames[] = {
    {"6s", true, 6},         {"5s", true, 5},          {"4s", true, 4},         {"3s", true, 3},
    {"2s", true, 2},         {"1s", true, 1},          {"5 of kind", false, 6}, {"4 of kind", false, 5},
    {"Vok's Run", false, 4}, {"Full House", false, 3}, {"3 of kind", false, 2}, {"?chance", false, 1},
};

struct Entry {
    const LineName* line = nullptr;
    Band band;
};

Entry ParseEntry(const std::string& text) {
    for (const LineName& name : LineNames)
        if (text.compare(0, name.name.size() + 1, name.name + "-") == 0)
            return {&name, ParseBand(text.substr(name.name.size() + 1))};
    ADD_FAILURE() << "no line named in " << text;
    return {};
}

// The entries of a group line: a left and a right entry apart by blanks, or a right entry alone.
std::vector<Entry> ParseGroupLine(const std::string& line) {
    const std::size_t gap = line.find("  ");
    if (gap == std::string::npos)
        return {ParseEntry(line)};
    return {ParseEntry(line.substr(0, gap)), ParseEntry(Trim(line.substr(gap)))};
}

struct Table {
    int block;
    std::vector<int> levels; // of the groups, in order
    int pairedGroups;        // the first groups pair a left line with a right line
    double step;             // between two values as the statistics screen shows them
    double textStep;         // between two values as the help writes them
    int decimals;
    std::function<int(const SkillCaptions&)> rate;
    std::string firstLine;
};

void SetLine(SkillCaptions& captions, const LineName& line, double value, int decimals) {
    (line.left ? (decimals ? captions.LeftAvg : captions.LeftHigh)
               : (decimals ? captions.RightAvg : captions.RightHigh))[static_cast<std::size_t>(line.index)] =
        Fixed(value, decimals);
}

// A player at the low or the high end of every band of a group; a line the group does not name or
// that does not matter sits at 0 (low) or far above every threshold (high).
SkillCaptions PlayerAt(const Table& table, const std::vector<Entry>& entries, bool high) {
    SkillCaptions captions;
    for (const LineName& line : LineNames)
        SetLine(captions, line, high ? 999 : 0, table.decimals);
    for (const Entry& e : entries) {
        if (!e.line)
            continue;
        std::optional<double> value = high ? (e.band.hi ? e.band.hi : e.band.lo) : e.band.lo;
        if (e.band.below)
            value = *e.band.below - table.step;
        if (value)
            SetLine(captions, *e.line, *value, table.decimals);
    }
    return captions;
}

void ExpectTable(const Table& table) {
    const std::vector<std::string> block = Block(table.block);
    ASSERT_FALSE(block.empty());
    EXPECT_EQ(block.front(), table.firstLine);
    const std::vector<std::vector<std::string>> groups = Groups(block);
    ASSERT_EQ(groups.size(), table.levels.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int level = table.levels[g];
        SCOPED_TRACE(SkillRowCaptions[static_cast<std::size_t>(level)]);
        ASSERT_EQ(groups[g].size(), 7u);
        EXPECT_EQ(groups[g][0], SkillRowCaptions[static_cast<std::size_t>(level)]);
        std::vector<Entry> entries;
        for (std::size_t i = 1; i <= 6; ++i) {
            const std::vector<Entry> line = ParseGroupLine(groups[g][i]);
            const bool paired = static_cast<int>(g) < table.pairedGroups;
            ASSERT_EQ(line.size(), paired ? 2u : 1u) << groups[g][i];
            // Left 6s to 1s beside right 5 of a kind to chance, in the order of the evaluation's tables.
            EXPECT_EQ(line.front().line, &LineNames[paired ? i - 1 : i + 5]) << groups[g][i];
            if (paired) {
                EXPECT_EQ(line.back().line, &LineNames[i + 5]) << groups[g][i];
            }
            entries.insert(entries.end(), line.begin(), line.end());
        }
        EXPECT_EQ(table.rate(PlayerAt(table, entries, false)), level) << "at the low ends";
        EXPECT_EQ(table.rate(PlayerAt(table, entries, true)), level) << "at the high ends";
        // Each least value is tight: a step below it, with every other line at its high end, is worse.
        for (const Entry& e : entries) {
            if (!e.line || !e.band.lo || *e.band.lo <= 0)
                continue;
            SkillCaptions captions = PlayerAt(table, entries, true);
            SetLine(captions, *e.line, *e.band.lo - table.step, table.decimals);
            EXPECT_GT(table.rate(captions), level) << e.line->name;
        }
        // Each bound is the line's own: just below it the line alone gives the level, at it a better one.
        for (const Entry& e : entries) {
            if (!e.line || !e.band.below)
                continue;
            SkillCaptions captions = PlayerAt(table, {}, true);
            SetLine(captions, *e.line, *e.band.below - table.step, table.decimals);
            EXPECT_EQ(table.rate(captions), level) << e.line->name;
            SetLine(captions, *e.line, *e.band.below, table.decimals);
            EXPECT_LT(table.rate(captions), level) << e.line->name;
        }
        // Each upper end is tight: the next value the help could write, the line alone, reaches a
        // better level.
        for (const Entry& e : entries) {
            if (!e.line || !e.band.hi)
                continue;
            SkillCaptions captions = PlayerAt(table, {}, true);
            SetLine(captions, *e.line, *e.band.hi, table.decimals);
            const int atEnd = table.rate(captions);
            EXPECT_LE(atEnd, level) << e.line->name;
            if (atEnd == 1)
                continue;
            SetLine(captions, *e.line, *e.band.hi + table.textStep, table.decimals);
            EXPECT_LT(table.rate(captions), atEnd) << e.line->name;
        }
    }
}

TEST(SkillHelp, HitsFiguresAreTheEvaluationsThresholds) {
    ExpectTable({3, {1, 2, 3, 4, 5, 6, 7, 9, 11, 13}, 2, 1, 1, 0, EvaluateHitsHigh, "God-like"});
    EXPECT_EQ(Block(3)[1], "6s-30               5 of kind-130");
}

TEST(SkillHelp, AverageFiguresAreTheEvaluationsThresholds) {
    ExpectTable({4, Levels(1, 13), 13, 0.01, 0.1, 2, EvaluateAverages, "God-like"});
    EXPECT_EQ(Block(4)[1], "6s-20.0-higher  5 of kind-100.0-higher");
}

} // namespace
} // namespace mk
