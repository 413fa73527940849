// What a save leaves on disk. Cut short at any moment, it leaves every data file whole: as it was
// before the save or as the save meant to write it, never a mix of the two (a child process saves and
// is killed while it holds a data file open for writing, or its disk fills up in the middle of a save).
// And the files of a save are put in place together: a save that fails or is killed while it writes
// them leaves every file as it was; one that fails while it puts them in place names the file.
// And the files it writes, and the folders it makes, are its user's alone: they hold passwords.

#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "common/TestWorld.h"
#include "core/platform/Files.h"
#include "core/platform/ProgramEnd.h"
#include "core/records/DataFiles.h"
#include "core/records/GameFiles.h"
#include "core/records/SaveEveryFile.h"
#include "core/shadow/ShadowFile.h"

namespace mk {
namespace {

// The data files in the order the saving screen writes them.
const char* const SavedFiles[] = {"pl1.ini", "VX/gf1.ini", "sf1.ini", "mf1.ini", "vitals1.ini"};

// Two versions of every table and record. They differ in every file and in length, so a file made of
// a piece of each matches neither.
void FillVersion(RecordStore& store, int version) {
    const std::string stem = "v" + std::to_string(version) + "-";
    const auto fill = [&](auto& table, int& count, int records) {
        count = records;
        for (int r = 1; r <= records; ++r)
            for (std::size_t f = 1; f <= table[r].fields.size(); ++f)
                table[r][f] = stem + std::to_string(r) + "." + std::to_string(f);
    };
    fill(store.PlayerList, store.PlayerCount, 300 + 40 * version);
    fill(store.GameRecords, store.GameCount, 1500 + 200 * version);
    fill(store.StatsRecords, store.StatsCount, 700 + 100 * version);
    for (auto& field : store.Memory.fields)
        field = stem + "memory";
    for (auto& field : store.Vitals.fields)
        field = stem + "vitals";
}

// Runs work in a child process, which ends when work returns (or throws).
pid_t RunInChild(const std::function<void()>& work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        try {
            work();
        } catch (...) {
        }
        ::_exit(0);
    }
    return pid;
}

// Whether the process holds a file of the folder open (a save's file being written: the new text goes
// to a temporary file in the folder until it replaces the old one).
bool HoldsFileIn(pid_t pid, const std::string& folder) {
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        const auto target = std::filesystem::read_symlink(entry.path(), error).string();
        if (target.compare(0, folder.size(), folder) == 0)
            return true;
    }
    return false;
}

class SaveInterruptionTest : public test::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        versions[0] = savedVersion(0);
        versions[1] = savedVersion(1);
        FillVersion(store(), 0);
        SetDataPaths(store(), dataFolder());
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(saveEveryFile().Written());
        saveTime =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    }
    RecordStore& store() { return world->store; }
    SaveResult saveEveryFile() { return SaveEveryFile(store(), world->GameProgress); }

    // The bytes of every data file as a save of the version writes them (in a folder of their own).
    std::vector<std::string> savedVersion(int version) {
        const std::string folder = dataFolder() + "version" + std::to_string(version) + "/";
        FillVersion(store(), version);
        SetDataPaths(store(), folder);
        EXPECT_TRUE(saveEveryFile().Written());
        std::vector<std::string> files;
        for (const char* name : SavedFiles)
            files.push_back(readDataFile("version" + std::to_string(version) + "/" + name));
        return files;
    }

    // Every data file holds the old or the new version, whole; returns how many hold the new one.
    int expectEveryFileWhole() {
        int fresh = 0;
        for (std::size_t i = 0; i < std::size(SavedFiles); ++i) {
            const std::string bytes = readDataFile(SavedFiles[i]);
            EXPECT_TRUE(bytes == versions[0][i] || bytes == versions[1][i])
                << SavedFiles[i] << " is torn: " << bytes.size() << " bytes";
            fresh += bytes == versions[1][i];
        }
        return fresh;
    }

    std::vector<std::string> versions[2];
    std::chrono::microseconds saveTime{};
};

