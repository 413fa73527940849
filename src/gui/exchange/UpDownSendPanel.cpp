#include "gui/exchange/UpDownSendPanel.h"

#include <QScopedValueRollback>

#include "core/exchange/ExchangeChoices.h"
#include "core/platform/CodePage.h"
#include "core/platform/Mailer.h"
#include "core/platform/Messages.h"
#include "core/records/RememberedAddresses.h"
#include "core/records/World.h"
#include "core/util/Text.h"
#include "gui/exchange/UpDownFiles.h"
#include "gui/exchange/UpDownLook.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/TypedText.h"

namespace mk {
namespace {

constexpr int PanelWidth = 2640;
constexpr int LampTop = 840;
constexpr int LampSize = 540;

// The attachment is picked from every text document; the name proposed is the one the save proposes.
const std::string AttachmentFilter = "Text Documents (*.txt)";

} // namespace

UpDownSendPanel::UpDownSendPanel(Form& screen, World& world, CommonDialog& dialog)
    : QWidget(&screen), screen_(screen), world_(world), CommonDialog1(dialog) {
    lblSendStats =
        NewLinkLabel(this, "lblSendStats", "Send Statistics Via E-mail", {0, 0, PanelWidth, LinkHeight});
    cboEmail = NewDropDownList(this, "cboEmail", {0, 360, PanelWidth, ListHeight});
    // An address is typed or chosen; what is typed stays exactly as typed: no completion from the
    // list, and Enter adds nothing to it.
    cboEmail->setEditable(true);
    cboEmail->setCompleter(nullptr);
    cboEmail->setInsertPolicy(QComboBox::NoInsert);
    cboEmail->hide();
    // The face is laid over the lamp and takes the clicks.
    shpSend = new CircleShape(this, "shpSend");
    PlaceTwips(shpSend, 0, LampTop, LampSize, LampSize);
    shpSend->SetFillColor(LampRed);
    shpSend->hide();
    lblSend = NewClickLabel(this, "lblSend", {}, {0, LampTop, LampSize, LampSize},
                            {.align = Qt::AlignCenter, .bold = true});
    lblSend->hide();
    lblInstruct = NewLabel(this, "lblInstruct", "Save To Desktop Before Send",
                           {660, LampTop, PanelWidth - 660, LampSize}, {.wordWrap = true});
    lblInstruct->hide();
    ConnectHandlers();
}

void UpDownSendPanel::ConnectHandlers() {
    connect(lblSendStats, &ClickLabel::clicked, this, [this] { lblSendStats_Click(); });
    connect(cboEmail, &QComboBox::editTextChanged, this, [this] { cboEmail_Change(); });
    connect(cboEmail, &QComboBox::activated, this, [this] { cboEmail_Click(); });
    connect(lblSend, &ClickLabel::clicked, this,
            [this] { Form::WithErrorStop([this] { lblSend_Click(); }); });
}

void UpDownSendPanel::ShowRememberedAddresses() {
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

void UpDownSendPanel::SetLamp(unsigned int colour, const QString& face) {
    shpSend->SetFillColor(colour);
    lblSend->setText(face);
}

void UpDownSendPanel::lblSendStats_Click() {
    lblSendStats->hide();
    cboEmail->show();
    lblSend->show();
    SetLamp(LampRed, FaceWaiting);
    lblInstruct->show();
    shpSend->show();
    cboEmail_Change();
}

void UpDownSendPanel::cboEmail_Change() {
    if (fillingAddresses_)
        return;
    const std::optional<std::string> typed = StorableText(cboEmail->currentText());
    if (!typed) {
        // The address reaches the memory settings' file: the box goes back to what it held.
        cboEmail->setEditText(ToQt(storedEmail_));
        RefuseEntry(UnstorableTextMessage, cboEmail->lineEdit());
        return;
    }
    storedEmail_ = *typed;
    // The lamp only ever turns green here: a shorter address after that still sends.
    if (AddressUsable(storedEmail_))
        SetLamp(LampGreen, FaceReady);
}

void UpDownSendPanel::cboEmail_Click() {
    cboEmail_Change();
}

void UpDownSendPanel::lblSend_Click() {
    if (shpSend->FillColor() != LampGreen)
        return;
    SetLamp(LampYellow, FaceReady);
    screen_.SetMousePointer(PointerHourglass);
    const std::string recipient = storedEmail_;
    const std::string attachment = PickFileToOpen(CommonDialog1, AttachmentFilter, ProposedName);
    if (!SendMail({recipient, ExchangeMailSubject, ExchangeMailBody, attachment})) {
        // No message: the red face says it, and the panel stays open for another try.
        screen_.SetMousePointer(PointerNormal);
        SetLamp(LampRed, FaceFailed);
        return;
    }
    world_.store.Memory[MemoryField::LastExchangeEmail] = recipient;
    RememberEmailAddress();
    MsgBox("Your e-mail has been sent!", "E-mail Message", MsgIcon::Information);
    lblSendStats->show();
    cboEmail->hide();
    lblSend->hide();
    shpSend->hide();
    lblInstruct->hide();
    screen_.SetMousePointer(PointerNormal);
}

void UpDownSendPanel::RememberEmailAddress() {
    RememberAddress(world_.store.Memory, world_.store.Memory[MemoryField::LastExchangeEmail]);
}

} // namespace mk
