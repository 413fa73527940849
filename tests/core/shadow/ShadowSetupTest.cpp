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

// Each call to refusal replaces the world with a fresh one, so a loop's cases never see one
// another's players or game type.
class ShadowSetupTest : public WorldTest {
  protected:
    // Seat 1 taken by a player created on this computer as the create screen makes one, then changed.
    std::optional<SetupRefusal> refusal(const std::string& type, const std::string& name,
                                        const std::function<void(PlayerRecord&)>& change = {}) {
        *world = World{};
        initEveryRecord();
        // The roster entry's number matches the seat's number set below, which is what ties seat 1
        // to this entry.
        PlayerRecord& entry = AddRosterEntry(world->store, name, "secret", "4242");
        entry[PlayerField::HostName] = "Den PC";
        entry[PlayerField::StartDate] = "3/4/2026";
        entry[PlayerField::Skill] = "Unknown";
        entry[PlayerField::Experience] = "Newbie";
        if (change)
            change(entry);
        world->GameType = type;
        // Index 0 is what the refusals report as seat 1.
        world->GamePlayers[0] = {name, "4242"};
        return RefusedShadowPlayer(*world);
    }
};

// The sentence appended to every refusal of a name.
const std::string NameRule =
    "Another computer takes only a player's name of 1 to 8 characters, with no blank or no-break space at "
    "its start or end and no soft hyphen.";

// Every name here has 1 to 8 characters and no blank at either end, so neither duel type refuses
// it.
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
            // A bad name is quoted in the message. A bad field is named after an unquoted player
            // name, as the next test shows.
            EXPECT_EQ(refused->text, "\"" + name + "\" cannot " + verb + " a Shadow Opponent! " + NameRule);
            EXPECT_EQ(refused->title, "Error!");
            EXPECT_EQ(refused->icon, MsgIcon::Critical);
            EXPECT_EQ(refused->control, SetupControl::PlayerList);
            EXPECT_EQ(refused->seat, 1);
        }
}

// The creator's password and computer name travel in the shadow-opponent file; the player's whole
// roster entry in the results file. The refusal names the first field out of its form.
TEST_F(ShadowSetupTest, AFieldTheOtherComputerRefusesIsRefusedAndNamed) {
    // The type is the duel's type, the field is the exact wording the refusal must name, and
    // change spoils the roster entry after it is built.
    struct Case {
        std::string type;
        const char* field;
        std::function<void(PlayerRecord&)> change;
    };
    const auto password = [](PlayerRecord& e) { e[PlayerField::Password] = "pw1"; };
    const auto computer = [](PlayerRecord& e) { e[PlayerField::HostName] = "Den PC 2026"; };
    // Entries 4 to 6, the start date, skill and experience, spoil only fields the results file
    // carries. They are reused below to show that creating a duel accepts them.
    const Case cases[] = {
        {GameKind::ShadowCreate, "His password", password},
        {GameKind::ShadowPlay, "His password", password},
        {GameKind::ShadowCreate, "His computer name", computer},
        {GameKind::ShadowPlay, "His computer name", computer},
        {GameKind::ShadowPlay, "His start date",
         [](PlayerRecord& e) { e[PlayerField::StartDate] = "yesterday"; }},
        {GameKind::ShadowPlay, "His skill", [](PlayerRecord& e) { e[PlayerField::Skill] = "Go\x81od"; }},
        {GameKind::ShadowPlay, "His experience",
         [](PlayerRecord& e) { e[PlayerField::Experience] = "New\x7f"; }},
        {GameKind::ShadowPlay, "His home computer's number",
         [](PlayerRecord& e) { e[PlayerField::HomeHost] = ""; }},
        // Both wrong: the first the file carries is named.
        {GameKind::ShadowPlay, "His password",
         [&](PlayerRecord& e) {
             // Both the password and the computer name are spoiled; the password comes first in
             // the file, so it is the field named.
             password(e);
             computer(e);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + ": " + c.field);
        const std::optional<SetupRefusal> refused = refusal(c.type, "Ann", c.change);
        ASSERT_TRUE(refused);
        // The message takes the verb from the duel type: create for ShadowCreate, play for
        // ShadowPlay.
        EXPECT_EQ(refused->text,
                  "Ann cannot " + std::string(c.type == GameKind::ShadowCreate ? "create" : "play") +
                      " a Shadow Opponent! " + c.field + " is not one that another computer would take.");
        EXPECT_EQ(refused->seat, 1);
    }
    // The creator's start date, skill and experience do not travel.
    for (std::size_t k = 4; k <= 6; ++k)
        EXPECT_FALSE(refusal(GameKind::ShadowCreate, "Ann", cases[k].change)) << cases[k].field;
}

TEST_F(ShadowSetupTest, ThisComputersNumberOutOfItsFormIsNamed) {
    for (const std::string& type : {GameKind::ShadowCreate, GameKind::ShadowPlay}) {
        *world = World{};
        initEveryRecord();
        // A computer number of 0 on both the roster entry and the seat, so the refusal names this
        // computer's number rather than any roster field.
        AddRosterEntry(world->store, "Ann", "secret", "0");
        world->GameType = type;
        world->GamePlayers[0] = {"Ann", "0"};
        const std::optional<SetupRefusal> refused = RefusedShadowPlayer(*world);
        ASSERT_TRUE(refused) << type;
        EXPECT_EQ(refused->text, "Ann cannot " +
                                     std::string(type == GameKind::ShadowCreate ? "create" : "play") +
                                     " a Shadow Opponent! This computer's number is not one that another "
                                     "computer would take.");
    }
}

TEST_F(ShadowSetupTest, OtherGamesSendNoFileAndAreNotRefused) {
    // "Annabelle " breaks the name rule twice, yet games other than the two shadow duels are never
    // refused.
    for (const std::string& type : {GameKind::Practice, GameKind::Competition, GameKind::ShadowPlayComplete})
        EXPECT_FALSE(refusal(type, "Annabelle ")) << type;
}

} // namespace
} // namespace mk::test
