#pragma once
// Small pieces of the exchange screen's look shared by its panels.

#include <QComboBox>
#include <string>

#include "gui/widgets/Controls.h"

namespace mk {

// The heights of the screen's links and lists, and the style of its area headings, in twips.
constexpr int LinkHeight = 285;
constexpr int ListHeight = 315;
constexpr LabelStyle Heading = {.pointSize = 12, .bold = true};

// A clickable label made available (blue) or unavailable (gray).
void SetLinkEnabled(QWidget* link, bool enabled);

// The code-page text a list shows.
std::string ListText(const QComboBox* list);

} // namespace mk
