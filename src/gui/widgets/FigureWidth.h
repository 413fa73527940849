#pragma once
// Room for a figure: a control that shows numbers is made as wide as its widest text needs with every
// digit drawn as the font's widest, so that no figure is cut short whatever its digits.

#include <QFont>
#include <QString>

namespace mk {

// The text with each of its digits replaced by the digit that is widest in the font.
QString WidestDigits(const QFont& font, const QString& text);

} // namespace mk
