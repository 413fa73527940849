#pragma once
// Small pieces of the exchange screen's look shared by its handlers.

#include <QComboBox>
#include <string>

namespace mk {

// A clickable label made available (blue) or unavailable (gray).
void SetLinkEnabled(QWidget* link, bool enabled);

// The code-page text a list shows.
std::string ListText(const QComboBox* list);

} // namespace mk
