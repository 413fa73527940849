#pragma once
// The shadow screens in a test: a fresh world on Bob's installation (7654321) with three recorded
// games, file dialogs answered from a script, and the files a player receives written where he saves
// them.

#include <QFile>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>

#include "common/ShownToolTip.h"
#include "common/TestWorld.h"
#include "core/platform/Files.h"
#include "core/records/Init.h"
#include "core/shadow/ShadowLoadFixture.h"
#include "gui/widgets/FileDialogs.h"
#include "gui/widgets/Form.h"

namespace mk::test {

// Answers each dialog from a script (a cancel once the script is empty) and remembers how it was asked.
class ScriptedFileDialogs : public FileDialogBackend {
  public:
    struct Asked {
        std::string fileName;
        QString filter;
    };
    std::deque<DialogChoice> choices;
    std::vector<Asked> asked;

    DialogChoice ShowSave(QWidget*, const std::string& fileName, const QString& filter) override {
        return next(fileName, filter);
    }
    DialogChoice ShowOpen(QWidget*, const std::string& fileName, const QString& filter) override {
        return next(fileName, filter);
    }

  private:
    DialogChoice next(const std::string& fileName, const QString& filter) {
        asked.push_back({fileName, filter});
        if (choices.empty())
            return {DialogOutcome::Cancelled, {}};
        DialogChoice choice = choices.front();
        choices.pop_front();
        return choice;
    }
};

class ShadowScreenTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        initEveryRecord();
        store().Vitals[VitalsField::HostNumber] = "7654321";
        addPlayer("Bob", "bobpass", "7654321");
        for (int game = 1; game <= 3; ++game)
            store().GameRecords[++store().GameCount][GameField::Player] = "Bob";
        dialogs.choices.clear();
        dialogs.asked.clear();
        previousDialogs = SetFileDialogBackend(&dialogs);
    }
    void TearDown() override {
        SetFileDialogBackend(previousDialogs);
        WorldTest::TearDown();
    }

    RecordStore& store() { return world->store; }
    PlayerRecord& addPlayer(const std::string& name, const std::string& password, const std::string& home,
                            const std::string& status = "ACTIVE") {
        return AddRosterEntry(store(), name, password, home, status);
    }

    // A received file saved under the name in the test's home folder; its full path.
    std::string receive(const std::string& name, const std::string& text) {
        const std::string path = home->path().toStdString() + "/" + name;
        EXPECT_TRUE(WriteTextFile(path, text, false));
        return path;
    }
    void choose(const std::string& path) { dialogs.choices.push_back({DialogOutcome::Chosen, path}); }

    // The screen shown as its caller shows it: its key in CurrentForm first.
    template <class F> F& open(const std::string& key) {
        world->CurrentForm = key;
        return screens->show<F>();
    }
    template <class W> static W* control(QWidget* form, const char* name) {
        W* widget = form->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2)); }

    ScriptedFileDialogs dialogs;
    FileDialogBackend* previousDialogs = nullptr;
};

} // namespace mk::test
