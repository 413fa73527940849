#include "core/stats/StatsFold.h"

#include "core/records/Init.h"
#include "core/records/Words.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

// A game as the folds read it: a CurrentGame row and a game record share fields 1 to 37.
class Game {
  public:
    template <class Row> explicit Game(const Row& row) : fields_(row.fields.data()) {}
    const std::string& operator[](std::size_t field) const { return fields_[field - 1]; }

  private:
    const std::string* fields_;
};

// The 15 score lines: the game field of line k is SixPts + k; the grand total keeps its average in
// OPointAvg and its high in OHighScore (with the date), and the two sheet totals and the grand total
// keep no hit count.
std::size_t ScoreField(int line) {
    return GameField::SixPts + static_cast<std::size_t>(line);
}
bool KeepsHitCount(int line) {
    return line != StatsField::LTotal && line != StatsField::RTotal && line != StatsField::Total;
}
std::size_t AverageField(int line) {
    return line == StatsField::Total ? StatsField::OPointAvg : StatsField::Avg(line);
}
constexpr int LinesWithHigh = StatsField::Total; // sixes to the right-sheet total

// stats[field] := stats[field] + value, as stored text.
void Add(StatsRecord& stats, std::size_t field, double value) {
    stats[field] = NumText(Val(stats[field]) + value);
}

// stats[field] := stats[sum] / stats[count].
void Average(StatsRecord& stats, std::size_t field, std::size_t sum, std::size_t count) {
    stats[field] = NumText(Val(stats[sum]) / Val(stats[count]));
}

// A high score and its date move to a game whose total reaches it; an equal total moves the date.
void ReachHighScore(StatsRecord& stats, const Game& game, std::size_t high, std::size_t date) {
    if (Val(stats[high]) <= Val(game[GameField::TotalPts])) {
        stats[high] = game[GameField::TotalPts];
        stats[date] = game[GameField::Date];
    }
}

struct TypeBlock {
    std::size_t games, pointSum, pointAvg, highScore, highScoreDate;
};
constexpr TypeBlock Competition{StatsField::CGames, StatsField::CPointSum, StatsField::CPointAvg,
                                StatsField::CHighScore, StatsField::CHighScoreDate};
constexpr TypeBlock SelfChallenge{StatsField::SGames, StatsField::SPointSum, StatsField::SPointAvg,
                                  StatsField::SHighScore, StatsField::SHighScoreDate};

// The block of the game's type: "Competition" or "Self-Challenge" exactly; none for other types.
const TypeBlock* BlockOfType(const Game& game) {
    if (game[GameField::Type] == GameKind::Competition)
        return &Competition;
    if (game[GameField::Type] == GameKind::SelfChallenge)
        return &SelfChallenge;
    return nullptr;
}

// An existing record takes one more completed game. The steps keep their order: each average divides
// by the count raised just before, and a field that holds no number stops the fold with the fields
// before it already written.
void UpdateRecord(StatsRecord& stats, const Game& game) {
    Add(stats, StatsField::OGComplete, 1);
    for (int line = 0; line < StatsField::LineCount; ++line)
        Add(stats, StatsField::Sum(line), Val(game[ScoreField(line)]));
    for (int line = 0; line < StatsField::LineCount; ++line)
        if (KeepsHitCount(line) && Val(game[ScoreField(line)]) > 0)
            Add(stats, StatsField::Prb(line), 1);
    for (int line = 0; line < StatsField::LineCount; ++line)
        Average(stats, AverageField(line), StatsField::Sum(line), StatsField::OGComplete);
    for (int line = 0; line < LinesWithHigh; ++line)
        if (Val(game[ScoreField(line)]) > Val(stats[StatsField::High(line)]))
            stats[StatsField::High(line)] = game[ScoreField(line)];
    ReachHighScore(stats, game, StatsField::OHighScore, StatsField::OHighScoreDate);

    Add(stats, StatsField::ORnkSum, Val(game[GameField::RankAtTime]));
    Average(stats, StatsField::ORnkAvg, StatsField::ORnkSum, StatsField::OGComplete);
    // The best rank reached is the smallest one above 0.
    if (Val(stats[StatsField::OHighestRnk]) == 0)
        stats[StatsField::OHighestRnk] = game[GameField::RankAtTime];
    const double rank = Val(game[GameField::RankAtTime]);
    if (rank > 0 && rank < Val(stats[StatsField::OHighestRnk]))
        stats[StatsField::OHighestRnk] = game[GameField::RankAtTime];

    const TypeBlock* block = BlockOfType(game);
    if (!block)
        return;
    Add(stats, block->games, 1);
    Add(stats, block->pointSum, Val(game[GameField::TotalPts]));
    Average(stats, block->pointAvg, block->pointSum, block->games);
    ReachHighScore(stats, game, block->highScore, block->highScoreDate);
    if (block == &Competition) {
        Add(stats, StatsField::CRecWins, Val(game[GameField::Win]));
        Add(stats, StatsField::CRecLosses, Val(game[GameField::Loss]));
    }
}

