// The end of a session on the real program: a copy of it in its own process, started as main starts
// it and driven to a state by the tests' driver, is ended from outside as a logout, a shutdown, a
// closed terminal, Ctrl+C or `kill` ends it; its data files are then read back through the loaders.

#include <QDir>
#include <QProcess>
#include <csignal>
#include <string>
#include <vector>

#include "common/HostedWorld.h"
#include "gui/app/SavedFiles.h"

namespace mk {
namespace {

using test::FilesIn;

// Time enough for the driver to start, even under the sanitizers; never waited out by a passing test.
constexpr int Patience = 120000;

class DrivenProgram {
  public:
    explicit DrivenProgram(const QStringList& steps) {
        process_.setProgram(MK_PROGRAM_DRIVER);
        process_.setArguments(steps);
        process_.start();
    }
    ~DrivenProgram() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(Patience);
        }
    }

    // Waits for the driver to write the word on a line of its own: "ready", "saving".
    bool said(const QByteArray& word) {
        for (;;) {
            while (process_.canReadLine())
                if (process_.readLine().trimmed() == word)
                    return true;
            if (!process_.waitForReadyRead(Patience))
                return false;
        }
    }
    void send(int signal) { ::kill(static_cast<pid_t>(process_.processId()), signal); }
    // The exit status once the program has ended by itself; -1 when it did not, or crashed.
    int exitStatus() {
        if (!process_.waitForFinished(Patience) || process_.exitStatus() != QProcess::NormalExit)
            return -1;
        return process_.exitCode();
    }
    std::string errors() { return process_.readAllStandardError().toStdString(); }

  private:
    QProcess process_;
};

// An installed game with Ann, its administrator, and Bob, their files saved; the driver adds Cy.
class SessionEndProcessTest : public test::HostedWorldTest {
  protected:
    void SetUp() override {
        HostedWorldTest::SetUp();
        addActivePlayer("Ann", "ann-pw");
        addActivePlayer("Bob", "bob-pw");
        world->store.Vitals[VitalsField::AdminPass] = "ann-pw";
        before = test::SavedFiles(world->store, dataFolder());
        ASSERT_FALSE(before.empty());
    }

    // The records as the next start loads them; every file loads whole.
    const RecordStore& reloaded() {
        initEveryRecord();
        test::LoadEveryFileWhole(*world);
        return world->store;
    }
    static const StatsRecord* statsOf(const RecordStore& store, const std::string& player) {
        for (int i = 1; i <= store.StatsCount; ++i)
            if (store.StatsRecords[i][StatsField::Player] == player)
                return &store.StatsRecords[i];
        return nullptr;
    }
    // Cy, added by the driver, is in the roster as the files hold it.
    void expectCy(const RecordStore& store) {
        ASSERT_EQ(store.PlayerCount, 3);
        EXPECT_EQ(store.PlayerList[3][PlayerField::Name], "Cy");
        EXPECT_EQ(store.PlayerList[3][PlayerField::Status], "ACTIVE");
        EXPECT_EQ(store.PlayerList[3][PlayerField::Password], "cy-pw");
    }
    void putBackFiles() {
        for (std::size_t i = 0; i < test::DataFileNames.size(); ++i)
            writeDataFile(test::DataFileNames[i], before[i]);
    }
    // No save left a temporary file behind.
    bool noTemporaryFiles() const {
        for (const char* folder : {"", "VX"})
            if (!QDir(QString::fromStdString(dataFolder()) + folder)
                     .entryList({"*.MirraboKelvaro-unsaved-*"}, QDir::Files | QDir::Hidden)
                     .isEmpty())
                return false;
        return true;
    }

    std::vector<std::string> before;
};

TEST_F(SessionEndProcessTest, EachSignalSavesThePlayerAndTheGameOfTheSessionAndEndsTheProgram) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        putBackFiles();
        DrivenProgram program({"load", "add", "play"});
        ASSERT_TRUE(program.said("ready"));
        program.send(signal);
        EXPECT_EQ(program.exitStatus(), 0);
        const RecordStore& store = reloaded();
        expectCy(store);
        ASSERT_EQ(store.GameCount, 2);
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(store.GameRecords[i][GameField::Player], i == 1 ? "Cy" : "Ann");
            EXPECT_EQ(store.GameRecords[i][GameField::Type], "Competition");
            EXPECT_EQ(store.GameRecords[i][GameField::Completed], "yes");
        }
        const StatsRecord* cy = statsOf(store, "Cy");
        ASSERT_NE(cy, nullptr);
        EXPECT_EQ((*cy)[StatsField::OGComplete], "1");
        EXPECT_EQ((*statsOf(store, "Ann"))[StatsField::OGComplete], "1");
    }
}

