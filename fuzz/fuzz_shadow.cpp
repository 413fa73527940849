// Arbitrary bytes as a received shadow-opponent file and as a received results file, through the
// loads and checks of the shadow-play and shadow-complete screens, on a world near its capacity: 9997
// game records and a roster of 998 or 999 players. None may crash, stop the program, raise a run-time
// error or read past a table; a file that is not taken leaves the world as it was. A shadow file that
// is taken scores to its end as the board replays it; a results file that is taken leaves a duel the
// board can show.

#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "core/exchange/ShadowChecks.h"
#include "core/exchange/ShadowReceive.h"
#include "core/platform/ProgramEnd.h"
#include "core/platform/RunTimeError.h"
#include "core/records/Words.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

using namespace fuzz;

constexpr int Games = 9997;

template <std::size_t N> bool Same(const Record<N>& a, const Record<N>& b) {
    return a.fields == b.fields;
}

bool SameRolls(const ShadowRecord& a, const ShadowRecord& b) {
    for (std::size_t r = 0; r < a.Rolls.size(); ++r)
        if (a.Rolls[r].Die != b.Rolls[r].Die || a.Rolls[r].Choice != b.Rolls[r].Choice)
            return false;
    return true;
}

// What a load may change, taken before it, compared and put back after it.
struct Loadable {
    RecordTable<PlayerRecord, PlayerCapacity> PlayerList;
    int PlayerCount = 0;
    MemoryRecord Memory;
    ShadowRecord Shadow;
    std::array<CurrentGameRow, 5> CurrentGame;
    std::array<Seat, 4> GamePlayers;
    std::string GameType, NumberOfPlayers;
    int GameCount = 0;

    void take(const World& world) {
        const RecordStore& store = world.store;
        PlayerList = store.PlayerList;
        PlayerCount = store.PlayerCount;
        Memory = store.Memory;
        Shadow = store.Shadow;
        CurrentGame = world.CurrentGame;
        GamePlayers = world.GamePlayers;
        GameType = world.GameType;
        NumberOfPlayers = world.NumberOfPlayers;
        GameCount = store.GameCount;
    }
    bool same(const World& world) const {
        const RecordStore& store = world.store;
        if (store.PlayerCount != PlayerCount || store.GameCount != GameCount || !Same(store.Memory, Memory) ||
            world.GameType != GameType || world.NumberOfPlayers != NumberOfPlayers)
            return false;
        for (int i = 1; i <= PlayerCapacity; ++i)
            if (!Same(store.PlayerList[i], PlayerList[i]))
                return false;
        for (std::size_t row = 1; row <= 4; ++row)
            if (!Same(world.CurrentGame[row], CurrentGame[row]))
                return false;
        for (std::size_t seat = 0; seat < 4; ++seat)
            if (world.GamePlayers[seat].Name != GamePlayers[seat].Name ||
                world.GamePlayers[seat].HostNumber != GamePlayers[seat].HostNumber)
                return false;
        const ShadowRecord& s = store.Shadow;
        return s.CreatorName == Shadow.CreatorName && s.CreatorHostNumber == Shadow.CreatorHostNumber &&
               s.CreatorHostName == Shadow.CreatorHostName && s.CreatorPassword == Shadow.CreatorPassword &&
               s.CreatorEmail == Shadow.CreatorEmail && s.CreatorGameType == Shadow.CreatorGameType &&
               s.GameDate == Shadow.GameDate && s.GameTimeStart == Shadow.GameTimeStart &&
               s.GameTimeEnd == Shadow.GameTimeEnd && s.ShadowRollCount == Shadow.ShadowRollCount &&
               s.ShadowText == Shadow.ShadowText && SameRolls(s, Shadow);
    }
    void restore(World& world) const {
        RecordStore& store = world.store;
        store.PlayerList = PlayerList;
        store.PlayerCount = PlayerCount;
        store.Memory = Memory;
        store.Shadow = Shadow;
        world.CurrentGame = CurrentGame;
        world.GamePlayers = GamePlayers;
        world.GameType = GameType;
        world.NumberOfPlayers = NumberOfPlayers;
    }
};

