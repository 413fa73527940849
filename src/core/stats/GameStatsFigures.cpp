#include "core/stats/GameStatsFigures.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/stats/GameStatsIndex.h"
#include "core/stats/PlayerRanking.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

// What the figures read of a qualified record, each value read once.
struct Entry {
    int record = 0;
    double games = 0;
    double unfinished = 0;
    std::array<double, GameStatsLineCount> average{};
    std::array<double, GameStatsLineCount> high{};
    std::array<double, GameStatsGroupCount> pointAvg{};
    std::array<double, GameStatsGroupCount> highScore{};
};

// The records in their parts: the qualified ones with their values, and which records take a share of
// the titles (every record but one holding a value that is no number where one is read).
struct Records {
    std::vector<Entry> qualified;
    std::vector<bool> takesShare; // by record number; entry 0 unused
};

// The field read as a number into value; false when it is no number.
bool ReadNumber(const StatsRecord& stats, std::size_t field, double& value) {
    const auto read = TryVal(stats[field]);
    if (read)
        value = *read;
    return read.has_value();
}

// Reads the values of a qualified record; false as soon as one is no number.
bool ReadQualified(const StatsRecord& stats, Entry& entry) {
    if (!ReadNumber(stats, StatsField::OGCanceled, entry.unfinished))
        return false;
    for (std::size_t line = 0; line < GameStatsLines.size(); ++line)
        if (!ReadNumber(stats, GameStatsLines[line].average, entry.average[line]) ||
            !ReadNumber(stats, GameStatsLines[line].high, entry.high[line]))
            return false;
    for (std::size_t group = 0; group < GameStatsGroups.size(); ++group)
        if (!ReadNumber(stats, GameStatsGroups[group].pointAvg, entry.pointAvg[group]) ||
            !ReadNumber(stats, GameStatsGroups[group].highScore, entry.highScore[group]))
            return false;
    return true;
}

Records ReadRecords(const RecordStore& store) {
    Records records;
    records.takesShare.assign(static_cast<std::size_t>(store.StatsCount) + 1, false);
    for (int i = 1; i <= store.StatsCount; ++i) {
        const StatsRecord& stats = store.StatsRecords[i];
        const auto games = TryVal(stats[StatsField::OGComplete]);
        if (!games)
            continue;
        if (Qualifies(*games)) {
            Entry entry{.record = i, .games = *games};
            if (!ReadQualified(stats, entry))
                continue;
            records.qualified.push_back(entry);
        }
        records.takesShare[static_cast<std::size_t>(i)] = true;
    }
    return records;
}

// A sum as the figures add it up, and alongside in a wider type, so that a sum beyond the range of a
// double (edited values near it) is still shown.
class Sum {
  public:
    void Add(double value) {
        plain_ += value;
        wide_ += value;
    }
    // The mean of the count values added, "0.00".
    std::string Mean(int count) const {
        const double mean = std::isfinite(plain_) ? plain_ / count : static_cast<double>(wide_ / count);
        return Format(mean, "0.00");
    }
    // The sum as a stored number is written ("1.8E+312" when it is beyond a double).
    std::string Total() const {
        if (std::isfinite(plain_))
            return NumText(plain_);
        if (std::fabs(wide_) <= DBL_MAX)
            return NumText(static_cast<double>(wide_));
        char digits[64];
        std::snprintf(digits, sizeof digits, "%.14Le", wide_);
        const std::string text = digits;
        const auto e = text.find('e');
        std::string mantissa = text.substr(0, e);
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.')
            mantissa.pop_back();
        const int exponent = std::atoi(text.c_str() + e + 1);
        return mantissa + (exponent < 0 ? "E-" : "E+") + (std::abs(exponent) < 10 ? "0" : "") +
               std::to_string(std::abs(exponent));
    }

  private:
    double plain_ = 0;
    long double wide_ = 0;
};

void Totals(const Records& records, GameStatsCaptions& captions) {
    Sum games, unfinished;
    std::array<Sum, GameStatsLineCount> averages;
    std::array<Sum, GameStatsGroupCount> pointAvgs;
    for (const Entry& entry : records.qualified) {
        games.Add(entry.games);
        unfinished.Add(entry.unfinished);
        for (std::size_t line = 0; line < averages.size(); ++line)
            averages[line].Add(entry.average[line]);
        for (std::size_t group = 0; group < pointAvgs.size(); ++group)
            pointAvgs[group].Add(entry.pointAvg[group]);
    }
    const int count = static_cast<int>(records.qualified.size());
    captions.TGames = games.Total();
    captions.UGames = unfinished.Total();
    for (std::size_t line = 0; line < averages.size(); ++line)
        captions.Lines[line].Avg = averages[line].Mean(count);
    for (std::size_t group = 0; group < pointAvgs.size(); ++group)
        captions.Groups[group].PointAvg = pointAvgs[group].Mean(count);
}

struct Title {
    bool taken = false; // a record has reached the best value, which the caption shows
    double best = 0;
    int holder = 0;     // the record whose player holds it
    int attributed = 0; // single-game titles: the game record that backs the holder, 0 for none
};

// A title that goes to the last record with the greatest value.
void TakeLast(Title& title, double value, int record) {
    if (value >= title.best)
        title = {.taken = true, .best = value, .holder = record};
}

