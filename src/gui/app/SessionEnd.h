#pragma once
// The end of the session while the program runs: a logout or a shutdown (the desktop's session manager
// asking the program to commit its data, or SIGTERM), the terminal closed (SIGHUP), Ctrl+C (SIGINT) or
// `kill`. Each ends the program the way closing the main menu does, through the saving screen, from
// whatever screen is open: a modal screen, a file dialog or a message box waiting for an answer does
// not hold the save back, since nobody may be left to answer it.

#include <QObject>

#include "core/platform/EndSignals.h"

namespace mk {

class Screens;

// Ends the session: a game running on the board is recorded as abandoned, as the board's close records
// it; anything not yet taken into the tables (the record editor's grid, a screen's half-typed boxes)
// is dropped, as closing that screen drops it; then the saving screen writes every file and the
// program ends. A save already waiting on the saving screen is the one that runs. Before the start-up
// screen has loaded the records there is nothing to write: the program just ends.
void EndSession(Screens& screens);

// Leads the end of the session, from the signals and from the session manager, to EndSession.
class SessionEnd {
  public:
    explicit SessionEnd(Screens& screens);

  private:
    QObject connections_; // the session manager's request is heard while this object lasts
    EndSignals endSignals_;
};

} // namespace mk
