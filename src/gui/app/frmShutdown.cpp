#include "gui/app/frmShutdown.h"

#include "core/platform/EndSignals.h"
#include "core/platform/Messages.h"
#include "core/platform/ProgramEnd.h"
#include "core/records/SaveEveryFile.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "gui/app/frmMain.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Screens.h"
#include "gui/widgets/ShowNow.h"

namespace mk {
namespace {

// The lines are centred across the screen; the heading and the error stand out in bold.
constexpr int LineLeft = 120, LineWidth = 5760;
constexpr LabelStyle Centred = {.align = Qt::AlignCenter};

} // namespace

frmShutdown::frmShutdown(World& world, Screens& screens)
    : Form("frmShutdown", "MirraboKelvaro", 6000, 2520), world_(world), screens_(screens) {
    lblShutdown =
        NewLabel(this, "lblShutdown", "MirraboKelvaro is shutting down.....", {LineLeft, 240, LineWidth, 375},
                 {.align = Qt::AlignCenter, .pointSize = 12, .bold = true});
    lblError = NewLabel(this, "lblError", "An Error Has Occurred!!!", {LineLeft, 720, LineWidth, 315},
                        {.align = Qt::AlignCenter, .pointSize = 10, .bold = true});
    SetForeColor(lblError, VbDarkRed);
    lblNotify = NewLabel(this, "lblNotify", "Please wait until the saving process is complete",
                         {LineLeft, 1140, LineWidth, 285}, Centred);
    lblSaving = NewLabel(this, "lblSaving", "Save Display Screen", {LineLeft, 1680, LineWidth, 285}, Centred);
    // Switched on by the load, and only in the three modes.
    tmrSave = new FormTimer(this, "tmrSave", 1000, false);
    connect(tmrSave, &FormTimer::timeout, this, [this] { WithErrorStop([this] { tmrSave_Timer(); }); });
    progress_ = [this](const std::string& caption) { ShowStep(caption); };
}

void frmShutdown::Form_Load() {
    const std::string& mode = world_.CurrentForm;
    if (mode == ScreenKey::ShutdownQuickSave) {
        lblNotify->show();
        lblError->hide();
        lblShutdown->setText("MirraboKelvaro is saving records.....");
    } else if (mode == ScreenKey::Shutdown) {
        lblNotify->hide();
        lblError->hide();
        lblShutdown->setText("MirraboKelvaro is shutting down.....");
    } else if (mode == ScreenKey::ShutdownError) {
        lblNotify->show();
        lblError->show();
    } else {
        // Brought into being outside its modes (a reference from elsewhere): it neither saves nor ends
        // the program.
        return;
    }
    lblSaving->setText("Saving...");
    saving_ = true;
    tmrSave->setEnabled(true);
}

void frmShutdown::Form_Unload(bool& cancel) {
    // Once the opener has closed its own screen, a close before the save would leave the program
    // running with no window and nothing saved.
    cancel = saving_;
}

void frmShutdown::EndSession() {
    sessionEnding_ = true;
    tmrSave_Timer();
}

void frmShutdown::tmrSave_Timer() {
    tmrSave->setEnabled(false);
    const SaveResult saved = SaveEveryFile(
        world_.store, world_.GameProgress, [this](const std::string& caption) { ShowStep(caption); },
        progress_);
    saving_ = false;
    // A signal that came during the save was only noted: the save went on to its end, and the session's
    // end is this save's too, so the files are not written twice and nobody is asked anything.
    if (sessionEnding_ || EndSignals::Arrived()) {
        if (!saved.Written())
            StopProgramUnattended(saved.failure);
        EndProgram();
    }
    if (!saved.Written()) {
        // After a run-time error the tables may not be worth keeping: the program ends, as it always has.
        if (world_.CurrentForm == ScreenKey::ShutdownError)
            StopProgram(saved.failure);
        // The tables are whole in memory and every file is whole on disk: back to the menu, where the
        // player can make room and save again, instead of losing the games played since the last save.
        MsgBox(saved.failure, "Error!", MsgIcon::Critical);
    } else if (world_.CurrentForm != ScreenKey::ShutdownQuickSave) {
        EndProgram();
    }
    world_.CurrentForm = ScreenKey::Main;
    screens_.show<frmMain>().UpdatefrmMainSettings();
    Unload();
}

void frmShutdown::ShowStep(const std::string& caption) {
    ShowCaptionNow(lblSaving, caption);
}

} // namespace mk
