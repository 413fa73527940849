#include "core/platform/DataFolderLock.h"

#include <QFile>

#include "core/platform/Files.h"

namespace mk {

DataFolderLock::ClaimResult DataFolderLock::Claim(const std::string& folder) {
    MakeFolderPath(folder);
    lock_ = std::make_unique<QLockFile>(QFile::decodeName(folder.c_str()) + "MirraboKelvaro.lock");
    if (lock_->tryLock(0))
        return ClaimResult::Claimed;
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
