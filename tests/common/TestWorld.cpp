/*
 * Builds and tears down the per-test world fixture, and holds helpers that fill, load and compare
 * the record tables or read and write raw files under the test's data folder. SetUp points HOME
 * and XDG_DATA_HOME at a fresh temporary folder, then builds the world and its screens, installs
 * the fixed clock and scripted random source, clears the shared message recorder and counts
 * program ends. TearDown releases the screens before the world and puts back an end handler that
 * fails the test.
 */
#include "common/TestWorld.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/platform/ProgramEnd.h"
#include "core/records/DataFiles.h"
#include "core/records/GameFiles.h"
#include "core/records/Init.h"
#include "gui/app/Startup.h"

namespace mk::test {

double ScriptedRandom::Rnd() {
    // Once the script is used up, each further call returns 0.5.
    if (values.empty())
        return 0.5;
    double next = values.front();
    values.pop_front();
    return next;
}

void WorldTest::SetUp() {
    home = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(home->isValid());
    // Both variables are set before the world and screens are made, and dataFolder() also lies
    // inside this temporary folder.
    qputenv("XDG_DATA_HOME", home->path().toUtf8());
    qputenv("HOME", home->path().toUtf8());
    world = std::make_unique<World>();
    screens = std::make_unique<Screens>(*world);
    RegisterAppScreens(*screens);
    SetClock(&clock);
    SetRandomSource(&random);
    Messages().clear();
    // An exit code of 0 counts as an ordinary end and any other code as a fatal stop.
    SetEndHandler([this](int code) { code == 0 ? ++endings : ++stops; });
}

void WorldTest::TearDown() {
    // Screens go first, then the posted deferred deletes are delivered, so widgets queued with
    // deleteLater are destroyed before the world is reset.
    screens.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    world.reset();
    SetClock(nullptr);
    SetRandomSource(nullptr);
    // Outside a test, any program end is reported as a failure instead of being counted.
    SetEndHandler([](int code) { ADD_FAILURE() << "program ended outside a test, code " << code; });
}

void LeaveRemovedStatsRecord(RecordStore& store) {
    // StatsCount + 1 is the slot just past the last record, so the table must have room for one
    // more.
    StatsRecord& removed = store.StatsRecords[store.StatsCount + 1];
    removed[StatsField::Player] = "Gone";
    removed[StatsField::HostNumber] = "31";
    // Fills every field from OGComplete through FieldCount, inclusive, with the same figure.
    for (std::size_t field = StatsField::OGComplete; field <= StatsRecord::FieldCount; ++field)
        removed[field] = "8998";
}

void LoadEveryFileWhole(World& world) {
    RecordStore& store = world.store;
    EXPECT_EQ(LoadVitals(store), FileCondition::Sound);
    EXPECT_EQ(LoadPlayerList(store), FileCondition::Sound);
    EXPECT_EQ(LoadGameRecords(store, world.GameProgress), FileCondition::Sound);
    EXPECT_EQ(LoadStatsRecords(store), FileCondition::Sound);
    EXPECT_EQ(LoadMemorySettings(store), FileCondition::Sound);
}

void ExpectSameStatsRecord(const StatsRecord& made, const StatsRecord& expected) {
    // Fields are compared from 1 through FieldCount, and index 0 is not checked.
    for (std::size_t field = 1; field <= StatsRecord::FieldCount; ++field)
        EXPECT_EQ(made[field], expected[field]) << "statistics field " << field;
}

void WorldTest::initEveryRecord() {
    RecordStore& store = world->store;
    SetDataPaths(store, dataFolder());
    InitVitals(store);
    InitMemorySettings(store);
    InitPlayerList(store);
    InitGameRecords(store);
    InitStatsRecords(store);
}

void WorldTest::initSetupRecords() {
    InitVitals(world->store);
    InitMemorySettings(world->store);
    world->store.Vitals[VitalsField::HostNumber] = "4242";
}

std::string WorldTest::dataFolder() const {
    return (home->path() + QStringLiteral("/Kelvaro Ambrel 2002/")).toStdString();
}

void WorldTest::writeDataFile(const std::string& name, const std::string& bytes) const {
    QString path = QString::fromStdString(dataFolder() + name);
    // Creates any folders in a relative name such as "VX/gf1.ini" before the file is opened.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string WorldTest::readDataFile(const std::string& name) const {
    QFile file(QString::fromStdString(dataFolder() + name));
    // A missing or unreadable file gives empty text, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace mk::test
