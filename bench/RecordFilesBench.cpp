// The data files at 10 %, 50 % and 100 % of the tables' capacity (9999 game records, 9999 statistics
// records, 999 players) with field texts as play leaves them: saving every file, loading every file,
// and the resident memory of the loaded store, full and empty.

#include <QTemporaryDir>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "core/records/DataFiles.h"
#include "core/records/GameFiles.h"
#include "core/records/Init.h"
#include "core/records/SaveEveryFile.h"
#include "core/records/World.h"

namespace mk {
namespace {

// Games pick players from 1 to PlayerCapacity and the roster numbers its entries from 1, so at 100
// % every player named in a game record is also in the roster.
std::string PlayerName(int number) {
    return "Plyr" + std::to_string(number);
}

// A computed average as the game writes it: up to 15 significant digits.
std::string Average(std::mt19937& random) {
    // Dividing by 7 leaves most values with repeating decimals, so %.15g prints all 15 digits. For
    // example, 10/7 gives "1.42857142857143", while multiples of 7 print as whole numbers, such as
    // 14/7 giving "2".
    const double value = static_cast<double>(random() % 30000) / 7.0;
    // Values stay below 4286, so the longest text, such as "4285.57142857143", is 16 characters
    // plus the terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// Days stop at 28, so every month and day pair is a valid date.
std::string Date(std::mt19937& random) {
    return std::to_string(1 + random() % 12) + "/" + std::to_string(1 + random() % 28) + "/2026";
}

// Records are filled from index 1 to count. Every third record is a Self-Challenge, every tenth is
// not completed, and Win and Loss always hold opposite values.
void FillGameRecords(RecordStore& store, int count, std::mt19937& random) {
    for (int i = 1; i <= count; ++i) {
        GameRecord& game = store.GameRecords[i];
        game[GameField::Player] = PlayerName(1 + static_cast<int>(random() % PlayerCapacity));
        game[GameField::Type] = i % 3 ? "Competition" : "Self-Challenge";
        game[GameField::HostNumber] = "4711234";
        game[GameField::Date] = Date(random);
        game[GameField::TimeStart] = "13:45:07";
        game[GameField::TimeEnd] = "14:05:33";
        game[GameField::Completed] = i % 10 ? "yes" : "no";
        game[GameField::Win] = i % 2 ? "1" : "0";
        game[GameField::Loss] = i % 2 ? "0" : "1";
        // This writes every field index from SixPts through TotalPts, each a number from 0 to 119.
        // TotalPts is not a sum of the lines.
        for (std::size_t line = GameField::SixPts; line <= GameField::TotalPts; ++line)
            game[line] = std::to_string(random() % 120);
        // When count is 0 the loop body never runs, so this modulo never divides by zero.
        game[GameField::RankAtTime] = std::to_string(1 + random() % count);
        // Round points are a running total, so they never decrease. Each round adds 0 to 39,
        // giving at most 468 after 12 rounds.
        int running = 0;
        for (int round = 1; round <= 12; ++round) {
            running += static_cast<int>(random() % 40);
            game[GameField::RoundPts(round)] = std::to_string(running);
        }
    }
    store.GameCount = count;
}

void FillStatsRecords(RecordStore& store, int count, std::mt19937& random) {
    for (int i = 1; i <= count; ++i) {
        StatsRecord& stats = store.StatsRecords[i];
        stats[StatsField::Player] = PlayerName(i);
        stats[StatsField::HostNumber] = "4711234";
        // The numbers fill every field first, and the averages and dates below overwrite their own
        // fields. Reversing this order would replace them with plain numbers.
        for (std::size_t field = StatsField::OGComplete; field <= StatsRecord::FieldCount; ++field)
            stats[field] = std::to_string(random() % 5000);
        for (int line = 0; line < StatsField::LineCount; ++line)
            stats[StatsField::Avg(line)] = Average(random);
        for (std::size_t field :
             {StatsField::OPointAvg, StatsField::ORnkAvg, StatsField::SPointAvg, StatsField::CPointAvg})
            stats[field] = Average(random);
        for (std::size_t field :
             {StatsField::OHighScoreDate, StatsField::SHighScoreDate, StatsField::CHighScoreDate})
            stats[field] = Date(random);
    }
    store.StatsCount = count;
}

// Every seventh player is retired, and each password ends in five digits from 10000 to 99999.
void FillPlayerList(RecordStore& store, int count, std::mt19937& random) {
    for (int i = 1; i <= count; ++i) {
        PlayerRecord& player = store.PlayerList[i];
        player[PlayerField::Name] = PlayerName(i);
        player[PlayerField::HomeHost] = "4711234";
        player[PlayerField::HostName] = "Den-PC";
        player[PlayerField::Status] = i % 7 ? "ACTIVE" : "RETIRED";
        player[PlayerField::StartDate] = Date(random);
        player[PlayerField::Experience] = "Veteran";
        player[PlayerField::Skill] = "Unknown";
        player[PlayerField::Password] = "pw#" + std::to_string(10000 + random() % 90000);
        player[PlayerField::QualityPts] = std::to_string(random() % 105);
    }
    store.PlayerCount = count;
}

// A store whose tables are filled to the given percentage of their capacity, with its files in folder.
std::unique_ptr<RecordStore> FilledStore(int percent, const std::string& folder) {
    // Seeding with the percentage gives each size the same contents on every run. The one
    // generator is drawn in order by games, then statistics, then players.
    std::mt19937 random(static_cast<unsigned>(percent));
    auto store = std::make_unique<RecordStore>();
    SetDataPaths(*store, folder);
    InitVitals(*store);
    InitMemorySettings(*store);
    store->Vitals[VitalsField::HostNumber] = "4711234";
    store->Vitals[VitalsField::HostName] = "Den-PC";
    store->Vitals[VitalsField::StartDate] = "1/2/2026";
    store->Vitals[VitalsField::AdminName] = PlayerName(1);
    store->Vitals[VitalsField::AdminPass] = "pw#12345";
    // Integer division sets the counts: at 10 % that is 999 games, 999 statistics and 99 players,
    // and at 50 % it is 4999, 4999 and 499.
    FillGameRecords(*store, GameCapacity * percent / 100, random);
    FillStatsRecords(*store, StatsCapacity * percent / 100, random);
    FillPlayerList(*store, PlayerCapacity * percent / 100, random);
    return store;
}

// An empty store as the start-up resets it before loading.
std::unique_ptr<RecordStore> EmptyStore(const std::string& folder) {
    // Unlike FilledStore, this resets every table, so a load starts from the same state the
    // start-up gives it.
    auto store = std::make_unique<RecordStore>();
    SetDataPaths(*store, folder);
    InitVitals(*store);
    InitPlayerList(*store);
    InitGameRecords(*store);
    InitStatsRecords(*store);
    InitMemorySettings(*store);
    return store;
}

// In the start-up screen's order.
void LoadEveryFile(RecordStore& store) {
    GameFileProgress progress;
    LoadVitals(store);
    LoadPlayerList(store);
    LoadGameRecords(store, progress);
    LoadStatsRecords(store);
    LoadMemorySettings(store);
}

// Saves every file; a benchmark whose files cannot be written has nothing to measure.
bool SaveEveryFileOrSkip(RecordStore& store, benchmark::State& state) {
    GameFileProgress progress;
    const SaveResult saved = SaveEveryFile(store, progress);
    // A false return lets the caller stop its loop once the benchmark has been skipped.
    if (!saved.Written())
        state.SkipWithError(saved.failure.c_str());
    return saved.Written();
}

// Every call on one dir gives the same text, so the saves and the later loads use a single folder.
std::string Folder(const QTemporaryDir& dir) {
    return dir.path().toStdString() + "/";
}

// The second field of statm is resident pages. For example, 25600 pages of 4096 bytes give 100 MB.
// If the file cannot be read, both values stay 0.
double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_SaveEveryFile(benchmark::State& state) {
    QTemporaryDir dir;
    // The store is built before the timed loop, and each iteration writes over the same files.
    auto store = FilledStore(static_cast<int>(state.range(0)), Folder(dir));
    for (auto _ : state)
        if (!SaveEveryFileOrSkip(*store, state))
            break;
    // At 100 % the counter is 9999 + 9999 + 999 = 20997.
    state.counters["records"] = store->GameCount + store->StatsCount + store->PlayerCount;
}
BENCHMARK(BM_SaveEveryFile)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_LoadEveryFile(benchmark::State& state) {
    QTemporaryDir dir;
    // The filled store lives only until this save ends, so only its files remain for the loads.
    if (!SaveEveryFileOrSkip(*FilledStore(static_cast<int>(state.range(0)), Folder(dir)), state))
        return;
    std::unique_ptr<RecordStore> store;
    for (auto _ : state) {
        // A fresh store each time keeps the loads from building on the last one, and building it
        // is left out of the time.
        state.PauseTiming();
        store = EmptyStore(Folder(dir));
        state.ResumeTiming();
        LoadEveryFile(*store);
    }
    // The counter shows the counts the last load read back.
    state.counters["records"] = store->GameCount + store->StatsCount + store->PlayerCount;
}
BENCHMARK(BM_LoadEveryFile)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// Resident memory after every file of an empty data folder (0) or of full tables (100) has been
// loaded: the whole process, and what the store added to it.
void BM_LoadedStoreMemory(benchmark::State& state) {
    QTemporaryDir dir;
    const int percent = static_cast<int>(state.range(0));
    // At 0 nothing is saved, so the loads meet an empty folder.
    if (percent > 0 && !SaveEveryFileOrSkip(*FilledStore(percent, Folder(dir)), state))
        return;
    ::malloc_trim(0);
    const double before = ResidentMegabytes();
    std::unique_ptr<RecordStore> store;
    for (auto _ : state) {
        store = EmptyStore(Folder(dir));
        LoadEveryFile(*store);
    }
    // The store is still alive here, so both readings include the loaded tables.
    state.counters["RSS_MB"] = ResidentMegabytes();
    state.counters["StoreMB"] = ResidentMegabytes() - before;
}
BENCHMARK(BM_LoadedStoreMemory)->Arg(0)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mk
