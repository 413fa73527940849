// The one rule for the text of every file received from another computer, met the same way by each
// kind of file: an exchange file of games or of statistics records, a shadow-opponent file and a
// results file. A player's name that creating a player could not give, or a character that no field
// can hold, makes the whole file "not compatible", and nothing of the world changes; a name that the
// create-player screen can make is taken.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExchangeCommitFixture.h"
#include "core/exchange/ExchangeFile.h"
#include "core/records/Roster.h"
#include "core/shadow/ShadowLoadFixture.h"

namespace mk::test {
namespace {

// What a receiving world made of a file.
enum class Outcome { Taken, NotCompatible, Other };

// One kind of received file: the installation that receives it, the file with the player's name and
// one text field given (the field keeps the sender's own text when none is given), and its load, with
// the commit after it for an exchange file.
struct Receiver {
    const char* kind;
    std::function<void(World&)> install;
    std::function<std::string(const std::string& name, const std::optional<std::string>& text)> file;
    std::function<Outcome(World&, const std::string& file)> receive;
};

void LogIn(World& world, const std::string& host, const std::string& player, const std::string& password,
           const std::string& gameType) {
    world.store.Vitals[VitalsField::HostNumber] = host;
    AddRosterEntry(world.store, player, password, host);
    world.GameType = gameType;
    world.NumberOfPlayers = "1";
    world.GamePlayers[0] = {player, host};
}

Outcome Exchanged(World& world, const std::string& file) {
    const ExchangeLoad load = ReadExchangeFile(file, {});
    if (load.Verdict == LoadVerdict::NotCompatible)
        return Outcome::NotCompatible;
    if (load.Verdict != LoadVerdict::Loaded || !Commit(world, load.Records).Added)
        return Outcome::Other;
    return Outcome::Taken;
}

std::function<Outcome(World&, const std::string&)> ShadowLoaded(ShadowLoad (*load)(World&,
                                                                                   const std::string&)) {
    return [load](World& world, const std::string& file) {
        const ShadowLoad result = load(world, file);
        if (result.Verdict == ShadowVerdict::Accepted)
            return Outcome::Taken;
        const bool notCompatible = result.Verdict == ShadowVerdict::NotCompatible &&
                                   result.Text == "This file is not compatible with MirraboKelvaro!" &&
                                   result.Title == "Error during load sequence!" &&
                                   result.Icon == MsgIcon::Critical;
        return notCompatible ? Outcome::NotCompatible : Outcome::Other;
    };
}

std::vector<Receiver> Receivers() {
    return {
        {"an exchange file of games (the text: the player's password)",
         [](World& world) { world.store.Vitals[VitalsField::HostNumber] = ThisHost; },
         [](const std::string& name, const std::optional<std::string>& text) {
             auto sender = EmptyWorld();
             AddPlayer(sender->store, {name, "777", PlayerStatus::Active, text.value_or("pass")});
             GameSpec game;
             game.player = name;
             AddGame(sender->store, game);
             return EncodeExchangeFile(sender->store, ExchangeKind::Game, EverybodyChoice, {}).value_or("");
         },
         Exchanged},
        {"an exchange file of statistics (the text: the host number)",
         [](World& world) { world.store.Vitals[VitalsField::HostNumber] = ThisHost; },
         [](const std::string& name, const std::optional<std::string>& text) {
             auto sender = EmptyWorld();
             AddStats(sender->store, StatsOf(name, {{StatsField::HostNumber, text.value_or("777")}}));
             return EncodeExchangeFile(sender->store, ExchangeKind::Statistics, EverybodyChoice, {})
                 .value_or("");
         },
         Exchanged},
        {"a shadow-opponent file (the text: the creator's computer)",
         [](World& world) { LogIn(world, "7654321", "Bob", "bobpass", GameKind::ShadowPlay); },
         [](const std::string& name, const std::optional<std::string>& text) {
             ShadowRecord shadow = AnnsShadowGame();
             shadow.CreatorName = name;
             shadow.CreatorHostName = text.value_or(shadow.CreatorHostName);
             return ShadowFileText(shadow);
         },
         ShadowLoaded(LoadShadowOpponent)},
        {"a results file (the text: the opponent's skill)",
         [](World& world) { LogIn(world, "1234567", "Ann", "secret", GameKind::ShadowPlayComplete); },
         [](const std::string& name, const std::optional<std::string>& text) {
             ResultFields bob = BobsResult();
             bob[GameField::Player] = name;
             bob[ResultField::Skill] = text.value_or(bob[ResultField::Skill]);
             return ResultsFileText({bob, AnnsResult()});
         },
         ShadowLoaded(LoadShadowResults)},
    };
}

struct Case {
    const char* what;
    std::string name;
    std::optional<std::string> text;
};

class ReceivedTextTest : public WorldTest {
  protected:
    // Each kind of file with each case: a fresh installation receives it.
    template <class Check> void forEachFile(const std::vector<Case>& cases, Check check) {
        for (const Receiver& receiver : Receivers())
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(receiver.kind) + ": " + c.what);
                *world = *std::make_unique<World>();
                initEveryRecord();
                receiver.install(*world);
                check(receiver, c, receiver.file(c.name, c.text));
            }
    }
    void expectNotCompatibleAndUntouched(const std::vector<Case>& cases) {
        forEachFile(cases, [this](const Receiver& receiver, const Case&, const std::string& file) {
            const auto before = std::make_unique<World>(*world);
            EXPECT_EQ(receiver.receive(*world, file), Outcome::NotCompatible);
            ExpectSameWorld(*before, *world);
            EXPECT_EQ(WorldState(*world), WorldState(*before));
        });
    }
};

TEST_F(ReceivedTextTest, ANameCreatingAPlayerCouldNotGiveMakesTheFileNotCompatible) {
    expectNotCompatibleAndUntouched({
        {"a tab", "Ann\tB", {}},
        {"stored codes 0 to 2, which show like \"dave\"", "dav\x03\x04\x05\x03e", {}},
        {"5,000 characters", std::string(5000, 'a'), {}},
        {"nine characters", "Annabelle", {}},
        {"a blank inside", "Ann Lee", {}},
        {"a trailing blank", "Cid ", {}},
        {"a character the key filter refuses", "J.Doe", {}},
        {"a letter outside the plain alphabet", "Jos\xe9", {}},
        {"a code that Windows-1252 leaves unassigned",
         "Ci\x81"
         "d",
         {}},
        {"code 127", "Cid\x7f", {}},
    });
}

TEST_F(ReceivedTextTest, ACharacterNoFieldCanHoldMakesTheFileNotCompatible) {
    expectNotCompatibleAndUntouched({
        {"a tab", "Cid", "ab\tcd"},
        {"stored codes 0 to 2", "Cid", "ab\x03\x04\x05"},
        {"a code that Windows-1252 leaves unassigned", "Cid",
         "ab\x9d"
         "cd"},
        {"code 127", "Cid", "abcd\x7f"},
    });
}

TEST_F(ReceivedTextTest, ANameTheCreatePlayerScreenCanMakeIsTaken) {
    forEachFile({{"one letter", "C", {}}, {"eight characters of every class", "Zz_9-Ab1", {}}},
                [this](const Receiver& receiver, const Case& c, const std::string& file) {
                    EXPECT_EQ(receiver.receive(*world, file), Outcome::Taken);
                    EXPECT_NE(FindPlayer(world->store, c.name), 0);
                });
}

} // namespace
} // namespace mk::test
