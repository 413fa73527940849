#pragma once
// The help screen as a test sees it: what it shows, and a modal one looked at and closed as soon as it
// is up.

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <string>

#include "core/records/World.h"
#include "gui/help/frmCommonText.h"
#include "gui/widgets/Screens.h"

namespace mk::test {

// The text the help screen shows, its line breaks as CR LF again.
inline std::string HelpShown(const frmCommonText& help) {
    return help.findChild<QPlainTextEdit*>("txtMessage")->toPlainText().replace("\n", "\r\n").toStdString();
}

// The help screen as it was when it came up.
struct SeenHelp {
    bool shown = false;
    bool modal = false;      // the application's modal window
    std::string currentForm; // CurrentForm while it was up
    std::string text;
};

// Looks at the help screen once the event loop runs (inside a modal show), then closes it.
inline void CloseHelpWhenShown(Screens& screens, SeenHelp& seen) {
    QTimer::singleShot(0, [&screens, &seen] {
        frmCommonText* help = screens.find<frmCommonText>();
        if (!help)
            return;
        seen = {true, QApplication::activeModalWidget() == help, screens.world().CurrentForm,
                HelpShown(*help)};
        help->close();
    });
}

} // namespace mk::test