TEST_F(SessionEndProcessTest, AGameInProgressAtSigtermIsRecordedAsAbandoned) {
    DrivenProgram program({"load", "start-game"});
    ASSERT_TRUE(program.said("ready"));
    program.send(SIGTERM);
    EXPECT_EQ(program.exitStatus(), 0);
    const RecordStore& store = reloaded();
    ASSERT_EQ(store.GameCount, 2);
    for (int i = 1; i <= 2; ++i) {
        const std::string player = i == 1 ? "Ann" : "Bob";
        EXPECT_EQ(store.GameRecords[i][GameField::Player], player);
        EXPECT_EQ(store.GameRecords[i][GameField::Completed], "no");
        const StatsRecord* stats = statsOf(store, player);
        ASSERT_NE(stats, nullptr);
        EXPECT_EQ((*stats)[StatsField::OGCanceled], "1");
        EXPECT_EQ((*stats)[StatsField::OGComplete], "0");
    }
}

// The dialogs wait in event loops of their own, for an answer nobody may be left to give.
TEST_F(SessionEndProcessTest, AnOpenFileDialogOrMessageBoxDoesNotHoldTheSaveBack) {
    struct Case {
        const char* dialog;
        int signal;
    };
    for (const Case& c : {Case{"file-dialog", SIGTERM}, Case{"message-box", SIGINT}}) {
        SCOPED_TRACE(c.dialog);
        putBackFiles();
        DrivenProgram program({"load", "add", c.dialog});
        ASSERT_TRUE(program.said("ready"));
        program.send(c.signal);
        EXPECT_EQ(program.exitStatus(), 0);
        expectCy(reloaded());
    }
}

// No session manager runs here: the driver emits Qt's own request with Qt's own session manager, as
// Qt does when a session manager asks the program to commit its data.
TEST_F(SessionEndProcessTest, TheSessionManagersRequestToCommitTheDataSavesAndEndsTheProgram) {
    DrivenProgram program({"load", "add", "commit-data"});
    EXPECT_EQ(program.exitStatus(), 0);
    expectCy(reloaded());
}

// A signal in the middle of a save, with some files written to their temporary files: the save goes
// on to its end and the program then ends, every file whole and new. The quick save would have gone
// back to the menu; the exit's save, begun by a first signal, is not cut short by a second.
TEST_F(SessionEndProcessTest, ASignalDuringASaveLetsItFinishEveryFileWholeAndTheProgramEnds) {
    struct Case {
        const char* save;
        int signalsBefore; // sent before the save begins
    };
    for (const Case& c : {Case{"quick-save", 0}, Case{"exit-screen", 1}}) {
        SCOPED_TRACE(c.save);
        putBackFiles();
        DrivenProgram program({"load", "add", "hold-save", c.save});
        ASSERT_TRUE(program.said("ready"));
        for (int k = 0; k < c.signalsBefore; ++k)
            program.send(SIGTERM);
        ASSERT_TRUE(program.said("saving"));
        program.send(SIGTERM);
        EXPECT_EQ(program.exitStatus(), 0);
        EXPECT_TRUE(noTemporaryFiles());
        expectCy(reloaded());
    }
}

// Nobody answers a message at the end of a session: a save that fails (a folder where the statistics
// file belongs) ends the program unsuccessfully, every file as it was, the failure on the error stream.
TEST_F(SessionEndProcessTest, AFailedSaveAtTheEndOfASessionEndsUnsuccessfullyWithEveryFileAsItWas) {
    DrivenProgram program({"load", "add"});
    ASSERT_TRUE(program.said("ready"));
    const QString statistics = QString::fromStdString(dataFolder() + "sf1.ini");
    QFile::remove(statistics);
    QDir().mkpath(statistics + "/blocker");
    program.send(SIGTERM);
    EXPECT_EQ(program.exitStatus(), 1);
    EXPECT_NE(program.errors().find("Unable to save KVStats settings!"), std::string::npos);
    QDir(statistics).removeRecursively();
    const std::vector<std::string> files = FilesIn(dataFolder());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (test::DataFileNames[i] != "sf1.ini") {
            EXPECT_EQ(files[i], before[i]) << test::DataFileNames[i];
        }
    }
    EXPECT_TRUE(noTemporaryFiles());
}

TEST_F(SessionEndProcessTest, BeforeTheRecordsAreLoadedASignalEndsTheProgramWritingNothing) {
    DrivenProgram program({});
    ASSERT_TRUE(program.said("ready"));
    program.send(SIGTERM);
    EXPECT_EQ(program.exitStatus(), 0);
    EXPECT_EQ(FilesIn(dataFolder()), before);
}

} // namespace
} // namespace mk
