// The end of a session on the real program: a copy of it in its own process, started as main starts
// it and driven to a state by the tests' driver, is ended from outside as a logout, a shutdown, a
// closed terminal, Ctrl+C or `kill` ends it; its data files are then read back through the loaders.

#include <QTemporaryDir>
#include <csignal>

#include "gui/app/DrivenProgram.h"

namespace mk {
namespace {

using test::DrivenProgram;
using test::FilesIn;

class SessionEndProcessTest : public test::DrivenProgramTest {};

// Also when the program was started with the signals blocked, as some launchers start it.
TEST_F(SessionEndProcessTest, EachSignalSavesThePlayerAndTheGameOfTheSessionAndEndsTheProgram) {
    using AtStart = DrivenProgram::EndSignalsAtStart;
    struct Case {
        int signal;
        AtStart atStart;
    };
    const Case cases[] = {{SIGTERM, AtStart::Delivered}, {SIGHUP, AtStart::Delivered},
                          {SIGINT, AtStart::Delivered},  {SIGTERM, AtStart::Blocked},
                          {SIGHUP, AtStart::Blocked},    {SIGINT, AtStart::Blocked}};
    for (const auto& [signal, atStart] : cases) {
        SCOPED_TRACE(signal);
        SCOPED_TRACE(atStart == AtStart::Blocked ? "blocked at the start" : "delivered from the start");
        putBackFiles();
        DrivenProgram program({"load", "add", "play"}, {}, {}, atStart);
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
    expectAbandonedGame(reloaded());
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

// The welcome tells a new player he has been added: a session ending under it keeps him, and the first
// player of an empty folder as its administrator, with the computer's name he gave.
TEST_F(SessionEndProcessTest, UnderANewPlayersWelcomeTheSessionsEndKeepsHim) {
    struct Case {
        const char* box;
        bool emptyFolder;
        int signal;
        int cy; // his place in the roster
        const char* admin;
        const char* adminPass;
        const char* computer;
    };
    const Case cases[] = {{"welcome", false, SIGTERM, 3, "Ann", "ann-pw", "Den PC"},
                          {"administrator's box", true, SIGHUP, 1, "Cy", "cy-pw", "CyPC"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        putBackFiles();
        if (c.emptyFolder) {
            for (const std::string& name : test::DataFileNames)
                ASSERT_TRUE(QFile::remove(QString::fromStdString(dataFolder() + name)));
        }
        DrivenProgram program({"load", "welcome-box"});
        ASSERT_TRUE(program.said("ready"));
        program.send(c.signal);
        EXPECT_EQ(program.exitStatus(), 0);
        const RecordStore& store = reloaded();
        ASSERT_EQ(store.PlayerCount, c.cy);
        const PlayerRecord& cy = store.PlayerList[c.cy];
        EXPECT_EQ(cy[PlayerField::Name], "Cy");
        EXPECT_EQ(cy[PlayerField::Status], "ACTIVE");
        EXPECT_EQ(cy[PlayerField::Password], "cy-pw");
        EXPECT_EQ(cy[PlayerField::HostName], c.computer);
        EXPECT_EQ(store.Vitals[VitalsField::AdminName], c.admin);
        EXPECT_EQ(store.Vitals[VitalsField::AdminPass], c.adminPass);
        EXPECT_EQ(store.Vitals[VitalsField::HostName], c.computer);
    }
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
    const auto unblock = blockStatistics();
    program.send(SIGTERM);
    EXPECT_EQ(program.exitStatus(), 1);
    EXPECT_NE(program.errors().find("Unable to save KVStats settings!"), std::string::npos);
    unblock();
    expectOtherFilesAsBefore();
    EXPECT_TRUE(noTemporaryFiles());
}

TEST_F(SessionEndProcessTest, BeforeTheRecordsAreLoadedASignalEndsTheProgramWritingNothing) {
    DrivenProgram program({});
    ASSERT_TRUE(program.said("ready"));
    program.send(SIGTERM);
    EXPECT_EQ(program.exitStatus(), 0);
    EXPECT_EQ(FilesIn(dataFolder()), before);
}

// A run-time error's message ends the program with nothing more saved, and so does the session's end
// while it is up: the tables it stopped trusting are not written.
TEST_F(SessionEndProcessTest, UnderARunTimeErrorsMessageTheSessionsEndWritesNothingAndFails) {
    DrivenProgram program({"load", "add", "run-time-error"});
    ASSERT_TRUE(program.said("ready"));
    program.send(SIGTERM);
    EXPECT_EQ(program.exitStatus(), 1);
    EXPECT_EQ(FilesIn(dataFolder()), before);
    EXPECT_TRUE(noTemporaryFiles());
}

// A second copy refused at the start holds no records: ended under its refusal, it writes nothing,
// neither in the data folder nor where it was started from, and fails as its OK would.
TEST_F(SessionEndProcessTest, ARefusedSecondCopyEndsUnderItsMessageWritingNothingAnywhere) {
    DrivenProgram first({"load"});
    ASSERT_TRUE(first.said("ready"));
    QTemporaryDir startedFrom;
    DrivenProgram second({"second-copy"}, {}, startedFrom.path());
    ASSERT_TRUE(second.said("ready"));
    second.send(SIGTERM);
    EXPECT_EQ(second.exitStatus(), 1);
    EXPECT_EQ(second.errors().find("Unable to save"), std::string::npos);
    EXPECT_TRUE(QDir(startedFrom.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(FilesIn(dataFolder()), before);
    EXPECT_TRUE(first.running());
}

} // namespace
} // namespace mk
