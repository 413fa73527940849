#pragma once
// The desktop's session while the program runs. The session manager may ask the program to save (a
// checkpoint, and the first step of a logout): every record file is saved and play goes on. The end of
// the session itself (the session manager's last word in a logout, SIGTERM from a shutdown or `kill`,
// SIGHUP from a closed terminal, SIGINT from Ctrl+C) ends the program the way closing the main menu
// does, through the saving screen, from whatever screen is open: a modal screen, a file dialog or a
// message box waiting for an answer does not hold the save back, since nobody may be left to answer
// it. A display that goes away with no word at all (Qt then ends the program itself) still saves.

#include <QObject>

#include "core/platform/EndSignals.h"

class QSessionManager;

namespace mk {

class Screens;

// Ends the session: a game running on the board is recorded as abandoned, as the board's close records
// it; anything not yet taken into the tables (the record editor's grid, a screen's half-typed boxes)
// is dropped, as closing that screen drops it; then the saving screen writes every file and the
// program ends. A save already waiting on the saving screen is the one that runs. Before the start-up
// screen has loaded the records there is nothing to write: the program just ends. While a stop's
// message is up (a run-time error's, the start-up's refusals) the program ends as that message's OK
// ends it: unsaved and unsuccessfully.
void EndSession(Screens& screens);

// The session manager's request to save: every record file written as "Save and Continue" writes
// them, nothing else changes. Nothing is written before the records are loaded or while a stop's
// message is up. A failed save is reported to the session manager; it is told as the menu's save tells
// it, and the logout is cancelled, when the session manager lets the program speak, else the failure
// goes to the standard error stream.
void SaveForSession(Screens& screens, QSessionManager& manager);

// Leads the session manager's requests, the end of the session and a lost display to the above.
class SessionEnd : public QObject {
  public:
    explicit SessionEnd(Screens& screens);
    ~SessionEnd() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Screens& screens_;
    EndSignals endSignals_;
    bool lostDisplaySaves_ = false;
};

} // namespace mk
