/*
 * Tests one turn on the board. A turn has up to three rolls: the first rolls all five dice, and
 * later ones roll only the marked dice. The tests also cover the shake and stop timers that settle
 * the faces, when Cash Out is taken, how used lines and total rows are chosen, the typed-dice
 * boxes, the behind row of msfScore, and the timer waits taken from Vitals. Faces come from script
 * or roll, and timers are ticked by hand, so every face is known in advance.
 */
#include <QScrollBar>

#include "gui/game/GameboardFixture.h"
#include "gui/game/frmGameSettings.h"

namespace mk::test {
namespace {

using Turn = GameboardTest;

TEST_F(Turn, TheFirstRollRollsEveryDiceAndLaterRollsOnlyTheMarkedOnes) {
    open("Practice", {"Ann"});
    EXPECT_EQ(caption("lblRollIndicator"), "ROLL DICE TO BEGIN");
    EXPECT_EQ(caption("lblStatus"), "No Rolls At This Point");
    roll("12345");
    EXPECT_EQ(faces(), "12345");
    EXPECT_TRUE(label("lblRollIndicator")->isHidden());
    EXPECT_EQ(caption("lblStatus"), "First Roll out of Three");

    // Second roll with no die marked: refused, nothing rolls.
    click(button("cmdRoll_0"));
    EXPECT_EQ(Messages().last().text, "Please pick the die you would like to roll!");
    EXPECT_EQ(Messages().last().title, "Error!");
    EXPECT_FALSE(timer("tmrDieChange")->isEnabled());
    EXPECT_EQ(caption("lblStatus"), "First Roll out of Three");

    // pick toggles the mark: clicking die 4 twice leaves it unmarked, while die 2 stays marked.
    pick(2);
    pick(4);
    pick(4); // a second click keeps the die
    EXPECT_TRUE(marked(2));
    EXPECT_FALSE(marked(4));
    roll("6");
    // Only die 2 rolls, so the scripted 6 replaces its 2: 12345 becomes 16345.
    EXPECT_EQ(faces(), "16345");
    EXPECT_TRUE(marked(2)); // marks stay for the next roll
    EXPECT_TRUE(button("cmdRoll_1")->isEnabled());

    // Dice 2 and 5 are marked, and the script gives each a 6, so the third roll leaves 16346.
    pick(5);
    script("66");
    click(button("cmdRoll_1"));
    // The third roll turns off both roll buttons as soon as it is clicked, before the dice settle.
    EXPECT_FALSE(button("cmdRoll_0")->isEnabled()); // the third roll disables both at once
    EXPECT_FALSE(button("cmdRoll_1")->isEnabled());
    timer("tmrDieChange")->tick();
    timer("tmrDieStop")->tick();
    EXPECT_EQ(faces(), "16346");
    EXPECT_EQ(caption("lblStatus"), "Last Roll out of Three");
    // After the third roll every mark is cleared and no die can be marked again.
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(marked(i)) << i;
    pick(3); // after the third roll dice cannot be marked
    EXPECT_FALSE(marked(3));
}

TEST_F(Turn, EveryShakeTickRedrawsTheRollingDiceAndTheLastOneCounts) {
    open("Practice", {"Ann"});
    // Each shake tick draws five faces from the script, so the first tick shows 11111 and the
    // second shows 22222.
    script("1111122222");
    click(button("cmdRoll_1"));
    timer("tmrDieChange")->tick();
    EXPECT_EQ(faces(), "11111");
    timer("tmrDieChange")->tick();
    // The stop keeps the faces of the last tick. A tick after the stop draws nothing, so 22222
    // stays.
    timer("tmrDieStop")->tick();
    EXPECT_EQ(faces(), "22222");
    EXPECT_GE(random.reseeds, 2);  // re-seeded before each tick's draws
    timer("tmrDieChange")->tick(); // stopped: no more draws
    EXPECT_EQ(faces(), "22222");
}

TEST_F(Turn, AStopBeforeAnyShakeTickStillGivesTheRollItsOwnDice) {
    open("Practice", {"Ann"});
    script("33333");
    click(button("cmdRoll_1"));
    // With no shake tick before it, the stop draws the roll's five faces itself, so 33333 still
    // shows.
    timer("tmrDieStop")->tick();
    EXPECT_EQ(faces(), "33333");
}

TEST_F(Turn, CashOutWaitsForTheFirstRollAndForTheDiceToStop) {
    open("Competition", {"Ann", "Bob"});
    EXPECT_FALSE(button("cmdCashOut")->isEnabled());
    script("55555");
    click(button("cmdRoll_1"));
    // Cash Out is enabled by the roll click itself, while the dice are still shaking.
    EXPECT_TRUE(button("cmdCashOut")->isEnabled());
    timer("tmrDieChange")->tick();
    choose("msfNumbers", 2); // "5s"
    // The line and the choice survive the ignored cash-out. Once the dice stop, the same choice
    // scores 5 × 5 = 25 in row 2.
    cashOut();               // still shaking: ignored
    EXPECT_EQ(cell("msfNumbers", 2, 1), "");
    EXPECT_EQ(caption("lblChoice"), "5s");
    timer("tmrDieStop")->tick();
    cashOut();
    EXPECT_EQ(cell("msfNumbers", 2, 1), "25");
    // Bob's turn starts with Cash Out disabled.
    EXPECT_EQ(caption("lblRollIndicator"), "ROLL DICE TO CONTINUE");
    // The next seat starts with Cash Out disabled until its own first roll.
    EXPECT_FALSE(button("cmdCashOut")->isEnabled());
    EXPECT_TRUE(button("cmdRoll_0")->isEnabled());
    EXPECT_EQ(caption("lblPlayer"), "Bob");
}

TEST_F(Turn, ALineUsedBeforeIsRefusedAlsoWhenItWasChosenBeforeTheRoll) {
    open("Self-Challenge", {"Ann"});
    turn("66666", "msfNumbers", 1);
    // Round 2: choosing the used "6s" while Cash Out is still disabled gives no message ...
    choose("msfNumbers", 1);
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_EQ(caption("lblChoice"), "6s");
    roll("11111");
    // ... but the cash-out refuses it and keeps the line's points.
    cashOut();
    EXPECT_EQ(Messages().last().text, "You cannot Cashout because you already used this choice!");
    // The refused cash-out leaves the 30 from round 1 in place, blanks the choice and stays in
    // round 2.
    EXPECT_EQ(cell("msfNumbers", 1, 1), "30");
    EXPECT_EQ(caption("lblChoice"), "");
    EXPECT_EQ(caption("lblRound"), "2");

    // With Cash Out enabled the selection itself refuses a used line.
    Messages().clear();
    // Once Cash Out is enabled, choosing a used line is refused at once and the choice is blanked.
    // A cash-out after that has no choice and gets the "legitimate choice" message.
    choose("msfNumbers", 1);
    EXPECT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(caption("lblChoice"), "");
    cashOut();
    EXPECT_EQ(Messages().last().text, "Please select a legitimate choice!");
}

// The line clicked shows as the choice while the message that refuses it is up, and is blanked after.
TEST_F(Turn, ARefusedLineShowsAsTheChoiceUntilItsMessageIsClosed) {
    // These two turns use "6s" and msfBlackjack row 1, the line that row 7 stands for.
    open("Self-Challenge", {"Ann"});
    turn("66666", "msfNumbers", 1);
    turn("55555", "msfBlackjack", 1);
    roll("11111");
    const struct {
        const char* what;
        QString sheet;
        int row;
        std::string refused;
    } cases[] = {
        {"a used upper line", "msfNumbers", 1, "6s"},
        {"the lower TOTAL, standing for a used 5 of a kind", "msfBlackjack", 7, "5 of a kind"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A free line is chosen before each case, so the blank choice afterwards can only come
        // from the refusal.
        choose("msfNumbers", 5); // "2s", free
        ASSERT_EQ(caption("lblChoice"), "2s");
        Messages().clear();
        std::string shownWithTheMessage = "no message";
        // The hook reads lblChoice at the moment the refusal is shown, proving that the refused
        // line was displayed until the message closed.
        Messages().onNextShow = [&] { shownWithTheMessage = caption("lblChoice"); };
        choose(c.sheet, c.row);
        ASSERT_EQ(Messages().shown.size(), 1u);
        EXPECT_EQ(Messages().last().text, "You cannot Cashout because you already used this choice!");
        EXPECT_EQ(shownWithTheMessage, c.refused);
        EXPECT_EQ(caption("lblChoice"), "");
    }
}

TEST_F(Turn, TheTotalRowsBlankTheChoiceAboveAndChooseFiveOfAKindBelow) {
    open("Self-Challenge", {"Ann"});
    roll("44444");
    choose("msfNumbers", 3);
    EXPECT_EQ(caption("lblChoice"), "4s");
    // Row 7 of msfNumbers is the upper total and blanks the choice. Row 7 of msfBlackjack chooses
    // "5 of a kind" instead.
    choose("msfNumbers", 7);
    EXPECT_EQ(caption("lblChoice"), "");
    choose("msfBlackjack", 7);
    EXPECT_EQ(caption("lblChoice"), "5 of a kind");
    cashOut();
    // 44444 taken as five of a kind scores 120 in msfBlackjack row 1.
    EXPECT_EQ(cell("msfBlackjack", 1, 1), "120");

    roll("44444");
    Messages().clear();
    choose("msfBlackjack", 7); // "5 of a kind" is used now: one message, no choice
    EXPECT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(caption("lblChoice"), "");
}

TEST_F(Turn, TheSeatsColumnStaysHighlightedWhateverIsClicked) {
    open("Competition", {"Ann", "Bob"});
    turn("12345", "msfBlackjack", 3);
    roll("11111");
    choose("msfNumbers", 6);
    for (const char* name : {"msfNumbers", "msfBlackjack"}) {
        // Bob is seat 2. Both choice grids keep column 2 selected from row 0 to row 7, whichever
        // row was clicked.
        FlexGrid* g = grid(name);
        EXPECT_EQ((std::array<int, 4>{g->Row(), g->Col(), g->RowSel(), g->ColSel()}),
                  (std::array<int, 4>{0, 2, 7, 2}))
            << name;
    }
    FlexGrid* score = grid("msfScore");
    // A click on Ann's score cell leaves column 2 selected from row 0 to row 2, and it leaves the
    // choice alone.
    QTest::mouseClick(score->viewport(), Qt::LeftButton, {}, score->CellRect(1, 1).center());
    EXPECT_EQ((std::array<int, 4>{score->Row(), score->Col(), score->RowSel(), score->ColSel()}),
              (std::array<int, 4>{0, 2, 2, 2}));
    EXPECT_EQ(caption("lblChoice"), "1s"); // the score grid does not touch the choice
}

TEST_F(Turn, TypedDiceAppearWithTheAccessCodeAndCorrectWhatIsTyped) {
    open("Practice", {"Ann"});
    QLineEdit* cheat = control<QLineEdit>("txtCheat");
    // Revealing the typed dice shows the five die boxes. The cheat box stays hidden and its label
    // disabled.
    EXPECT_TRUE(cheat->isHidden());
    revealTypedDice();
    EXPECT_TRUE(cheat->isHidden());
    EXPECT_FALSE(control<QWidget>("lblCheat")->isEnabled());
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(control<QLineEdit>(QStringLiteral("txtDie_%1").arg(i))->isHidden());

    // Before the turn's first roll, a typed face is ignored and the roll gives the scripted 22222.
    typeDie(1, "5"); // before the turn's first roll: ignored
    roll("22222");
    EXPECT_EQ(faces(), "22222");

    struct Case {
        int die;
        const char* typed;
        const char* shown;
        int beeps;
    } cases[] = {
        {1, "9", "6", 0}, {2, "0", "1", 0}, {3, "x", "1", 1}, {4, "4", "4", 0}, {5, "\u4e2d", "1", 1}};
    for (const auto& c : cases) {
        Messages().clear();
        typeDie(c.die, c.typed);
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtDie_%1").arg(c.die))->text().toStdString(), c.shown)
            << c.typed;
        EXPECT_EQ(Messages().beeps, c.beeps) << c.typed;
    }
    // The corrected faces replace the rolled ones: 6+1+1+4+1 = 13 is what the chance line scores.
    EXPECT_EQ(faces(), "61141");
    choose("msfBlackjack", 6);
    cashOut();
    EXPECT_EQ(cell("msfBlackjack", 6, 1), "13");
    // Cashing out clears every die box for the next roll.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtDie_%1").arg(i))->text(), "") << i;
}

TEST_F(Turn, TheBehindRowStaysBlankInRoundOneAndShowsLeadsAndDeficitsAfter) {
    open("Competition", {"Ann", "Bob", "Cid"});
    turn("66666", "msfNumbers", 1); // Ann 30
    turn("55555", "msfNumbers", 2); // Bob 25
    turn("66666", "msfNumbers", 1); // Cid 30
    // Round 1 shows no lead or deficit for any seat, including the empty column 4.
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_EQ(cell("msfScore", 2, seat), "") << seat;
    turn("11112", "msfNumbers", 6); // Ann 34
    EXPECT_EQ(cell("msfScore", 1, 1), "34");
    // The leader's row 2 reads "lead", and every other seat shows its distance from the leader.
    // Ann has 34 (30 + 4 from four 1s), Bob 25 gives -9, and Cid 30 gives -4.
    EXPECT_EQ(cell("msfScore", 2, 1), "lead");
    EXPECT_EQ(cell("msfScore", 2, 2), "-9");
    EXPECT_EQ(cell("msfScore", 2, 3), "-4");
    EXPECT_EQ(cell("msfScore", 2, 4), "");
    turn("11111", "msfNumbers", 6); // Bob 30
    turn("12222", "msfNumbers", 5); // Cid 38
    // Cid reaches 38 (30 + 8 from four 2s) and takes the lead, so Ann's 34 becomes -4.
    EXPECT_EQ(cell("msfScore", 2, 1), "-4");
    EXPECT_EQ(cell("msfScore", 2, 3), "lead");
    // A lower line adds the lower total to the upper one.
    turn("12345", "msfBlackjack", 3);
    EXPECT_EQ(cell("msfBlackjack", 7, 1), "65");
    // The 65 lower total is added to Ann's 34 upper total, giving 99. That becomes TotalPts and
    // the round-3 points, and the two halves land in RTotalPts and LTotalPts.
    EXPECT_EQ(cell("msfScore", 1, 1), "99");
    EXPECT_EQ(world->CurrentGame[1][GameField::TotalPts], "99");
    EXPECT_EQ(world->CurrentGame[1][GameField::VoksRunPts], "65");
    EXPECT_EQ(world->CurrentGame[1][GameField::RTotalPts], "65");
    EXPECT_EQ(world->CurrentGame[1][GameField::LTotalPts], "34");
    EXPECT_EQ(world->CurrentGame[1][GameField::RoundPts(3)], "99");
}

TEST_F(Turn, AFailedPatternWritesZeroAndUsesTheLine) {
    open("Self-Challenge", {"Ann"});
    turn("11223", "msfBlackjack", 5);
    // 11223 does not fit msfBlackjack row 5, so the row scores 0 yet counts as used, and the
    // refusal below follows.
    EXPECT_EQ(cell("msfBlackjack", 5, 1), "0");
    EXPECT_EQ(cell("msfBlackjack", 7, 1), "0");
    EXPECT_EQ(world->CurrentGame[1][GameField::ThreeKindPts], "0");
    roll("11111");
    choose("msfBlackjack", 5);
    EXPECT_EQ(Messages().last().text, "You cannot Cashout because you already used this choice!");
}

TEST_F(Turn, TheBoardTakesItsWaitsFromTheVitalsAtLoadAndAfterTheSettings) {
    // Waits no timer could keep fall back to their defaults.
    world->store.Vitals[VitalsField::ShakeDieDelay] = "fast";
    world->store.Vitals[VitalsField::ShadowRollDelay] = "0";
    world->store.Vitals[VitalsField::EndGameWait] = "-7500";
    world->store.Vitals[VitalsField::ShadowPickDieDelay] = "250.5";
    open("Practice", {"Ann"});
    EXPECT_EQ(timer("tmrDieStop")->interval(), 2000);
    EXPECT_EQ(timer("tmrPickDelay")->interval(), 250);
    EXPECT_EQ(timer("tmrRollDelay")->interval(), 2500);
    EXPECT_EQ(timer("tmrChooseDelay")->interval(), 1500);
    EXPECT_EQ(timer("tmrEndGame")->interval(), 7500);
    EXPECT_EQ(timer("tmrDieChange")->interval(), 100);

    auto openSettings = [&] { click(label("lblSettings")); };
    // Closed by its close box: nothing stored, the stored waits applied again.
    whileModal<frmGameSettings>([](frmGameSettings& settings) { settings.close(); }, openSettings);
    EXPECT_EQ(world->store.Vitals[VitalsField::ShakeDieDelay], "fast");
    EXPECT_EQ(timer("tmrDieStop")->interval(), 2000);

    whileModal<frmGameSettings>(
        [this](frmGameSettings& settings) {
            // Scroll bar HScroll_0 at 300 sets the stop wait, and "3000.5" in Text_4 gives an end
            // wait of 3000. The untouched pick delay stays at 250.
            settings.findChild<QScrollBar*>("HScroll_0")->setValue(300);
            auto* endWait = settings.findChild<QLineEdit*>("Text_4");
            endWait->setText("3000.5");
            click(settings.findChild<QWidget*>("lblSave"));
        },
        openSettings);
    EXPECT_EQ(timer("tmrDieStop")->interval(), 300);
    EXPECT_EQ(timer("tmrEndGame")->interval(), 3000);
    EXPECT_EQ(timer("tmrPickDelay")->interval(), 250);
}

} // namespace
} // namespace mk::test
