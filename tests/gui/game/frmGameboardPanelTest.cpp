#include <QListWidget>

#include "gui/game/GameboardFixture.h"
#include "gui/game/frmGameboardChoice.h"

namespace mk::test {
namespace {

// The information panel of the board against game records prepared in the table: Ann has six
// completed games, Bob five, eleven in all; an unfinished game of Eve's never counts.
class Panel : public GameboardTest {
  protected:
    void SetUp() override {
        GameboardTest::SetUp();
        for (int perRound : {10, 10, 10, 10, 10, 12})
            addGame("Ann", perRound);
        for (int i = 0; i < 5; ++i)
            addGame("Bob", 20);
        addGame("Eve", 100, "no");
    }

    // Opens the side-panel choice over the board and saves the player chosen, or closes it (empty).
    std::vector<std::string> chooseSidePanel(const std::string& player) {
        std::vector<std::string> listed;
        whileModal<frmGameboardChoice>(
            [&](frmGameboardChoice& choice) {
                auto* list = choice.findChild<QListWidget*>("lstPlayer");
                for (int i = 0; i < list->count(); ++i)
                    listed.push_back(FromQt(list->item(i)->text()).value_or("?"));
                listed.push_back("selected " + FromQt(list->currentItem()->text()).value_or("?"));
                if (player.empty()) {
                    choice.close();
                    return;
                }
                list->setCurrentItem(list->findItems(ToQt(player), Qt::MatchExactly).front());
                click(choice.findChild<QWidget*>("lblSave"));
            },
            [&] { click(label("lblChoiceAvg")); });
        return listed;
    }

    void expectPanel(const std::vector<std::string>& shown) {
        const char* names[] = {"lblPlayer",     "lblRound",      "lblUrAvg",       "lblOverallAvg",
                               "lblOverallRnk", "lblCurrentRnk", "lblPersonalRnk", "lblChoiceRnk"};
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(caption(names[i]), shown[i]) << names[i];
    }
};

TEST_F(Panel, AveragesAndRanksFollowTheRoundsWithTheirThresholds) {
    open("Competition", {"Ann", "Bob"});
    // Round 1: the averages of round 1, and no rank yet.
    expectPanel({"Ann", "1", "10.333", "14.727", "n/a", "n/a", "n/a", ""});
    EXPECT_TRUE(label("lblChoiceRnk")->isHidden());
    EXPECT_EQ(caption("lblChoiceAvg"), "Overall Avg");
    EXPECT_EQ(caption("lblChoiceRank"), "Other Rank?");
    turn("66666", "msfNumbers", 1); // Ann 30
    // Bob has only five games: no average of his own, but a rank from round 2 on.
    expectPanel({"Bob", "1", "n/a", "14.727", "n/a", "n/a", "n/a", ""});
    turn("55551", "msfNumbers", 2); // Bob 20, level with each of his recorded games

    expectPanel({"Ann", "2", "20.667", "29.455", "1 out of 12", "1", "1 out of 7", ""});
    EXPECT_EQ(caption("lblStatus"), "No Rolls At This Point");
    turn("11111", "msfNumbers", 6); // Ann 35
    // A running total equal to a recorded game's ranks below it.
    expectPanel({"Bob", "2", "n/a", "29.455", "6 out of 12", "LAST", "6 out of 6", ""});
    EXPECT_EQ(cell("msfScore", 2, 2), "-15");
}

TEST_F(Panel, TheSidePanelShowsOnePlayersFiguresOnceChosenAndIsRemembered) {
    addPlayer("Old");
    world->store.PlayerList[world->store.PlayerCount][PlayerField::Status] = "RETIRED";
    open("Competition", {"Ann", "Bob"});
    turn("66666", "msfNumbers", 1);
    turn("55551", "msfNumbers", 2);

    // Closed by its close box: nothing changes.
    EXPECT_EQ(chooseSidePanel(""),
              (std::vector<std::string>{"Overall", "Ann", "Bob", "Cid", "Dee", "Old", "selected Overall"}));
    EXPECT_EQ(world->SidePanelPlayer, "Overall");
    EXPECT_EQ(world->store.Memory[MemoryField::LastSidePanelPlayer], "");

    // Bob's five games: his rank shows, his average not yet.
    chooseSidePanel("Bob");
    EXPECT_EQ(world->SidePanelPlayer, "Bob");
    EXPECT_EQ(world->store.Memory[MemoryField::LastSidePanelPlayer], "Bob");
    EXPECT_EQ(caption("lblChoiceAvg"), "Bob's Avg");
    EXPECT_EQ(caption("lblChoiceRank"), "Bob's Rank:");
    EXPECT_FALSE(label("lblChoiceRnk")->isHidden());
    expectPanel({"Ann", "2", "20.667", "n/a", "1 out of 12", "1", "1 out of 7", "1 out of 6"});

    EXPECT_EQ(chooseSidePanel("Ann").back(), "selected Bob");
    expectPanel({"Ann", "2", "20.667", "n/a", "1 out of 12", "1", "1 out of 7", "1 out of 7"});
    for (int i = 0; i < 5; ++i)
        addGame("Ann", 10); // eleven games of Ann's, counted from the next calculation on
    EXPECT_EQ(caption("lblOverallAvg"), "n/a");
    chooseSidePanel("Ann");
    EXPECT_EQ(caption("lblOverallAvg"), "20.364");

    chooseSidePanel("Overall");
    EXPECT_EQ(caption("lblChoiceAvg"), "Overall Avg");
    EXPECT_EQ(caption("lblChoiceRank"), "Other Rank?");
    EXPECT_TRUE(label("lblChoiceRnk")->isHidden());
    EXPECT_EQ(caption("lblChoiceRnk"), "");
    EXPECT_EQ(caption("lblOverallAvg"), "26.500");
}

TEST_F(Panel, ANewGameTakesTheRememberedSidePanelPlayerWhenTheRosterKnowsHim) {
    struct Case {
        const char* remembered;
        const char* avgCaption;
        bool rankShown;
    } cases[] = {{"", "Overall Avg", false}, {"Nobody", "Overall Avg", false}, {"Old", "Old's Avg", true}};
    addPlayer("Old");
    world->store.PlayerList[world->store.PlayerCount][PlayerField::Status] = "RETIRED";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remembered);
        world->store.Memory[MemoryField::LastSidePanelPlayer] = c.remembered;
        open("Practice", {"Ann"});
        EXPECT_EQ(caption("lblChoiceAvg"), c.avgCaption);
        EXPECT_EQ(label("lblChoiceRnk")->isHidden(), !c.rankShown);
        world->CurrentForm = "frmMain";
        board->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace mk::test
