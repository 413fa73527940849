#pragma once
// What the data files' loaders and savers tell the screen that called them. They show nothing
// themselves (a file that is there but cannot be read still stops the program with its read message):
// the start-up screen tells the player of a damaged file, the saving screen of a save that failed.

#include <string>

namespace mk {

// What a loader found in its file. Damaged: fields that make no whole record of a table (its last
// record incomplete or its fields shifted), or more fields than a single record holds. The loader
// loads what it can either way; the next save writes only that.
enum class FileCondition { Sound, Damaged };

// How the save of one file ended. A file that was not written keeps its previous contents whole.
struct [[nodiscard]] SaveResult {
    std::string failure; // the file's save message ("Unable to save KVPL settings!"); empty when written
    bool Written() const { return failure.empty(); }
};

} // namespace mk
