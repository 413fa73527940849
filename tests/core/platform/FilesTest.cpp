/*
 * Tests the program's text-file layer against a per-test home folder taken from test::WorldTest:
 * plain writes and reads, sets of replacing writes held back until a commit, the clean-up of what
 * an unfinished set leaves, path checks and the splitting of paths into folder prefixes. Every
 * written text reads back with "\r\n" after it. The replacing-write tests check both the target's
 * content and the folder listing, so a temporary file left behind fails them as surely as wrong
 * content. The floppy tests rely on FloppyFolder() resolving under the same home folder, and the
 * message tests read the shown messages through test::Messages().
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <array>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/FileSizeLimit.h"
#include "common/TestWorld.h"
#include "core/platform/Files.h"
#include "core/platform/Paths.h"

namespace mk {
namespace {

// Fixture helpers; folder() ends in a slash so file names can be appended directly.
class FilesTest : public test::WorldTest {
  protected:
    std::string folder() const { return home->path().toStdString() + "/"; }
    static unsigned mode(const std::string& path) {
        struct stat info {};
        // Masking with 07777 drops the file-type bits; a failed stat gives 0xFFFF, which no masked
        // mode equals, so a missing path fails every mode expectation instead of passing as mode
        // 0.
        return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0xFFFFu;
    }
    static std::string raw(const std::string& path) {
        QFile file(QString::fromStdString(path));
        // A file that cannot be opened reads as "<missing>", so its absence fails a content
        // comparison visibly rather than matching an empty text.
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        return file.readAll().toStdString();
    }
};

TEST_F(FilesTest, WrittenTextReadsBackWithItsLineEnd) {
    const std::string path = folder() + "a.txt";
    ASSERT_TRUE(WriteTextFile(path, "abc", false));
    // Preset text shows that ReadTextFile replaces the output instead of appending to it.
    std::string text = "stale";
    ASSERT_TRUE(ReadTextFile(path, text));
    EXPECT_EQ(text, "abc\r\n");
}

TEST_F(FilesTest, ReplaceWritesAWholeNewFileAndAppendAddsToItsEnd) {
    const std::string path = folder() + "a.txt";
    ASSERT_TRUE(WriteTextFile(path, "a longer first text", false));
    ASSERT_TRUE(WriteTextFile(path, "new", false));
    EXPECT_EQ(raw(path), "new\r\n");
    ASSERT_TRUE(WriteTextFile(path, "more", true));
    // Appending keeps the earlier line end, giving "new\r\n" + "more\r\n".
    EXPECT_EQ(raw(path), "new\r\nmore\r\n");
}

TEST_F(FilesTest, AReplacingWriteCutShortFailsAndLeavesTheOldFile) {
    const std::string path = folder() + "a.txt";
    ASSERT_TRUE(WriteTextFile(path, "old", false));
    // A file-size limit stops a text small enough to wait in the write buffer until the end.
    const bool written = [&] {
        // 4096 bytes against a 64-byte limit: the failure must still be reported, and the old
        // content must survive.
        const test::FileSizeLimit limit(64);
        return WriteTextFile(path, std::string(4096, 'x'), false);
    }();
    EXPECT_FALSE(written);
    EXPECT_EQ(raw(path), "old\r\n");
    // Only a.txt is listed, so the cut-short write left no temporary file beside it.
    EXPECT_EQ(QDir(QString::fromStdString(folder())).entryList(QDir::Files),
              QStringList{QStringLiteral("a.txt")});
}

TEST_F(FilesTest, ASetOfReplacingWritesChangesNoFileUntilItsCommitOrWhenAWriteFails) {
    const std::string names[] = {"a.ini", "b.ini", "c.ini"};
    for (const std::string& name : names)
        ASSERT_TRUE(WriteTextFile(folder() + name, "old " + name, false));
    const auto files = [&] { return QDir(QString::fromStdString(folder())).entryList(QDir::Files); };
    const QStringList before = files();
    {
        // The third cannot be written: a folder stands in its place.
        ASSERT_TRUE(QFile::remove(QString::fromStdString(folder() + "c.ini")));
        // A folder that is not empty now stands where c.ini was, so the third write of the set
        // fails.
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder() + "c.ini/blocker")));
        // The set goes out of scope at the block's end without a Commit.
        ReplacingWrites writes;
        EXPECT_TRUE(writes.Write(folder() + "a.ini", "new a"));
        EXPECT_TRUE(writes.Write(folder() + "b.ini", "new b"));
        EXPECT_FALSE(writes.Write(folder() + "c.ini", "new c"));
    }
    // Without a commit the first two targets keep their old text, and the listing shows no waiting
    // files; c.ini is a folder now, so QDir::Files leaves it out.
    EXPECT_EQ(raw(folder() + "a.ini"), "old a.ini\r\n");
    EXPECT_EQ(raw(folder() + "b.ini"), "old b.ini\r\n");
    EXPECT_EQ(files(), (QStringList{"a.ini", "b.ini"}));

    ASSERT_TRUE(QDir(QString::fromStdString(folder() + "c.ini")).removeRecursively());
    ReplacingWrites writes;
    for (const std::string& name : names)
        ASSERT_TRUE(writes.Write(folder() + name, "new " + name));
    // Writes of a set leave their targets untouched until Commit.
    EXPECT_EQ(raw(folder() + "a.ini"), "old a.ini\r\n");
    // Commit returns how many files it put in place, here all three.
    EXPECT_EQ(writes.Commit(), 3u);
    for (const std::string& name : names)
        EXPECT_EQ(raw(folder() + name), "new " + name + "\r\n") << name;
    // The same three names as at the start: every waiting file was used up by the commit.
    EXPECT_EQ(files(), before);
}

TEST_F(FilesTest, ASetWaitsForItsCommitInPrivateFilesOfTheProgramsOwnNameThatTheCleanUpRemoves) {
    ::umask(022);
    ASSERT_TRUE(WriteTextFile(folder() + "a.ini", "old", false));
    // The backup shares the "a.ini." prefix, so the clean-up must match the program's own suffix
    // and not the prefix alone.
    ASSERT_TRUE(WriteTextFile(folder() + "a.ini.backup", "the player's copy", false));
    ReplacingWrites writes;
    ASSERT_TRUE(writes.Write(folder() + "a.ini", "new"));
    const QStringList waiting =
        QDir(QString::fromStdString(folder())).entryList({"a.ini.MirraboKelvaro-unsaved-*"}, QDir::Files);
    ASSERT_EQ(waiting.size(), 1);
    // The waiting file's suffix is exactly eight lowercase hex digits.
    EXPECT_TRUE(
        QRegularExpression("^a\\.ini\\.MirraboKelvaro-unsaved-[0-9a-f]{8}$").match(waiting[0]).hasMatch())
        << waiting[0].toStdString();
    EXPECT_EQ(mode(folder() + waiting[0].toStdString()), 0600u);
    EXPECT_EQ(raw(folder() + waiting[0].toStdString()), "new\r\n");

    // What a kill before the commit leaves, the clean-up takes away, and only that.
    RemoveUnfinishedWrites(folder() + "a.ini");
    EXPECT_EQ(QDir(QString::fromStdString(folder())).entryList(QDir::Files),
              (QStringList{"a.ini", "a.ini.backup"}));
    EXPECT_EQ(raw(folder() + "a.ini"), "old\r\n");
}

TEST_F(FilesTest, ACommitStopsAtTheFirstFileThatCannotBePutInPlaceAndKeepsTheFilesPutBeforeIt) {
    const std::string names[] = {"a.ini", "b.ini", "c.ini", "d.ini"};
    for (const std::string& name : names)
        ASSERT_TRUE(WriteTextFile(folder() + name, "old " + name, false));
    ReplacingWrites writes;
    for (const std::string& name : names)
        ASSERT_TRUE(writes.Write(folder() + name, "new " + name));
    // Between the writes and the commit a folder that is not empty takes the third file's place: no
    // rename replaces it, not even the superuser's.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(folder() + "c.ini")));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder() + "c.ini/blocker")));

    // The commit puts a and b in place, fails at c and never reaches d, so it returns 2.
    EXPECT_EQ(writes.Commit(), 2u);
    EXPECT_EQ(raw(folder() + "a.ini"), "new a.ini\r\n");
    EXPECT_EQ(raw(folder() + "b.ini"), "new b.ini\r\n");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(folder() + "c.ini/blocker")).isDir());
    // d.ini comes after the failure and keeps its old text.
    EXPECT_EQ(raw(folder() + "d.ini"), "old d.ini\r\n");
    // The waiting files for c and d are gone too, since only a, b and d are listed.
    EXPECT_EQ(QDir(QString::fromStdString(folder())).entryList(QDir::Files),
              (QStringList{"a.ini", "b.ini", "d.ini"}));
}

TEST_F(FilesTest, AReplacingWriteThroughALinkReplacesTheFileItLeadsToAndKeepsTheLink) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder() + "elsewhere")));
    const std::string target = folder() + "elsewhere/pl1.ini";
    ASSERT_TRUE(WriteTextFile(target, "old", false));
    ASSERT_TRUE(QFile::link(QString::fromStdString(target), QString::fromStdString(folder() + "pl1.ini")));
    // The write is addressed to the link, not to the target.
    ASSERT_TRUE(WriteTextFile(folder() + "pl1.ini", "new", false));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(folder() + "pl1.ini")).isSymLink());
    // The link is still a link, the target holds the new text, and no temporary file stays beside
    // it.
    EXPECT_EQ(raw(target), "new\r\n");
    EXPECT_EQ(QDir(QString::fromStdString(folder() + "elsewhere")).entryList(QDir::Files),
              QStringList{"pl1.ini"});
}

// A data file linked elsewhere, under another name: a save cut short leaves its temporary file beside
// the file the link leads to, and the clean-up looks there.
TEST_F(FilesTest, TheCleanUpOfALinkedFileLooksWhereTheWriteLeftItsTemporaryFile) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder() + "elsewhere")));
    const std::string target = folder() + "elsewhere/players.dat";
    ASSERT_TRUE(WriteTextFile(target, "old", false));
    ASSERT_TRUE(WriteTextFile(target + ".backup", "the player's copy", false));
    ASSERT_TRUE(QFile::link(QString::fromStdString(target), QString::fromStdString(folder() + "pl1.ini")));
    const auto elsewhere = [&] {
        return QDir(QString::fromStdString(folder() + "elsewhere")).entryList(QDir::Files);
    };
    ReplacingWrites writes;
    ASSERT_TRUE(writes.Write(folder() + "pl1.ini", "new"));
    // Three files: the target, its backup and the waiting file, which sits beside the target and
    // not beside the link.
    ASSERT_EQ(elsewhere().size(), 3);

    // The clean-up is given the link's path and must follow it to the target's folder.
    RemoveUnfinishedWrites(folder() + "pl1.ini");
    EXPECT_EQ(elsewhere(), (QStringList{"players.dat", "players.dat.backup"}));
    EXPECT_EQ(raw(target), "old\r\n");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(folder() + "pl1.ini")).isSymLink());
}

TEST_F(FilesTest, AFileItsUserMayNotWriteIsNotReplaced) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes every file";
    const std::string path = folder() + "locked.ini";
    ASSERT_TRUE(WriteTextFile(path, "old", false));
    // Read-only for its owner, so the replacing write must be refused.
    ASSERT_EQ(::chmod(path.c_str(), 0400), 0);
    EXPECT_FALSE(WriteTextFile(path, "new", false));
    EXPECT_EQ(raw(path), "old\r\n");
    // The refused write leaves no temporary file behind.
    EXPECT_EQ(QDir(QString::fromStdString(folder())).entryList(QDir::Files), QStringList{"locked.ini"});
}

TEST_F(FilesTest, AppendCreatesAMissingFile) {
    const std::string path = folder() + "new.txt";
    ASSERT_TRUE(WriteTextFile(path, "x", true));
    EXPECT_EQ(raw(path), "x\r\n");
}

// All 256 byte values, zero included, round-trip with no code-page conversion; the read also
// returns the added line end.
TEST_F(FilesTest, BytesOfTheCodePageAreWrittenAsTheyAre) {
    std::string bytes;
    for (int c = 0; c < 256; ++c)
        bytes.push_back(static_cast<char>(c));
    const std::string path = folder() + "bytes.txt";
    ASSERT_TRUE(WriteTextFile(path, bytes, false));
    std::string text;
    ASSERT_TRUE(ReadTextFile(path, text));
    EXPECT_EQ(text, bytes + "\r\n");
}

// Three missing levels are made before the write.
TEST_F(FilesTest, MissingFoldersAreMadePrivateAndTheWriteRepeated) {
    const std::string path = folder() + "one/two/three/f.ini";
    ::umask(022);
    ASSERT_TRUE(WriteTextFile(path, "x", false));
    EXPECT_EQ(raw(path), "x\r\n");
    for (const char* made : {"one", "one/two", "one/two/three"})
        EXPECT_EQ(mode(folder() + made), 0700u) << made;
}

TEST_F(FilesTest, DataFilesAreReadableByTheirOwnerOnly) {
    ::umask(022);
    const std::string fresh = folder() + "fresh.ini";
    ASSERT_TRUE(WriteTextFile(fresh, "secret", false));
    EXPECT_EQ(mode(fresh), 0600u);

    const std::string open = folder() + "open.ini";
    QFile file(QString::fromStdString(open));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The file starts as 0604, readable by others.
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(open),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    ASSERT_TRUE(WriteTextFile(open, "secret", false));
    // Replacing it narrows it to 0600, and a file first made by appending is also 0600.
    EXPECT_EQ(mode(open), 0600u);
    ASSERT_TRUE(WriteTextFile(folder() + "appended.ini", "secret", true));
    EXPECT_EQ(mode(folder() + "appended.ini"), 0600u);
}

TEST_F(FilesTest, AFolderThatCannotBeMadeGivesFalseAfterOneRetry) {
    // A file stands where a folder of the path should be: the folder cannot be made.
    ASSERT_TRUE(WriteTextFile(folder() + "blocker", "x", false));
    // Both replacing and appending fail when a file blocks the folder path.
    EXPECT_FALSE(WriteTextFile(folder() + "blocker/sub/f.ini", "x", false));
    EXPECT_FALSE(WriteTextFile(folder() + "blocker/sub/f.ini", "x", true));
    // Unlike the floppy case, this failure shows no message.
    EXPECT_TRUE(test::Messages().shown.empty());
}

TEST_F(FilesTest, AWriteToTheFloppyWithoutADiskShowsTheMessageAndMakesNoFolder) {
    const std::string floppy = FloppyFolder();
    // The floppy folder lies under the test home, and its absence stands for the missing disk.
    ASSERT_EQ(floppy, folder() + "Floppy/");
    for (bool append : {false, true}) {
        test::Messages().clear();
        EXPECT_FALSE(WriteTextFile(floppy + "SharedKelvaroStats.txt", "x", append));
        // Exactly one message for each write, in both modes, and the floppy folder is still not
        // made.
        ASSERT_EQ(test::Messages().shown.size(), 1u);
        EXPECT_EQ(test::Messages().last().text, "You don't have a disk in the disk drive!!");
        EXPECT_EQ(test::Messages().last().title, "Error");
        EXPECT_EQ(test::Messages().last().icon, MsgIcon::Critical);
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(floppy)));
    }
    // A subfolder on the missing disk is not made either.
    MakeFolderPath(floppy + "sub/f.txt");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(floppy)));
}

TEST_F(FilesTest, AWriteToTheFloppyWithADiskWritesTheFile) {
    // Once the floppy folder exists, the write proceeds normally with no message.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(FloppyFolder())));
    ASSERT_TRUE(WriteTextFile(FloppyFolder() + "SharedKelvaroStats.txt", "x", false));
    EXPECT_EQ(raw(FloppyFolder() + "SharedKelvaroStats.txt"), "x\r\n");
    EXPECT_TRUE(test::Messages().shown.empty());
}

TEST_F(FilesTest, ReadingSomethingThatIsNoFileFailsSilentlyWithAnEmptyText) {
    const std::string missing = folder() + "missing.ini";
    // A missing file, a folder and an empty path each give false, clear the preset text and do not
    // count as files.
    for (const std::string& path : {missing, folder(), std::string()}) {
        std::string text = "stale";
        EXPECT_FALSE(ReadTextFile(path, text)) << path;
        EXPECT_EQ(text, "") << path;
        EXPECT_FALSE(FileExists(path)) << path;
    }
    // Deleting a missing file gives false and shows no message.
    EXPECT_FALSE(DeleteFile(missing));
    EXPECT_TRUE(test::Messages().shown.empty());
}

TEST_F(FilesTest, AnUnreadableFileExistsButCannotBeRead) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    const std::string path = folder() + "locked.ini";
    ASSERT_TRUE(WriteTextFile(path, "x", false));
    // Mode 0: the file is there but unreadable.
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    std::string text;
    EXPECT_FALSE(ReadTextFile(path, text));
    // FileExists asks for a readable file, PathExists only for an entry.
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(PathExists(path));
}

TEST_F(FilesTest, PathExistsForFilesFoldersAndDanglingLinksOnly) {
    const std::string file = folder() + "f.ini";
    ASSERT_TRUE(WriteTextFile(file, "", false));
    ASSERT_TRUE(
        QFile::link(QString::fromStdString(folder() + "gone"), QString::fromStdString(folder() + "link")));
    EXPECT_TRUE(PathExists(file));
    EXPECT_TRUE(PathExists(folder()));
    EXPECT_TRUE(PathExists(folder() + "link"));
    // A dangling link counts as a path, but the name it points to does not.
    EXPECT_FALSE(PathExists(folder() + "gone"));
}

TEST_F(FilesTest, DeleteFileRemovesAFile) {
    const std::string path = folder() + "f.ini";
    ASSERT_TRUE(WriteTextFile(path, "x", false));
    EXPECT_TRUE(FileExists(path));
    EXPECT_TRUE(DeleteFile(path));
    EXPECT_FALSE(FileExists(path));
}

TEST(SplitPathTest, CutsAtTheLastSlashAndListsTheFolderPrefixesShortestFirst) {
    struct Case {
        std::string path, folder, fileName;
        std::vector<std::string> prefixes;
    } cases[] = {
        {"/A/B/f.ini", "/A/B/", "f.ini", {"/", "/A/", "/A/B/"}},
        {"/A/", "/A/", "", {"/", "/A/"}},
        {"rel/f.ini", "rel/", "f.ini", {"rel/"}},
        {"/f", "/", "f", {"/"}},
    };
    for (const auto& c : cases) {
        std::array<std::string, 4> prefixes;
        std::string folder, fileName;
        ASSERT_TRUE(SplitPath(c.path, folder, prefixes, fileName)) << c.path;
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(fileName, c.fileName) << c.path;
        // Slots beyond the expected prefixes must be left empty.
        for (std::size_t i = 0; i < prefixes.size(); ++i)
            EXPECT_EQ(prefixes[i], i < c.prefixes.size() ? c.prefixes[i] : "") << c.path << " " << i;
    }
}

TEST(SplitPathTest, ABareFileNameGivesFalseAndChangesNothing) {
    std::array<std::string, 2> prefixes = {"p", "p"};
    std::string folder = "f", fileName = "n";
    // Without any slash SplitPath fails and leaves every output as it was.
    EXPECT_FALSE(SplitPath("f.ini", folder, prefixes, fileName));
    EXPECT_EQ(folder, "f");
    EXPECT_EQ(fileName, "n");
    EXPECT_EQ(prefixes[0], "p");
}

TEST(SplitPathTest, PrefixesStopQuietlyWhenTheSlotsRunOut) {
    std::array<std::string, 2> prefixes;
    std::string folder, fileName;
    // With two slots the prefixes stop after "/a/", but the folder still holds the whole
    // "/a/b/c/d/".
    ASSERT_TRUE(SplitPath("/a/b/c/d/f", folder, prefixes, fileName));
    EXPECT_EQ(prefixes[0], "/");
    EXPECT_EQ(prefixes[1], "/a/");
    EXPECT_EQ(folder, "/a/b/c/d/");
}

TEST_F(FilesTest, MakeFolderPathMakesEveryLevelEvenDeeperThanTheOldLimit) {
    std::string path = folder();
    // Thirty nested levels, all of them made in one MakeFolderPath call.
    for (int level = 0; level < 30; ++level)
        path += "d/";
    EXPECT_TRUE(MakeFolderPath(path + "f.ini"));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).isDir());
}

} // namespace
} // namespace mk