class Harness {
  public:
    Harness() {
        SetMessageHandler(&messages_);
        SetEndHandler([](int) {}); // a stop unwinds as ProgramStopped, which fails the input
        RecordStore& store = world_->store;
        store.Vitals[VitalsField::HostNumber] = "7654321";
        // Players named as the corpus's files name theirs, at both homes, and many others.
        const char* names[] = {"Bob", "Ann", "Cid"};
        const char* homes[] = {"7654321", "1234567", "42"};
        for (int i = 1; i <= PlayerCapacity; ++i) {
            PlayerRecord& player = store.PlayerList[i];
            player[PlayerField::Name] = i <= 3 ? names[i - 1] : "P" + IntText(i);
            player[PlayerField::HomeHost] = i <= 3 ? homes[i - 1] : "7654321";
            player[PlayerField::Status] = PlayerStatus::Active;
            player[PlayerField::Password] = "pass" + IntText(i);
            player[PlayerField::QualityPts] = "0";
        }
        for (int i = 1; i <= Games; ++i) {
            GameRecord& game = store.GameRecords[i];
            game[GameField::Player] = "P" + IntText(4 + i % 900);
            game[GameField::HostNumber] = "7654321";
            game[GameField::Date] = "1/1/2026";
            game[GameField::TimeStart] = "10:00:00";
            game[GameField::TimeEnd] = "10:20:00";
            game[GameField::TotalPts] = IntText(i % 500);
        }
        store.GameCount = Games;
    }

    void run(const std::string& bytes) {
        for (const int players : {PlayerCapacity - 1, PlayerCapacity}) {
            // The creator Ann in the roster, or not there at all.
            for (const bool annKnown : {true, false}) {
                prepare(players, annKnown, "Bob", GameKind::ShadowPlay);
                load(bytes, LoadShadowOpponent, [&] { expectReplayable(); });
                prepare(players, annKnown, "Ann", GameKind::ShadowPlayComplete);
                load(bytes, LoadShadowResults, [&] { expectShowable(); });
            }
        }
    }

  private:
    void prepare(int players, bool annKnown, const char* loggedIn, const std::string& gameType) {
        RecordStore& store = world_->store;
        store.PlayerCount = players;
        store.PlayerList[2][PlayerField::Name] = annKnown ? "Ann" : "Anne";
        world_->GamePlayers[0] = {loggedIn, store.Vitals[VitalsField::HostNumber]};
        world_->GameType = gameType;
        world_->NumberOfPlayers = "1";
    }

    template <class Load, class Check> void load(const std::string& bytes, Load loadFile, Check check) {
        before_.take(*world_);
        ShadowVerdict verdict = ShadowVerdict::Blank;
        try {
            verdict = loadFile(*world_, bytes).Verdict;
        } catch (const RunTimeError& error) {
            Require(false, std::string("a run-time error in the load: ") + error.what());
        } catch (const ProgramStopped& stop) {
            Require(false, "the load stopped the program: " + stop.message);
        }
        if (verdict != ShadowVerdict::Accepted) {
            Require(before_.same(*world_), "a file that was not taken changed the world");
            return;
        }
        Require(world_->store.PlayerCount <= PlayerCapacity, "the roster grew past its table");
        Require(world_->store.GameCount == Games, "a load changed the game records");
        check();
        before_.restore(*world_);
    }

    // The recorded game scores to its end: every roll's dice and line are the board's.
    void expectReplayable() {
        const GameRecord scored = ScoreShadowGame(world_->store.Shadow);
        Require(scored[GameField::RoundPts(12)] == scored[GameField::TotalPts],
                "a taken shadow file stops early");
        Require(world_->NumberOfPlayers == "2", "a taken shadow file seats no creator");
    }

    // Both rows hold a finished game whose figures are numbers, as the board reads them.
    void expectShowable() {
        for (std::size_t row = 1; row <= 2; ++row) {
            const CurrentGameRow& game = world_->CurrentGame[row];
            Require(game[GameField::Completed] == "yes", "a taken results file holds an unfinished game");
            for (std::size_t field = GameField::SixPts; field <= GameField::RankAtTime; ++field)
                Require(TryVal(game[field]).has_value(),
                        "a taken results file holds a figure that is no number");
        }
    }

    SilentMessages messages_;
    std::unique_ptr<World> world_ = std::make_unique<World>();
    Loadable before_;
};

} // namespace
} // namespace mk

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return mk::fuzz::RunInput<mk::Harness>(data, size);
}
