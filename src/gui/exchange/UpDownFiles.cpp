// The exchange screen's files: saving the chosen records to the floppy folder or a chosen file,
// loading a file into the screen's loaded records, and committing them into the tables.

#include <QFile>
#include <QFileInfo>

#include "core/exchange/ExchangeCommit.h"
#include "core/exchange/ExchangeFile.h"
#include "core/exchange/FloppyExchangeFile.h"
#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"
#include "core/platform/Paths.h"
#include "core/platform/RunTimeError.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "core/util/Text.h"
#include "gui/exchange/UpDownLook.h"
#include "gui/exchange/frmUpDownOthers.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/ShowNow.h"

namespace mk {
namespace {

const std::string ExchangeFilter = "Text Documents (*.txt)|*.txt";
// Passed to both file dialogs, and named in the message of a failed save through the dialog.
const std::string ProposedName = "SharedKelvroStats.txt";

// The file's name as a failed save names it.
std::string SavedName(int index) {
    // Index 1 is the save through the dialog. Otherwise the floppy path is cut after its last
    // slash, so x/y.txt gives y.txt. A path with no slash stays whole, because npos + 1 wraps to
    // 0.
    if (index == 1)
        return ProposedName;
    const std::string path = FloppyExchangePath();
    return path.substr(path.rfind('/') + 1);
}

} // namespace

// ---- Long work -----------------------------------------------------------------------------------

void frmUpDownOthers::StartLongWork() {
    // The hourglass is set and the screen redrawn at once, before the screen is disabled for the
    // work.
    SetMousePointer(PointerHourglass);
    repaint();
    setEnabled(false);
}

// Undoes StartLongWork and also hides any wait labels that Progress showed.
void frmUpDownOthers::EndLongWork() {
    setEnabled(true);
    HideWaitLabels();
    SetMousePointer(PointerNormal);
}

void frmUpDownOthers::ShowWaitLabels() {
    for (QLabel* label : lblSaveDisplay)
        label->show();
}

void frmUpDownOthers::HideWaitLabels() {
    for (QLabel* label : lblSaveDisplay)
        label->hide();
}

// These are the two callbacks the exchange code calls while it works: the first shows the wait
// labels, the second hands a caption to ShowCaptionNow for lblSaveDisplay[1].
ExchangeProgress frmUpDownOthers::Progress() {
    return {[this] { ShowWaitLabels(); },
            [this](const std::string& caption) { ShowCaptionNow(lblSaveDisplay[1], caption); }};
}

// ---- Saving --------------------------------------------------------------------------------------

void frmUpDownOthers::lblSave_Click(int index) {
    // A save ends in one of three ways: an exception while encoding or writing, a player whose
    // records encode to nothing, or a finished attempt that may or may not have written a file.
    StartLongWork();
    const std::string chosen = ListText(cboPlayer[1]);
    std::optional<std::string> encoded;
    bool written = false;
    try {
        // Nothing is written unless encoding produced a text, and written stays false otherwise.
        encoded = EncodeExchangeFile(world_.store, SaveKind, chosen, Progress());
        if (encoded)
            written = WriteExchangeFile(index, *encoded);
    } catch (const RunTimeError&) {
        // A value the shift cannot store: no file is written.
        MsgBox("Unable to save file " + SavedName(index) + "!", "Error!", MsgIcon::Critical);
        EndLongWork();
        return;
    }
    // Reached only when no exception was thrown; chosen is the player picked in the save list.
    if (!encoded) {
        MsgBox(chosen + " cannot be saved in a Game Record format!", "Error!", MsgIcon::Critical);
        EndLongWork();
        return;
    }
    setEnabled(true);
    HideWaitLabels();
    // Only a file that was written is announced; a cancelled dialog passes silently.
    if (written)
        MsgBox("Record Saved!", "Saved!", MsgIcon::Information);
    SetMousePointer(PointerNormal);
}

// Index 1 saves through the file dialog, and any other index writes the floppy file. The result
// tells whether a file was written.
bool frmUpDownOthers::WriteExchangeFile(int index, const std::string& encoded) {
    if (index == 1)
        return SaveTextAs(CommonDialog1, ProposedName, ExchangeFilter, encoded);
    if (WriteFloppyExchangeFile(encoded))
        return true;
    // Without a disk the write has said so itself.
    if (QFileInfo(QFile::decodeName(QByteArray::fromStdString(FloppyFolder()))).isDir())
        MsgBox("Unable to save file " + SavedName(0) + "!", "Error!", MsgIcon::Critical);
    return false;
}

// ---- Loading -------------------------------------------------------------------------------------

void frmUpDownOthers::lblLoad_Click(int index) {
    // Index 0 reads the floppy file, and any other index asks for a file through the dialog.
    const std::string text =
        index == 0 ? ReadFloppyExchangeFile()
                   : OpenAndReadFile(CommonDialog1, ExchangeFilter, ProposedName, ExchangeFileByteLimit + 1);
    // A blank text only hides the notice: loaded_, the player list and Commit keep what the last
    // load left.
    if (IsBlank(text)) {
        lblTypeNotify->hide();
        return;
    }
    SetMousePointer(PointerHourglass);
    repaint();
    // Emptied before reading, so the new file's players replace the old ones instead of being
    // added to them.
    cboPlayer[0]->clear();
    setEnabled(false);
    ShowWaitLabels();
    ExchangeLoad load = ReadExchangeFile(text, Progress());
    if (load.Verdict == LoadVerdict::Loaded) {
        loaded_ = std::move(load.Records);
        // For a game file, GameToFold keeps the table's game count as it stands at this load.
        if (loaded_.Kind == ExchangeKind::Game)
            world_.GameToFold = world_.store.GameCount;
        ShowLoaded(load.Players, load.Notice);
    } else {
        // A refused file also drops any earlier load, and Commit is turned off with it.
        loaded_ = {};
        ShowLoadRefused();
    }
    EndLongWork();
}

// Lists the players, shows the notice, selects the first entry and makes both the list and Commit
// available in blue.
void frmUpDownOthers::ShowLoaded(const std::vector<std::string>& players, const std::string& notice) {
    for (const std::string& name : players)
        cboPlayer[0]->addItem(ToQt(name));
    lblTypeNotify->setText(ToQt(notice));
    lblTypeNotify->show();
    cboPlayer[0]->setCurrentIndex(0);
    cboPlayer[0]->setEnabled(true);
    lblCommit->setEnabled(true);
    SetForeColor(lblCommit, VbBlue);
}

// After the message, the list holds only the placeholder, and both the list and Commit are turned
// off.
void frmUpDownOthers::ShowLoadRefused() {
    MsgBox("This file is not compatible with MirraboKelvaro!", "Error during load sequence!",
           MsgIcon::Critical);
    cboPlayer[0]->clear();
    cboPlayer[0]->addItem(NoPlayersLoaded);
    cboPlayer[0]->setCurrentIndex(0);
    cboPlayer[0]->setEnabled(false);
    lblCommit->setEnabled(false);
    SetForeColor(lblCommit, CommitRefusedColor);
}

// ---- Commit --------------------------------------------------------------------------------------

void frmUpDownOthers::lblCommit_Click() {
    // The commit uses the player picked in the load list; the report's Added flag chooses the
    // message box's icon.
    StartLongWork();
    const CommitReport report = CommitLoadedRecords(world_, loaded_, ListText(cboPlayer[0]), Progress());
    // The pointer returns to normal before the box appears, while the screen stays disabled until
    // the box is closed.
    SetMousePointer(PointerNormal);
    MsgBox(report.Prompt, report.Title, report.Added ? MsgIcon::Information : MsgIcon::Critical);
    HideWaitLabels();
    setEnabled(true);
    // One commit per load: only the next load offers it again.
    lblCommit->setEnabled(false);
}

} // namespace mk
