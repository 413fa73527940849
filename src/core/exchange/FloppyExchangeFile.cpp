/*
 * Builds the exchange file's path in the floppy folder, then writes or reads it through the
 * platform text-file helpers.
 */
#include "core/exchange/FloppyExchangeFile.h"

#include "core/exchange/ExchangeFile.h"
#include "core/platform/Files.h"
#include "core/platform/Paths.h"

namespace mk {

std::string FloppyExchangePath() {
    return FloppyFolder() + "SharedKelvaroStats.txt";
}

bool WriteFloppyExchangeFile(const std::string& encodedText) {
    return WriteTextFile(FloppyExchangePath(), encodedText, false);
}

std::string ReadFloppyExchangeFile() {
    std::string text;
    // Reading one byte past ExchangeFileByteLimit lets the load tell an oversized file from one
    // exactly at the limit.
    ReadTextFileUpTo(FloppyExchangePath(), ExchangeFileByteLimit + 1, text);
    return text;
}

} // namespace mk
