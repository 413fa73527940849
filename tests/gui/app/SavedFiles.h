#pragma once
// The five data files of a save, and what a save of a store's tables writes into them.

#include <QFile>
#include <string>
#include <vector>

#include "core/records/DataFiles.h"
#include "core/records/SaveEveryFile.h"

namespace mk::test {

inline const std::vector<std::string> DataFileNames = {"pl1.ini", "VX/gf1.ini", "sf1.ini", "mf1.ini",
                                                       "vitals1.ini"};

// The bytes of each data file in the folder, in the order above; "(none)" for a missing file.
inline std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> files;
    for (const std::string& name : DataFileNames) {
        QFile file(QString::fromStdString(folder + name));
        files.push_back(file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(none)");
    }
    return files;
}

// The files a save of the store writes, saved into a folder of their own (the store's paths are put
// back); empty when the save failed.
inline std::vector<std::string> SavedFiles(RecordStore& store, const std::string& folder) {
    const std::string own = store.InstallFolder;
    GameFileProgress progress;
    SetDataPaths(store, folder);
    const bool written = SaveEveryFile(store, progress).Written();
    SetDataPaths(store, own);
    return written ? FilesIn(folder) : std::vector<std::string>{};
}

} // namespace mk::test
