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

#include "core/records/RecordPrefetch.h"
#include "core/records/TableCount.h"
#include "core/stats/GameStatsIndex.h"
#include "core/stats/PlayerRanking.h"
#include "core/util/Numbers.h"
#include "core/util/TableRanges.h"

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
    std::vector<char> takesShare; // by record number, written by the ranges at once; entry 0 unused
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

// Every field a qualified record is read for, in ascending order.
constexpr auto ReadFields = [] {
    std::array<std::size_t, 2 + 2 * GameStatsLineCount + 2 * GameStatsGroupCount> fields{
        StatsField::OGComplete, StatsField::OGCanceled};
    std::size_t n = 2;
    for (const GameStatsLine& line : GameStatsLines)
        fields[n++] = line.average;
    for (const GameStatsLine& line : GameStatsLines)
        fields[n++] = line.high;
    for (const GameStatsGroup& group : GameStatsGroups) {
        fields[n++] = group.pointAvg;
        fields[n++] = group.highScore;
    }
    std::sort(fields.begin(), fields.end());
    return fields;
}();

Records ReadRecords(const RecordStore& store) {
    Records records;
    const int count = ShownCount(store.StatsCount, StatsCapacity);
    records.takesShare.assign(static_cast<std::size_t>(count) + 1, false);
    std::vector<std::vector<Entry>> parts(RangeCount(count));
    ForRanges(count, [&](std::size_t part, int first, int last) {
        for (int i = first; i <= last; ++i) {
            if (i + PrefetchDistance <= last)
                PrefetchFields(store.StatsRecords[i + PrefetchDistance], ReadFields);
            const StatsRecord& stats = store.StatsRecords[i];
            const auto games = TryVal(stats[StatsField::OGComplete]);
            if (!games)
                continue;
            if (Qualifies(*games)) {
                Entry& entry = parts[part].emplace_back(Entry{.record = i, .games = *games});
                if (!ReadQualified(stats, entry)) {
                    parts[part].pop_back();
                    continue;
                }
            }
            records.takesShare[static_cast<std::size_t>(i)] = true;
        }
    });
    std::size_t qualified = 0;
    for (const auto& part : parts)
        qualified += part.size();
    records.qualified.reserve(qualified);
    for (const auto& part : parts)
        records.qualified.insert(records.qualified.end(), part.begin(), part.end());
    return records;
}

// The sum of values as the figures add them up; when that goes beyond the range of a double (edited
// values near it), the sum in a wider type, so that it is still shown.
class Sum {
  public:
    // One value of every qualified record, read by read, added in record order.
    template <class Read> Sum(const std::vector<Entry>& entries, Read read) : count_(entries.size()) {
        for (const Entry& entry : entries)
            plain_ += read(entry);
        if (!std::isfinite(plain_))
            for (const Entry& entry : entries)
                wide_ += read(entry);
    }
    // The mean of the values, "0.00".
    std::string Mean() const {
        const double mean = std::isfinite(plain_)
                                ? plain_ / static_cast<double>(count_)
                                : static_cast<double>(wide_ / static_cast<long double>(count_));
        return Format(mean, "0.00");
    }
    // The sum as a stored number is written ("1.8E+312" beyond a double).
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
    std::size_t count_;
    double plain_ = 0;
    long double wide_ = 0;
};

void Totals(const Records& records, GameStatsCaptions& captions) {
    const std::vector<Entry>& entries = records.qualified;
    captions.TGames = Sum(entries, [](const Entry& e) { return e.games; }).Total();
    captions.UGames = Sum(entries, [](const Entry& e) { return e.unfinished; }).Total();
    for (std::size_t line = 0; line < GameStatsLines.size(); ++line)
        captions.Lines[line].Avg = Sum(entries, [line](const Entry& e) { return e.average[line]; }).Mean();
    for (std::size_t group = 0; group < GameStatsGroups.size(); ++group)
        captions.Groups[group].PointAvg =
            Sum(entries, [group](const Entry& e) { return e.pointAvg[group]; }).Mean();
}

struct Title {
    bool taken = false; // a record has reached the best value, which the caption shows
    double best = 0;
    int holder = 0;     // the record whose player holds it, 0 for nobody
    int attributed = 0; // single-game titles: the game record that backs the holder, 0 for none
};

