#include "gui/widgets/OpenUrl.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/platform/Messages.h"

namespace mk {

void OpenURL(const QString& address) {
    // Qt reports a launcher it could not start; a launcher that starts and then finds no browser fails
    // after the hand-off, out of Qt's sight.
    if (!QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode)))
        MsgBox("Invalid URL address!", "Error!", MsgIcon::Critical);
}

} // namespace mk
