/*
 * Builds the exchange screen's SAVE area and saves one player's records as an exchange file. The
 * kind buttons set SaveKind and refill the player list, and clicking their captions explains each
 * kind. The save links encode the chosen player's records and write them to the floppy file or
 * through the file dialog. Every failing save becomes a single message in refusal, shown before
 * the shared UpDownWait ends. A finished save re-enables the screen itself and announces only a
 * file that was written.
 */
#include "gui/exchange/UpDownSavePanel.h"

#include <QFileInfo>
#include <new>

#include "core/exchange/ExchangeChoices.h"
#include "core/exchange/ExchangeFile.h"
#include "core/exchange/FloppyExchangeFile.h"
#include "core/platform/CodePage.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/platform/Paths.h"
#include "core/platform/RunTimeError.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "gui/exchange/UpDownFiles.h"
#include "gui/exchange/UpDownLook.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Form.h"

namespace mk {
namespace {

// A message box's title and text, one for each save kind.
struct Explanation {
    const char* title;
    const char* text;
};
const Explanation GameExplanation = {
    "Game Record Save!",
    "Game Record would simulate you actually playing on the person's computer you are sending it to. Play "
    "by play statistics will be sent. Derived from the Game Record, your personal Statistics Records will "
    "be created as well. This save is recommended if the recipient does not have a large Game Record."};
const Explanation StatisticsExplanation = {
    "Statistics Record Save!",
    "Statistics Record would show your records. It acts similar to posting your scores on a bulletin "
    "board. The recipient will receive your high and averages, but unfortunately will not receive your "
    "round by round play."};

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

UpDownSavePanel::UpDownSavePanel(QWidget* screen, World& world, CommonDialog& dialog, UpDownWait& wait)
    : QWidget(screen), world_(world), CommonDialog1(dialog), wait_(wait) {
    Label2 = NewLabel(this, "Label2", "SAVE", {0, 0, 1200, 330}, Heading);
    Label10 = NewLabel(this, "Label10", "Player Statistics for", {0, 420, 3000, 255});
    cboPlayer = NewDropDownList(this, "cboPlayer_1", {0, 720, 2880, ListHeight});
    // Entry 0 is empty so that indices 1 and 2 match the option buttons and their labels.
    const char* kinds[] = {"", "Game Record Save", "Statistics Record Save"};
    for (int i = 1; i <= 2; ++i) {
        // Rows lie 360 twips apart: i = 1 at 1200 and i = 2 at 1560, with each button 15 twips
        // below its label's top.
        const int top = 1200 + (i - 1) * 360;
        optSaveOption[i] = new OptionButton(this, QString("optSaveOption_%1").arg(i));
        PlaceTwips(optSaveOption[i], 0, top + 15, 300, 255);
        lblSaveOption[i] =
            NewLinkLabel(this, QString("lblSaveOption_%1").arg(i), kinds[i], {360, top, 2520, LinkHeight});
    }
    // The game kind is checked as the panel is built.
    optSaveOption[1]->setChecked(true);
    lblSave[0] = NewLinkLabel(this, "lblSave_0", "Save to Floppy", {0, 2040, 2880, LinkHeight});
    lblSave[1] = NewLinkLabel(this, "lblSave_1", "Save to Specific Location", {0, 2400, 2880, LinkHeight});
    ConnectHandlers();
}

void UpDownSavePanel::ConnectHandlers() {
    for (int i = 0; i <= 1; ++i)
        connect(lblSave[i], &ClickLabel::clicked, this,
                [this, i] { Form::WithErrorStop([&] { lblSave_Click(i); }); });
    for (int i = 1; i <= 2; ++i) {
        connect(optSaveOption[i], &OptionButton::Click, this,
                [this, i] { Form::WithErrorStop([&] { optSaveOption_Click(i); }); });
        // A caption only shows its explanation and leaves SaveKind as it is.
        connect(lblSaveOption[i], &ClickLabel::clicked, this, [this, i] { lblSaveOption_Click(i); });
    }
}

// ---- Save kind and explanations ------------------------------------------------------------------

void UpDownSavePanel::optSaveOption_Click(int index) {
    // Index 1 selects the game kind, and any other index the statistics kind.
    SaveKind = index == 1 ? ExchangeKind::Game : ExchangeKind::Statistics;
    const std::vector<std::string> offered = PlayersOfferedForSaving(world_.store, SaveKind);
    cboPlayer->clear();
    for (const std::string& name : offered)
        cboPlayer->addItem(ToQt(name));
    // With one offered entry or none, both save links turn gray and unavailable.
    const bool anyPlayer = offered.size() > 1;
    for (ClickLabel* save : lblSave)
        SetLinkEnabled(save, anyPlayer);
    cboPlayer->setCurrentIndex(0);
}

// Makes both kind buttons and both captions available, the captions in blue.
void UpDownSavePanel::OfferBothKinds() {
    for (int i = 1; i <= 2; ++i) {
        optSaveOption[i]->setEnabled(true);
        SetLinkEnabled(lblSaveOption[i], true);
    }
}

void UpDownSavePanel::lblSaveOption_Click(int index) {
    const Explanation& explanation = index == 1 ? GameExplanation : StatisticsExplanation;
    MsgBox(explanation.text, explanation.title, MsgIcon::Information);
}

// ---- Saving --------------------------------------------------------------------------------------

void UpDownSavePanel::lblSave_Click(int index) {
    wait_.Start();
    const std::string chosen = ListText(cboPlayer);
    // Built before the work, so both generic failure paths can show it.
    const std::string unableToSave = "Unable to save file " + SavedName(index) + "!";
    std::optional<std::string> encoded;
    std::optional<std::string> refusal; // the message of a save that writes no file
    bool written = false;
    try {
        encoded = EncodeExchangeFile(world_.store, SaveKind, chosen, wait_.Progress());
        if (encoded)
            written = WriteExchangeFile(index, *encoded);
        else
            refusal = CannotBeSavedMessage(chosen);
    } catch (const UnsendableRecord& refused) {
        // An unsendable record carries its own message.
        refusal = refused.what();
    } catch (const RunTimeError&) {
        // A table count past its capacity, or a text the load would refuse for its size.
        refusal = unableToSave;
    } catch (const std::bad_alloc&) {
        // Memory that runs out fails the save like any other cause; the records stay as they are.
        refusal = unableToSave;
    }
    // Any refusal ends the wait at once, and no file is announced.
    if (refusal) {
        MsgBox(*refusal, "Error!", MsgIcon::Critical);
        wait_.End();
        return;
    }
    // A false written covers both a cancelled dialog and a floppy write that failed, which has
    // already shown any message of its own.
    wait_.Screen().setEnabled(true);
    wait_.HideLabels();
    // Only a file that was written is announced; a cancelled dialog passes silently.
    if (written)
        MsgBox("Record Saved!", "Saved!", MsgIcon::Information);
    wait_.Screen().SetMousePointer(PointerNormal);
}

// Index 1 saves through the file dialog, and any other index writes the floppy file. The result
// tells whether a file was written.
bool UpDownSavePanel::WriteExchangeFile(int index, const std::string& encoded) {
    if (index == 1)
        return SaveTextAs(CommonDialog1, ProposedName, ExchangeFilter, encoded);
    if (WriteFloppyExchangeFile(encoded))
        return true;
    // Without a disk the write has said so itself.
    if (QFileInfo(ToPath(FloppyFolder())).isDir())
        MsgBox("Unable to save file " + SavedName(0) + "!", "Error!", MsgIcon::Critical);
    return false;
}

} // namespace mk
