#pragma once
// A data file that its loader found damaged. The next save writes only what was loaded from it, so
// before anything is saved an exact copy of the file is kept beside it, and the player is told where.

#include <string>

namespace mk {

struct DamagedFile {
    std::string path;
    std::string copy; // empty when no copy could be made
};

// Copies the file, byte for byte and private to the user, to "<file>.damaged-<yyyy-mm-dd>" with
// today's date beside it; when that name is taken, "-2", "-3", ... are added, so no earlier copy is
// ever replaced.
DamagedFile KeepDamagedCopy(const std::string& path);

// What the player is told of the damaged file and of its copy.
std::string DamagedFileMessage(const DamagedFile& damaged);

} // namespace mk
