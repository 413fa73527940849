#include "core/platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"
#include "core/platform/Paths.h"
#include "core/platform/TemporaryFiles.h"

namespace mk {
namespace {

constexpr QFileDevice::Permissions PrivateFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

bool IsFolder(const std::string& path) {
    return QFileInfo(ToPath(path)).isDir();
}

// A path on the removable medium while no medium is there (its folder is missing).
bool NoDiskFor(const std::string& path) {
    const std::string floppy = FloppyFolder();
    return path.compare(0, floppy.size(), floppy) == 0 && !IsFolder(floppy);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool WriteAll(QFileDevice& file, const std::string& text) {
    // The file holds passwords: only its owner may read it, from the first byte on.
    ::fchmod(file.handle(), S_IRUSR | S_IWUSR);
    return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
           file.write(LineEnd.data(), static_cast<qint64>(LineEnd.size())) ==
               static_cast<qint64>(LineEnd.size());
}

// The file the path leads to: the path's own, or the one its links lead to. A loop of links counts as
// a file of its own.
std::string FileBehindLinks(const std::string& path) {
    QFileInfo file(ToPath(path));
    constexpr int MaxLinks = 128;
    for (int links = 0; links < MaxLinks && file.isSymLink(); ++links)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : FromPath(file.filePath());
}

// The file that a replacing write of the path replaces, the one behind its links (a link the player
// made stays a link); none when it is a folder or a file its user may not write.
std::optional<std::string> ReplacedFile(const std::string& path) {
    const QFileInfo file(ToPath(path));
    if (file.isDir() || (file.exists() && !file.isWritable()))
        return std::nullopt;
    return FileBehindLinks(path);
}

bool Append(const std::string& path, const std::string& text) {
    QFile file(ToPath(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const bool written = WriteAll(file, text);
    return file.flush() && written;
}

// Tries write() on the path: not at all on the removable medium while it is missing (with its
// message), and once more after making a missing folder (a folder that cannot be made stays missing).
template <class Write> bool WriteOnPath(const std::string& path, Write&& write) {
    if (NoDiskFor(path)) {
        MsgBox("You don't have a disk in the disk drive!!", "Error", MsgIcon::Critical);
        return false;
    }
    if (write())
        return true;
    const std::string folder = FolderOf(path);
    if (folder.empty() || IsFolder(folder))
        return false;
    MakeFolderPath(path);
    return write();
}

} // namespace

QString ToPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string FromPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

ReplacingWrites::ReplacingWrites() = default;

ReplacingWrites::~ReplacingWrites() {
    Discard();
}

bool ReplacingWrites::Write(const std::string& path, const std::string& text) {
    return WriteOnPath(path, [&] {
        const std::optional<std::string> target = ReplacedFile(path);
        if (!target)
            return false;
        std::string temporary = WriteTemporaryFor(*target, text, LineEnd);
        if (temporary.empty())
            return false;
        files_.push_back({std::move(temporary), *target});
        return true;
    });
}

std::size_t ReplacingWrites::Commit() {
    std::size_t placed = 0;
    while (placed < files_.size() && RenameOver(files_[placed].temporary, files_[placed].target))
        ++placed;
    // The renames reach the disk only with the folders that hold them: synced, a power cut after the
    // save cannot bring the old files back. A folder that cannot be synced does not fail the write:
    // its files are in place, as the program and the player see them, and a report of failure would
    // say the old files were kept; some file systems cannot sync a folder at all.
    std::vector<std::string> folders;
    for (std::size_t i = 0; i < placed; ++i)
        if (std::string folder = FolderOf(files_[i].target);
            std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(std::move(folder));
    for (const std::string& folder : folders)
        SyncFolder(folder);
    files_.erase(files_.begin(), files_.begin() + static_cast<std::ptrdiff_t>(placed));
    Discard();
    return placed;
}

void ReplacingWrites::Discard() {
    for (const Written& file : files_)
        DeleteFile(file.temporary);
    files_.clear();
}

bool WriteTextFile(const std::string& path, const std::string& text, bool append) {
    if (append)
        return WriteOnPath(path, [&] { return Append(path, text); });
    ReplacingWrites writes;
    return writes.Write(path, text) && writes.Commit() == 1;
}

namespace {

bool ReadFileBytes(const std::string& path, std::optional<std::size_t> maxBytes, std::string& text) {
    text.clear();
    const QString name = ToPath(path);
    if (!QFileInfo(name).isFile())
        return false;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = maxBytes ? file.read(static_cast<qint64>(*maxBytes)) : file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

} // namespace

bool ReadTextFile(const std::string& path, std::string& text) {
    return ReadFileBytes(path, std::nullopt, text);
}

bool ReadTextFileUpTo(const std::string& path, std::size_t maxBytes, std::string& text) {
    return ReadFileBytes(path, maxBytes, text);
}

bool FileExists(const std::string& path) {
    if (path.empty())
        return false;
    QFile file(ToPath(path));
    return file.open(QIODevice::ReadOnly);
}

bool PathExists(const std::string& path) {
    const QFileInfo info(ToPath(path));
    return info.exists() || info.isSymLink();
}

bool DeleteFile(const std::string& path) {
    return !path.empty() && QFile::remove(ToPath(path));
}

bool CopyToNewFile(const std::string& from, const std::string& to) {
    std::string bytes;
    if (!ReadTextFile(from, bytes))
        return false;
    QFile copy(ToPath(to));
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    ::fchmod(copy.handle(), S_IRUSR | S_IWUSR);
    const bool written =
        copy.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
        copy.flush();
    copy.close();
    if (!written)
        copy.remove();
    return written;
}

void RemoveUnfinishedWrites(const std::string& path) {
    // Where a replacing write puts its temporary file: beside the file behind the path's links.
    const QFileInfo file(ToPath(FileBehindLinks(path)));
    const std::string fileName = FromPath(file.fileName());
    for (const QFileInfo& entry : file.dir().entryInfoList(QDir::Files | QDir::NoSymLinks))
        if (IsTemporaryNameOf(FromPath(entry.fileName()), fileName))
            QFile::remove(entry.filePath());
}

std::string PathForDisplay(const std::string& path) {
    return FromQt(ToPath(path)).value_or(path);
}

bool SplitPath(const std::string& path, std::string& folder, std::span<std::string> prefixes,
               std::string& fileName) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return false;
    folder = path.substr(0, slash + 1);
    fileName = path.substr(slash + 1);
    std::size_t slot = 0;
    for (std::size_t i = 0; i < folder.size() && slot < prefixes.size(); ++i)
        if (folder[i] == '/')
            prefixes[slot++] = folder.substr(0, i + 1);
    return true;
}

bool MakeFolderPath(const std::string& path) {
    const auto levels = static_cast<std::size_t>(std::count(path.begin(), path.end(), '/'));
    std::vector<std::string> prefixes(levels);
    std::string folder, fileName;
    if (!SplitPath(path, folder, prefixes, fileName))
        return true;
    const std::string floppy = FloppyFolder();
    for (const auto& prefix : prefixes) {
        if (IsFolder(prefix))
            continue;
        // The removable-media folder stands for a drive: making it would fake a disk.
        if (prefix == floppy)
            break;
        QDir().mkdir(ToPath(prefix), PrivateFolder);
    }
    return true;
}

} // namespace mk