// A new record starts from the game: its scores, totals, date and rank are taken over as text.
void SeedRecord(StatsRecord& stats, const Game& game) {
    stats[StatsField::OGComplete] = "1";
    for (int line = 0; line < StatsField::LineCount; ++line) {
        const std::string& score = game[ScoreField(line)];
        stats[StatsField::Sum(line)] = score;
        stats[AverageField(line)] = score;
        if (line < LinesWithHigh)
            stats[StatsField::High(line)] = score;
        if (KeepsHitCount(line))
            stats[StatsField::Prb(line)] = Val(score) > 0 ? "1" : "0";
    }
    stats[StatsField::OHighScore] = game[GameField::TotalPts];
    stats[StatsField::OHighScoreDate] = game[GameField::Date];
    for (std::size_t field : {StatsField::ORnkSum, StatsField::ORnkAvg, StatsField::OHighestRnk})
        stats[field] = game[GameField::RankAtTime];

    const TypeBlock* block = BlockOfType(game);
    if (!block)
        return;
    stats[block->games] = "1";
    for (std::size_t field : {block->pointSum, block->pointAvg, block->highScore})
        stats[field] = game[GameField::TotalPts];
    stats[block->highScoreDate] = game[GameField::Date];
    if (block == &Competition) {
        stats[StatsField::CRecWins] = game[GameField::Win];
        stats[StatsField::CRecLosses] = game[GameField::Loss];
    }
}

// Appends a record for the game's player in the first slot after the last record, its blank fields
// completed; nothing of a record that stood in the slot before survives. A full table takes no more
// records: the game is then not folded (nothing is written past the table).
StatsRecord* AppendRecord(RecordStore& store, const Game& game) {
    if (store.StatsCount >= StatsCapacity)
        return nullptr;
    StatsRecord& stats = ClearNextStatsSlot(store);
    ++store.StatsCount;
    stats[StatsField::Player] = game[GameField::Player];
    stats[StatsField::HostNumber] = game[GameField::HostNumber];
    FillBlankStatsFields(store, store.StatsCount);
    return &stats;
}

} // namespace

void FoldCurrentGame(World& world) {
    RecordStore& store = world.store;
    const double seats = Val(world.NumberOfPlayers);
    for (int seat = 1; seat <= seats; ++seat) {
        if (seat >= static_cast<int>(world.CurrentGame.size()))
            throw RunTimeError("Subscript out of range");
        const Game game(world.CurrentGame[static_cast<std::size_t>(seat)]);
        // A record created for an earlier seat is searched too; every record with the name is updated.
        const int bound = store.StatsCount;
        bool found = false;
        for (int i = 1; i <= bound; ++i) {
            StatsRecord& stats = store.StatsRecords[i];
            if (stats[StatsField::Player] == game[GameField::Player]) {
                UpdateRecord(stats, game);
                found = true;
            }
        }
        if (found)
            continue;
        if (StatsRecord* stats = AppendRecord(store, game))
            SeedRecord(*stats, game);
    }
}

bool FoldsAsCompleted(const GameRecord& game) {
    return game[GameField::Completed] == "yes";
}

bool FoldGameRecord(World& world) {
    const RecordStore& store = world.store;
    const std::string& player = store.GameRecords[world.GameToFold][GameField::Player];
    for (int i = 1; i <= store.StatsCount; ++i)
        if (store.StatsRecords[i][StatsField::Player] == player)
            return FoldGameRecord(world, i);
    return FoldGameRecord(world, 0);
}

bool FoldGameRecord(World& world, int firstRecord) {
    RecordStore& store = world.store;
    const GameRecord& record = store.GameRecords[world.GameToFold];
    const Game game(record);
    const bool completed = FoldsAsCompleted(record);
    if (firstRecord) {
        StatsRecord& stats = store.StatsRecords[firstRecord];
        if (completed)
            UpdateRecord(stats, game);
        else
            Add(stats, StatsField::OGCanceled, 1);
        return completed;
    }
    StatsRecord* stats = AppendRecord(store, game);
    if (stats && completed)
        SeedRecord(*stats, game);
    else if (stats)
        (*stats)[StatsField::OGCanceled] = "1";
    return completed;
}

} // namespace mk
