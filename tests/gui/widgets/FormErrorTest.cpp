// The two ways a screen's handler ends on a run-time error: the error exit (the saving screen in its
// error mode, then the screen unloaded, and nothing after the trap runs) and the error stop (the run
// time's message, the program stopped unsaved).

#include <QPushButton>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "core/platform/ProgramEnd.h"
#include "core/platform/RunTimeError.h"
#include "core/records/Words.h"
#include "gui/widgets/Form.h"
#include "gui/widgets/Screens.h"

namespace mk::test {
namespace {

// A screen with one handler of each kind. Each handler fails when told to and notes how far it got.
class TrialScreen : public Form {
  public:
    TrialScreen(World&, Screens&) : Form("frmTrial", "Trial", 3000, 2000) {
        cmdExit = new QPushButton(this);
        cmdStop = new QPushButton(this);
        connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
        connect(cmdStop, &QPushButton::clicked, this, [this] { WithErrorStop([this] { Work(); }); });
    }

    QPushButton* cmdExit = nullptr;
    QPushButton* cmdStop = nullptr;
    bool fail = false;
    bool keepOnError = false; // the screen's own step before the exit refuses it
    std::vector<std::string> steps;

  protected:
    bool PrepareErrorExit() override {
        steps.push_back("prepare");
        return !keepOnError;
    }

  private:
    void cmdExit_Click() {
        if (!WithErrorExit([this] { Work(); }))
            return;
        steps.push_back("after the trap");
    }
    void Work() {
        steps.push_back("work");
        if (fail)
            throw RunTimeError("Type mismatch");
        steps.push_back("worked");
    }
};

class FormErrorTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        screens->SetDestinations({.showMainMenu = [] {},
                                  .refreshMainMenu = [] {},
                                  .showErrorSave = [this] { savesAsked.push_back(askedWith()); }});
        screen = &screens->show<TrialScreen>();
    }

    // What the saving screen finds when it is asked for.
    std::string askedWith() const {
        return world->CurrentForm + (screen->IsUnloaded() ? ", trial unloaded" : ", trial open");
    }

    TrialScreen* screen = nullptr;
    std::vector<std::string> savesAsked;
};

using Steps = std::vector<std::string>;

TEST_F(FormErrorTest, TheErrorExitAsksForTheSavingScreenThenUnloadsAndNothingAfterTheTrapRuns) {
    screen->fail = true;
    screen->cmdExit->click();
    EXPECT_EQ(screen->steps, (Steps{"work", "prepare"}));
    EXPECT_EQ(savesAsked, (Steps{"frmShutdown-Error, trial open"}));
    EXPECT_TRUE(screen->IsUnloaded());
    EXPECT_EQ(screens->find<TrialScreen>(), nullptr);
    EXPECT_EQ(stops, 0);
    EXPECT_TRUE(Messages().shown.empty());
}

TEST_F(FormErrorTest, TheScreensOwnStepMayKeepItFromTheErrorExit) {
    screen->fail = true;
    screen->keepOnError = true;
    screen->cmdExit->click();
    EXPECT_EQ(screen->steps, (Steps{"work", "prepare"}));
    EXPECT_TRUE(savesAsked.empty());
    EXPECT_FALSE(screen->IsUnloaded());
    EXPECT_NE(world->CurrentForm, ScreenKey::ShutdownError);
}

TEST_F(FormErrorTest, TheErrorStopShowsTheRunTimesMessageAndStopsUnsaved) {
    screen->fail = true;
    try {
        screen->cmdStop->click();
        ADD_FAILURE() << "the program went on";
    } catch (const ProgramStopped& stopped) {
        EXPECT_EQ(stopped.message, "Run-time error: Type mismatch");
    }
    EXPECT_EQ(stops, 1);
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(Messages().last().text, "Run-time error: Type mismatch");
    EXPECT_EQ(Messages().last().title, DefaultMessageTitle);
    EXPECT_EQ(Messages().last().icon, MsgIcon::Critical);
    EXPECT_TRUE(savesAsked.empty());
    EXPECT_FALSE(screen->IsUnloaded());
}

TEST_F(FormErrorTest, AHandlerWithoutAnErrorRunsThroughWhateverItsTrap) {
    const struct {
        const char* kind;
        QPushButton* TrialScreen::*button;
        Steps steps;
    } cases[] = {
        {"error exit", &TrialScreen::cmdExit, {"work", "worked", "after the trap"}},
        {"error stop", &TrialScreen::cmdStop, {"work", "worked"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        screen->steps.clear();
        (screen->*c.button)->click();
        EXPECT_EQ(screen->steps, c.steps);
        EXPECT_TRUE(savesAsked.empty());
        EXPECT_FALSE(screen->IsUnloaded());
        EXPECT_EQ(stops, 0);
    }
}

} // namespace
} // namespace mk::test
