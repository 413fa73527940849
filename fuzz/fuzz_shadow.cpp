// Arbitrary bytes as a received shadow-opponent file and as a received results file, through the
// loads and checks of the shadow-play and shadow-complete screens, on a world near its capacity: 9997
// game records and a roster of 998 or 999 players. None may crash, stop the program, raise a run-time
// error or read past a table; a file that is not taken leaves the world as it was. A shadow file that
// is taken is played to its end, a local seat against the creator replayed as the board replays him,
// and recorded; a results file that is taken is shown and recorded as the board records a completed
// duel. Both run on the near-full world in place and are undone after.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "core/exchange/ReceivedText.h"
#include "core/game/GameEnd.h"
#include "core/game/GameState.h"
#include "core/game/ShadowReplay.h"
#include "core/platform/ProgramEnd.h"
#include "core/platform/RunTimeError.h"
#include "core/records/Words.h"
#include "core/shadow/ShadowChecks.h"
#include "core/shadow/ShadowReceive.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

using namespace fuzz;

constexpr int Games = 9997;

// Runs a step that must neither raise a run-time error nor stop the program.
template <class Step> void WithoutError(const std::string& what, Step step) {
    try {
        step();
    } catch (const RunTimeError& error) {
        Require(false, "a run-time error in " + what + ": " + error.what());
    } catch (const ProgramStopped& stop) {
        Require(false, what + " stopped the program: " + stop.message);
    }
}