// A title that goes to the last record with the greatest value.
void TakeLast(Title& title, double value, int record) {
    if (value >= title.best)
        title = {.taken = true, .best = value, .holder = record};
}

// A single-game title among the records whose high is the line's best, in record order: the first
// raised the title to that best from below and holds it; an ACTIVE one takes it over when its player's
// last game showing the value stands after the game that backs the holder, one not ACTIVE while no
// game backs it. A best of 0 was raised by nobody: every record at it is such a later one, so the
// title may have no holder.
void TakeSingleGame(Title& title, double best, int record, bool active, int lastGame) {
    if (!title.taken) {
        title = {.taken = true, .best = best};
        if (best > 0) {
            title.holder = record;
            title.attributed = active ? lastGame : 0;
            return;
        }
    }
    if (active ? lastGame > title.attributed : title.attributed == 0) {
        title.holder = record;
        title.attributed = active ? lastGame : 0;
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

// Each line's best single game among the qualified records (0 at least: a title starts there).
std::array<double, GameStatsLineCount> LineBests(const Records& records) {
    std::array<double, GameStatsLineCount> best{};
    for (const Entry& entry : records.qualified)
        for (std::size_t line = 0; line < best.size(); ++line)
            best[line] = std::max(best[line], entry.high[line]);
    return best;
}

// What a record asks of the game records: for each line whose best it holds, ACTIVE as its player is,
// the ticket for its player's last game showing that best (-1 for none asked).
struct Asked {
    bool active = false;
    std::array<int, GameStatsLineCount> tickets{};
};

// Only the records at a line's best can end up holding its single-game title (reaching a greater
// value starts the title afresh), so only they ask; every question is asked first, then all are
// answered in one pass over the game records.
std::vector<Asked> AskForGames(const RecordStore& store, const Records& records, LastGames& games,
                               const std::array<double, GameStatsLineCount>& best) {
    const RosterStatuses roster(store);
    std::vector<Asked> asked(records.qualified.size());
    for (std::size_t e = 0; e < records.qualified.size(); ++e) {
        const Entry& entry = records.qualified[e];
        const std::string& player = store.StatsRecords[entry.record][StatsField::Player];
        Asked& question = asked[e];
        question.active = roster.Active(player);
        question.tickets.fill(-1);
        if (!question.active)
            continue;
        const std::uint32_t number = games.Player(player);
        for (std::size_t line = 0; line < best.size(); ++line)
            if (entry.high[line] == best[line])
                question.tickets[line] = games.Ask(number, static_cast<int>(line));
    }
    games.Answer(store);
    return asked;
}

Titles AwardTitles(const RecordStore& store, const Records& records) {
    const auto best = LineBests(records);
    LastGames games(best);
    const std::vector<Asked> asked = AskForGames(store, records, games, best);
    Titles titles;
    for (std::size_t e = 0; e < records.qualified.size(); ++e) {
        const Entry& entry = records.qualified[e];
        for (std::size_t line = 0; line < GameStatsLines.size(); ++line) {
            TakeLast(titles.average[line], entry.average[line], entry.record);
            if (entry.high[line] != best[line])
                continue;
            const int ticket = asked[e].tickets[line];
            TakeSingleGame(titles.single[line], best[line], entry.record, asked[e].active,
                           ticket < 0 ? 0 : games.Last(ticket));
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

// The holder's name, empty while nobody holds the title.
std::string HolderOf(const RecordStore& store, const Title& title) {
    return title.holder == 0 ? std::string() : PlayerOf(store, title.holder);
}

void ShowTitles(const RecordStore& store, const Titles& titles, GameStatsCaptions& captions) {
    for (std::size_t line = 0; line < GameStatsLines.size(); ++line) {
        const Title& average = titles.average[line];
        if (average.taken)
            captions.Lines[line].AvgHigh =
                Format(average.best, "0.00") + ", " + PlayerOf(store, average.holder);
        const Title& single = titles.single[line];
        if (single.taken)
            captions.Lines[line].High = Format(single.best, "0") + ", " + HolderOf(store, single);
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
        if (title.holder != 0)
            ++held[PlayerOf(store, title.holder)];
    });
    struct Share {
        int held;
        int record;
    };
    std::vector<Share> shares;
    for (int i = 1; i < static_cast<int>(records.takesShare.size()); ++i) {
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
