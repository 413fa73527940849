// The game setup's refusal of a shadow duel whose player the file of his game would carry in a form
// the other computer's load refuses: before he plays, not after.

#include <gtest/gtest.h>

#include <functional>

#include "common/TestWorld.h"
#include "core/records/Words.h"
#include "core/shadow/ShadowLoadFixture.h"
#include "core/shadow/ShadowSetup.h"

namespace mk::test {
namespace {

class ShadowSetupTest : public WorldTest {
  protected:
    // Seat 1 taken by a player created on this computer as the create screen makes one, then changed.
    std::optional<SetupRefusal> refusal(const std::string& type, const std::string& name,
                                        const std::function<void(PlayerRecord&)>& change = {}) {
        *world = World{};
        initEveryRecord();
        PlayerRecord& entry = AddRosterEntry(world->store, name, "secret", "4242");
        entry[PlayerField::HostName] = "Den PC";
        entry[PlayerField::StartDate] = "3/4/2026";
        entry[PlayerField::Skill] = "Unknown";
        entry[PlayerField::Experience] = "Newbie";
        if (change)
            change(entry);
        world->GameType = type;
        world->GamePlayers[0] = {name, "4242"};
        return RefusedShadowPlayer(*world);
    }
};

const std::string NameRule =
    "Another computer takes only a player's name of 1 to 8 characters, with no blank or no-break space at "
    "its start or end and no soft hyphen.";

TEST_F(ShadowSetupTest, ANameAnotherComputerCanHoldSetsUpEitherDuel) {
    for (const std::string& type : {GameKind::ShadowCreate, GameKind::ShadowPlay})
        for (const std::string name : {"Ann", "Ann Lee", "O'Neil", "Jos\xe9", "a.b"})
            EXPECT_FALSE(refusal(type, name)) << type << " " << name;
}

TEST_F(ShadowSetupTest, ANameThatCannotTravelIsRefusedOnItsSeatWithTheNameInQuotes) {
    const std::pair<std::string, std::string> types[] = {{GameKind::ShadowCreate, "create"},
                                                         {GameKind::ShadowPlay, "play"}};
    for (const auto& [type, verb] : types)
        for (const std::string name : {"Annabelle", " Ann", "Ann ", "   ", "An\tn", "An\x81n"}) {
            SCOPED_TRACE(type + " [" + name + "]");
            const std::optional<SetupRefusal> refused = refusal(type, name);
            ASSERT_TRUE(refused);
            EXPECT_EQ(refused->text, "\"" + name + "\" cannot " + verb + " a Shadow Opponent! " + NameRule);
            EXPECT_EQ(refused->title, "Error!");
            EXPECT_EQ(refused->icon, MsgIcon::Critical);
            EXPECT_EQ(refused->control, SetupControl::PlayerList);
            EXPECT_EQ(refused->seat, 1);
        }
}

// The creator's password and computer name travel in the shadow-opponent file; the player's whole
// roster entry in the results file.
TEST_F(ShadowSetupTest, ARosterFieldTheOtherComputerRefusesIsRefused) {
    struct Case {
        const char* what;
        std::string type;
        std::function<void(PlayerRecord&)> change;
    };
    const auto password = [](PlayerRecord& e) { e[PlayerField::Password] = "pw1"; };
    const auto computer = [](PlayerRecord& e) { e[PlayerField::HostName] = "Den PC 2026"; };
    const Case cases[] = {
        {"a password of 3 characters", GameKind::ShadowCreate, password},
        {"a password of 3 characters", GameKind::ShadowPlay, password},
        {"a computer name of 11 characters", GameKind::ShadowCreate, computer},
        {"a computer name of 11 characters", GameKind::ShadowPlay, computer},
        {"a start date that is no date", GameKind::ShadowPlay,
         [](PlayerRecord& e) { e[PlayerField::StartDate] = "yesterday"; }},
        {"a home that is no computer's number", GameKind::ShadowPlay,
         [](PlayerRecord& e) { e[PlayerField::HomeHost] = ""; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + ": " + c.what);
        const std::optional<SetupRefusal> refused = refusal(c.type, "Ann", c.change);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->text, "Ann cannot " +
                                     std::string(c.type == GameKind::ShadowCreate ? "create" : "play") +
                                     " a Shadow Opponent! His password or computer name, or this computer's "
                                     "number, is not one that another computer would take.");
        EXPECT_EQ(refused->seat, 1);
    }
    // The creator's start date does not travel.
    EXPECT_FALSE(refusal(GameKind::ShadowCreate, "Ann", cases[4].change));
}

TEST_F(ShadowSetupTest, OtherGamesSendNoFileAndAreNotRefused) {
    for (const std::string& type : {GameKind::Practice, GameKind::Competition, GameKind::ShadowPlayComplete})
        EXPECT_FALSE(refusal(type, "Annabelle ")) << type;
}

} // namespace
} // namespace mk::test
