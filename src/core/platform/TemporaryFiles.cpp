#include "core/platform/TemporaryFiles.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mk {
namespace {

// What a temporary file's name adds to the name of the file it replaces, before its digits: the
// program's own name, which is what keeps it apart from every name a person gives a copy.
constexpr std::string_view TemporaryMark = ".MirraboKelvaro-unsaved-";
constexpr std::size_t TemporaryDigits = 8;

bool IsLowerHexDigit(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f');
}

bool WriteWhole(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string TemporaryNameFor(const std::string& path) {
    char digits[TemporaryDigits + 1];
    std::snprintf(digits, sizeof digits, "%08x", QRandomGenerator::global()->generate());
    return path + std::string(TemporaryMark) + digits;
}

// Creates the file, which must not exist yet, and writes the texts to the disk; false, with no file
// left, when any step fails (errno tells why).
bool WriteNewFileToDisk(const std::string& path, std::string_view text, std::string_view ending) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    // The file holds passwords: only its owner may read it, from the first byte on, whatever the umask.
    // Its bytes are on the disk before it is renamed into place, so that a power cut after the rename
    // cannot leave an empty or shortened file under the real name.
    const bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteWhole(fd, text) &&
                         WriteWhole(fd, ending) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed)
        return true;
    const int error = errno;
    ::unlink(path.c_str());
    errno = error;
    return false;
}

} // namespace

std::string WriteTemporaryFor(const std::string& path, std::string_view text, std::string_view ending) {
    // A name already taken (by another writer's temporary file) is passed over for a fresh one.
    constexpr int Tries = 16;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        std::string temporary = TemporaryNameFor(path);
        if (WriteNewFileToDisk(temporary, text, ending))
            return temporary;
        if (errno != EEXIST)
            break;
    }
    return {};
}

bool IsTemporaryNameOf(std::string_view name, std::string_view fileName) {
    if (name.size() != fileName.size() + TemporaryMark.size() + TemporaryDigits ||
        !name.starts_with(fileName))
        return false;
    const std::string_view tail = name.substr(fileName.size());
    const std::string_view digits = tail.substr(TemporaryMark.size());
    return tail.starts_with(TemporaryMark) && std::all_of(digits.begin(), digits.end(), IsLowerHexDigit);
}

bool RenameOver(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace mk
