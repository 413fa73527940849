#include "gui/exchange/frmUpDownOthers.h"

#include <QScopedValueRollback>

#include "core/exchange/ExchangeChoices.h"
#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"
#include "core/platform/ProgramEnd.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "core/util/Text.h"
#include "gui/exchange/UpDownLook.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Screens.h"

namespace mk {
namespace {

constexpr int ScreenWidth = 6360;
constexpr int ScreenHeight = 5280;
constexpr int LinkHeight = 285;
constexpr int ListHeight = 315;
constexpr int RightColumn = 3480;
constexpr int RightWidth = 2640;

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

constexpr LabelStyle Heading = {.pointSize = 12, .bold = true};

} // namespace

frmUpDownOthers::frmUpDownOthers(World& world, Screens& screens)
    : Form("frmUpDownOthers", " Upload/Download With Others", ScreenWidth, ScreenHeight), world_(world),
      screens_(screens) {
    CommonDialog1.owner = this;
    BuildLoadArea();
    BuildSaveArea();
    BuildSendPanel();
    lblHelp = NewLinkLabel(this, "lblHelp", "Help", {5520, 4800, 600, LinkHeight});
    // The help screen is not part of the program yet: its link does nothing.
    ConnectHandlers();
}

void frmUpDownOthers::BuildLoadArea() {
    Label1 = NewLabel(this, "Label1", "LOAD", {240, 120, 1200, 330}, Heading);
    lblLoad[0] = NewLinkLabel(this, "lblLoad_0", "Read from Floppy", {240, 600, 3000, LinkHeight});
    lblLoad[1] = NewLinkLabel(this, "lblLoad_1", "Read from Specific Location", {240, 960, 3000, LinkHeight});
    Label9 = NewLabel(this, "Label9", "Player Statistics for", {RightColumn, 360, RightWidth, 255});
    cboPlayer[0] = NewDropDownList(this, "cboPlayer_0", {RightColumn, 660, RightWidth, ListHeight});
    cboPlayer[0]->setEnabled(false);
    lblTypeNotify = NewLabel(this, "lblTypeNotify", "Game Record Add", {RightColumn, 1050, RightWidth, 255});
    SetForeColor(lblTypeNotify, VbMaroon);
    lblTypeNotify->hide();
    lblCommit = NewLinkLabel(this, "lblCommit", "Commit", {RightColumn, 1380, 1200, LinkHeight});
    SetForeColor(lblCommit, VbGray);
    lblCommit->setEnabled(false);
    lblSaveDisplay[0] = NewLabel(this, "lblSaveDisplay_0", "PLEASE WAIT!!!", {240, 1380, 3000, 255});
    lblSaveDisplay[1] = NewLabel(this, "lblSaveDisplay_1", "Part 1- 50% Complete", {240, 1680, 3000, 255});
    HideWaitLabels();
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::HLine);
    PlaceTwips(Frame1, 120, 2100, ScreenWidth - 240, 30);
}

void frmUpDownOthers::BuildSaveArea() {
    Label2 = NewLabel(this, "Label2", "SAVE", {240, 2280, 1200, 330}, Heading);
    Label10 = NewLabel(this, "Label10", "Player Statistics for", {240, 2700, 3000, 255});
    cboPlayer[1] = NewDropDownList(this, "cboPlayer_1", {240, 3000, 2880, ListHeight});
    const char* kinds[] = {"", "Game Record Save", "Statistics Record Save"};
    for (int i = 1; i <= 2; ++i) {
        const int top = 3480 + (i - 1) * 360;
        optSaveOption[i] = new OptionButton(this, QString("optSaveOption_%1").arg(i));
        PlaceTwips(optSaveOption[i], 240, top + 15, 300, 255);
        lblSaveOption[i] =
            NewLinkLabel(this, QString("lblSaveOption_%1").arg(i), kinds[i], {600, top, 2520, LinkHeight});
    }
    optSaveOption[1]->setChecked(true);
    lblSave[0] = NewLinkLabel(this, "lblSave_0", "Save to Floppy", {240, 4320, 2880, LinkHeight});
    lblSave[1] = NewLinkLabel(this, "lblSave_1", "Save to Specific Location", {240, 4680, 2880, LinkHeight});
}

