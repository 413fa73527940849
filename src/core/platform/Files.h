#pragma once
// Whole-file text reading and writing, existence, deletion and folder making. Paths are file-system
// text with "/" between folders; file contents are code-page bytes. A replacing write goes through a
// temporary file and a rename, so a crash, a kill or a full disk leaves the previous file whole; a set
// of them can be written first and renamed together at the end. Every file written and every folder
// made is private to the user (0600 / 0700): the data files hold passwords.

#include <QString>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mk {

// What ends the line of every file written here, after its text.
inline constexpr std::string_view LineEnd = "\r\n";

// Files replaced as one: each file's text is written whole, and synced to the disk, to a temporary
// file beside it (named as WriteTemporaryFor says), and only once every one is written does Commit
// rename them into place, one after the other, and sync the folders that hold them. A write that
// fails, or a crash or a kill before Commit, leaves every file as it was; only a failure or a crash
// during the renames can leave some files replaced and the others as they were (each whole). The
// temporary files of a set that is not committed are removed with it. A path that names a link
// replaces the file the link leads to, and the link stays.
class ReplacingWrites {
  public:
    ReplacingWrites();
    ~ReplacingWrites();
    ReplacingWrites(const ReplacingWrites&) = delete;
    ReplacingWrites& operator=(const ReplacingWrites&) = delete;

    // Writes the text and CR LF to the file's temporary file, with WriteTextFile's removable-media
    // check and folder making. False, with nothing of it kept, when it cannot, or when the file is
    // a folder or one its user may not write.
    bool Write(const std::string& path, const std::string& text);

    // Renames the written files into place in the order they were written, stopping at one that
    // cannot be (its temporary file and those after it are removed); returns how many it put in place.
    std::size_t Commit();

  private:
    void Discard(); // removes the temporary files not put in place

    struct Written {
        std::string temporary; // where the text waits
        std::string target;    // the file it replaces
    };
    std::vector<Written> files_;
};

// Writes the text and CR LF, replacing the file (append false) or adding to its end. A missing folder
// is made and the write tried once more. A path under the removable-media folder while that folder is
// missing shows "You don't have a disk in the disk drive!!" (title "Error") and gives false; the
// folder is never made. Other failures: false, no message.
bool WriteTextFile(const std::string& path, const std::string& text, bool append);

// The whole file into text; false and an empty text when it cannot be read (a missing file, a folder,
// anything but a regular file). No message.
bool ReadTextFile(const std::string& path, std::string& text);

// As ReadTextFile, reading no more than maxBytes: a file that comes from elsewhere is read only as far
// as its reader can take one, so a huge file chosen by mistake cannot exhaust the memory.
bool ReadTextFileUpTo(const std::string& path, std::size_t maxBytes, std::string& text);

// Whether the file can be opened for reading.
bool FileExists(const std::string& path);

// Whether the path names something (a file that exists, readable or not, or a dangling link).
bool PathExists(const std::string& path);

// Deletes the file; false when it cannot (a missing file included). No message.
bool DeleteFile(const std::string& path);

// Copies the file's bytes, exactly, into a new file (private to the user). Never replaces anything:
// false when `to` exists, and false, with no partial copy left, when the copy cannot be made whole.
bool CopyToNewFile(const std::string& from, const std::string& to);

// Removes what a replacing write cut short by a crash or a kill leaves beside the file (beside the file
// its links lead to, where the write puts it): its temporary file, named as only the program names one
// (WriteTemporaryFor). Nothing else in the folder is touched, whatever its name: a copy the player made
// beside the file stays.
void RemoveUnfinishedWrites(const std::string& path);

// A path as Qt holds it (decoded as the file system spells it), and back.
QString ToPath(const std::string& path);
std::string FromPath(const QString& path);

// The path as code-page text for a message (a character the code page cannot hold stays as it is).
std::string PathForDisplay(const std::string& path);

// Cuts a path at its last "/" into its folder (up to and including that "/"), its folder prefixes
// (shortest first, into the slots from the first, as many as there are slots) and its file name.
// False, with nothing changed, when the path has no "/".
bool SplitPath(const std::string& path, std::string& folder, std::span<std::string> prefixes,
               std::string& fileName);

// Creates every missing folder on the way to the path's folder (0700), passing over any that cannot
// be made; never the removable-media folder. Always true.
bool MakeFolderPath(const std::string& path);

} // namespace mk
