#pragma once
// The step counter of the game files' progress captions. Every save and load of the game records
// counts on from where the last one stopped, for the whole run, so the rhythm of the percentages
// depends on what went before: the program keeps one counter for its whole run.

namespace mk {

struct GameFileProgress {
    int Step = 0;
};

} // namespace mk
