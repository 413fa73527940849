// The real program in a desktop's session: on an X server of the test's own and a client of a real
// session manager (XSMP), it is checkpointed, logged out and told to die as desktops do; and its X
// server is ended under it, as a logout without a session manager ends it.

#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <memory>

#include "common/ClockWindow.h"
#include "gui/app/DrivenProgram.h"
#include "gui/app/VirtualDisplay.h"
#include "program/SessionManager.h"

namespace mk {
namespace {

using test::DrivenProgram;
using test::FilesIn;
using test::Patience;

class DesktopSessionTest : public test::DrivenProgramTest {
  protected:
    void SetUp() override {
        DrivenProgramTest::SetUp();
        ASSERT_FALSE(display.name().isEmpty()) << "Xvfb did not start";
    }

    // The driver on the test's display, registered with the session manager, its steps taken.
    std::unique_ptr<DrivenProgram> start(const QStringList& steps) {
        auto program = std::make_unique<DrivenProgram>(
            steps, QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display.name(),
                               "SESSION_MANAGER=" + QString::fromStdString(manager.address())});
        EXPECT_TRUE(manager.waitForClient(Patience));
        EXPECT_TRUE(program->said("ready"));
        return program;
    }

    test::VirtualDisplay display;
    test::SessionManager manager;
};

// A checkpoint saves every file and the program goes on as it was: a game on the board stays in play,
// neither recorded nor counted as cancelled. The logout that follows saves again, and its end records
// the game as abandoned, once.
TEST_F(DesktopSessionTest, ACheckpointSavesAndPlayGoesOnAndALogoutEndsTheGameOnce) {
    for (const bool gameOnTheBoard : {false, true}) {
        SCOPED_TRACE(gameOnTheBoard ? "on the board" : "at the main menu");
        putBackFiles();
        std::unique_ptr<DrivenProgram> program =
            start(gameOnTheBoard ? QStringList{"load", "add", "start-game"} : QStringList{"load", "add"});
        manager.checkpoint();
        EXPECT_EQ(manager.waitForSaveYourselfDone(Patience), true);
        EXPECT_FALSE(manager.interactionRequested());
        {
            const RecordStore& store = reloaded();
            expectCy(store);
            EXPECT_EQ(store.GameCount, 0);
            EXPECT_EQ((*statsOf(store, "Ann"))[StatsField::OGCanceled], "0");
        }
        EXPECT_TRUE(program->running());

        manager.logout();
        EXPECT_EQ(manager.waitForSaveYourselfDone(Patience), true);
        EXPECT_TRUE(program->running());
        manager.die();
        EXPECT_EQ(program->exitStatus(), 0);
        EXPECT_TRUE(manager.waitForClose(Patience));
        const RecordStore& store = reloaded();
        expectCy(store);
        if (gameOnTheBoard)
            expectAbandonedGame(store);
        else
            EXPECT_EQ(store.GameCount, 0);
    }
}

// A logout "Immediately" sends only the end: it is obeyed from every screen, whatever dialog is open.
TEST_F(DesktopSessionTest, TheSessionsEndAloneSavesFromEveryScreen) {
    struct Case {
        QStringList steps;
        bool gameOnTheBoard;
    };
    const Case cases[] = {
        {{"load", "add"}, false},
        {{"load", "add", "message-box"}, false},
        {{"load", "add", "file-dialog"}, false},
        {{"load", "add", "start-game"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps.join(' ').toStdString());
        putBackFiles();
        std::unique_ptr<DrivenProgram> program = start(c.steps);
        manager.die();
        EXPECT_EQ(program->exitStatus(), 0);
        EXPECT_TRUE(manager.waitForClose(Patience));
        const RecordStore& store = reloaded();
        expectCy(store);
        if (c.gameOnTheBoard)
            expectAbandonedGame(store);
        else
            EXPECT_EQ(store.GameCount, 0);
    }
}

// A save that fails is reported to the session manager and told as the menu's save tells it; the
// logout is cancelled, and everything stays in memory for the save that works once there is room.
// Where the session manager lets no program speak, the failure goes to the error stream and play goes
// on.
TEST_F(DesktopSessionTest, AFailedSaveIsToldAndCancelsTheLogoutAndNothingIsLost) {
    using Errors = test::SessionManager::Errors;
    struct Case {
        bool logout;
        Errors errors;
    };
    const Case cases[] = {{false, Errors::NotShown},
                          {true, Errors::NotShown},
                          {false, Errors::MayBeShown},
                          {true, Errors::MayBeShown}};
    std::unique_ptr<DrivenProgram> program = start({"load", "add", "answer-boxes"});
    const auto unblock = blockStatistics();
    for (const Case& c : cases) {
        const bool shown = c.errors == Errors::MayBeShown;
        SCOPED_TRACE(std::string(c.logout ? "logout" : "checkpoint") + (shown ? ", shown" : ", not shown"));
        c.logout ? manager.logout(c.errors) : manager.checkpoint(c.errors);
        EXPECT_EQ(manager.waitForSaveYourselfDone(Patience), false);
        EXPECT_EQ(manager.interactionRequested(), shown);
        EXPECT_EQ(manager.interactDoneCancelled(), shown ? std::optional(c.logout) : std::nullopt);
        if (shown)
            EXPECT_TRUE(program->said("box: Unable to save KVStats settings!"));
        else
            EXPECT_TRUE(program->wroteError("Unable to save KVStats settings!"));
        if (c.logout)
            manager.shutdownCancelled();
        EXPECT_TRUE(program->running());
    }
    expectOtherFilesAsBefore();
    EXPECT_TRUE(noTemporaryFiles());
    unblock();

    manager.checkpoint();
    EXPECT_EQ(manager.waitForSaveYourselfDone(Patience), true);
    expectCy(reloaded());
    EXPECT_TRUE(program->running());
}

// Before the records are loaded there is nothing to save; under a run-time error's message the
// tables are not to be trusted; a second copy refused at the start holds no records. A checkpoint
// writes nothing there, and the session's end ends the program as it would have ended: unsaved.
TEST_F(DesktopSessionTest, WhereNothingIsToBeSavedACheckpointAndTheEndWriteNothing) {
    struct Case {
        QStringList steps;
        int exitStatus;
    };
    const Case cases[] = {{{}, 0}, {{"load", "add", "run-time-error"}, 1}, {{"second-copy"}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps.join(' ').toStdString());
        std::unique_ptr<DrivenProgram> first; // holds the records, off the session
        if (c.steps.startsWith("second-copy")) {
            first = std::make_unique<DrivenProgram>(QStringList{"load"});
            ASSERT_TRUE(first->said("ready"));
        }
        std::unique_ptr<DrivenProgram> program = start(c.steps);
        manager.checkpoint();
        EXPECT_EQ(manager.waitForSaveYourselfDone(Patience), true);
        EXPECT_TRUE(program->running());
        manager.die();
        EXPECT_EQ(program->exitStatus(), c.exitStatus);
        EXPECT_TRUE(manager.waitForClose(Patience));
        EXPECT_EQ(FilesIn(dataFolder()), before);
        EXPECT_TRUE(noTemporaryFiles());
    }
}

// Qt ends the program itself when its display goes away; the records are saved first, a game on the
// board recorded as abandoned. A program already ending unsaved stays unsaved.
TEST_F(DesktopSessionTest, ALostDisplaySavesUnlessTheProgramWasEndingUnsaved) {
    enum class Left { GamesPlayed, GameOnTheBoard, Nothing };
    struct Case {
        QStringList steps;
        Left left;
    };
    const Case cases[] = {
        {{"load", "add", "play"}, Left::GamesPlayed},
        {{"load", "add", "start-game"}, Left::GameOnTheBoard},
        {{"load", "add", "run-time-error"}, Left::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps.join(' ').toStdString());
        putBackFiles();
        test::VirtualDisplay own;
        ASSERT_FALSE(own.name().isEmpty());
        DrivenProgram program(c.steps, {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + own.name()});
        ASSERT_TRUE(program.said("ready"));
        own.end();
        EXPECT_EQ(program.exitStatus(), 1);
        EXPECT_TRUE(noTemporaryFiles());
        if (c.left == Left::Nothing) {
            EXPECT_EQ(FilesIn(dataFolder()), before);
            continue;
        }
        const RecordStore& store = reloaded();
        expectCy(store);
        if (c.left == Left::GameOnTheBoard) {
            expectAbandonedGame(store);
        } else {
            ASSERT_EQ(store.GameCount, 2);
            EXPECT_EQ(store.GameRecords[1][GameField::Completed], "yes");
        }
    }
}

// The data files with every time of day in them made alike, for runs of different moments.
std::vector<std::string> WithoutTimes(std::vector<std::string> files) {
    static const QRegularExpression time("\\b[0-9]{2}:[0-9]{2}:[0-9]{2}\\b");
    for (std::string& file : files)
        file = QString::fromStdString(file).replace(time, "hh:mm:ss").toStdString();
    return files;
}

// Whatever exit has torn down when Qt ends the program for a lost display, its save writes what a
// logout's SIGTERM at the same moment writes: the game on the board recorded as abandoned in every
// field, its date and times as the clock gave them, the statistics and the other files alike.
TEST_F(DesktopSessionTest, ALostDisplaySavesWhatSigtermSavesAtTheSameMoment) {
    std::vector<std::vector<std::string>> saved;
    for (const bool displayLost : {false, true}) {
        SCOPED_TRACE(displayLost ? "the display lost" : "SIGTERM");
        putBackFiles();
        test::VirtualDisplay own;
        ASSERT_FALSE(own.name().isEmpty());
        test::ClockWindow window;
        DrivenProgram program({"load", "add", "start-game"},
                              {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + own.name()});
        ASSERT_TRUE(program.said("ready"));
        if (displayLost)
            own.end();
        else
            program.send(SIGTERM);
        EXPECT_EQ(program.exitStatus(), displayLost ? 1 : 0);
        window.close();
        const RecordStore& store = reloaded();
        expectAbandonedGame(store);
        for (int i = 1; i <= store.GameCount; ++i) {
            const GameRecord& game = store.GameRecords[i];
            window.expectWithin(game[GameField::Date], game[GameField::TimeStart]);
            window.expectWithin(game[GameField::Date], game[GameField::TimeEnd]);
            EXPECT_LE(game[GameField::TimeStart], game[GameField::TimeEnd]);
        }
        saved.push_back(WithoutTimes(FilesIn(dataFolder())));
    }
    for (std::size_t i = 0; i < test::DataFileNames.size(); ++i)
        EXPECT_EQ(saved[0][i], saved[1][i]) << test::DataFileNames[i];
}

} // namespace
} // namespace mk
