#include "gui/app/frmShutdown.h"

#include "core/platform/Messages.h"
#include "core/platform/ProgramEnd.h"
#include "core/records/SaveEveryFile.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "gui/app/frmMain.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/Screens.h"
#include "gui/widgets/ShowNow.h"

namespace mk {
namespace {

QLabel* Line(QWidget* parent, const char* name, const char* text, int top, int height, int pointSize) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(pointSize > 9);
    label->setFont(font);
    PlaceTwips(label, 120, top, 5760, height);
    return label;
}

} // namespace

frmShutdown::frmShutdown(World& world, Screens& screens) : world_(world), screens_(screens) {
    setObjectName("frmShutdown");
    setWindowTitle("MirraboKelvaro");
    setFont(QFont("DejaVu Sans", 9));
    setFixedSize(Px(6000), Px(2520));
    lblShutdown = Line(this, "lblShutdown", "MirraboKelvaro is shutting down.....", 240, 375, 12);
    lblError = Line(this, "lblError", "An Error Has Occurred!!!", 720, 315, 10);
    SetForeColor(lblError, VbDarkRed);
    lblNotify = Line(this, "lblNotify", "Please wait until the saving process is complete", 1140, 285, 9);
    lblSaving = Line(this, "lblSaving", "Save Display Screen", 1680, 285, 9);
    // Switched on by the load, and only in the three modes.
    tmrSave = new FormTimer(this, "tmrSave", 1000, false);
    connect(tmrSave, &FormTimer::timeout, this, [this] { Guarded([this] { tmrSave_Timer(); }); });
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

void frmShutdown::tmrSave_Timer() {
    tmrSave->setEnabled(false);
    const SaveResult saved = SaveEveryFile(
        world_.store, world_.GameProgress, [this](const std::string& caption) { ShowStep(caption); },
        progress_);
    saving_ = false;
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
