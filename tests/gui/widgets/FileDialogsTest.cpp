#include <QFile>
#include <deque>
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "core/util/Files.h"
#include "gui/widgets/FileDialogs.h"

namespace mk {
namespace {

// Answers each dialog from a script and remembers how it was asked.
class ScriptedDialogs : public FileDialogBackend {
  public:
    std::deque<DialogChoice> choices;
    struct Asked {
        bool save;
        std::string fileName;
        QString filter;
    };
    std::vector<Asked> asked;

    DialogChoice ShowSave(QWidget*, const std::string& fileName, const QString& filter) override {
        return next(true, fileName, filter);
    }
    DialogChoice ShowOpen(QWidget*, const std::string& fileName, const QString& filter) override {
        return next(false, fileName, filter);
    }

  private:
    DialogChoice next(bool save, const std::string& fileName, const QString& filter) {
        asked.push_back({save, fileName, filter});
        DialogChoice choice = choices.front();
        choices.pop_front();
        return choice;
    }
};

const std::string TextFilter = "Text Documents (*.txt)|*.txt";

class FileDialogsTest : public test::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        previous = SetFileDialogBackend(&dialogs);
    }
    void TearDown() override {
        SetFileDialogBackend(previous);
        WorldTest::TearDown();
    }
    std::string path(const std::string& name) const { return home->path().toStdString() + "/" + name; }
    void choose(const std::string& name) { dialogs.choices.push_back({DialogOutcome::Chosen, path(name)}); }
    void cancel() { dialogs.choices.push_back({DialogOutcome::Cancelled, {}}); }
    void fail() { dialogs.choices.push_back({DialogOutcome::Failed, {}}); }
    std::vector<std::string> shown() const { return test::Messages().texts(); }

    ScriptedDialogs dialogs;
    FileDialogBackend* previous = nullptr;
    CommonDialog dialog;
};

TEST(QtNameFilterTest, TurnsDescriptionAndPatternPairsIntoQtNameFilters) {
    struct Case {
        std::string filter;
        QString qt;
    } cases[] = {
        {"Text Documents (*.txt)|*.txt", "Text Documents (*.txt)"},
        {"Text|*.txt", "Text (*.txt)"},
        {"Data|*.ini;*.txt", "Data (*.ini *.txt)"},
        {"Text|*.txt|All Files|*.*", "Text (*.txt);;All Files (*.*)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtNameFilter(c.filter), c.qt) << c.filter;
}

TEST_F(FileDialogsTest, SaveTextAsReplacesTheChosenFileWithTheTextAndALineEnd) {
    ASSERT_TRUE(WriteTextFile(path("out.txt"), "an older and longer text", false));
    choose("out.txt");
    SaveTextAs(dialog, "SharedKelvroStats.txt", TextFilter, "new");
    std::string text;
    ASSERT_TRUE(ReadTextFile(path("out.txt"), text));
    EXPECT_EQ(text, "new\r\n");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].save);
    EXPECT_EQ(dialogs.asked[0].fileName, "SharedKelvroStats.txt");
    EXPECT_EQ(dialogs.asked[0].filter, "Text Documents (*.txt)");
    EXPECT_EQ(dialog.Filename, path("out.txt"));
    EXPECT_TRUE(shown().empty());
}

TEST_F(FileDialogsTest, ACancelledDialogShowsNothingWritesNothingAndReturnsTheEmptyText) {
    cancel();
    SaveTextAs(dialog, "ShadowOpponent.txt", TextFilter, "x");
    cancel();
    EXPECT_EQ(OpenAndReadFile(dialog, TextFilter, "ShadowOpponent.txt"), "");
    cancel();
    EXPECT_EQ(PickFileToOpen(dialog, TextFilter, "ShadowOpponent.txt"), "");
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(FileExists(path("ShadowOpponent.txt")));
    EXPECT_EQ(dialog.Filename, "ShadowOpponent.txt"); // the preset stays after a cancel
}

TEST_F(FileDialogsTest, AFailedDialogShowsItsMessageAndEndsAsForACancel) {
    fail();
    SaveTextAs(dialog, "SharedKelvroStats.txt", TextFilter, "x");
    fail();
    EXPECT_EQ(OpenAndReadFile(dialog, TextFilter, "ShadowResults.txt"), "");
    fail();
    EXPECT_EQ(PickFileToOpen(dialog, TextFilter, "ShadowResults.txt"), "");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Unable to save file SharedKelvroStats.txt!",
                                                 "Unable to open file!", "Unable to open file!"}));
    for (const auto& message : test::Messages().shown) {
        EXPECT_EQ(message.title, "Error!");
        EXPECT_EQ(message.icon, MsgIcon::Critical);
    }
    EXPECT_EQ(dialog.Filename, "ShadowResults.txt");
}

TEST_F(FileDialogsTest, OpenAndReadFileReturnsTheWholeTextOfTheChosenFile) {
    ASSERT_TRUE(WriteTextFile(path("in.txt"), "abc;def", false));
    choose("in.txt");
    EXPECT_EQ(OpenAndReadFile(dialog, TextFilter, "ShadowOpponent.txt"), "abc;def\r\n");
    EXPECT_FALSE(dialogs.asked[0].save);
    EXPECT_EQ(dialog.Filename, path("in.txt"));
}

TEST_F(FileDialogsTest, OpenAndReadFileOfAFileThatVanishedReturnsTheEmptyTextSilently) {
    choose("gone.txt");
    EXPECT_EQ(OpenAndReadFile(dialog, TextFilter, "ShadowOpponent.txt"), "");
    EXPECT_TRUE(shown().empty());
}

TEST_F(FileDialogsTest, PickFileToOpenReturnsThePathEvenOfAnEmptyFile) {
    QFile empty(QString::fromStdString(path("empty.txt")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    choose("empty.txt");
    EXPECT_EQ(PickFileToOpen(dialog, TextFilter, "SharedKelvroStats.txt"), path("empty.txt"));
}

} // namespace
} // namespace mk
