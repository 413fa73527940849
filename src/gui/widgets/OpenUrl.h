#pragma once
// Opening a web address in the desktop's default browser.

#include <QString>

namespace mk {

// Hands the address to the desktop's default browser and returns without waiting for the page. A
// failure is reported to the user ("Invalid URL address!"), never to the caller.
void OpenURL(const QString& address);

} // namespace mk
