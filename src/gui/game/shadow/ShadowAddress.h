#pragma once
// The e-mail address boxes of the shadow-create screen: editable lists of the remembered addresses,
// and what a box holds once the player presses "Let's Play!".

#include <QComboBox>
#include <optional>
#include <string>

#include "gui/widgets/Look.h"

namespace mk {

// An editable list: the player types an address or picks a remembered one.
QComboBox* NewAddressBox(QWidget* parent, const QString& name, Twips at);

// The box's text exactly as typed (blanks kept), or nothing after telling the player why not: a blank
// box ("Please enter a valid e-mail address!"), or a ";", line break or control character, which would
// shift the fields of the memory settings and the shadow file.
std::optional<std::string> TypedAddress(QComboBox* box);

} // namespace mk
