// The exchange screen's save and load through Qt's own file dialogs, driven as a player would.

#include <gtest/gtest.h>

#include "ExchangeFixture.h"
#include "core/platform/Files.h"

namespace mk {
namespace {

// Drives the exchange screen's save and load links through real file dialogs, setting up each
// dialog's answer (a cancel or a typed path) before the click that opens it, and checks that a
// cancel neither writes a file, shows a message nor fills the player list, while a typed path
// saves and then loads the record.
class frmUpDownOthersQtDialogTest : public test::ExchangeTest {
  protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        // With no dialog backend set, the screen's dialogs are Qt's own, answered by the test's
        // WhenFileDialogShown helpers.
        SetFileDialogBackend(nullptr);
    }
};

TEST_F(frmUpDownOthersQtDialogTest, ATypedPathIsSavedToAndLoadedFromAndACancelDoesNothing) {
    addPlayer("Ann");
    addGame("Ann", 250);
    addGame("Ann", 260, "11:00:00");
    open();

    test::WhenFileDialogShownCancel();
    click("lblSave_1");
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(PathExists(homeFile("typed.txt")));

    test::WhenFileDialogShownType(homeFile("typed.txt"));
    click("lblSave_1");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Record Saved!"}));
    EXPECT_TRUE(FileExists(homeFile("typed.txt")));

    // The saved message is cleared so the emptiness checks below see only what the loads show.
    test::Messages().clear();
    test::WhenFileDialogShownCancel();
    click("lblLoad_1");
    EXPECT_TRUE(shown().empty());
    // A cancelled load leaves only the placeholder entry and keeps Commit disabled.
    EXPECT_EQ(entries(list(0)), (std::vector<std::string>{"-----------"}));
    EXPECT_FALSE(label("lblCommit")->isEnabled());

    test::WhenFileDialogShownType(homeFile("typed.txt"));
    click("lblLoad_1");
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(entries(list(0)), (std::vector<std::string>{"Ann"}));
    EXPECT_TRUE(label("lblCommit")->isEnabled());
    EXPECT_TRUE(screen->isEnabled());
}

} // namespace
} // namespace mk
