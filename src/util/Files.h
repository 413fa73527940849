#pragma once
// Whole-file text reading and writing, existence, deletion and folder making. Paths use "/"; texts are
// code-page bytes. Writes go through a temporary file and a rename, so a file is never left torn.

#include <span>
#include <string>

namespace mk {

// Writes the text and CR LF, replacing the file (append false) or adding to its end. A missing folder
// is made and the write tried once more; a missing removable disk shows
// "You don't have a disk in the disk drive!!" (title "Error"). Other failures: false, no message.
bool WriteTextFile(const std::string& path, const std::string& text, bool append);

// The whole file into text; false and an empty text when it cannot be read. No message.
bool ReadTextFile(const std::string& path, std::string& text);

// Whether the file can be opened for reading.
bool FileExists(const std::string& path);

// Whether the path names something (a file that exists, readable or not).
bool PathExists(const std::string& path);

bool DeleteFile(const std::string& path);

// Cuts a path at its last "/" into its folder, its folder prefixes (shortest first, into the slots
// from the first) and its file name. False when the path has no "/".
bool SplitPath(const std::string& path, std::string& folder, std::span<std::string> prefixes,
               std::string& fileName);

// Creates every missing folder on the way to the path's folder (private to the user: 0700). True.
bool MakeFolderPath(const std::string& path);

} // namespace mk
