/*
 * Builds what the player statistics screen shows for one player by name. PlayerStatsBook is built
 * once from the statistics table: it maps each player name to its first statistics record and sums
 * every record's completed games. ShowPlayerStats then combines three things: the roster captions
 * of the player's roster entry, a standing chosen from that record's OGComplete, and the figures
 * from QualifiedFigures, which get the book's total for the share of all games. Each view also
 * gets its quality place, worked out over the whole roster whether or not the player has a record.
 */
#include "core/stats/PlayerStats.h"

#include <algorithm>
#include <vector>

#include "core/records/Roster.h"
#include "core/records/TableCount.h"
#include "core/records/Words.h"
#include "core/stats/PlayerStatsFigures.h"
#include "core/stats/SkillRules.h"
#include "core/util/Numbers.h"
#include "core/util/Text.h"

namespace mk {
namespace {

// A blank Skill field makes the skill caption the clickable EvaluateCaption. The host is picked in
// order: transient status first, then a home host equal to the vitals host number, else the stored
// host name.
PlayerRosterCaptions RosterCaptions(const RecordStore& store, const PlayerRecord& player) {
    PlayerRosterCaptions shown;
    shown.Experience = player[PlayerField::Experience];
    shown.Currently = player[PlayerField::Status];
    shown.SkillClickable = IsBlank(player[PlayerField::Skill]);
    shown.Skill = shown.SkillClickable ? EvaluateCaption : player[PlayerField::Skill];
    if (player[PlayerField::Status] == PlayerStatus::Transient)
        shown.Host = "N/A";
    else if (player[PlayerField::HomeHost] == store.Vitals[VitalsField::HostNumber])
        shown.Host = "HOME TERM";
    else
        shown.Host = player[PlayerField::HostName];
    // Quality points that are no number override the skill caption even when a rating is stored,
    // so the evaluation is offered again.
    if (TryVal(player[PlayerField::QualityPts])) {
        shown.Quality = QualityCaption(player[PlayerField::QualityPts]);
    } else {
        // Points that are no number ("none" for a received player) ask for an evaluation.
        shown.Quality = QualityCaption("0");
        shown.SkillClickable = true;
        shown.Skill = EvaluateCaption;
    }
    return shown;
}

} // namespace

PlayerStatsBook::PlayerStatsBook(const RecordStore& store) {
    const int count = ShownCount(store.StatsCount, StatsCapacity);
    statsRecords_.reserve(static_cast<std::size_t>(count));
    for (int j = 1; j <= count; ++j) {
        const StatsRecord& stats = store.StatsRecords[j];
        // try_emplace leaves an existing key alone, so a name on several records maps to the first
        // one.
        statsRecords_.try_emplace(stats[StatsField::Player], j);
        // A count that is no number adds 0 here; ShowPlayerStats reports it for its own player.
        completedTotal_ += TryVal(stats[StatsField::OGComplete]).value_or(0);
    }
}

int PlayerStatsBook::StatsRecordOf(const std::string& name) const {
    const auto found = statsRecords_.find(name);
    return found == statsRecords_.end() ? 0 : found->second;
}

PlayerStatsView ShowPlayerStats(const RecordStore& store, const PlayerStatsBook& book,
                                const std::string& name) {
    PlayerStatsView view;
    if (const int i = FindPlayer(store, name))
        view.roster = RosterCaptions(store, store.PlayerList[i]);
    if (const int j = book.StatsRecordOf(name)) {
        const StatsRecord& stats = store.StatsRecords[j];
        const auto completed = TryVal(stats[StatsField::OGComplete]);
        if (!completed) {
            view.standing = PlayerStanding::NotANumber;
        } else if (*completed < 10) {
            view.standing = PlayerStanding::FewGames;
        } else {
            view.figures = QualifiedFigures(stats, book.CompletedTotal());
            // QualifiedFigures gives nothing when any value it reads is no number, and those
            // figures stay cleared.
            view.standing = view.figures ? PlayerStanding::Qualified : PlayerStanding::NotANumber;
        }
    }
    view.Rnk = QualityPlace(store, name);
    return view;
}

std::string QualityPlace(const RecordStore& store, const std::string& name) {
    const int count = ShownCount(store.PlayerCount, PlayerCapacity);
    // One pass for the points and the shown player's best-placed entry, one to count those before it.
    std::vector<double> points(static_cast<std::size_t>(count) + 1, 0);
    int withPoints = 0, shown = 0;
    for (int i = 1; i <= count; ++i) {
        const PlayerRecord& player = store.PlayerList[i];
        const double value = TryVal(player[PlayerField::QualityPts]).value_or(0);
        points[static_cast<std::size_t>(i)] = value;
        if (value <= 0)
            continue;
        ++withPoints;
        // When a name is on several entries, the one with the most points is placed; of equal
        // points, the earliest.
        if (player[PlayerField::Name] == name &&
            (shown == 0 || value > points[static_cast<std::size_t>(shown)]))
            shown = i;
    }
    // Example: 5 entries and none with points gives "5".
    if (withPoints == 0)
        return IntText(count);
    if (shown == 0)
        return IntText(withPoints + 1);
    const double value = points[static_cast<std::size_t>(shown)];
    int before = 0;
    for (int i = 1; i <= count; ++i) {
        const double other = points[static_cast<std::size_t>(i)];
        // Entries with points 3, 7, 7 and the shown player at entry 3 give before = 1, so the
        // place is "2". Entries without points never count, since value is above 0.
        before += other > value || (other == value && i < shown);
    }
    return IntText(before + 1);
}

std::string QualityCaption(const std::string& qualityPts) {
    return qualityPts + "/" + IntText(MaxQualityPts);
}

std::string NotANumberMessage(const std::string& name) {
    return "Statistics of " + name + " hold a value that is not a number.";
}

} // namespace mk
