#pragma once
// The temporary files that replacing writes go through, and the system calls that make one last: a
// temporary file is written whole and to the disk before it is renamed over the file it replaces, and
// the folder is synced after the rename. Paths are file-system text with "/" between folders.

#include <string>
#include <string_view>

namespace mk {

// Writes the two texts, one after the other, to a new temporary file beside the file at path and
// syncs it to the disk; returns the temporary file's path, or "" (with no file left) when it cannot.
// The temporary file is named "<file name>.MirraboKelvaro-unsaved-" and eight hexadecimal digits, and
// is private to the user (0600). No person names a file so, which lets the start-up remove what a save
// cut short left behind without touching a file of the player's; the digits keep two writers that
// meet on one path (two copies of the program writing one exchange file) out of each other's way.
std::string WriteTemporaryFor(const std::string& path, std::string_view text, std::string_view ending);

// Whether a file name (without its folder) is one WriteTemporaryFor gives the file named fileName.
bool IsTemporaryNameOf(std::string_view name, std::string_view fileName);

// Renames the file over `to` in one step (an existing file there is replaced).
bool RenameOver(const std::string& from, const std::string& to);

// Syncs the folder's entries (the renames made in it) to the disk. Nothing is said when it cannot be.
void SyncFolder(const std::string& folder);

} // namespace mk
