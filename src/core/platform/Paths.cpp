/*
 * Builds the program's two fixed folders from Qt's standard locations and passes each through
 * FromPath to make file-system text.
 */
#include "core/platform/Paths.h"

#include <QDir>
#include <QStandardPaths>

#include "core/platform/Files.h"

namespace mk {

std::string DataFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return FromPath(base + QStringLiteral("/Kelvaro Ambrel 2002/"));
}

std::string FloppyFolder() {
    return FromPath(QDir::homePath() + QStringLiteral("/Floppy/"));
}

} // namespace mk
