/*
 * Keeps a dated copy of a damaged data file under the first free name and words the player's
 * message about it. KeepDamagedCopy tries names in order and copies only to one that does not
 * exist yet; DamagedFileMessage reads the copy field that KeepDamagedCopy returns, where empty
 * means no copy was made.
 */
#include "core/records/DamagedFiles.h"

#include <QDate>
#include <QString>

#include "core/platform/Clock.h"
#include "core/platform/Files.h"
#include "core/util/Text.h"

namespace mk {
namespace {

// More copies of one file on one day than anyone keeps: past them the copy is given up.
constexpr int MostCopiesADay = 999;

// Today as "yyyy-mm-dd": sorts by date, and holds no "/".
std::string CopyDate() {
    const QDate today = QDate::fromString(QString::fromStdString(Today()), QStringLiteral("M/d/yyyy"));
    return today.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

} // namespace

DamagedFile KeepDamagedCopy(const std::string& path) {
    const std::string stem = path + ".damaged-" + CopyDate();
    for (int number = 1; number <= MostCopiesADay; ++number) {
        // The first copy of a day takes the bare stem, and later ones add "-2", "-3" and so on; a
        // third copy that day ends in "-3".
        const std::string copy = number == 1 ? stem : stem + "-" + std::to_string(number);
        if (PathExists(copy))
            continue;
        return {path, CopyToNewFile(path, copy) ? copy : std::string()};
    }
    // All 999 names are taken, so the file is reported with no copy.
    return {path, {}};
}

std::string DamagedFileMessage(const DamagedFile& damaged) {
    std::string text = "The data file \"" + PathForDisplay(damaged.path) +
                       "\" is damaged: part of it does not fit its records and could not be read. "
                       "MirraboKelvaro has loaded the rest, and the next save will write only that." +
                       NewLines(2);
    if (damaged.copy.empty())
        return text + "No copy of the damaged file could be made. To keep it, copy it elsewhere yourself "
                      "before the next save.";
    return text + "An exact copy of the file as it was has been kept as \"" + PathForDisplay(damaged.copy) +
           "\".";
}

} // namespace mk
