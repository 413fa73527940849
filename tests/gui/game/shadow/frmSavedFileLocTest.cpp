/*
 * Tests the screen that stores where a player keeps received shadow files, reached through the
 * "lblSavePath" label of either the shadow play or the shadow complete screen. Each test opens a
 * caller with openCaller, then drives the location screen inside onLocationScreen, which queues
 * its steps on a timer before clicking so they run while that screen is open. File dialogs are
 * answered from the fixture's script, and results are read back from the vitals field the caller's
 * kind names.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "core/shadow/ShadowTestFiles.h"
#include "gui/game/shadow/ShadowScreenFixture.h"
#include "gui/game/shadow/frmSavedFileLoc.h"
#include "gui/game/shadow/frmShadowComplete.h"
#include "gui/game/shadow/frmShadowPlay.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/TypedText.h"

namespace mk {
namespace {

using test::Messages;

class SavedFileLocTest : public test::ShadowScreenTest {
  protected:
    // One caller of the location screen: its CurrentForm key, the file type text the location
    // screen shows for it, the vitals field its path is stored in, and the file name the open
    // dialog proposes when no saved file exists.
    struct Kind {
        const char* caller;
        const char* fileType;
        std::size_t field;
        const char* proposed;
    };
    static constexpr Kind Play{"frmShadowPlay", "Shadow Opponent/Play Files:", VitalsField::ShadowPlayFolder,
                               "ShadowOpponent.txt"};
    static constexpr Kind Complete{"frmShadowComplete",
                                   "Shadow Complete/Result Files:", VitalsField::ShadowCompleteFolder,
                                   "ShadowResults.txt"};

    Form& openCaller(const Kind& kind) {
        // Kinds are told apart by their vitals field, so any kind other than Play opens the
        // complete screen.
        caller = kind.field == Play.field ? static_cast<Form*>(&open<frmShadowPlay>(kind.caller))
                                          : &open<frmShadowComplete>(kind.caller);
        return *caller;
    }
    // Clicks "Saved A Location Path" and acts on the location screen while it is open; a screen the
    // steps leave open is closed by its frame.
    void onLocationScreen(const std::function<void(frmSavedFileLoc&)>& steps) {
        bool reached = false;
        // Queued before the click so it fires while the location screen is open; the click returns
        // only after that, so reached proves the steps ran. A failed ASSERT inside leaves only the
        // lambda, and reached then stays false.
        QTimer::singleShot(0, [&] {
            frmSavedFileLoc* location = screens->find<frmSavedFileLoc>();
            ASSERT_NE(location, nullptr);
            reached = true;
            steps(*location);
            // Steps that closed the screen leave nothing to find; otherwise it is closed here as
            // the close box would close it.
            if (screens->find<frmSavedFileLoc>())
                location->close();
        });
        click(control<ClickLabel>(caller, "lblSavePath"));
        EXPECT_TRUE(reached);
        EXPECT_EQ(screens->find<frmSavedFileLoc>(), nullptr);
    }
    static QLineEdit* pathBox(frmSavedFileLoc& location) {
        return control<QLineEdit>(&location, "txtFilePath");
    }
    static void save(frmSavedFileLoc& location) { click(control<QPushButton>(&location, "cmdSave")); }
    static void openDialog(frmSavedFileLoc& location) { click(control<QPushButton>(&location, "cmdOpen")); }

    Form* caller = nullptr;
};

TEST_F(SavedFileLocTest, TheCallerNamesTheKindAndItsSavedPathIsTheOneStored) {
    for (const Kind& kind : {Play, Complete}) {
        SCOPED_TRACE(kind.caller);
        const std::string path = receive("<b>saved</b>.txt", "text"); // shown as written
        openCaller(kind);
        // With no path stored yet, the load label starts disabled.
        EXPECT_FALSE(control<ClickLabel>(caller, "lblLoadSaved")->isEnabled());
        onLocationScreen([&](frmSavedFileLoc& location) {
            EXPECT_EQ(location.windowTitle(), "File Location");
            EXPECT_EQ(control<QLabel>(&location, "lblFileType")->text(), kind.fileType);
            EXPECT_EQ(control<QLabel>(&location, "Label1")->text(), "Current Saved Location for ");
            pathBox(location)->setText(QString::fromStdString(path));
            save(location);
        });
        EXPECT_EQ(store().Vitals[kind.field], path);
        // Saving one kind's path leaves the other kind's field empty.
        EXPECT_TRUE(store().Vitals[kind.field == Play.field ? Complete.field : Play.field].empty());
        // The load label takes the new path at once.
        ClickLabel* saved = control<ClickLabel>(caller, "lblLoadSaved");
        EXPECT_TRUE(saved->isEnabled());
        EXPECT_EQ(test::ShownToolTip(*saved), path);
        if (kind.field == Complete.field) {
            EXPECT_EQ(screens->find<frmShadowPlay>(), nullptr) << "asking for the kind makes no play screen";
        }
        // Restarts the fixture so the next kind begins on reinitialised records with the dialog
        // script and its record cleared.
        TearDown();
        SetUp();
    }
}

TEST_F(SavedFileLocTest, TheDialogStartsFromTheSavedFileAndACancelLeavesTheBox) {
    const std::string saved = receive("saved.txt", "text");
    const std::string other = receive("other.txt", "text");
    store().Vitals[Play.field] = saved;
    openCaller(Play);
    onLocationScreen([&](frmSavedFileLoc& location) {
        EXPECT_EQ(pathBox(location)->text().toStdString(), saved) << "opens with the current path";
        // The script is still empty, so this dialog returns Cancelled and the box must keep its
        // text.
        openDialog(location); // cancelled
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].fileName, saved);
        EXPECT_EQ(dialogs.asked[0].filter, "Text Documents (*.txt)");
        EXPECT_EQ(pathBox(location)->text().toStdString(), saved);
        // Queues one Chosen answer, so the next dialog returns the other file.
        choose(other);
        openDialog(location);
        EXPECT_EQ(pathBox(location)->text().toStdString(), other);
    });
    EXPECT_EQ(store().Vitals[Play.field], saved) << "closing by the frame stores nothing";

    store().Vitals[Complete.field] = home->path().toStdString() + "/gone.txt";
    openCaller(Complete);
    onLocationScreen([&](frmSavedFileLoc& location) {
        // Cleared because asked still holds the two dialogs of the play screen above.
        dialogs.asked.clear();
        openDialog(location);
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].fileName, Complete.proposed)
            << "a saved file that is gone is not proposed";
    });
}

TEST_F(SavedFileLocTest, SaveStoresThePathAsTypedAndRefusesWhatTheVitalsFileCannotHold) {
    // A path holding a semicolon, newline or tab is refused: the screen stays open with one
    // message and focus back in the box. Every other text, relative or empty included, is stored
    // unchanged.
    struct Case {
        const char* typed;
        bool refused;
    } cases[] = {
        {"/home/bob/Mail/Shadow Opponent.txt", false},
        {"relative/name.txt", false},
        {"", false},
        {"/tmp/a;b.txt", true},
        {"/tmp/a\nb.txt", true},
        {"/tmp/a\tb.txt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        store().Vitals[Play.field] = "/before.txt";
        openCaller(Play);
        // Cleared so the count below covers only what this save shows.
        Messages().clear();
        onLocationScreen([&](frmSavedFileLoc& location) {
            pathBox(location)->setText(QString::fromUtf8(c.typed));
            save(location);
            EXPECT_EQ(screens->find<frmSavedFileLoc>() != nullptr, c.refused);
            if (c.refused) {
                ASSERT_EQ(Messages().shown.size(), 1u);
                EXPECT_EQ(Messages().last().text, UnstorableTextMessage);
                EXPECT_EQ(location.focusWidget(), pathBox(location));
            }
        });
        // A refused save keeps "/before.txt", the value set before opening; an accepted one stores
        // exactly the text typed.
        EXPECT_EQ(store().Vitals[Play.field], c.refused ? "/before.txt" : c.typed);
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace mk
