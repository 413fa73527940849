/*
 * Claims the data folder's lock file before any screen opens: a refused claim ends the start with
 * a message, while a granted one wraps the installed end handler so that every end releases the
 * lock, and then the splash screen shows.
 */
#include "app/Startup.h"

#include <QFile>

#include "app/Screens.h"
#include "records/frmSplash.h"
#include "ui/CodePage.h"
#include "ui/Messages.h"
#include "ui/Paths.h"
#include "ui/ProgramEnd.h"
#include "util/Files.h"

namespace mk {

DataFolderLock::ClaimResult DataFolderLock::Claim(const std::string& folder) {
    MakeFolderPath(folder);
    lock_ = std::make_unique<QLockFile>(QFile::decodeName(folder.c_str()) + "MirraboKelvaro.lock");
    // A zero timeout returns at once instead of waiting for the other copy to let go.
    if (lock_->tryLock(0))
        return ClaimResult::Claimed;
    // Only a lock held by another process gives LockFailedError; a permission or other error makes
    // the folder unusable.
    const bool held = lock_->error() == QLockFile::LockFailedError;
    lock_.reset();
    return held ? ClaimResult::HeldElsewhere : ClaimResult::FolderUnusable;
}

void DataFolderLock::Release() {
    if (lock_)
        lock_->unlock();
    lock_.reset();
}

bool StartProgram(Screens& screens, DataFolderLock& lock) {
    const std::string folder = DataFolder();
    switch (lock.Claim(folder)) {
    case DataFolderLock::ClaimResult::Claimed:
        break;
    case DataFolderLock::ClaimResult::HeldElsewhere:
        MsgBox("MirraboKelvaro is already running with these records. Close the other copy before starting "
               "it again.",
               "Error!", MsgIcon::Critical);
        return false;
    case DataFolderLock::ClaimResult::FolderUnusable:
        // Started anyway, it would lose every record at its first save.
        MsgBox("MirraboKelvaro cannot keep its records in the folder \"" +
                   FromQt(QFile::decodeName(folder.c_str())).value_or(folder) +
                   "\". Make sure that this folder can be created and written to, then start MirraboKelvaro "
                   "again.",
               "Error!", MsgIcon::Critical);
        return false;
    }
    // The replaced handler sits in a shared pointer that the new one captures, so it still runs
    // after the release; lock is captured by reference and must outlive every end.
    auto previous = std::make_shared<EndHandler>();
    *previous = SetEndHandler([&lock, previous](int exitCode) {
        lock.Release();
        (*previous)(exitCode);
    });
    screens.show<frmSplash>();
    return true;
}

} // namespace mk
