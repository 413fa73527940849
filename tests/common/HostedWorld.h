#pragma once
// A fresh world as an installed game has it when the main menu opens: every record as a fresh start
// leaves it, on the computer "4242" named "Den PC", with "Ann" named its administrator. The players are
// the test's own.

#include <string>

#include "common/TestWorld.h"
#include "core/records/Init.h"

namespace mk::test {

class HostedWorldTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        initEveryRecord();
        RecordStore& store = world->store;
        store.Vitals[VitalsField::HostNumber] = "4242";
        store.Vitals[VitalsField::HostName] = "Den PC";
        store.Vitals[VitalsField::AdminName] = "Ann";
    }

    // An active player with the password given and a statistics record of a player who has played no
    // game yet.
    void addActivePlayer(const std::string& name, const std::string& password = {}) {
        RecordStore& store = world->store;
        PlayerRecord& player = store.PlayerList[++store.PlayerCount];
        player[PlayerField::Name] = name;
        player[PlayerField::Status] = "ACTIVE";
        player[PlayerField::Password] = password;
        store.StatsRecords[++store.StatsCount][StatsField::Player] = name;
        FillBlankStatsFields(store, store.StatsCount);
    }
};

} // namespace mk::test
