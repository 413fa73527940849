#pragma once
// Room for a caption built from a player's name: a control that shows one is made as wide as the
// caption needs with the widest name a player can be given here, so that no name is cut short.

#include <QFont>
#include <QString>

namespace mk {

// The widest name the create screen can make, in the font: its widest character, as many times as a
// name may hold characters.
QString WidestName(const QFont& font);

// The width, in twips of whole pixels, that the caption needs in the font with the widest name in
// place of its "%1".
int NameCaptionTwips(const QFont& font, const QString& caption);

} // namespace mk
