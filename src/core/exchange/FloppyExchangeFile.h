#pragma once
// The exchange file on the removable medium, "~/Floppy/SharedKelvaroStats.txt". The folder stands for
// the drive: when it is missing there is no disk, and it is never made.

#include <string>

namespace mk {

std::string FloppyExchangePath();

// Replaces the file with the encoded text and CR LF, whole or not at all: the new file is written
// beside it and renamed over it, so a failed write leaves the old file as it was. No disk: "You don't
// have a disk in the disk drive!!" (title "Error") and false. Any other failure: false, no message.
bool WriteFloppyExchangeFile(const std::string& encodedText);

// The file's bytes as stored, read no further than one byte past the largest file that a load takes
// (a huge file is refused without being read whole); empty when there is no disk or no readable file,
// without a message. A blank file is read as it is: the load decides on blank text (IsBlankExchangeText).
std::string ReadFloppyExchangeFile();

} // namespace mk