// The first line of the sheets not taken yet; None once every line is.
ScoreLine FirstFreeLine(const ScoreSheet& sheet) {
    for (int line = static_cast<int>(ScoreLine::Ones); line <= static_cast<int>(ScoreLine::VoksRun); ++line)
        if (!sheet.Used(static_cast<ScoreLine>(line)))
            return static_cast<ScoreLine>(line);
    return ScoreLine::None;
}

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
        WithoutError("the load", [&] { verdict = loadFile(*world_, bytes).Verdict; });
        if (verdict != ShadowVerdict::Accepted) {
            Require(before_.same(*world_), "a file that was not taken changed the world");
            return;
        }
        Require(world_->store.PlayerCount <= PlayerCapacity, "the roster grew past its table");
        Require(world_->store.GameCount == Games, "a load changed the game records");
        check();
        forgetRecordedGames();
        before_.restore(*world_);
    }

    // The duel is played to its end as the board plays it, and recorded: seat 1 rolls once and takes
    // its first free line, seat 2 is the creator's record replayed; every line of both seats gets
    // taken, and the creator scores on the board as his record scores.
    void expectReplayable() {
        Require(world_->NumberOfPlayers == "2", "a taken shadow file seats no creator");
        const ShadowRecord& shadow = world_->store.Shadow;
        Require(IsReceivableName(shadow.CreatorName), "a taken shadow file's creator cannot be held here");
        Require(IsFieldText(shadow.ShadowText),
                "a taken shadow file holds a character that no field can hold");
        const GameRecord scored = ScoreShadowGame(world_->store.Shadow);
        Require(scored[GameField::RoundPts(12)] == scored[GameField::TotalPts],
                "a taken shadow file stops early");
        GameState game(*world_);
        ShadowReplay replay(*world_, game);
        WithoutError("the replay", [&] {
            game.StartNewGame();
            replay.Start();
            for (int turn = 1; !game.GameOver(); ++turn) {
                Require(turn <= 2 * 12, "the replayed game does not end");
                if (game.ShadowSeatOnTurn())
                    playShadowTurn(game, replay);
                else
                    playLocalTurn(game);
            }
        });
        for (const int seat : {1, 2})
            Require(FirstFreeLine(game.SheetOf(seat)) == ScoreLine::None,
                    "a seat ends the replayed game with a line free");
        const CurrentGameRow& creator = world_->CurrentGame[2];
        for (std::size_t field = GameField::SixPts; field <= GameField::TotalPts; ++field)
            Require(creator[field] == scored[field], "the replayed creator scores other than his record");
        for (int round = 1; round <= 12; ++round)
            Require(creator[GameField::RoundPts(round)] == scored[GameField::RoundPts(round)],
                    "the replayed creator's running score differs from his record's");
        WithoutError("the end of the replayed game", [&] {
            CloseGame(*world_, game);
            RecordPlayedGame(*world_, game);
        });
        expectRecorded();
    }

    // One roll, then the first line the seat has not taken.
    static void playLocalTurn(GameState& game) {
        Require(game.Roll() == Refusal::None, "the local seat cannot roll");
        game.StopRoll();
        const ScoreLine line = FirstFreeLine(game.SheetOf(game.CurrentPlayer()));
        Require(game.ChooseLine(CaptionOfLine(line)) == Refusal::None,
                "the local seat cannot choose a free line");
        Require(game.CashOut() == Refusal::None, "the local seat cannot cash out");
    }

    // The shadow seat's turn in the order of the board's timers: the roll, its stop showing the
    // recorded roll, then the pick steps and the next roll, or the cash-out. A refused roll or a
    // cash-out that waits would leave the board with no timer running.
    static void playShadowTurn(GameState& game, ShadowReplay& replay) {
        for (;;) {
            Require(game.Roll() == Refusal::None, "the board refuses the shadow seat's roll");
            game.StopRoll();
            if (replay.ShowRecordedRoll() == ShadowNext::Choose)
                break;
            for (int step = 1; !replay.PickStep(); ++step)
                Require(step <= 5, "a pick of the shadow seat does not end");
        }
        Require(!replay.CashOutWaits(), "the shadow seat's cash-out waits for ever");
        Require(game.CashOut() == Refusal::None, "the shadow seat's cash-out is refused");
    }

    // Both rows hold a finished game whose figures are numbers, as the board reads them to show the
    // winner; the duel is then recorded as the board records it.
    void expectShowable() {
        for (std::size_t row = 1; row <= 2; ++row) {
            const CurrentGameRow& game = world_->CurrentGame[row];
            Require(IsReceivableName(game[GameField::Player]),
                    "a taken results file holds a player that cannot be held here");
            Require(std::all_of(game.fields.begin(), game.fields.end(),
                                [](const std::string& field) { return IsFieldText(field); }),
                    "a taken results file holds a character that no field can hold");
            Require(game[GameField::Completed] == "yes", "a taken results file holds an unfinished game");
            for (std::size_t field = GameField::SixPts; field <= GameField::RankAtTime; ++field)
                Require(TryVal(game[field]).has_value(),
                        "a taken results file holds a figure that is no number");
        }
        GameState game(*world_);
        WithoutError("the record of the completed duel", [&] {
            game.StartFinishedDuel();
            RecordPlayedGame(*world_, game);
        });
        expectRecorded();
    }

    // The duel's two seats are appended to the game records, completed, and each is folded into a
    // statistics record of its own player.
    void expectRecorded() const {
        const RecordStore& store = world_->store;
        Require(store.GameCount == Games + 2, "the duel is not recorded as two game records");
        for (std::size_t seat = 1; seat <= 2; ++seat) {
            const std::string& player = world_->CurrentGame[seat][GameField::Player];
            const GameRecord& record = store.GameRecords[Games + static_cast<int>(seat)];
            Require(record[GameField::Player] == player && record[GameField::Completed] == "yes",
                    "a game record of the duel is not its seat's finished game");
            int folded = 0;
            for (int i = 1; i <= store.StatsCount; ++i)
                if (store.StatsRecords[i][StatsField::Player] == player)
                    folded += static_cast<int>(Val(store.StatsRecords[i][StatsField::OGComplete]));
            Require(folded == 1, "a player of the duel is not folded into his statistics once");
        }
    }

    // Takes back what recording a game added: its game records and the statistics records (the
    // world starts with none).
    void forgetRecordedGames() {
        RecordStore& store = world_->store;
        for (int i = Games + 1; i <= std::min(store.GameCount, GameCapacity); ++i)
            store.GameRecords[i] = GameRecord{};
        store.GameCount = Games;
        Clear(store.StatsRecords, store.StatsCount);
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
