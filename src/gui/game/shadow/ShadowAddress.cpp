#include "gui/game/shadow/ShadowAddress.h"

#include <QLineEdit>

#include "core/platform/Messages.h"
#include "core/shadow/ShadowFields.h"
#include "gui/widgets/TypedText.h"

namespace mk {

QComboBox* NewAddressBox(QWidget* parent, const QString& name, Twips at) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert); // Enter must not add what is typed to the list
    // What is typed stays exactly as typed: no completion from the list, which would finish a typed
    // address as a longer remembered one, or swap it on Enter for one in other letter case.
    box->setCompleter(nullptr);
    PlaceTwips(box, at);
    return box;
}

std::optional<std::string> TypedAddress(QComboBox* box) {
    const std::optional<std::string> text = StorableText(box->currentText());
    // A blank box, or more than one address: the duel's file would be refused on the other computer,
    // which takes only a creator's address that the mailer can send to.
    if (text && !IsSingleAddressText(*text)) {
        MsgBox("Please enter a valid e-mail address!", "Error!", MsgIcon::Critical);
        box->setFocus();
        return std::nullopt;
    }
    if (!text)
        RefuseEntry(UnstorableTextMessage, box->lineEdit());
    return text;
}

} // namespace mk
