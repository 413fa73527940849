#pragma once
// The real program in a process of its own: the tests' driver (tests/program/ProgramDriver.cpp),
// started as main starts it and driven to a state, then ended from outside; and the installed game
// whose data files it works on, read back through the loaders afterwards.

#include <QDir>
#include <QProcess>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "common/HostedWorld.h"
#include "core/platform/EndSignals.h"
#include "gui/app/SavedFiles.h"

namespace mk::test {

// Time enough for the driver to start, even under the sanitizers; never waited out by a passing test.
constexpr int Patience = 120000;

class DrivenProgram {
  public:
    // How the end signals reach the program at its start: as a desktop starts it, or blocked, as some
    // launchers and supervisors leave them.
    enum class EndSignalsAtStart { Delivered, Blocked };

    // `environment` is added to the tests' own (the display, the session manager); `folder` is where
    // it is started from, the tests' own when empty.
    explicit DrivenProgram(const QStringList& steps, const QStringList& environment = {},
                           const QString& folder = {},
                           EndSignalsAtStart endSignals = EndSignalsAtStart::Delivered) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("SESSION_MANAGER"); // never the session of whoever runs the tests
        for (const QString& entry : environment)
            env.insert(entry.section('=', 0, 0), entry.section('=', 1));
        process_.setProcessEnvironment(env);
        process_.setWorkingDirectory(folder);
        // The program starts with the signals' own actions, as a desktop starts it, even when the tests
        // run under nohup or in a script's background, where SIGHUP or SIGINT are ignored, or were
        // started with them blocked.
        process_.setChildProcessModifier([endSignals] {
            sigset_t ending;
            sigemptyset(&ending);
            for (const int signal : EndSignals::Ending) {
                ::signal(signal, SIG_DFL);
                sigaddset(&ending, signal);
            }
            ::sigprocmask(endSignals == EndSignalsAtStart::Blocked ? SIG_BLOCK : SIG_UNBLOCK, &ending,
                          nullptr);
        });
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
    DrivenProgram(const DrivenProgram&) = delete;
    DrivenProgram& operator=(const DrivenProgram&) = delete;

    // Waits for the driver to write the line: "ready", "saving", "box: " and a message box's text.
    bool said(const QByteArray& line, int patience = Patience) {
        for (;;) {
            while (process_.canReadLine())
                if (process_.readLine().trimmed() == line)
                    return true;
            if (!process_.waitForReadyRead(patience))
                return false;
        }
    }
    void send(int signal) { ::kill(static_cast<pid_t>(process_.processId()), signal); }
    bool running() { return !process_.waitForFinished(0) && process_.state() == QProcess::Running; }
    // The exit status once the program has ended by itself; -1 when it did not, or crashed.
    int exitStatus(int patience = Patience) {
        if (!process_.waitForFinished(patience) || process_.exitStatus() != QProcess::NormalExit)
            return -1;
        return process_.exitCode();
    }
    std::string errors() { return process_.readAllStandardError().toStdString(); }
    // Waits for the text on the driver's error stream.
    bool wroteError(const std::string& text) {
        process_.setReadChannel(QProcess::StandardError);
        std::string written;
        bool found = false;
        while (!found) {
            written += process_.readAll().toStdString();
            found = written.find(text) != std::string::npos;
            if (!found && !process_.waitForReadyRead(Patience))
                break;
        }
        process_.setReadChannel(QProcess::StandardOutput);
        return found;
    }

  private:
    QProcess process_;
};

// An installed game with Ann, its administrator, and Bob, their files saved; the driver adds Cy.
class DrivenProgramTest : public HostedWorldTest {
  protected:
    void SetUp() override {
        HostedWorldTest::SetUp();
        addActivePlayer("Ann", "ann-pw");
        addActivePlayer("Bob", "bob-pw");
        world->store.Vitals[VitalsField::AdminPass] = "ann-pw";
        before = SavedFiles(world->store, dataFolder());
        ASSERT_FALSE(before.empty());
    }

    // The records as the next start loads them; every file loads whole.
    const RecordStore& reloaded() {
        initEveryRecord();
        LoadEveryFileWhole(*world);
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
    // The game of Ann and Bob that the driver's "start-game" left on the board, recorded as abandoned
    // exactly once.
    void expectAbandonedGame(const RecordStore& store) {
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
    void putBackFiles() {
        for (std::size_t i = 0; i < DataFileNames.size(); ++i)
            writeDataFile(DataFileNames[i], before[i]);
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
    // A folder where the statistics file belongs: every save fails at it, with "Unable to save KVStats
    // settings!". Taken away again by the returned call.
    std::function<void()> blockStatistics() {
        const QString statistics = QString::fromStdString(dataFolder() + "sf1.ini");
        QFile::remove(statistics);
        QDir().mkpath(statistics + "/blocker");
        return [statistics] { QDir(statistics).removeRecursively(); };
    }
    // The data files other than the statistics are as they were before the driver started.
    void expectOtherFilesAsBefore() {
        const std::vector<std::string> files = FilesIn(dataFolder());
        for (std::size_t i = 0; i < files.size(); ++i)
            if (DataFileNames[i] != "sf1.ini") {
                EXPECT_EQ(files[i], before[i]) << DataFileNames[i];
            }
    }

    std::vector<std::string> before;
};

} // namespace mk::test
