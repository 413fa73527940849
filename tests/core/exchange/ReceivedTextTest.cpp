// The one rule for the text of every file received from another computer, met the same way by each
// kind of file: an exchange file of games or of statistics records, a shadow-opponent file and a
// results file. A player's name that another computer cannot hold (blank, over 8 characters, a blank
// or a no-break space at an end, a soft hyphen), or a character that no field can hold, makes the whole
// file "not compatible", and nothing of the world changes; any other name is taken, also one the
// create screen could not make.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExchangeCommitFixture.h"
#include "core/exchange/ExchangeFile.h"
#include "core/records/Roster.h"
#include "core/records/Shift.h"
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
    // The name is the file's first word: the blanks before it go with the text's own, trimmed on reading.
    bool nameOpensText = false;
};

// Words of an exchange file no other field holds, replaced by the name and the text of a case.
const std::string NamePlaceholder = "Q_name";
const std::string TextPlaceholder = "Q_text";

void LogIn(World& world, const std::string& host, const std::string& player, const std::string& password,
           const std::string& gameType) {
    world.store.Vitals[VitalsField::HostNumber] = host;
    AddRosterEntry(world.store, player, password, host);
    world.GameType = gameType;
    world.NumberOfPlayers = "1";
    world.GamePlayers[0] = {player, host};
}

// The exchange file a save of the sender's records writes, with the name and the text put in after:
// the save itself writes no name or text that a load refuses.
std::string Exchange(const RecordStore& sender, const std::string& kind, const std::string& name,
                     const std::optional<std::string>& text) {
    std::string plain = DecodeShift(EncodeExchangeFile(sender, kind, EverybodyChoice, {}).value_or(""));
    const auto put = [&plain](const std::string& placeholder, const std::string& value) {
        for (std::size_t at = plain.find(placeholder); at != std::string::npos;
             at = plain.find(placeholder, at + value.size()))
            plain.replace(at, placeholder.size(), value);
    };
    put(NamePlaceholder, name);
    if (text)
        put(TextPlaceholder, *text);
    return EncodeShift(plain);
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
             AddPlayer(sender->store,
                       {NamePlaceholder, "777", PlayerStatus::Active, text ? TextPlaceholder : "pass"});
             GameSpec game;
             game.player = NamePlaceholder;
             AddGame(sender->store, game);
             return Exchange(sender->store, ExchangeKind::Game, name, text);
         },
         Exchanged},
        {"an exchange file of statistics (the text: the host number)",
         [](World& world) { world.store.Vitals[VitalsField::HostNumber] = ThisHost; },
         [](const std::string& name, const std::optional<std::string>& text) {
             auto sender = EmptyWorld();
             AddStats(sender->store,
                      StatsOf(NamePlaceholder, {{StatsField::HostNumber, text ? TextPlaceholder : "777"}}));
             return Exchange(sender->store, ExchangeKind::Statistics, name, text);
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
         ShadowLoaded(LoadShadowOpponent), true},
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
                if (receiver.nameOpensText && c.name.starts_with(' '))
                    continue;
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

TEST_F(ReceivedTextTest, ANameAnotherComputerCannotHoldMakesTheFileNotCompatible) {
    expectNotCompatibleAndUntouched({
        {"a blank name", "", {}},
        {"a name of blanks", "   ", {}},
        {"nine characters", "Annabelle", {}},
        {"5,000 characters", std::string(5000, 'a'), {}},
        {"a leading blank", " Cid", {}},
        {"a trailing blank", "Cid ", {}},
        // Drawn as a blank, or as nothing: each passes for "Cid".
        {"a leading no-break space",
         "\xa0"
         "Cid",
         {}},
        {"a trailing no-break space", "Cid\xa0", {}},
        {"a soft hyphen",
         "C\xad"
         "id",
         {}},
        {"a tab", "Ann\tB", {}},
        {"stored codes 0 to 2, which show like \"dave\"", "dav\x03\x04\x05\x03e", {}},
        {"a code that Windows-1252 leaves unassigned",
         "Ci\x81"
         "d",
         {}},
        {"code 127", "Cid\x7f", {}},
        // A ";" ends the name's field: the record's later fields stand one place on.
        {"a field separator", "Ci;d", {}},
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

// Names a peer's roster may hold though the create screen makes none of them (pasted past its key
// filter in an older edition, or set in the record editor), beside those it makes.
TEST_F(ReceivedTextTest, ANameAnotherComputerCanHoldIsTaken) {
    forEachFile({{"one letter", "C", {}},
                 {"eight characters of every class the create screen takes", "Zz_9-Ab1", {}},
                 {"a blank inside", "Ann Lee", {}},
                 {"an apostrophe", "O'Neil", {}},
                 {"a letter outside the plain alphabet", "Jos\xe9", {}},
                 {"a full stop", "a.b", {}},
                 {"a hash", "B#b", {}},
                 {"a no-break space inside", "Ann\xa0Lee", {}}},
                [this](const Receiver& receiver, const Case& c, const std::string& file) {
                    EXPECT_EQ(receiver.receive(*world, file), Outcome::Taken);
                    EXPECT_NE(FindPlayer(world->store, c.name), 0);
                });
}

} // namespace
} // namespace mk::test
