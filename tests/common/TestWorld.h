#pragma once
// A fresh world for each test: its own data folder (XDG_DATA_HOME in a temporary folder), a fixed
// clock, a scripted random source, manual timers, recorded message boxes and a recorded program end.

#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/ScriptedMessages.h"
#include "core/platform/Clock.h"
#include "core/platform/Random.h"
#include "core/records/World.h"
#include "gui/widgets/Screens.h"

namespace mk::test {

class FixedClock : public Clock {
  public:
    std::string date = "12/12/2026";
    std::string time = "13:45:07";
    std::string Date() override { return date; }
    std::string Time() override { return time; }
};

// Gives the scripted values in order, then 0.5 for ever (or a fallback sequence when set).
class ScriptedRandom : public RandomSource {
  public:
    std::deque<double> values;
    int reseeds = 0;
    void Randomize() override { ++reseeds; }
    double Rnd() override;
};

// Leaves the slot after the last statistics record as the record editor leaves one it took off the end
// of the table: still holding every figure of the record that stood there.
void LeaveRemovedStatsRecord(RecordStore& store);

// Loads every data file of the store's folder into the world's tables, in the order of the start-up
// screen, and expects each to load whole.
void LoadEveryFileWhole(World& world);

// Expects two statistics records to hold the same text in every field.
void ExpectSameStatsRecord(const StatsRecord& made, const StatsRecord& expected);

class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The data file paths set to this test's folder and every record as a fresh start leaves it.
    void initEveryRecord();

    // Fresh vitals and memory settings on a computer numbered "4242": what the game setup and the
    // board read before any player or game is added.
    void initSetupRecords();

    // The data folder of this test, ending in "/".
    std::string dataFolder() const;
    // Writes a file under the data folder (relative name, "VX/gf1.ini" allowed), creating folders.
    void writeDataFile(const std::string& name, const std::string& bytes) const;
    std::string readDataFile(const std::string& name) const;

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<World> world;
    std::unique_ptr<Screens> screens;
    FixedClock clock;
    ScriptedRandom random;
    int endings = 0; // ordinary ends of the program
    int stops = 0;   // fatal stops
};

} // namespace mk::test
