/*
 * Each of these functions returns false and leaves the file system untouched, except that
 * ReadTextFile first empties the text and MakeFolderPath returns true.
 */
#include "util/Files.h"

// Being built (record store): see Files.h.
namespace mk {

bool WriteTextFile(const std::string&, const std::string&, bool) { return false; }
bool ReadTextFile(const std::string&, std::string& text) {
    text.clear();
    return false;
}
bool FileExists(const std::string&) { return false; }
bool PathExists(const std::string&) { return false; }
bool DeleteFile(const std::string&) { return false; }
bool SplitPath(const std::string&, std::string&, std::span<std::string>, std::string&) { return false; }
bool MakeFolderPath(const std::string&) { return true; }

} // namespace mk
