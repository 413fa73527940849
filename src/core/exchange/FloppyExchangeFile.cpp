#include "core/exchange/FloppyExchangeFile.h"

#include <QFile>
#include <QFileInfo>

#include "core/exchange/ExchangeFile.h"
#include "core/platform/Paths.h"
#include "core/util/Files.h"

namespace mk {

std::string FloppyExchangePath() {
    return FloppyFolder() + "SharedKelvaroStats.txt";
}

bool WriteFloppyExchangeFile(const std::string& encodedText) {
    return WriteTextFile(FloppyExchangePath(), encodedText, false);
}

std::string ReadFloppyExchangeFile() {
    return ReadExchangeFileText(FloppyExchangePath());
}

std::string ReadExchangeFileText(const std::string& path) {
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    if (path.empty() || !QFileInfo(name).isFile())
        return {};
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(static_cast<qint64>(ExchangeFileByteLimit) + 1);
    if (file.error() != QFileDevice::NoError)
        return {};
    return bytes.toStdString();
}

} // namespace mk
