#pragma once
// The game setup's world, for its rules and its screen alike: a roster of three active players and a
// retired one between them, and game records naming their players.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/records/World.h"

namespace mk::test {

inline void AddPlayer(RecordStore& store, const std::string& name, const std::string& password,
                      const std::string& status = "ACTIVE") {
    PlayerRecord& player = store.PlayerList[++store.PlayerCount];
    player[PlayerField::Name] = name;
    player[PlayerField::Password] = password;
    player[PlayerField::Status] = status;
    player[PlayerField::HomeHost] = "4242"; // created on the test world's computer
}

// Ann (pw1), Bob (Secret), Dee (old, retired) and Cid (c).
inline void AddSetupRoster(RecordStore& store) {
    AddPlayer(store, "Ann", "pw1");
    AddPlayer(store, "Bob", "Secret");
    AddPlayer(store, "Dee", "old", "RETIRED");
    AddPlayer(store, "Cid", "c");
}

// One game record per player, appended in order.
inline void AddGames(RecordStore& store, const std::vector<std::string>& players) {
    for (const std::string& name : players)
        store.GameRecords[++store.GameCount][GameField::Player] = name;
}

class SetupFixture : public ::testing::Test {
  protected:
    void addPlayer(const std::string& name, const std::string& password,
                   const std::string& status = "ACTIVE") {
        AddPlayer(world->store, name, password, status);
    }
    void addRoster() { AddSetupRoster(world->store); }
    void addGames(const std::vector<std::string>& players) { AddGames(world->store, players); }

    std::unique_ptr<World> world = std::make_unique<World>();
};

} // namespace mk::test
