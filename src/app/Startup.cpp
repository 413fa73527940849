#include "app/Startup.h"

#include <QFile>

#include "app/Screens.h"
#include "records/frmSplash.h"
#include "ui/Messages.h"
#include "ui/Paths.h"
#include "ui/ProgramEnd.h"
#include "util/Files.h"

namespace mk {

bool DataFolderLock::Claim(const std::string& folder) {
    MakeFolderPath(folder);
    lock_ = std::make_unique<QLockFile>(QFile::decodeName(folder.c_str()) + "MirraboKelvaro.lock");
    if (lock_->tryLock(0))
        return true;
    lock_.reset();
    return false;
}

void DataFolderLock::Release() {
    if (lock_)
        lock_->unlock();
    lock_.reset();
}

bool StartProgram(Screens& screens, DataFolderLock& lock) {
    if (!lock.Claim(DataFolder())) {
        MsgBox("MirraboKelvaro is already running with these records. Close the other copy before starting "
               "it again.",
               "Error!", MsgIcon::Critical);
        return false;
    }
    auto previous = std::make_shared<EndHandler>();
    *previous = SetEndHandler([&lock, previous](int exitCode) {
        lock.Release();
        (*previous)(exitCode);
    });
    screens.show<frmSplash>();
    return true;
}

} // namespace mk
