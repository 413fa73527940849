#pragma once
// A caption that must be seen at once while long work goes on without returning to the event loop:
// the label is repainted, its caption set, and it is repainted again.

#include <QLabel>
#include <string>

namespace mk {

void ShowCaptionNow(QLabel* label, const std::string& caption);

} // namespace mk
