/*
 * Builds the exchange screen's LOAD area in twips and handles its links. A load reads the text and
 * has ReadExchangeFile judge it; an accepted file's records are kept in loaded_ and its players
 * listed. Commit then passes loaded_ and the picked player to CommitLoadedRecords. The shared
 * UpDownWait handles the screen's pointer, its disabling and the wait labels around both steps.
 * Commit becomes available only after an accepted load and is turned off again by each commit.
 */
#include "gui/exchange/UpDownLoadPanel.h"

#include "core/exchange/ExchangeCommit.h"
#include "core/exchange/ExchangeFile.h"
#include "core/exchange/FloppyExchangeFile.h"
#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "gui/exchange/UpDownFiles.h"
#include "gui/exchange/UpDownLook.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Form.h"

namespace mk {
namespace {

// The left edge and width, in twips, of the player list and of the notice and Commit below it.
constexpr int RightColumn = 3240;
constexpr int RightWidth = 2640;

} // namespace

UpDownLoadPanel::UpDownLoadPanel(QWidget* screen, World& world, CommonDialog& dialog, UpDownWait& wait)
    : QWidget(screen), world_(world), CommonDialog1(dialog), wait_(wait) {
    Label1 = NewLabel(this, "Label1", "LOAD", {0, 0, 1200, 330}, Heading);
    lblLoad[0] = NewLinkLabel(this, "lblLoad_0", "Read from Floppy", {0, 480, 3000, LinkHeight});
    lblLoad[1] = NewLinkLabel(this, "lblLoad_1", "Read from Specific Location", {0, 840, 3000, LinkHeight});
    Label9 = NewLabel(this, "Label9", "Player Statistics for", {RightColumn, 240, RightWidth, 255});
    cboPlayer = NewDropDownList(this, "cboPlayer_0", {RightColumn, 540, RightWidth, ListHeight});
    // The list stays disabled, the notice hidden and Commit gray and off until a file is accepted.
    cboPlayer->setEnabled(false);
    lblTypeNotify = NewLabel(this, "lblTypeNotify", "Game Record Add", {RightColumn, 930, RightWidth, 255});
    SetForeColor(lblTypeNotify, VbMaroon);
    lblTypeNotify->hide();
    lblCommit = NewLinkLabel(this, "lblCommit", "Commit", {RightColumn, 1260, 1200, LinkHeight});
    SetForeColor(lblCommit, VbGray);
    lblCommit->setEnabled(false);
    ConnectHandlers();
}

void UpDownLoadPanel::ConnectHandlers() {
    // Each lambda copies its own i, so each link passes its own index.
    for (int i = 0; i <= 1; ++i)
        connect(lblLoad[i], &ClickLabel::clicked, this,
                [this, i] { Form::WithErrorStop([&] { lblLoad_Click(i); }); });
    connect(lblCommit, &ClickLabel::clicked, this,
            [this] { Form::WithErrorStop([this] { lblCommit_Click(); }); });
}

// The placeholder is added without emptying the list first.
void UpDownLoadPanel::ShowNothingLoaded() {
    cboPlayer->addItem(NoPlayersLoaded);
    cboPlayer->setCurrentIndex(0);
}

// ---- Loading -------------------------------------------------------------------------------------

void UpDownLoadPanel::lblLoad_Click(int index) {
    const std::string text =
        index == 0 ? ReadFloppyExchangeFile()
                   : OpenAndReadFile(CommonDialog1, ExchangeFilter, ProposedName, ExchangeFileByteLimit + 1);
    // A blank text only hides the notice: loaded_, the list and Commit keep what the last load
    // left.
    if (IsBlankExchangeText(text)) {
        lblTypeNotify->hide();
        return;
    }
    // The pointer, the repaint and the disabling act on the whole screen, not only on this panel.
    Form& screen = wait_.Screen();
    screen.SetMousePointer(PointerHourglass);
    screen.repaint();
    // Emptied before reading, so the new players replace the old ones.
    cboPlayer->clear();
    screen.setEnabled(false);
    wait_.ShowLabels();
    ExchangeLoad load = ReadExchangeFile(text, wait_.Progress());
    if (load.Verdict == LoadVerdict::Loaded) {
        loaded_ = std::move(load.Records);
        // For a game file, GameToFold keeps the table's game count as it stands at this load.
        if (loaded_.Kind == ExchangeKind::Game)
            world_.GameToFold = world_.store.GameCount;
        ShowLoaded(load.Players, load.Notice);
    } else {
        loaded_ = {};
        // Only an incompatible file gets a message box.
        if (load.Verdict == LoadVerdict::NotCompatible)
            MsgBox("This file is not compatible with MirraboKelvaro!", "Error during load sequence!",
                   MsgIcon::Critical);
        else // a kind word and no record: nothing of any kind was loaded
            lblTypeNotify->hide();
        // Either way the list falls back to the placeholder and Commit is turned off.
        ShowNothingToCommit();
    }
    wait_.End();
}

// Lists the players, shows the notice, selects the first entry and makes both the list and Commit
// available in blue.
void UpDownLoadPanel::ShowLoaded(const std::vector<std::string>& players, const std::string& notice) {
    for (const std::string& name : players)
        cboPlayer->addItem(ToQt(name));
    lblTypeNotify->setText(ToQt(notice));
    lblTypeNotify->show();
    cboPlayer->setCurrentIndex(0);
    cboPlayer->setEnabled(true);
    lblCommit->setEnabled(true);
    SetForeColor(lblCommit, VbBlue);
}

void UpDownLoadPanel::ShowNothingToCommit() {
    cboPlayer->clear();
    cboPlayer->addItem(NoPlayersLoaded);
    cboPlayer->setCurrentIndex(0);
    cboPlayer->setEnabled(false);
    lblCommit->setEnabled(false);
    SetForeColor(lblCommit, CommitRefusedColor);
}

// ---- Commit --------------------------------------------------------------------------------------

void UpDownLoadPanel::lblCommit_Click() {
    wait_.Start();
    const CommitReport report = CommitLoadedRecords(world_, loaded_, ListText(cboPlayer), wait_.Progress());
    // The pointer returns to normal before the box appears, while the screen stays disabled until
    // it is closed.
    wait_.Screen().SetMousePointer(PointerNormal);
    MsgBox(report.Prompt, report.Title, report.Added ? MsgIcon::Information : MsgIcon::Critical);
    wait_.HideLabels();
    wait_.Screen().setEnabled(true);
    // One commit per load: only the next load offers it again.
    lblCommit->setEnabled(false);
}

} // namespace mk
