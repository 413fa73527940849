#include "core/platform/Paths.h"

#include <QDir>
#include <QStandardPaths>

namespace mk {

std::string DataFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QFile::encodeName(base + QStringLiteral("/Kelvaro Ambrel 2002/")).toStdString();
}

std::string FloppyFolder() {
    return QFile::encodeName(QDir::homePath() + QStringLiteral("/Floppy/")).toStdString();
}

} // namespace mk