TEST_F(SaveInterruptionTest, AKillWhileAFileIsBeingWrittenLeavesEveryFileOldOrNew) {
    std::mt19937 random(7);
    int newFiles = 0;
    for (int kill = 0; kill < 12; ++kill) {
        // The child saves the other version again and again, so that a kill finds it inside a save.
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = RunInChild([&] {
            FillVersion(store(), 1);
            (void)!::write(started[1], "s", 1);
            for (int version = 1, saves = 0;; version = 1 - version) {
                (void)saveEveryFile();
                if (++saves == 1)
                    (void)!::write(started[1], "1", 1);
                FillVersion(store(), 1 - version);
            }
        });
        ASSERT_GT(child, 0);
        char ready = 0;
        (void)!::read(started[0], &ready, 1);
        // Every other kill waits for the first save to end, so that, however slow the machine, some kills
        // find the new files in place.
        if (kill % 2 == 1)
            (void)!::read(started[0], &ready, 1);
        ::close(started[0]);
        ::close(started[1]);
        // Anywhere in the first two saves, whatever the build's speed.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (2 * saveTime.count() + 1)));
        // Freeze the child at a moment it holds a data file open for writing, then kill it there.
        bool caughtWriting = false;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!caughtWriting && std::chrono::steady_clock::now() < giveUp) {
            if (!HoldsFileIn(child, dataFolder()))
                continue;
            ::kill(child, SIGSTOP);
            int status = 0;
            ::waitpid(child, &status, WUNTRACED);
            caughtWriting = HoldsFileIn(child, dataFolder());
            if (!caughtWriting)
                ::kill(child, SIGCONT);
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(caughtWriting) << "the child was never caught inside a save";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        newFiles += expectEveryFileWhole();
    }
    // The kills fell at different points of the saves: some files had been replaced by then.
    EXPECT_GT(newFiles, 0);
    // What the kills left loads whole, without a message.
    EXPECT_EQ(LoadPlayerList(store()), FileCondition::Sound);
    EXPECT_EQ(LoadStatsRecords(store()), FileCondition::Sound);
    EXPECT_EQ(LoadGameRecords(store(), world->GameProgress), FileCondition::Sound);
    EXPECT_EQ(stops, 0);
}

// Runs the save in a child process in which no file may grow past the new player list, so the game
// file after it finds the disk full. There the write fails, or, when `killed`, the file-size signal
// kills the child in the middle of the write. Returns what the child reported.
std::string SaveOntoAFullDisk(const std::function<std::string()>& save, const std::vector<std::string>& fresh,
                              bool killed) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "no pipe";
    const pid_t child = RunInChild([&] {
        const rlim_t room = fresh[0].size();
        const rlimit limit{room, room};
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string report = save();
        (void)!::write(pipeEnds[1], report.data(), report.size());
    });
    ::close(pipeEnds[1]);
    std::string message(100, '\0');
    const auto length = ::read(pipeEnds[0], message.data(), message.size());
    message.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (killed && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ))
        return "the child was not killed";
    return message;
}

TEST_F(SaveInterruptionTest, ASaveThatFailsOrIsKilledInTheMiddleLeavesEveryFileAsItWas) {
    FillVersion(store(), 1);
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "failed");
        // The failure is reported, not shown: the caller decides what follows.
        const std::string report = SaveOntoAFullDisk(
            [&] {
                const SaveResult saved = saveEveryFile();
                return saved.failure + (test::Messages().shown.empty() && stops == 0 ? "" : " shown");
            },
            versions[1], killed);
        EXPECT_EQ(report, killed ? "" : "Unable to save RAVore settings!");
        // The new player list was written, but to its temporary file only.
        for (std::size_t i = 0; i < std::size(SavedFiles); ++i)
            EXPECT_EQ(readDataFile(SavedFiles[i]), versions[0][i]) << SavedFiles[i];
        // What a kill leaves beside the files, the temporary files of the program's own name, goes at
        // the next start.
        const QStringList left = QDir(QString::fromStdString(dataFolder()))
                                     .entryList({"pl1.ini.MirraboKelvaro-unsaved-*"}, QDir::Files);
        EXPECT_EQ(left.size(), killed ? 1 : 0);
        RemoveUnfinishedSaves(store());
        EXPECT_EQ(QDir(QString::fromStdString(dataFolder())).entryList(QDir::Files),
                  (QStringList{"mf1.ini", "pl1.ini", "sf1.ini", "vitals1.ini"}));
        EXPECT_EQ(QDir(QString::fromStdString(dataFolder() + "VX")).entryList(QDir::Files),
                  QStringList{"gf1.ini"});
    }
}