void frmUpDownOthers::BuildSendPanel() {
    lblSendStats = NewLinkLabel(this, "lblSendStats", "Send Statistics Via E-mail",
                                {RightColumn, 2340, RightWidth, LinkHeight});
    cboEmail = NewDropDownList(this, "cboEmail", {RightColumn, 2700, RightWidth, ListHeight});
    // An address is typed or chosen; what is typed stays exactly as typed: no completion from the
    // list, and Enter adds nothing to it.
    cboEmail->setEditable(true);
    cboEmail->setCompleter(nullptr);
    cboEmail->setInsertPolicy(QComboBox::NoInsert);
    cboEmail->hide();
    // The face is laid over the lamp and takes the clicks.
    shpSend = new CircleShape(this, "shpSend");
    PlaceTwips(shpSend, RightColumn, 3180, 540, 540);
    shpSend->SetFillColor(LampRed);
    shpSend->hide();
    lblSend = NewClickLabel(this, "lblSend", {}, {RightColumn, 3180, 540, 540},
                            {.align = Qt::AlignCenter, .bold = true});
    lblSend->hide();
    lblInstruct = NewLabel(this, "lblInstruct", "Save To Desktop Before Send",
                           {RightColumn + 660, 3180, RightWidth - 660, 540}, {.wordWrap = true});
    lblInstruct->hide();
}

void frmUpDownOthers::ConnectHandlers() {
    for (int i = 0; i <= 1; ++i) {
        connect(lblLoad[i], &ClickLabel::clicked, this, [this, i] { Guarded([&] { lblLoad_Click(i); }); });
        connect(lblSave[i], &ClickLabel::clicked, this, [this, i] { Guarded([&] { lblSave_Click(i); }); });
        connect(cboPlayer[i], &QComboBox::currentIndexChanged, this,
                [this, i] { Guarded([&] { cboPlayer_Click(i); }); });
    }
    for (int i = 1; i <= 2; ++i) {
        connect(optSaveOption[i], &OptionButton::Click, this,
                [this, i] { Guarded([&] { optSaveOption_Click(i); }); });
        connect(lblSaveOption[i], &ClickLabel::clicked, this, [this, i] { lblSaveOption_Click(i); });
    }
    connect(lblCommit, &ClickLabel::clicked, this, [this] { Guarded([this] { lblCommit_Click(); }); });
    connect(lblSendStats, &ClickLabel::clicked, this, [this] { lblSendStats_Click(); });
    connect(cboEmail, &QComboBox::editTextChanged, this, [this] { cboEmail_Change(); });
    connect(cboEmail, &QComboBox::activated, this, [this] { cboEmail_Click(); });
    connect(lblSend, &ClickLabel::clicked, this, [this] { Guarded([this] { lblSend_Click(); }); });
}

// ---- Opening and closing -------------------------------------------------------------------------

void frmUpDownOthers::Form_Load() {
    cboPlayer[0]->addItem(NoPlayersLoaded);
    optSaveOption_Click(1);
    cboPlayer[0]->setCurrentIndex(0);
    const MemoryRecord& memory = world_.store.Memory;
    {
        // Filling the list must not put an address into the box: the box starts empty.
        const QScopedValueRollback<bool> filling(fillingAddresses_, true);
        for (std::size_t slot = MemoryField::RecentEmail1; slot <= MemoryField::RecentEmail7; ++slot)
            if (!IsBlank(memory[slot]))
                cboEmail->addItem(ToQt(memory[slot]));
        cboEmail->setCurrentIndex(-1);
        cboEmail->setEditText({});
    }
    if (!IsBlank(memory[MemoryField::LastExchangeEmail]))
        cboEmail->setEditText(ToQt(memory[MemoryField::LastExchangeEmail]));
}

void frmUpDownOthers::Form_Unload(bool&) {
    world_.CurrentForm = ScreenKey::Main;
    screens_.RefreshMainMenu();
}

// ---- Save kind, player boxes, explanations -------------------------------------------------------

void frmUpDownOthers::optSaveOption_Click(int index) {
    SaveKind = index == 1 ? ExchangeKind::Game : ExchangeKind::Statistics;
    const std::vector<std::string> offered = PlayersOfferedForSaving(world_.store, SaveKind);
    cboPlayer[1]->clear();
    for (const std::string& name : offered)
        cboPlayer[1]->addItem(ToQt(name));
    const bool anyPlayer = offered.size() > 1;
    for (ClickLabel* save : lblSave)
        SetLinkEnabled(save, anyPlayer);
    cboPlayer[1]->setCurrentIndex(0);
}

void frmUpDownOthers::cboPlayer_Click(int index) {
    cboPlayer_Change(index);
}

void frmUpDownOthers::cboPlayer_Change(int) {
    // Both kinds stay available whoever is shown: "<Everybody>", shown after every change of kind,
    // has no records of his own, and a kind offered only for the shown player's records would lock
    // the kind until a single player was chosen.
    for (int i = 1; i <= 2; ++i) {
        optSaveOption[i]->setEnabled(true);
        SetLinkEnabled(lblSaveOption[i], true);
    }
}

void frmUpDownOthers::lblSaveOption_Click(int index) {
    const Explanation& explanation = index == 1 ? GameExplanation : StatisticsExplanation;
    MsgBox(explanation.text, explanation.title, MsgIcon::Information);
}

} // namespace mk
