#pragma once
// What the player statistics screen shows of one player: his roster facts, the figures of his
// statistics record once he has 10 or more completed games, his place by quality points, and whether
// the skill evaluation may be offered. Plain code over the tables; the screen only shows it.

#include <optional>
#include <string>
#include <unordered_map>

#include "core/records/World.h"
#include "core/stats/PlayerStatsCaptions.h"

namespace mk {

// What the screen works out once when it opens: the statistics records do not change while it is
// open (the skill evaluation changes roster entries only).
class PlayerStatsBook {
  public:
    explicit PlayerStatsBook(const RecordStore& store);

    // The first statistics record of the player, 0 when he has none.
    int StatsRecordOf(const std::string& name) const;
    // The completed games of every statistics record (a record whose count is no number adds none).
    double CompletedTotal() const { return completedTotal_; }

  private:
    std::unordered_map<std::string, int> statsRecords_;
    double completedTotal_ = 0;
};

// The roster captions of the shown player.
struct PlayerRosterCaptions {
    std::string Experience;
    std::string Skill;
    bool SkillClickable = false; // "<Evaluate>", blue and underlined; else his rating in dark red
    std::string Quality;         // "87/104"
    std::string Currently;       // his status
    std::string Host;            // "HOME TERM", "N/A" for a transient player, else his computer's name
};

enum class PlayerStanding {
    NoRecord,   // no statistics record
    FewGames,   // 9 completed games or fewer
    Qualified,  // figures shown, the skill evaluation offered
    NotANumber, // a value that should be a number holds none: figures cleared, no evaluation
};

struct PlayerStatsView {
    std::optional<PlayerRosterCaptions> roster; // nothing when no roster entry has the name
    PlayerStanding standing = PlayerStanding::NoRecord;
    std::optional<PlayerFigures> figures; // only for a qualified player: the others' stay cleared
    std::string Rnk;

    // "Skill Evaluate" and the skill caption take clicks only for a player whose figures are shown.
    bool EvaluationOffered() const { return standing == PlayerStanding::Qualified; }
};

PlayerStatsView ShowPlayerStats(const RecordStore& store, const PlayerStatsBook& book,
                                const std::string& name);

// The player's place by quality points: the entries with points above 0 ranked by points, ties in
// roster order; one more than their number for a player without points; the number of entries when
// no entry has points.
std::string QualityPlace(const RecordStore& store, const std::string& name);

// Quality points as the screen shows them: "87/104".
std::string QualityCaption(const std::string& qualityPts);

// The box shown for a player whose statistics hold a value that is not a number.
std::string NotANumberMessage(const std::string& name);

} // namespace mk
