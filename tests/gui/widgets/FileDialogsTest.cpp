/*
 * Tests the file dialog helpers SaveTextAs, OpenAndReadFile and PickFileToOpen, and the filter
 * conversion QtNameFilter. The fixture swaps in a scripted backend for the test and puts the
 * previous one back afterwards. Each choose, cancel or fail queues one outcome, which the next
 * dialog call takes in order; dialogs.asked records what each call requested. test::Messages
 * collects the message boxes so the tests can check their text, title and icon. QtFileDialogsTest
 * clears the backend so Qt's own dialogs open, driven by steps queued to run once the dialog is
 * shown, with the working folder moved to the test's home folder.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

#include "common/FileDialogScript.h"
#include "common/TestWorld.h"
#include "core/platform/Files.h"
#include "gui/widgets/FileDialogs.h"

namespace mk {
namespace {

using test::ScriptedDialogs;

// Description and pattern joined by a pipe; the backend receives it as "Text Documents (*.txt)".
const std::string TextFilter = "Text Documents (*.txt)|*.txt";
// Larger than any file these tests read, so only the call with a limit of 4 cuts text short.
constexpr std::size_t ReadLimit = 1024;

class FileDialogsTest : public test::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // SetFileDialogBackend returns the backend it replaces, kept here to be restored.
        previous = SetFileDialogBackend(&dialogs);
    }
    void TearDown() override {
        // Restored before WorldTest tears down, the reverse of the order in SetUp.
        SetFileDialogBackend(previous);
        WorldTest::TearDown();
    }
    std::string path(const std::string& name) const { return home->path().toStdString() + "/" + name; }
    // Every helper call needs an outcome queued before it, one per dialog opened.
    void choose(const std::string& name) { dialogs.choices.push_back({DialogOutcome::Chosen, path(name)}); }
    void cancel() { dialogs.choices.push_back({DialogOutcome::Cancelled, {}}); }
    void fail() { dialogs.choices.push_back({DialogOutcome::Failed, {}}); }
    std::vector<std::string> shown() const { return test::Messages().texts(); }

    ScriptedDialogs dialogs;
    FileDialogBackend* previous = nullptr;
    // Shared by every call in a test: its Filename carries the preset name in and the chosen path
    // out.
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
        // Without a pattern part: the description's own brackets, or every file.
        {"Text Documents (*.txt)", "Text Documents (*.txt)"},
        {"Data (*.ini;*.txt)", "Data (*.ini;*.txt)"},
        {"Text", "Text (*)"},
        {"Text|", "Text (*)"},
        {"Text|*.txt|All Files", "Text (*.txt);;All Files (*)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtNameFilter(c.filter), c.qt) << c.filter;
}

TEST_F(FileDialogsTest, SaveTextAsReplacesTheChosenFileWithTheTextAndALineEnd) {
    // An existing text longer than the new one shows that the file is replaced, not overwritten
    // from its start.
    ASSERT_TRUE(WriteTextFile(path("out.txt"), "an older and longer text", false));
    choose("out.txt");
    EXPECT_TRUE(SaveTextAs(dialog, "SharedKelvroStats.txt", TextFilter, "new"));
    std::string text;
    ASSERT_TRUE(ReadTextFile(path("out.txt"), text));
    // The saved text gains a CRLF line end.
    EXPECT_EQ(text, "new\r\n");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].save);
    EXPECT_EQ(dialogs.asked[0].fileName, "SharedKelvroStats.txt");
    EXPECT_EQ(dialogs.asked[0].filter, "Text Documents (*.txt)");
    // A successful choice leaves its full path in Filename.
    EXPECT_EQ(dialog.Filename, path("out.txt"));
    EXPECT_TRUE(shown().empty());
}

TEST_F(FileDialogsTest, ACancelledDialogShowsNothingWritesNothingAndReturnsTheEmptyText) {
    cancel();
    EXPECT_FALSE(SaveTextAs(dialog, "ShadowOpponent.txt", TextFilter, "x"));
    cancel();
    EXPECT_EQ(OpenAndReadFile(dialog, TextFilter, "ShadowOpponent.txt", ReadLimit), "");
    cancel();
    EXPECT_EQ(PickFileToOpen(dialog, TextFilter, "ShadowOpponent.txt"), "");
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(FileExists(path("ShadowOpponent.txt")));
    EXPECT_EQ(dialog.Filename, "ShadowOpponent.txt"); // the preset stays after a cancel
}

TEST_F(FileDialogsTest, AFailedDialogShowsItsMessageAndEndsAsForACancel) {
    fail();
    EXPECT_FALSE(SaveTextAs(dialog, "SharedKelvroStats.txt", TextFilter, "x"));
    fail();
    EXPECT_EQ(OpenAndReadFile(dialog, TextFilter, "ShadowResults.txt", ReadLimit), "");
    fail();
    EXPECT_EQ(PickFileToOpen(dialog, TextFilter, "ShadowResults.txt"), "");
    // The save message names the suggested file name; both open messages are the same generic
    // text.
    EXPECT_EQ(shown(), (std::vector<std::string>{"Unable to save file SharedKelvroStats.txt!",
                                                 "Unable to open file!", "Unable to open file!"}));
    for (const auto& message : test::Messages().shown) {
        EXPECT_EQ(message.title, "Error!");
        EXPECT_EQ(message.icon, MsgIcon::Critical);
    }
    // After each failure Filename keeps the preset of the last call.
    EXPECT_EQ(dialog.Filename, "ShadowResults.txt");
}

TEST_F(FileDialogsTest, AWriteThatFailsIsNoSave) {
    // A folder in the chosen file's place: the text cannot replace it.
    ASSERT_TRUE(QDir(home->path()).mkdir("taken.txt"));
    choose("taken.txt");
    EXPECT_FALSE(SaveTextAs(dialog, "SharedKelvroStats.txt", TextFilter, "x"));
    EXPECT_EQ(shown(), std::vector<std::string>{"Unable to save file SharedKelvroStats.txt!"});
    EXPECT_EQ(test::Messages().shown.at(0).title, "Error!");
    EXPECT_EQ(test::Messages().shown.at(0).icon, MsgIcon::Critical);
    // The folder is left untouched.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path("taken.txt"))).isDir());
}

TEST_F(FileDialogsTest, OpenAndReadFileReturnsTheTextOfTheChosenFileUpToTheLimit) {
    ASSERT_TRUE(WriteTextFile(path("in.txt"), "abc;def", false));
    choose("in.txt");
    // The text comes back ending in CRLF, although only "abc;def" was given to WriteTextFile.
    EXPECT_EQ(OpenAndReadFile(dialog, TextFilter, "ShadowOpponent.txt", ReadLimit), "abc;def\r\n");
    EXPECT_FALSE(dialogs.asked[0].save);
    EXPECT_EQ(dialog.Filename, path("in.txt"));
    choose("in.txt");
    // A limit of 4 keeps "abc;", the first four characters.
    EXPECT_EQ(OpenAndReadFile(dialog, TextFilter, "ShadowOpponent.txt", 4), "abc;");
}

TEST_F(FileDialogsTest, OpenAndReadFileOfAFileThatVanishedReturnsTheEmptyTextSilently) {
    choose("gone.txt");
    // A chosen file that does not exist yields the empty text with no message, unlike a dialog
    // that fails.
    EXPECT_EQ(OpenAndReadFile(dialog, TextFilter, "ShadowOpponent.txt", ReadLimit), "");
    EXPECT_TRUE(shown().empty());
}

TEST_F(FileDialogsTest, PickFileToOpenReturnsThePathEvenOfAnEmptyFile) {
    QFile empty(QString::fromStdString(path("empty.txt")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    choose("empty.txt");
    // The path comes back although the file is empty, so an empty result still means only that
    // nothing was chosen.
    EXPECT_EQ(PickFileToOpen(dialog, TextFilter, "SharedKelvroStats.txt"), path("empty.txt"));
}

// Qt's own dialogs, driven as a player would: the test acts on the dialog once it is shown.
class QtFileDialogsTest : public FileDialogsTest {
  protected:
    void SetUp() override {
        FileDialogsTest::SetUp();
        // Without a scripted backend the helpers open Qt's own dialogs.
        SetFileDialogBackend(nullptr);
        // The dialogs open in the working folder, where the suggested name would be.
        workingFolder = QDir::currentPath();
        QDir::setCurrent(home->path());
    }
    void TearDown() override {
        // The working folder is restored so later tests start where they expect.
        QDir::setCurrent(workingFolder);
        FileDialogsTest::TearDown();
    }

    void whenShown(std::function<void(QFileDialog&)> step) { test::WhenFileDialogShown(std::move(step)); }
    void whenShownType(const std::string& name) { test::WhenFileDialogShownType(path(name)); }
    void whenShownCancel() { test::WhenFileDialogShownCancel(); }

    QString workingFolder;
};

TEST_F(QtFileDialogsTest, ATypedPathIsChosenAndACancelChoosesNothing) {
    whenShownType("typed.txt");
    EXPECT_TRUE(SaveTextAs(dialog, "SharedKelvroStats.txt", TextFilter, "saved"));
    std::string text;
    ASSERT_TRUE(ReadTextFile(path("typed.txt"), text));
    EXPECT_EQ(text, "saved\r\n");

    whenShownType("typed.txt");
    // Reads the file saved at the start of this test, so the order of these steps matters.
    EXPECT_EQ(OpenAndReadFile(dialog, TextFilter, "SharedKelvroStats.txt", ReadLimit), "saved\r\n");
    whenShownType("typed.txt");
    // A filter already in Qt's form goes through unchanged.
    EXPECT_EQ(PickFileToOpen(dialog, "Text Documents (*.txt)", "SharedKelvroStats.txt"), path("typed.txt"));

    whenShownCancel();
    EXPECT_FALSE(SaveTextAs(dialog, "cancelled.txt", TextFilter, "x"));
    whenShownCancel();
    EXPECT_EQ(PickFileToOpen(dialog, TextFilter, "SharedKelvroStats.txt"), "");
    EXPECT_FALSE(FileExists(path("cancelled.txt")));
    EXPECT_TRUE(shown().empty());
}

// The send's filter names its pattern only inside the description; the dialog still lists the text
// files alone.
TEST_F(QtFileDialogsTest, TheFilterWithoutAPatternPartListsTheTextFiles) {
    for (const char* name : {"stats.txt", "notes.ini", "README"})
        ASSERT_TRUE(WriteTextFile(path(name), "x", false));
    QStringList modelFilters, listed;
    whenShown([&](QFileDialog& fileDialog) {
        // If the dialog's list cannot be found, rejecting it lets PickFileToOpen return instead of
        // leaving the dialog open.
        auto* model = fileDialog.findChild<QFileSystemModel*>();
        auto* view = fileDialog.findChild<QListView*>("listView");
        if (!model || !view) {
            ADD_FAILURE() << "the dialog's file list is not found";
            fileDialog.reject();
            return;
        }
        modelFilters = model->nameFilters();
        fileDialog.setDirectory(home->path()); // where the player goes to look
        // Only enabled entries count, so a file the filter grays out rather than hides is left
        // out; folders are left out too.
        const auto shownFiles = [&] {
            QStringList names;
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row) {
                const QModelIndex index = view->model()->index(row, 0, root);
                const QString name = index.data().toString();
                if ((index.flags() & Qt::ItemIsEnabled) && QFileInfo(QDir(home->path()), name).isFile())
                    names << name;
            }
            return names;
        };
        // The file list fills in after the dialog opens, so the step waits up to five seconds for
        // the text file to appear.
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownFiles().contains("stats.txt"); }, 5000));
        listed = shownFiles();
        // Rejecting the dialog makes PickFileToOpen return the empty text checked below.
        fileDialog.reject();
    });
    EXPECT_EQ(PickFileToOpen(dialog, "Text Documents (*.txt)", "SharedKelvroStats.txt"), "");
    // A filter with no pipe and no pattern part still narrows the model to "*.txt", the pattern in
    // the description's brackets.
    EXPECT_EQ(modelFilters.join(' ').toStdString(), "*.txt");
    EXPECT_EQ(listed.join(' ').toStdString(), "stats.txt");
}

} // namespace
} // namespace mk
