/*
 * Drives LetsPlay on the fixture roster and checks which refusal, if any, each setup meets, where
 * play goes next, and whether the seats were written to GamePlayers. The cases show the checks in
 * order. First comes an unchosen seat in play, refused silently, then wrong passwords, the type's
 * rules, room for game records and room for statistics. The shadow game count is checked after the
 * seats are written. The helpers build the expected refusals field by field, and the play helper
 * sets the type, game count and seats the way the screen would.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SetupFixture.h"
#include "core/game/SetupRules.h"
#include "core/platform/RunTimeError.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

// This text is shared by every wrong-password refusal.
const char* const Invalid = "You have entered an invalid password!";

// A refusal with every field empty: the game is refused but nothing is shown, which differs from
// no refusal at all (the game starts).
SetupRefusal Silent() {
    return {};
}
// The control and seat tell the screen where to put the focus after the message.
SetupRefusal WrongPassword(int seat) {
    return {Invalid, "Error!", MsgIcon::Critical, SetupControl::Password, seat};
}
SetupRefusal NotYourself(int seat) {
    return {"For Self-Challenge you can only play against yourself!", "Error!", MsgIcon::Critical,
            SetupControl::PlayerList, seat};
}
// The player named is the earlier seat's, while the seat given is the later one where the repeat
// was found.
SetupRefusal Oneself(const std::string& player, int seat) {
    return {"For Competition " + player +
                " cannot play against oneself. A player can only play against other opponents.",
            "Error!", MsgIcon::Critical, SetupControl::PlayerList, seat};
}
// Room refusals name no control or seat, so those fields keep their defaults.
SetupRefusal NoRoom(const std::string& left) {
    return {"You only have room to play " + left + " more game(s) unless you retire someone!",
            "End of Memory Near", MsgIcon::Exclamation};
}
SetupRefusal NoStatsRoom(const std::string& left, const std::string& needed) {
    return {"You only have room for the statistics of " + left + " more player(s), and this game could add " +
                needed +
                "! Play with players who have statistics already, or make room in the statistics first.",
            "End of Memory Near", MsgIcon::Exclamation};
}
// The verb is "create" or "play", matching the shadow type refused.
SetupRefusal TooFewGames(const std::string& verb) {
    return {"At least three games have to be recorded before you can " + verb + " a Shadow Opponent!",
            "Not Enough Games!", MsgIcon::Critical};
}

// "Let's Play!" on a roster of Ann (pw1), Bob (Secret), Dee (retired) and Cid (c).
class SetupRulesTest : public test::SetupFixture {
  protected:
    // Every GamePlayers seat starts as "Before" with host "1", so a seat LetsPlay writes can be
    // told apart. The host number matches the fixture players' HomeHost.
    void SetUp() override {
        addRoster();
        world->store.Vitals[VitalsField::HostNumber] = "4242";
        for (Seat& seat : world->GamePlayers)
            seat = {"Before", "1"};
    }

    // The seats from seat 1 on; NumberOfPlayers counts those in play, as the buttons keep it.
    SetupStart play(const std::string& type, const std::vector<SetupSeat>& shown, int games = 0) {
        // Only the game count is set, not the records themselves; room checks go by this count. In
        // these cases 9999 minus the count is the number of records left.
        world->GameType = type;
        world->store.GameCount = games;
        SetupSeats seats;
        int inPlay = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // The screen's seats start at 1, so shown[0] becomes seat 1.
            seats[i + 1] = shown[i];
            inPlay += shown[i].inPlay ? 1 : 0;
        }
        // NumberOfPlayers counts only seats marked in play, so a seat out of play is left out of
        // every later check.
        world->NumberOfPlayers = IntText(inPlay);
        return LetsPlay(*world, seats);
    }
    // Only seat 0 is looked at; in these cases every write reaches it.
    bool seatsWritten() const { return world->GamePlayers[0].Name != "Before"; }
};

void ExpectRefusal(const SetupStart& start, const std::optional<SetupRefusal>& expected) {
    // ASSERT stops the check when only one side has a refusal, so the fields below are only
    // compared when both exist.
    ASSERT_EQ(start.refusal.has_value(), expected.has_value());
    if (!expected)
        return;
    EXPECT_EQ(start.refusal->text, expected->text);
    EXPECT_EQ(start.refusal->title, expected->title);
    EXPECT_EQ(start.refusal->icon, expected->icon);
    EXPECT_EQ(start.refusal->control, expected->control);
    EXPECT_EQ(start.refusal->seat, expected->seat);
}

TEST_F(SetupRulesTest, EachSetupMeetsItsFirstRefusalInTheScreensOrder) {
    // A seat in play still showing the placeholder counts as unchosen.
    const SetupSeat noOne{ChoosePlayer, "", true};
    struct Case {
        const char* name;
        std::string type;
        std::vector<SetupSeat> seats;
        int games;
        std::optional<SetupRefusal> refusal; // nothing: the game starts
        SetupNext next;
        bool seatsWritten;
    } cases[] = {
        {"an unchosen seat comes before a wrong password",
         "Competition",
         {{"Ann", "wrong", true}, noOne},
         0,
         Silent(),
         SetupNext::Stay,
         false},
        {"a seat that shows nobody is not chosen either",
         "Practice",
         {{"", "", true}},
         0,
         Silent(),
         SetupNext::Stay,
         false},
        {"an unchosen seat out of play is no matter",
         "Self-Challenge",
         {{"Ann", "pw1", true}, {ChoosePlayer, "", false}},
         0,
         std::nullopt,
         SetupNext::Gameboard,
         true},
        {"a password differing in case",
         "Self-Challenge",
         {{"Bob", "secret", true}},
         0,
         WrongPassword(1),
         SetupNext::Stay,
         false},
        {"a password that no stored password can hold",
         "Self-Challenge",
         {{"Ann", std::nullopt, true}},
         0,
         WrongPassword(1),
         SetupNext::Stay,
         false},
        {"passwords are checked in roster order",
         "Competition",
         {{"Bob", "nope", true}, {"Ann", "nope", true}},
         0,
         WrongPassword(2),
         SetupNext::Stay,
         false},
        {"one player's seats are checked in seat order",
         "Practice",
         {{"Ann", "pw1", true}, {"Bob", "Secret", true}, {"Ann", "x", true}, {"Ann", "y", true}},
         0,
         WrongPassword(3),
         SetupNext::Stay,
         false},
        {"a seat out of play is not asked for its password",
         "Self-Challenge",
         {{"Ann", "pw1", true}, {"Bob", "bad", false}},
         0,
         std::nullopt,
         SetupNext::Gameboard,
         true},
        {"passwords come before the rules of the type",
         "Self-Challenge",
         {{"Ann", "pw1", true}, {"Bob", "bad", true}},
         0,
         WrongPassword(2),
         SetupNext::Stay,
         false},
        {"a self-challenge names the first seat of another player",
         "Self-Challenge",
         {{"Ann", "pw1", true}, {"Ann", "pw1", true}, {"Bob", "Secret", true}, {"Cid", "c", true}},
         0,
         NotYourself(3),
         SetupNext::Stay,
         false},
        {"a competition names the earlier seat's player and puts the focus on the later seat",
         "Competition",
         {{"Ann", "pw1", true}, {"Bob", "Secret", true}, {"Ann", "pw1", true}},
         0,
         Oneself("Ann", 3),
         SetupNext::Stay,
         false},
        {"a competition's pairs run from the first seat on",
         "Competition",
         {{"Cid", "c", true}, {"Bob", "Secret", true}, {"Ann", "pw1", true}, {"Bob", "Secret", true}},
         0,
         Oneself("Bob", 4),
         SetupNext::Stay,
         false},
        {"a competition looks at the seats in play only",
         "Competition",
         {{"Ann", "pw1", true}, {"Bob", "Secret", true}, {"Ann", "", false}},
         0,
         std::nullopt,
         SetupNext::Gameboard,
         true},
        {"practice lets one player hold every seat",
         "Practice",
         {{"Ann", "pw1", true}, {"Ann", "pw1", true}, {"Ann", "pw1", true}, {"Ann", "pw1", true}},
         9995,
         std::nullopt,
         SetupNext::Gameboard,
         true},
        {"the rules of the type come before the room",
         "Competition",
         {{"Ann", "pw1", true}, {"Bob", "Secret", true}, {"Cid", "c", true}, {"Ann", "pw1", true}},
         9996,
         Oneself("Ann", 4),
         SetupNext::Stay,
         false},
        {"four seats with three records left",
         "Practice",
         {{"Ann", "pw1", true}, {"Ann", "pw1", true}, {"Ann", "pw1", true}, {"Ann", "pw1", true}},
         9996,
         NoRoom("3"),
         SetupNext::Stay,
         false},
        {"a shadow play appends the creator's record too",
         "Shadow-Play",
         {{"Ann", "pw1", true}},
         9998,
         NoRoom("1"),
         SetupNext::Stay,
         false},
        {"a shadow creation appends its own record only",
         "Shadow-Create",
         {{"Ann", "pw1", true}},
         9998,
         std::nullopt,
         SetupNext::ShadowCreate,
         true},
        {"creating a shadow duel after two games",
         "Shadow-Create",
         {{"Ann", "pw1", true}},
         2,
         TooFewGames("create"),
         SetupNext::Stay,
         true},
        {"playing a shadow duel after two games",
         "Shadow-Play",
         {{"Ann", "pw1", true}},
         2,
         TooFewGames("play"),
         SetupNext::Stay,
         true},
        {"a type no screen takes writes the seats and stays",
         "Unheard-Of",
         {{"Ann", "pw1", true}},
         0,
         std::nullopt,
         SetupNext::Stay,
         true},
    };
    // The world is rebuilt and SetUp run again for each case, because TEST_F runs SetUp once and
    // an earlier case may have written the seats.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world = std::make_unique<World>();
        SetUp();
        const SetupStart start = play(c.type, c.seats, c.games);
        ExpectRefusal(start, c.refusal);
        EXPECT_EQ(start.next, c.next);
        EXPECT_EQ(seatsWritten(), c.seatsWritten);
    }
}

// Seat 3 is out of play, so only the first two seats are written, each stamped with this
// computer's Vitals host number.
TEST_F(SetupRulesTest, TheSeatsInPlayAreWrittenWithThisComputersHostNumber) {
    const SetupStart start =
        play("Competition", {{"Cid", "c", true}, {"Ann", "pw1", true}, {"Bob", "Secret", false}});
    ExpectRefusal(start, std::nullopt);
    EXPECT_EQ(start.next, SetupNext::Gameboard);
    EXPECT_EQ(world->GamePlayers[0].Name, "Cid");
    EXPECT_EQ(world->GamePlayers[1].Name, "Ann");
    EXPECT_EQ(world->GamePlayers[0].HostNumber, "4242");
    EXPECT_EQ(world->GamePlayers[1].HostNumber, "4242");
    EXPECT_EQ(world->GamePlayers[2].Name, "Before") << "a seat out of play keeps what it held";
    EXPECT_EQ(world->GamePlayers[3].HostNumber, "1");
}

// ShadowGamesNeeded is 3: two recorded games refuse creating or playing, three allow it, and
// completing a duel needs none.
TEST_F(SetupRulesTest, AShadowDuelIsCreatedOrPlayedFromTheThirdRecordedGameAndCompletedWithNone) {
    struct Case {
        std::string type;
        int games;
        SetupNext next; // Stay: refused
    } cases[] = {
        {"Shadow-Create", 2, SetupNext::Stay},
        {"Shadow-Create", 3, SetupNext::ShadowCreate},
        {"Shadow-Play", 2, SetupNext::Stay},
        {"Shadow-Play", 3, SetupNext::ShadowPlay},
        {"Shadow-Play-Complete", 0, SetupNext::ShadowComplete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + " after " + std::to_string(c.games));
        const SetupStart start = play(c.type, {{"Ann", "pw1", true}}, c.games);
        EXPECT_EQ(start.refusal.has_value(), c.next == SetupNext::Stay);
        EXPECT_EQ(start.next, c.next);
    }
    EXPECT_EQ(ShadowGamesNeeded, 3);
}

// A game that ends folds each player into the statistics, a player without a record taking a new one:
// it is refused before it is played when the statistics cannot take them all. Ann has statistics.
TEST_F(SetupRulesTest, AGameIsRefusedWhenTheStatisticsCannotTakeEachNewPlayer) {
    const SetupSeat ann{"Ann", "pw1", true}, bob{"Bob", "Secret", true}, cid{"Cid", "c", true};
    struct Case {
        const char* name;
        std::string type;
        std::vector<SetupSeat> seats;
        // statsLeft is the number of free statistics records, set by raising StatsCount toward
        // StatsCapacity.
        int statsLeft;
        int games;
        std::optional<SetupRefusal> refusal;
    } cases[] = {
        {"a new player with no room left", "Competition", {ann, bob}, 0, 3, NoStatsRoom("0", "1")},
        {"one new player with room for one", "Competition", {ann, bob}, 1, 3, std::nullopt},
        {"two new players with room for one", "Competition", {bob, cid}, 1, 3, NoStatsRoom("1", "2")},
        {"a player in several seats takes one record", "Self-Challenge", {bob, bob, bob}, 1, 3, std::nullopt},
        {"a player with statistics takes none", "Self-Challenge", {ann, ann}, 0, 3, std::nullopt},
        {"a practice folds nothing", "Practice", {bob, cid}, 0, 3, std::nullopt},
        {"a created duel folds nothing until it is completed", "Shadow-Create", {bob}, 0, 3, std::nullopt},
        {"a duel's other player is counted", "Shadow-Play", {ann}, 0, 3, NoStatsRoom("0", "1")},
        {"a duel's two players", "Shadow-Play-Complete", {bob}, 1, 3, NoStatsRoom("1", "2")},
        {"a duel's player with statistics", "Shadow-Play-Complete", {ann}, 1, 3, std::nullopt},
        {"the game records are told of first", "Competition", {bob, cid}, 0, 9998, NoRoom("1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world = std::make_unique<World>();
        SetUp();
        world->store.StatsRecords[1][StatsField::Player] = "Ann";
        world->store.StatsCount = StatsCapacity - c.statsLeft;
        const SetupStart start = play(c.type, c.seats, c.games);
        ExpectRefusal(start, c.refusal);
        // A refused game writes no seats here, since every statistics refusal comes before the
        // seats are written.
        EXPECT_EQ(seatsWritten(), !c.refusal.has_value());
    }
}

// The throw happens before any seat is written.
TEST_F(SetupRulesTest, ANumberOfPlayersThatIsNoNumberIsARunTimeErrorThatWritesNothing) {
    world->GameType = "Self-Challenge";
    world->NumberOfPlayers = "x";
    SetupSeats seats;
    seats[1] = {"Ann", "pw1", true};
    EXPECT_THROW(LetsPlay(*world, seats), RunTimeError);
    EXPECT_FALSE(seatsWritten());
}

} // namespace
} // namespace mk
