// The exchange screen's send panel: the address box with its lamp, and the e-mail that carries a
// saved exchange file.

#include "core/exchange/ExchangeChoices.h"
#include "core/platform/CodePage.h"
#include "core/platform/Mailer.h"
#include "core/platform/Messages.h"
#include "core/records/RememberedAddresses.h"
#include "core/records/World.h"
#include "gui/exchange/UpDownLook.h"
#include "gui/exchange/frmUpDownOthers.h"
#include "gui/widgets/TypedText.h"

namespace mk {
namespace {

// The attachment is picked from every text document; the name proposed is the one the save proposes.
const std::string AttachmentFilter = "Text Documents (*.txt)";
const std::string AttachmentName = "SharedKelvroStats.txt";

} // namespace

void frmUpDownOthers::SetLamp(unsigned int colour, const QString& face) {
    shpSend->SetFillColor(colour);
    lblSend->setText(face);
}

void frmUpDownOthers::lblSendStats_Click() {
    lblSendStats->hide();
    cboEmail->show();
    lblSend->show();
    SetLamp(LampRed, FaceWaiting);
    lblInstruct->show();
    shpSend->show();
    cboEmail_Change();
}

void frmUpDownOthers::cboEmail_Change() {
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

void frmUpDownOthers::cboEmail_Click() {
    cboEmail_Change();
}

void frmUpDownOthers::lblSend_Click() {
    if (shpSend->FillColor() != LampGreen)
        return;
    SetLamp(LampYellow, FaceReady);
    SetMousePointer(PointerHourglass);
    const std::string recipient = storedEmail_;
    const std::string attachment = PickFileToOpen(CommonDialog1, AttachmentFilter, AttachmentName);
    if (!SendMail({recipient, ExchangeMailSubject, ExchangeMailBody, attachment})) {
        // No message: the red face says it, and the panel stays open for another try.
        SetMousePointer(PointerNormal);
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
    SetMousePointer(PointerNormal);
}

void frmUpDownOthers::RememberEmailAddress() {
    RememberAddress(world_.store.Memory, world_.store.Memory[MemoryField::LastExchangeEmail]);
}

} // namespace mk
