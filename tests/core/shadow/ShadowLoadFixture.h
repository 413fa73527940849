#pragma once
// The local records a received shadow file meets: roster entries at their homes, a full roster, the
// duel's games stored already; and a test of one of the two loads that checks a refused file changed
// nothing.

#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "common/TestWorld.h"
#include "core/records/Init.h"
#include "core/shadow/ShadowReceive.h"
#include "core/shadow/ShadowTestFiles.h"
#include "core/shadow/ShadowWorldState.h"

namespace mk::test {

inline PlayerRecord& AddRosterEntry(RecordStore& store, const std::string& name, const std::string& password,
                                    const std::string& home, const std::string& status = "ACTIVE") {
    PlayerRecord& player = store.PlayerList[++store.PlayerCount];
    player[PlayerField::Name] = name;
    player[PlayerField::Password] = password;
    player[PlayerField::Status] = status;
    player[PlayerField::HomeHost] = home;
    return player;
}

// Other players of that home up to the roster's capacity.
inline void FillRoster(RecordStore& store, const std::string& home) {
    while (store.PlayerCount < PlayerCapacity)
        AddRosterEntry(store, "P" + std::to_string(store.PlayerCount), "pass", home);
}

// A game of the results file stored as a game record (its first 25 fields).
inline GameRecord& StoreDuelGame(RecordStore& store, const ResultFields& record) {
    GameRecord& game = store.GameRecords[++store.GameCount];
    for (std::size_t field = 1; field <= 25; ++field)
        game[field] = record[field];
    return game;
}

// A refusal of the local records: what makes it, and its message box (critical icon).
struct LocalRefusal {
    std::string what;
    std::function<void(RecordStore&)> arrange;
    std::string message;
    std::string title;
};

// How the roster refuses the opponent named name from the installation home, in the order they are
// met: a player of that name at another home (transient too), a transient or a retired one of his
// home, and a roster full without him.
inline std::vector<LocalRefusal> RosterRefusals(const std::string& name, const std::string& home,
                                                const std::string& localHome) {
    const std::string cannotPlay = "Cannot play!";
    return {
        {"another " + name + " at another home",
         [=](RecordStore& store) { AddRosterEntry(store, name, "x", "1", "TRANSIENT"); },
         "Records indicate there is already a player named " + name + ".", cannotPlay},
        {name + " known through received statistics",
         [=](RecordStore& store) { AddRosterEntry(store, name, "x", home, "TRANSIENT"); },
         "Cannot ShadowPlay against an opponent designated as a TRANSIENT!", cannotPlay},
        {name + " retired", [=](RecordStore& store) { AddRosterEntry(store, name, "x", home, "RETIRED"); },
         "Cannot ShadowPlay against an opponent who retired!", cannotPlay},
        {"a full roster without " + name, [=](RecordStore& store) { FillRoster(store, localHome); },
         "The roster is full: it holds 999 players, as many as it can keep. No more players can be added!",
         "Error!"},
    };
}

class ShadowLoadTest : public WorldTest {
  protected:
    using LoadFile = ShadowLoad (*)(World&, const std::string&);
    explicit ShadowLoadTest(LoadFile loadFile) : loadFile_(loadFile) {}

    // The installation numbered host, its player logged in for a game of the type.
    void install(const std::string& host, const std::string& player, const std::string& password,
                 const std::string& gameType) {
        initEveryRecord();
        store().Vitals[VitalsField::HostNumber] = host;
        addPlayer(player, password, host);
        world->GameType = gameType;
        world->NumberOfPlayers = "1";
        world->GamePlayers[0] = {player, host};
    }
    RecordStore& store() { return world->store; }
    PlayerRecord& addPlayer(const std::string& name, const std::string& password, const std::string& home,
                            const std::string& status = "ACTIVE") {
        return AddRosterEntry(store(), name, password, home, status);
    }
    ShadowLoad load(const std::string& text) { return loadFile_(*world, text); }

    // The file is refused with the message and nothing of the world changes.
    void expectUntouched(const std::string& text, ShadowVerdict verdict, const std::string& message,
                         const std::string& title, MsgIcon icon) {
        const std::string before = WorldState(*world);
        const ShadowLoad result = load(text);
        EXPECT_EQ(result.Verdict, verdict);
        EXPECT_EQ(result.Text, message);
        EXPECT_EQ(result.Title, title);
        EXPECT_EQ(result.Icon, icon);
        EXPECT_EQ(WorldState(*world), before);
    }
    void expectNotCompatible(const std::string& text) {
        expectUntouched(text, ShadowVerdict::NotCompatible,
                        "This file is not compatible with MirraboKelvaro!", "Error during load sequence!",
                        MsgIcon::Critical);
    }
    void expectRefused(const std::string& text, const std::string& message, const std::string& title) {
        expectUntouched(text, ShadowVerdict::Refused, message, title, MsgIcon::Critical);
    }

  private:
    LoadFile loadFile_;
};

} // namespace mk::test
