// The exchange file on the removable medium: "~/Floppy/SharedKelvaroStats.txt", the folder standing
// for the disk.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/FileSizeLimit.h"
#include "common/TestWorld.h"
#include "core/exchange/ExchangeFile.h"
#include "core/exchange/FloppyExchangeFile.h"

namespace mk {
namespace {

class FloppyExchangeFileTest : public test::WorldTest {
  protected:
    QString floppy() const { return home->path() + QStringLiteral("/Floppy"); }
    QString file() const { return floppy() + QStringLiteral("/SharedKelvaroStats.txt"); }
    std::string bytes() const {
        QFile stored(file());
        return stored.open(QIODevice::ReadOnly) ? stored.readAll().toStdString() : "<missing>";
    }
    void insertDisk() const { ASSERT_TRUE(QDir().mkpath(floppy())); }
};

TEST_F(FloppyExchangeFileTest, TheFileLiesInTheFloppyFolderOfTheHomeFolder) {
    EXPECT_EQ(FloppyExchangePath(), file().toStdString());
}

// Without a disk the Floppy folder does not exist, and the write must not create it. The write
// fails with one critical message. The read after it returns "" and adds no second message, so the
// count stays at one.
TEST_F(FloppyExchangeFileTest, WithoutADiskNothingIsWrittenOrMadeAndNothingIsRead) {
    EXPECT_FALSE(WriteFloppyExchangeFile("D>JB"));
    ASSERT_EQ(test::Messages().shown.size(), 1u);
    EXPECT_EQ(test::Messages().last().text, "You don't have a disk in the disk drive!!");
    EXPECT_EQ(test::Messages().last().title, "Error");
    EXPECT_EQ(test::Messages().last().icon, MsgIcon::Critical);
    EXPECT_FALSE(QFileInfo::exists(floppy()));
    EXPECT_EQ(ReadFloppyExchangeFile(), "");
    EXPECT_EQ(test::Messages().shown.size(), 1u);
}

// The second, shorter write must replace the first file rather than write over its start.
// Otherwise the tail of "a longer first text" would follow the new bytes. The write adds "\r\n",
// and bytes above 0x7f pass through unchanged in both directions.
TEST_F(FloppyExchangeFileTest, AWriteReplacesTheFileAndTheReadGivesItsBytes) {
    insertDisk();
    EXPECT_EQ(ReadFloppyExchangeFile(), "");
    ASSERT_TRUE(WriteFloppyExchangeFile("a longer first text"));
    ASSERT_TRUE(WriteFloppyExchangeFile("D>JB\x1d\xfc"));
    EXPECT_EQ(bytes(), "D>JB\x1d\xfc\r\n");
    EXPECT_EQ(ReadFloppyExchangeFile(), "D>JB\x1d\xfc\r\n");
    EXPECT_TRUE(test::Messages().shown.empty());
}

// Blanks followed by the added line end count as blank text. A 0x1d code between blanks does not.
TEST_F(FloppyExchangeFileTest, AFileOfNothingButBlanksAndLineBreaksIsReadAsItIsAndIsBlankText) {
    insertDisk();
    ASSERT_TRUE(WriteFloppyExchangeFile("  "));
    EXPECT_EQ(ReadFloppyExchangeFile(), "  \r\n");
    EXPECT_TRUE(IsBlankExchangeText(ReadFloppyExchangeFile()));
    ASSERT_TRUE(WriteFloppyExchangeFile(" \x1d "));
    EXPECT_EQ(ReadFloppyExchangeFile(), " \x1d \r\n");
    EXPECT_FALSE(IsBlankExchangeText(ReadFloppyExchangeFile()));
}

// A folder standing where the file should be makes the write fail with no message, unlike a
// missing disk. The folder is left in place, and the read gives "".
TEST_F(FloppyExchangeFileTest, AFolderInTheFilesPlaceFailsTheWriteSilently) {
    ASSERT_TRUE(QDir().mkpath(file()));
    EXPECT_FALSE(WriteFloppyExchangeFile("D>JB"));
    EXPECT_TRUE(QFileInfo(file()).isDir());
    EXPECT_EQ(ReadFloppyExchangeFile(), "");
    EXPECT_TRUE(test::Messages().shown.empty());
}

// Only one file must remain in the folder after the cut-short write, and it must still hold
// "old\r\n" whole.
TEST_F(FloppyExchangeFileTest, AWriteCutShortLeavesTheOldFileWhole) {
    insertDisk();
    ASSERT_TRUE(WriteFloppyExchangeFile("old"));
    // A file-size limit stops the new file part of the way: the old one must not have been removed or
    // emptied first.
    const bool written = [&] {
        // The limit lives only inside the lambda, so it is lifted before the file is read back.
        // 4096 bytes cannot fit under a limit of 64.
        const test::FileSizeLimit limit(64);
        return WriteFloppyExchangeFile(std::string(4096, 'x'));
    }();
    EXPECT_FALSE(written);
    EXPECT_EQ(bytes(), "old\r\n");
    EXPECT_EQ(QDir(floppy()).entryList(QDir::Files), QStringList{QStringLiteral("SharedKelvaroStats.txt")});
}

} // namespace
} // namespace mk
