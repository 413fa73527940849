#pragma once
// A game in play driven only through its state, as the shadow replay drives it: the seats set up as
// the game setup leaves them, dice from the scripted random source, lines chosen by caption.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "core/game/GameState.h"

namespace mk {

// Refusals by name in the tests' failure reports.
inline void PrintTo(Refusal refusal, std::ostream* out) {
    static const char* names[] = {"None", "Ignored", "NoDieMarked", "NoChoice", "LineUsed"};
    *out << names[static_cast<int>(refusal)];
}

} // namespace mk

namespace mk::test {

// Lines in playing order: the upper sheet top to bottom, then the lower sheet.
inline constexpr const char* Lines[12] = {"6s",        "5s",         "4s",          "3s",
                                          "2s",        "1s",         "5 of a kind", "4 of a kind",
                                          "Vok's Run", "Full House", "3 of a kind", "? chance"};
// Dice of each round that score 30 25 20 15 10 5 | 130 95 70 48 51 30: 105 + 424 = 529.
inline constexpr const char* BestDice[12] = {"66666", "55555", "44444", "33333", "22222", "11111",
                                             "66666", "66661", "23456", "66655", "66612", "66666"};
inline constexpr int BestRunning[12] = {30, 55, 75, 90, 100, 105, 235, 330, 400, 448, 499, 529};

class GameStateTest : public WorldTest {
  protected:
    void start(const std::string& type, const std::vector<std::string>& players) {
        world->GameType = type;
        world->NumberOfPlayers = std::to_string(players.size());
        for (std::size_t i = 0; i < players.size(); ++i)
            world->GamePlayers[i] = {players[i], "4242"};
        game().StartNewGame();
    }

    // The random draws that give these faces, one per rolling die.
    void script(const std::string& faces) {
        for (char f : faces)
            random.values.push_back((f - '1' + 0.5) / 6.0);
    }

    // One roll with one shake tick drawing the scripted faces of the rolling dice.
    void roll(const std::string& rollingFaces) {
        script(rollingFaces);
        ASSERT_EQ(game().Roll(), Refusal::None);
        game().ShakeDice();
        game().StopRoll();
    }

    // A whole turn: the first roll with these faces, the line chosen, the cash-out.
    void turn(const std::string& dice, const std::string& line) {
        roll(dice);
        ASSERT_EQ(game().ChooseLine(line), Refusal::None) << line;
        ASSERT_EQ(game().CashOut(), Refusal::None) << line;
    }

    std::string dice() const {
        std::string faces;
        for (const std::string& die : game().DieValue())
            faces += die;
        return faces;
    }
    std::string marks() const {
        std::string shown;
        for (int die = 1; die <= 5; ++die)
            shown += game().Marked(die) ? 'x' : '.';
        return shown;
    }
    const CurrentGameRow& seat(int number) const {
        return world->CurrentGame[static_cast<std::size_t>(number)];
    }

    // A completed game record of a player with running totals perRound × r after round r.
    void addGame(const std::string& player, int perRound) {
        RecordStore& store = world->store;
        GameRecord& record = store.GameRecords[++store.GameCount];
        record[GameField::Player] = player;
        record[GameField::Completed] = "yes";
        for (int round = 1; round <= 12; ++round)
            record[GameField::RoundPts(round)] = std::to_string(perRound * round);
    }

    void SetUp() override {
        WorldTest::SetUp();
        state.emplace(*world);
    }

    GameState& game() { return *state; }
    const GameState& game() const { return *state; }

    std::optional<GameState> state;
};

} // namespace mk::test
