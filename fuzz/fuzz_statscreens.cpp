// Arbitrary bytes as the data files the statistics screens read: the input, cut at each line
// "--8<--", is the statistics file "sf1.ini", the player list "pl1.ini" and the game records
// "VX/gf1.ini" in turn, loaded by the real loaders (a loader that stops on its file leaves what it
// loaded). Then each screen's figures are made from the tables: none may crash, hang, read past a
// table or let a run-time error escape, and what they show must hang together.

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/platform/ProgramEnd.h"
#include "core/platform/RunTimeError.h"
#include "core/records/DataFiles.h"
#include "core/records/GameFiles.h"
#include "core/stats/GameStatsFigures.h"
#include "core/stats/PlayerStats.h"
#include "core/stats/SkillRules.h"

namespace mk {
namespace {

using namespace fuzz;

const std::string Cut = "\n--8<--\n";

// The input's three files, the missing ones empty.
std::array<std::string, 3> Files(const std::string& bytes) {
    std::array<std::string, 3> files;
    std::size_t from = 0;
    for (std::size_t f = 0; f < files.size(); ++f) {
        const std::size_t end = f + 1 < files.size() ? bytes.find(Cut, from) : std::string::npos;
        files[f] = bytes.substr(from, end == std::string::npos ? std::string::npos : end - from);
        if (end == std::string::npos)
            break;
        from = end + Cut.size();
    }
    return files;
}

// The game statistics: no run-time error escapes, and the Stat Prominence rows name players of the
// statistics records from the top down, each with a share of the 34 titles.
void CheckGameStats(const RecordStore& store) {
    GameStatsCaptions shown;
    try {
        shown = GameStatsFigures(store);
    } catch (const RunTimeError& error) {
        Require(false, std::string("the game statistics let a run-time error escape: ") + error.what());
    }
    std::set<std::string> players;
    for (int i = 1; i <= store.StatsCount; ++i)
        players.insert(store.StatsRecords[i][StatsField::Player]);
    bool unfilled = false;
    for (const GameStatsProminenceRow& row : shown.Prominence) {
        if (row == GameStatsProminenceRow{}) {
            unfilled = true;
            continue;
        }
        Require(!unfilled, "a Stat Prominence row is filled below an unfilled one");
        Require(players.count(row.Name) == 1, "Stat Prominence names no player of the records");
        Require(row.Percent.size() >= 4 && row.Percent.back() == '%', "a share is not a percentage");
    }
    for (const GameStatsLineCaptions& line : shown.Lines)
        Require(!line.Avg.empty() && !line.AvgHigh.empty() && !line.High.empty(),
                "a line's caption is empty");
}

// The figures of each statistics screen, made from the same tables.
// The player statistics of every roster player and of every record's player, and the skill evaluation
// on arbitrary captions (each record's own texts): no run-time error escapes, figures are shown exactly
// when the evaluation is offered, and every level is one of the 13.
void CheckPlayerStats(const RecordStore& store) {
    try {
        const PlayerStatsBook book(store);
        std::vector<std::string> names;
        for (int i = 1; i <= store.PlayerCount; ++i)
            names.push_back(store.PlayerList[i][PlayerField::Name]);
        for (int j = 1; j <= store.StatsCount; ++j)
            names.push_back(store.StatsRecords[j][StatsField::Player]);
        for (const std::string& name : names) {
            const PlayerStatsView view = ShowPlayerStats(store, book, name);
            Require(view.figures.has_value() == view.EvaluationOffered(), "figures without the evaluation");
        }
        for (int j = 1; j <= store.StatsCount; ++j) {
            const StatsRecord& stats = store.StatsRecords[j];
            SkillCaptions captions;
            captions.Creditability = stats[StatsField::OGCanceled];
            captions.CGames = stats[StatsField::CGames];
            captions.CRecPct = stats[StatsField::CRecWins];
            captions.ORnk = stats[StatsField::ORnk];
            captions.OHigh = stats[StatsField::OHighScore];
            captions.TotalGames = stats[StatsField::OGComplete];
            for (std::size_t k = 1; k <= 6; ++k) {
                captions.LeftHigh[k] = stats[StatsField::High(static_cast<int>(k) - 1)];
                captions.RightHigh[k] = stats[StatsField::High(static_cast<int>(k) + 6)];
                captions.LeftAvg[k] = stats[StatsField::Avg(static_cast<int>(k) - 1)];
                captions.RightAvg[k] = stats[StatsField::Avg(static_cast<int>(k) + 6)];
            }
            const SkillLevels levels = EvaluateSkill(captions, store.PlayerCount);
            for (int c = 1; c <= SkillCategoryCount; ++c) {
                const int level = levels[static_cast<std::size_t>(c)];
                Require(level >= 1 && level <= SkillLevelCount, "a skill level outside 1 to 13");
            }
            Require(!RatingWord(SkillScore(levels)).empty(), "no rating word");
        }
    } catch (const RunTimeError& error) {
        Require(false, std::string("the player statistics let a run-time error escape: ") + error.what());
    }
}

const std::function<void(const RecordStore&)> ScreenFigures[] = {CheckGameStats, CheckPlayerStats};

class Harness {
  public:
    Harness() {
        SetMessageHandler(&messages_);
        // A stop then unwinds as ProgramStopped instead of leaving the process.
        SetEndHandler([](int) {});
        RecordStore& s = *store_;
        s.StatsFilePath = path("sf1.ini");
        s.PlayerListFilePath = path("pl1.ini");
        s.GameFilePath = path("gf1.ini");
    }

    void run(const std::string& bytes) {
        const auto files = Files(bytes);
        RecordStore& s = *store_;
        WriteInput(s.StatsFilePath, files[0]);
        WriteInput(s.PlayerListFilePath, files[1]);
        WriteInput(s.GameFilePath, files[2]);
        const std::function<void()> loads[] = {[&] { LoadStatsRecords(s); }, [&] { LoadPlayerList(s); },
                                               [&] { LoadGameRecords(s, progress_); }};
        for (const auto& load : loads) {
            try {
                load();
            } catch (const ProgramStopped&) {
                // The file's read message: the tables keep the records loaded before it.
            }
        }
        for (const auto& figures : ScreenFigures)
            figures(s);
        reset();
    }

  private:
    std::string path(const char* name) const { return folder_.filePath(name).toStdString(); }

    void reset() {
        RecordStore& s = *store_;
        ClearTables(s);
        progress_ = {};
    }

    SilentMessages messages_;
    QTemporaryDir folder_;
    GameFileProgress progress_;
    std::unique_ptr<RecordStore> store_ = std::make_unique<RecordStore>();
};

} // namespace
} // namespace mk

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return mk::fuzz::RunInput<mk::Harness>(data, size);
}