// A single-game title: backed by the last game record that shows the value, for an ACTIVE player.
void TakeSingleGame(Title& title, double value, int record, bool active, int lastGame) {
    if (value < title.best)
        return;
    const bool raised = !title.taken || value > title.best;
    title.taken = true;
    if (value > title.best) {
        title.best = value;
        title.attributed = 0;
    }
    if (active) {
        if (lastGame > title.attributed) {
            title.attributed = lastGame;
            title.holder = record;
        } else if (raised) {
            title.holder = record;
        }
    } else if (title.attributed == 0) {
        title.holder = record;
    }
}

struct Titles {
    std::array<Title, GameStatsLineCount> average, single;
    std::array<Title, GameStatsGroupCount> pointAvg, highScore;

    template <class Visit> void ForEach(Visit visit) const {
        for (const auto* group : {&average, &single})
            for (const Title& title : *group)
                visit(title);
        for (const auto* group : {&pointAvg, &highScore})
            for (const Title& title : *group)
                visit(title);
    }
};

Titles AwardTitles(const RecordStore& store, const Records& records) {
    const RosterStatuses roster(store);
    const LastGames games(store);
    Titles titles;
    for (const Entry& entry : records.qualified) {
        const std::string& player = store.StatsRecords[entry.record][StatsField::Player];
        const bool active = roster.Active(player);
        const int number = games.PlayerNumber(player);
        for (std::size_t line = 0; line < GameStatsLines.size(); ++line) {
            TakeLast(titles.average[line], entry.average[line], entry.record);
            const double high = entry.high[line];
            Title& single = titles.single[line];
            // The game scan only where the title can change hands.
            const int lastGame = high >= single.best && active && number >= 0
                                     ? games.Last(number, static_cast<int>(line), high)
                                     : 0;
            TakeSingleGame(single, high, entry.record, active, lastGame);
        }
        for (std::size_t group = 0; group < GameStatsGroups.size(); ++group) {
            TakeLast(titles.pointAvg[group], entry.pointAvg[group], entry.record);
            TakeLast(titles.highScore[group], entry.highScore[group], entry.record);
        }
    }
    return titles;
}

const std::string& PlayerOf(const RecordStore& store, int record) {
    return store.StatsRecords[record][StatsField::Player];
}

void ShowTitles(const RecordStore& store, const Titles& titles, GameStatsCaptions& captions) {
    for (std::size_t line = 0; line < GameStatsLines.size(); ++line) {
        const Title& average = titles.average[line];
        if (average.taken)
            captions.Lines[line].AvgHigh =
                Format(average.best, "0.00") + ", " + PlayerOf(store, average.holder);
        const Title& single = titles.single[line];
        if (single.taken)
            captions.Lines[line].High = Format(single.best, "0") + ", " + PlayerOf(store, single.holder);
    }
    for (std::size_t group = 0; group < GameStatsGroups.size(); ++group) {
        GameStatsGroupCaptions& shown = captions.Groups[group];
        const Title& average = titles.pointAvg[group];
        if (average.taken) {
            shown.HighAvg = Format(average.best, "0.00");
            shown.HighAvgPlayer = PlayerOf(store, average.holder);
        }
        const Title& high = titles.highScore[group];
        if (high.taken) {
            shown.High = Format(high.best, "0");
            shown.HighDate =
                FormatText(store.StatsRecords[high.holder][GameStatsGroups[group].highScoreDate], "m/yyyy");
            shown.HighPlayer = PlayerOf(store, high.holder);
        }
    }
}

void ShowProminence(const RecordStore& store, const Records& records, const Titles& titles,
                    GameStatsCaptions& captions) {
    std::unordered_map<std::string_view, int> held;
    titles.ForEach([&](const Title& title) {
        if (title.taken)
            ++held[PlayerOf(store, title.holder)];
    });
    struct Share {
        int held;
        int record;
    };
    std::vector<Share> shares;
    for (int i = 1; i <= store.StatsCount; ++i) {
        if (!records.takesShare[static_cast<std::size_t>(i)])
            continue;
        const auto found = held.find(PlayerOf(store, i));
        if (found != held.end())
            shares.push_back({found->second, i});
    }
    // The greater share first; of equal shares, the lower record number.
    std::stable_sort(shares.begin(), shares.end(),
                     [](const Share& a, const Share& b) { return a.held > b.held; });
    const std::size_t rows = std::min(shares.size(), captions.Prominence.size());
    for (std::size_t r = 0; r < rows; ++r) {
        captions.Prominence[r].Name = PlayerOf(store, shares[r].record);
        captions.Prominence[r].Percent =
            Format(static_cast<double>(shares[r].held) / GameStatsTitleCount * 100, "0.0") + "%";
    }
}

} // namespace

GameStatsCaptions GameStatsFigures(const RecordStore& store) {
    GameStatsCaptions captions;
    const Records records = ReadRecords(store);
    if (records.qualified.empty())
        return captions;
    Totals(records, captions);
    const Titles titles = AwardTitles(store, records);
    ShowTitles(store, titles, captions);
    ShowProminence(store, records, titles, captions);
    return captions;
}

} // namespace mk
