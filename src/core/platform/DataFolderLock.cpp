#include "core/platform/DataFolderLock.h"

#include <QFile>

#include "core/platform/Files.h"

namespace mk {

DataFolderLock::ClaimResult DataFolderLock::Claim(const std::string& folder) {
    MakeFolderPath(folder);
    const QString path = ToPath(folder) + "MirraboKelvaro.lock";
    lock_ = std::make_unique<QLockFile>(path);
    if (lock_->tryLock(0)) {
        // Private like every file of the folder (the lock makes it as the umask says).
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return ClaimResult::Claimed;
    }
    const bool held = lock_->error() == QLockFile::LockFailedError;
    lock_.reset();
    return held ? ClaimResult::HeldElsewhere : ClaimResult::FolderUnusable;
}

void DataFolderLock::Release() {
    if (lock_)
        lock_->unlock();
    lock_.reset();
}

} // namespace mk
