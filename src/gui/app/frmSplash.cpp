/*
 * Makes the data folder on load and, at the timer's single tick, loads each data file into the
 * record store, then opens the main menu or converts the older game file through the saving
 * screen. Each loader's result goes to NoteDamage, which copies a damaged file at once and queues
 * a report; ReportDamagedFiles shows the queue just before the next screen opens. Any exception in
 * the load or the tick reaches StopAfterError, which ends the program with a fixed message. A
 * close is refused while the timer is still armed.
 */
#include "gui/app/frmSplash.h"

#include <exception>

#include "core/platform/Clock.h"
#include "core/platform/CodePage.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/platform/Paths.h"
#include "core/platform/ProgramEnd.h"
#include "core/platform/Random.h"
#include "core/records/DataFiles.h"
#include "core/records/GameFiles.h"
#include "core/records/Init.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "core/util/Text.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmShutdown.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Screens.h"
#include "gui/widgets/ShowNow.h"

namespace mk {
namespace {

// Host numbers are drawn from 1 to this bound, so they have at most seven digits.
constexpr int HostNumberHighest = 9999999;

const std::string ConversionMessage =
    "Game Records for Ambrel 2002 will be modified to comply with VX 2002.  No games will be lost however "
    "games will not be saved under the Ambrel 2002 format. Therefore to save game progress all future games "
    "will have to be played in VX 2002.";

// Every caption is centred across the screen, wrapping onto the lines its height gives it.
constexpr int TextLeft = 240, TextWidth = 6240;
constexpr LabelStyle Centred = {.align = Qt::AlignCenter, .wordWrap = true};

} // namespace

frmSplash::frmSplash(World& world, Screens& screens)
    : Form("frmSplash", "MirraboKelvaro", 6720, 4200), world_(world), screens_(screens) {
    lblTitle = NewLabel(this, "lblTitle", {}, {TextLeft, 240, TextWidth, 615},
                        {.align = Qt::AlignCenter, .pointSize = 20, .bold = true, .wordWrap = true});
    NewLabel(this, "Label4",
             "Developed for people that love Kelvaro and don't mind seeing statistical breakdowns of their "
             "performance. Can compare statistics with friends or even with people around the world.",
             {TextLeft, 1020, TextWidth, 1095}, Centred);
    NewLabel(this, "Label2", "Developed on April 2002", {TextLeft, 2280, TextWidth, 285}, Centred);
    NewLabel(this, "Label1", "Revised on May 2003", {TextLeft, 2640, TextWidth, 285}, Centred);
    lblLoading =
        NewLabel(this, "lblLoading", "Loading Display Screen", {TextLeft, 3240, TextWidth, 375}, Centred);
    Timer1 = new FormTimer(this, "Timer1", 1200, false);
    connect(Timer1, &FormTimer::timeout, this, [this] { Timer1_Timer(); });
    progress_ = [this](const std::string& caption) { ShowStep(caption); };
}

void frmSplash::Form_Load() {
    // Only the start of the program opens the start-up screen for real; a later load does nothing.
    if (!IsBlank(world_.CurrentForm))
        return;
    try {
        lblLoading->clear();
        // The timer is armed before the folder work, so Form_Unload already refuses a close while
        // the folder is being made.
        Timer1->setEnabled(true);
        // OpenMainMenu restores the normal pointer after the load.
        SetMousePointer(PointerHourglass);
        SetDataPaths(world_.store, DataFolder());
        MakeFolderPath(world_.store.InstallFolder);
        lblTitle->setText(ToQt(world_.store.ProductTitle));
    } catch (const std::exception&) {
        StopAfterError();
    }
}

void frmSplash::Form_Unload(bool& cancel) {
    // Closed before its tick, nothing would be loaded and no screen would follow.
    cancel = Timer1->isEnabled();
}

void frmSplash::Timer1_Timer() {
    Timer1->setEnabled(false);
    try {
        LoadEveryFile();
        const RecordStore& store = world_.store;
        // Either the new game file exists, or neither file exists (a fresh start), and the menu
        // opens. Only when just the old file is present is it converted.
        if (FileExists(store.GameFilePath) || !FileExists(store.OldGameFilePath))
            OpenMainMenu();
        else
            ConvertOldGameFile();
    } catch (const std::exception&) {
        StopAfterError();
    }
}

void frmSplash::LoadEveryFile() {
    RecordStore& store = world_.store;
    // A save cut short by a crash may have left its temporary files; the data files themselves are whole.
    RemoveUnfinishedSaves(store);
    InitVitals(store);
    NoteDamage(LoadVitals(store), store.VitalsFilePath);
    // The host number is checked after the vitals file is read, so a stored number is never
    // replaced by a new draw.
    if (IsBlank(store.Vitals[VitalsField::HostNumber]))
        DrawHostIdentity();
    // Each table is initialised before its file is read, and the step caption is shown before each
    // read.
    InitPlayerList(store);
    InitGameRecords(store);
    InitStatsRecords(store);
    InitMemorySettings(store);
    ShowStep("Loading Player List Records");
    NoteDamage(LoadPlayerList(store), store.PlayerListFilePath);
    ShowStep("Loading Game Records");
    NoteDamage(LoadGameRecords(store, world_.GameProgress, progress_), store.GameFilePath);
    ShowStep("Loading Statistics");
    NoteDamage(LoadStatsRecords(store), store.StatsFilePath);
    ShowStep("Loading Memory Settings");
    NoteDamage(LoadMemorySettings(store), store.MemoryFilePath);
    ShowStep("Loading Complete, System Check");
}

void frmSplash::NoteDamage(FileCondition condition, const std::string& path) {
    if (condition == FileCondition::Damaged)
        damaged_.push_back(KeepDamagedCopy(path));
}

void frmSplash::ReportDamagedFiles() {
    for (const DamagedFile& damaged : damaged_)
        MsgBox(DamagedFileMessage(damaged), "Error!", MsgIcon::Exclamation);
    // The queue is cleared so that a later call does not repeat the messages.
    damaged_.clear();
}

// The first run: this computer gets its host number and start date; both reach the vitals file at the
// next save.
void frmSplash::DrawHostIdentity() {
    VitalsRecord& vitals = world_.store.Vitals;
    Randomize();
    vitals[VitalsField::HostNumber] = std::to_string(RandomWhole(1, HostNumberHighest));
    vitals[VitalsField::StartDate] = Today();
}

void frmSplash::OpenMainMenu() {
    ReportDamagedFiles();
    // The main menu's key is set before the menu is shown, so the menu's Form_Load fills its
    // settings.
    world_.CurrentForm = ScreenKey::Main;
    Unload();
    screens_.show<frmMain>();
    SetMousePointer(PointerNormal);
}

void frmSplash::ConvertOldGameFile() {
    MsgBox(ConversionMessage + NewLines(2) + "Kelvaro will shut down to save changes!",
           "Game File For Kelvaro", MsgIcon::Information);
    NoteDamage(LoadOldGameRecords(world_.store, world_.GameProgress, progress_),
               world_.store.OldGameFilePath);
    ReportDamagedFiles();
    // In plain shutdown mode the saving screen writes the converted records and, if the save
    // succeeds, ends the program.
    world_.CurrentForm = ScreenKey::Shutdown;
    screens_.show<frmShutdown>();
    Unload();
}

void frmSplash::ShowStep(const std::string& caption) {
    ShowCaptionNow(lblLoading, caption);
}

void frmSplash::StopAfterError() {
    SetMousePointer(PointerNormal);
    StopProgram("An error has occurred at frmSplash!");
}

} // namespace mk
