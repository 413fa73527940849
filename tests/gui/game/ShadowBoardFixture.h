#pragma once
// A "Shadow-Play" game on the board: the creator's recorded rolls in the shadow record, seat 2
// replayed by the board, its timers fired one at a time through the timer seam.

#include <ostream>
#include <string>
#include <vector>

#include "core/game/ShadowRollsFixture.h"
#include "gui/game/GameboardFixture.h"

namespace mk::test {

// The end-of-game detail of a duel's game whose mail failed, its file kept at the path for the player.
inline std::string MailFailedDetail(const std::string& keptAt) {
    return "Game complete! However, game was not sent to opponent. The e-mail can only be generated "
           "through this computer's mail system. Please make sure your computer can send e-mail or e-mail "
           "will not be generated! The file has been kept as \"" +
           keptAt + "\": attach it to an e-mail to your opponent yourself.";
}

// The creator's recorded game replayed by the board as seat 2 of a "Shadow-Play" game, its steps
// paced by the board's timers, fired here through the timer seam.
class ShadowBoardTest : public GameboardTest {
  protected:
    void SetUp() override {
        GameboardTest::SetUp();
        VitalsRecord& vitals = world->store.Vitals;
        vitals[VitalsField::ShakeDieDelay] = "2100";
        vitals[VitalsField::ShadowPickDieDelay] = "510";
        vitals[VitalsField::ShadowRollDelay] = "2520";
        vitals[VitalsField::ShadowAfterDecisionDelay] = "1530";
    }

    frmGameboard& openDuel(const std::vector<RecordedRoll>& rolls) {
        RecordRolls(world->store.Shadow, rolls);
        return open("Shadow-Play", {"Ann", "Cid"});
    }

    // What happened at one step of the shadow's turn: the timer that ran out, and the board after it.
    struct Step {
        std::string timer;
        std::string faces;  // the dice shown after a roll's stop, else ""
        std::string marks;  // the dice marked after a pick step, else ""
        std::string choice; // lblChoice after the step
        bool operator==(const Step&) const = default;
    };
    friend void PrintTo(const Step& step, std::ostream* out) {
        *out << "{" << step.timer << " " << step.faces << " " << step.marks << " '" << step.choice << "'}";
    }

    std::string shownMarks() const {
        std::string shown;
        for (int i = 1; i <= 5; ++i)
            shown += marked(i) ? 'x' : '.';
        return shown;
    }

    // The shadow timers that run now; at most one at a time, the shake's two counting as one.
    std::vector<std::string> running() const {
        std::vector<std::string> names;
        for (const char* name : {"tmrRollDelay", "tmrDieStop", "tmrPickDelay", "tmrChooseDelay"})
            if (timer(name)->isEnabled())
                names.push_back(name);
        EXPECT_EQ(timer("tmrDieChange")->isEnabled(), timer("tmrDieStop")->isEnabled());
        return names;
    }

    // Fires the shadow's timers, one running at a time, until its turn has passed (or the board has
    // gone); each step as the board shows it.
    std::vector<Step> shadowTurn() {
        std::vector<Step> steps;
        for (int guard = 0; guard < 30 && !board->IsUnloaded(); ++guard) {
            const std::vector<std::string> names = running();
            if (names.empty())
                return steps;
            EXPECT_EQ(names.size(), 1u) << names[0] << " " << names.back();
            // Nothing the player at this computer might click is open during the shadow's turn.
            for (const char* name : {"cmdRoll_0", "cmdRoll_1", "cmdCashOut"})
                EXPECT_FALSE(button(name)->isEnabled()) << name;
            Step step{names[0], "", "", ""};
            if (step.timer == "tmrDieStop")
                timer("tmrDieChange")->tick();
            timer(QString::fromStdString(step.timer))->tick();
            if (board->IsUnloaded())
                return steps;
            if (step.timer == "tmrDieStop")
                step.faces = faces();
            if (step.timer == "tmrPickDelay")
                step.marks = shownMarks();
            step.choice = caption("lblChoice");
            steps.push_back(step);
        }
        ADD_FAILURE() << "the shadow's turn does not end";
        return steps;
    }

    // A creator's game of twelve one-roll turns, a line each, 529 points in all.
    static std::vector<RecordedRoll> OneRollGame() {
        static const char* const dice[12] = {"66666", "55555", "44444", "33333", "22222", "11111",
                                             "66666", "66661", "23456", "66655", "66612", "66666"};
        static const char* const lines[12] = {"6s",        "5s",         "4s",          "3s",
                                              "2s",        "1s",         "5 of a kind", "4 of a kind",
                                              "Vok's Run", "Full House", "3 of a kind", "? chance"};
        std::vector<RecordedRoll> rolls;
        for (int round = 0; round < 12; ++round)
            rolls.push_back({dice[round], lines[round]});
        return rolls;
    }

    // The player at this computer takes the lines from the top of the upper sheet down and then the
    // lower sheet, each with five 1s; the shadow replays its turn after each of his.
    void playDuel() {
        for (int round = 1; round <= 12; ++round) {
            turn("11111", round <= 6 ? "msfNumbers" : "msfBlackjack", (round - 1) % 6 + 1);
            shadowTurn();
        }
    }
};

} // namespace mk::test