TEST_F(SaveInterruptionTest, AFileThatCannotBeWrittenLeavesTheFilesWrittenBeforeItUnchanged) {
    FillVersion(store(), 1);
    // A folder where the statistics file, the third, belongs.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(dataFolder() + "sf1.ini")));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dataFolder() + "sf1.ini/blocker")));
    EXPECT_EQ(saveEveryFile().failure, "Unable to save KVStats settings!");
    for (const std::size_t i : {0, 1, 3, 4})
        EXPECT_EQ(readDataFile(SavedFiles[i]), versions[0][i]) << SavedFiles[i];
    EXPECT_EQ(QDir(QString::fromStdString(dataFolder())).entryList(QDir::Files),
              (QStringList{"mf1.ini", "pl1.ini", "vitals1.ini"}));
    EXPECT_EQ(QDir(QString::fromStdString(dataFolder() + "VX")).entryList(QDir::Files),
              QStringList{"gf1.ini"});
}

TEST_F(SaveInterruptionTest, AFileThatCannotBePutInPlaceIsNamedAndOnlyTheFilesBeforeItAreNew) {
    FillVersion(store(), 1);
    // Once the statistics file is written, and before the files are put in place, a folder that is not
    // empty takes its place: its rename fails, even for the superuser.
    const SaveResult saved = SaveEveryFile(store(), world->GameProgress, [&](const std::string& caption) {
        if (caption == "Saving Vitals") {
            QFile::remove(QString::fromStdString(dataFolder() + "sf1.ini"));
            QDir().mkpath(QString::fromStdString(dataFolder() + "sf1.ini/blocker"));
        }
    });
    EXPECT_EQ(saved.failure, "Unable to save KVStats settings!");
    for (const std::size_t i : {0, 1})
        EXPECT_EQ(readDataFile(SavedFiles[i]), versions[1][i]) << SavedFiles[i];
    for (const std::size_t i : {3, 4})
        EXPECT_EQ(readDataFile(SavedFiles[i]), versions[0][i]) << SavedFiles[i];
    EXPECT_EQ(QDir(QString::fromStdString(dataFolder())).entryList(QDir::Files),
              (QStringList{"mf1.ini", "pl1.ini", "vitals1.ini"}));
    EXPECT_EQ(QDir(QString::fromStdString(dataFolder() + "VX")).entryList(QDir::Files),
              QStringList{"gf1.ini"});
}

unsigned Mode(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0xFFFFu;
}

class SavePrivacyTest : public test::WorldTest {};

TEST_F(SavePrivacyTest, TheDataFolderIsMadePrivateAndEveryDataFileIsWrittenForItsOwnerOnly) {
    const std::string folder = dataFolder();
    ::umask(022);
    ASSERT_FALSE(QFileInfo::exists(QString::fromStdString(folder)));
    RecordStore& store = world->store;
    SetDataPaths(store, folder);
    MakeFolderPath(folder);
    FillVersion(store, 0);
    ASSERT_TRUE(SaveEveryFile(store, world->GameProgress).Written());
    ASSERT_TRUE(SaveShadowRecord(store));
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(Mode(folder + "VX"), 0700u);
    for (const char* name : SavedFiles)
        EXPECT_EQ(Mode(folder + name), 0600u) << name;
    EXPECT_EQ(Mode(folder + "ShadowOpponent.txt"), 0600u);
}

} // namespace
} // namespace mk
