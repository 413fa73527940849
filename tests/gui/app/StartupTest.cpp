/*
 * Checks how startup treats the data folder. StartProgram either claims the folder through a
 * DataFolderLock and shows the splash screen, or refuses and shows one critical message. The
 * fixture keeps the lock of the copy under test, and otherCopyCanClaim plays a second running copy
 * by claiming the same folder with a fresh lock. The tests cover a second copy being refused, each
 * way of ending releasing the claim, a folder that cannot be made, and a lock file left by a
 * process that is gone.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <sys/stat.h>

#include "common/TestWorld.h"
#include "core/platform/DataFolderLock.h"
#include "core/platform/Paths.h"
#include "core/platform/ProgramEnd.h"
#include "gui/app/Startup.h"
#include "gui/app/frmSplash.h"

namespace mk {
namespace {

using test::Messages;

class StartupTest : public test::WorldTest {
  protected:
    // Another copy of the program, as the folder sees it.
    bool otherCopyCanClaim() {
        // Claims with a fresh lock and releases it at once, so a successful probe leaves the
        // folder free for the next check.
        DataFolderLock other;
        const bool claimed = other.Claim(DataFolder()) == DataFolderLock::ClaimResult::Claimed;
        other.Release();
        return claimed;
    }
    DataFolderLock lock;
};

TEST_F(StartupTest, TheFirstCopyOpensTheStartUpScreenAndASecondOneIsRefused) {
    ::umask(022);
    ASSERT_TRUE(StartProgram(*screens, lock));
    // The claim is private to the user, as every file of the data folder.
    EXPECT_EQ(QFileInfo(QString::fromStdString(DataFolder() + "MirraboKelvaro.lock")).permissions() & 0x0077,
              0);
    frmSplash* splash = screens->find<frmSplash>();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(Messages().shown.empty());

    // A second world, screens and lock start up as another copy would.
    World secondWorld;
    Screens secondScreens(secondWorld);
    DataFolderLock secondLock;
    EXPECT_FALSE(StartProgram(secondScreens, secondLock));
    EXPECT_EQ(secondScreens.find<frmSplash>(), nullptr);
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(Messages().last().text,
              "MirraboKelvaro is already running with these records. Close the other copy "
              "before starting it again.");
    EXPECT_EQ(Messages().last().title, "Error!");
    EXPECT_EQ(Messages().last().icon, MsgIcon::Critical);
}

TEST_F(StartupTest, EveryEndOfTheProgramReleasesTheDataFolder) {
    struct Ending {
        const char* name;
        void (*end)();
    };
    // Capture-free lambdas convert to the function pointers that Ending holds.
    const Ending endings[] = {
        {"ordinary end", [] { EndProgram(); }},
        {"fatal stop", [] { StopProgram("Unable to read KVPL settings!"); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        screens = std::make_unique<Screens>(*world);
        ASSERT_TRUE(StartProgram(*screens, lock));
        EXPECT_FALSE(otherCopyCanClaim());
        // Both ends leave by exception; catching them lets the loop go on.
        try {
            ending.end();
        } catch (const ProgramEnded&) {
        } catch (const ProgramStopped&) {
        }
        EXPECT_TRUE(otherCopyCanClaim());
    }
    // this-> reaches the fixture's counter, which the local array hides; each kind of ending is
    // counted once.
    EXPECT_EQ(this->endings, 1);
    EXPECT_EQ(stops, 1);
}

TEST_F(StartupTest, ADataFolderThatCannotBeMadeIsReportedAsSuchAndNothingStarts) {
    std::string folder = DataFolder();
    // DataFolder ends in a separator; without it, the path names the file that blocks the folder.
    folder.pop_back();
    QFile blocker(QString::fromStdString(folder)); // a file where the data folder belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(StartProgram(*screens, lock));
    EXPECT_EQ(screens->find<frmSplash>(), nullptr);
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(Messages().last().text, "MirraboKelvaro cannot keep its records in the folder \"" + folder +
                                          "/\". Make sure that this folder can be created and written to, "
                                          "then start MirraboKelvaro again.");
    EXPECT_EQ(Messages().last().title, "Error!");
    EXPECT_EQ(Messages().last().icon, MsgIcon::Critical);
}

TEST_F(StartupTest, TheClaimOfACopyThatDiedIsTakenOver) {
    QDir().mkpath(QString::fromStdString(DataFolder()));
    // A lock file left behind by a process that no longer runs.
    writeDataFile("MirraboKelvaro.lock",
                  "999999999\nMirraboKelvaro\n" + QSysInfo::machineHostName().toStdString() + "\n");
    EXPECT_TRUE(StartProgram(*screens, lock));
}

} // namespace
} // namespace mk
