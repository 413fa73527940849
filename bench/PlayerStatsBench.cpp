// The player statistics screen and the skill evaluation at full tables: 9999 statistics records, every
// one qualified, 9999 game records and 999 players. The screens run offscreen and paint; the player's
// figures run beside the literal searches (a scan of the records from the first, the total of completed
// games summed at every refresh, a pass over the roster per quality place).

#include <QApplication>
#include <QComboBox>
#include <QWindow>
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "AnsweredBoxes.h"
#include "OffscreenApplication.h"

#include "core/records/Init.h"
#include "core/records/World.h"
#include "core/stats/PlayerStats.h"
#include "core/stats/PlayerStatsFigures.h"
#include "core/stats/SkillRules.h"
#include "gui/stats/frmPlayerStats.h"
#include "gui/stats/frmSkill.h"
#include "gui/widgets/FormTimer.h"
#include "gui/widgets/Screens.h"
#include "reference/LiteralPlayerStats.h"

namespace mk {
namespace {

std::string Number(std::mt19937& random, unsigned below) {
    return std::to_string(random() % below);
}

// The roster's 999 players (their points from 0 to 104, a received one's "none"), each with a
// statistics record of 10 to 1509 completed games among 9999, and 9999 game records.
std::unique_ptr<World> FullWorld() {
    std::mt19937 random(17);
    auto world = std::make_unique<World>();
    RecordStore& store = world->store;
    InitVitals(store);
    store.Vitals[VitalsField::HostNumber] = "4711";
    for (int p = 1; p <= PlayerCapacity; ++p) {
        PlayerRecord& player = store.PlayerList[p];
        player[PlayerField::Name] = "P" + std::to_string(p);
        player[PlayerField::HomeHost] = p % 3 ? "4711" : "99";
        player[PlayerField::HostName] = "Far PC";
        player[PlayerField::Status] = p % 10 ? "ACTIVE" : "TRANSIENT";
        player[PlayerField::Experience] = "Veteran";
        player[PlayerField::Skill] = p % 4 ? "Good Lv2" : "";
        player[PlayerField::QualityPts] = p % 10 ? Number(random, 105) : "none";
    }
    store.PlayerCount = PlayerCapacity;
    for (int j = 1; j <= StatsCapacity; ++j) {
        StatsRecord& stats = store.StatsRecords[j];
        stats[StatsField::Player] = j <= PlayerCapacity ? "P" + std::to_string(j) : "X" + std::to_string(j);
        FillBlankStatsFields(store, j);
        stats[StatsField::OGComplete] = std::to_string(10 + random() % 1500);
        stats[StatsField::OGCanceled] = Number(random, 50);
        for (int line = 0; line < StatsField::LineCount; ++line) {
            stats[StatsField::Avg(line)] = std::to_string(random() % 60) + ".3333333333333";
            stats[StatsField::High(line)] = Number(random, 130);
            stats[StatsField::Prb(line)] = Number(random, 10);
            stats[StatsField::Rnk(line)] = Number(random, 9999);
        }
        for (std::size_t field :
             {StatsField::OPointAvg, StatsField::CPointAvg, StatsField::SPointAvg, StatsField::ORnkAvg})
            stats[field] = Number(random, 300) + ".666666666667";
        for (std::size_t field : {StatsField::OHighScore, StatsField::CHighScore, StatsField::SHighScore})
            stats[field] = Number(random, 480);
        stats[StatsField::OHighScoreDate] = stats[StatsField::CHighScoreDate] = "3/14/2026";
        stats[StatsField::CGames] = Number(random, 9);
        stats[StatsField::CRecWins] = Number(random, 5);
        stats[StatsField::ORnk] = Number(random, 9999);
    }
    store.StatsCount = StatsCapacity;
    for (int i = 1; i <= GameCapacity; ++i) {
        store.GameRecords[i][GameField::Player] = "P" + std::to_string(1 + i % PlayerCapacity);
        store.GameRecords[i][GameField::TotalPts] = Number(random, 400);
    }
    store.GameCount = GameCapacity;
    return world;
}

World& Tables() {
    static const std::unique_ptr<World> world = FullWorld();
    return *world;
}

// What the window shows painted: the event loop paints what changed (all of it at the first showing).
void Painted(QWidget& window) {
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The screens' hub without the app's screens: the main menu's refresh at a close finds no menu.
std::unique_ptr<Screens> Hub() {
    auto screens = std::make_unique<Screens>(Tables());
    screens->SetDestinations({[] {}, [] {}, [] {}});
    return screens;
}

// One player's figures, his place and the screen's state, from the tables.
void BM_OnePlayersFigures(benchmark::State& state) {
    const RecordStore& store = Tables().store;
    const PlayerStatsBook book(store);
    int p = 0;
    for (auto _ : state) {
        p = p % PlayerCapacity + 1;
        benchmark::DoNotOptimize(ShowPlayerStats(store, book, store.PlayerList[p][PlayerField::Name]));
    }
}
BENCHMARK(BM_OnePlayersFigures)->Unit(benchmark::kMicrosecond);

// The same with the literal searches: the record found from the first, the total summed, a pass over
// the roster per place.
void BM_OnePlayersFigures_Literal(benchmark::State& state) {
    const RecordStore& store = Tables().store;
    int p = 0;
    for (auto _ : state) {
        p = p % PlayerCapacity + 1;
        const std::string& name = store.PlayerList[p][PlayerField::Name];
        const int j = reference::LiteralStatsRecordOf(store, name);
        benchmark::DoNotOptimize(
            QualifiedFigures(store.StatsRecords[j], reference::LiteralCompletedTotal(store)));
        benchmark::DoNotOptimize(reference::LiteralQualityPlace(store, name));
    }
}
BENCHMARK(BM_OnePlayersFigures_Literal)->Unit(benchmark::kMicrosecond);

// The screen open on the full tables, its players chosen as the user chooses them.
class OpenScreen {
  public:
    OpenScreen() {
        bench::Application();
        screen_ = &screens_->show<frmPlayerStats>();
        list_ = screen_->findChild<QComboBox*>("cboPlayer");
        Painted(*screen_);
    }
    ~OpenScreen() { screen_->close(); }

    // The entry chosen in the list, and the screen painted.
    void Choose(int index) {
        list_->setCurrentIndex(index);
        emit list_->activated(index);
        Painted(*screen_);
    }
    int Boxes() const { return boxes_.shown; }

  private:
    bench::AnsweredBoxes boxes_;
    std::unique_ptr<Screens> screens_ = Hub();
    frmPlayerStats* screen_ = nullptr;
    QComboBox* list_ = nullptr;
};

void BM_ChangeOfPlayerPainted(benchmark::State& state) {
    OpenScreen screen;
    int index = 0;
    for (auto _ : state) {
        index = (index + 1) % PlayerCapacity;
        screen.Choose(index);
    }
    if (screen.Boxes())
        state.SkipWithError("a box was shown");
}
BENCHMARK(BM_ChangeOfPlayerPainted)->Unit(benchmark::kMillisecond);

void BM_AllPlayersInTurn(benchmark::State& state) {
    OpenScreen screen;
    for (auto _ : state)
        for (int index = 0; index < PlayerCapacity; ++index)
            screen.Choose(index);
}
BENCHMARK(BM_AllPlayersInTurn)->Unit(benchmark::kMillisecond)->Iterations(5);

// The screen made, loaded with its list and first player, shown and painted.
void BM_Opening(benchmark::State& state) {
    bench::Application();
    bench::AnsweredBoxes boxes;
    const auto screens = Hub();
    for (auto _ : state) {
        frmPlayerStats& screen = screens->show<frmPlayerStats>();
        Painted(screen);
        state.PauseTiming();
        screen.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Opening)->Unit(benchmark::kMillisecond);

// The levels of the eight categories from the captions of the player statistics screen.
void BM_SkillLevels(benchmark::State& state) {
    bench::Application();
    bench::AnsweredBoxes boxes;
    const auto screens = Hub();
    frmPlayerStats& stats = screens->show<frmPlayerStats>();
    const SkillCaptions captions = stats.SkillInput();
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateSkill(captions, PlayerCapacity));
    stats.close();
}
BENCHMARK(BM_SkillLevels)->Unit(benchmark::kMicrosecond);

// The evaluation's 104 ticks on the real screen, to the rating written into the roster and back into
// the player statistics screen.
void BM_SkillTicks(benchmark::State& state) {
    bench::Application();
    bench::AnsweredBoxes boxes;
    const auto screens = Hub();
    frmPlayerStats& stats = screens->show<frmPlayerStats>();
    for (auto _ : state) {
        state.PauseTiming();
        frmSkill& skill = screens->show<frmSkill>();
        Painted(skill);
        FormTimer* display = skill.findChild<FormTimer*>("tmrDisplay");
        state.ResumeTiming();
        for (int tick = 0; tick < 104; ++tick)
            display->tick();
        Painted(skill);
        state.PauseTiming();
        if (display->isEnabled())
            state.SkipWithError("the evaluation did not finish");
        skill.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    stats.close();
}
BENCHMARK(BM_SkillTicks)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mk
