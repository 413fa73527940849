#pragma once
// The fixed places of the program on this system. Paths are file-system text (UTF-8), each folder
// ending in "/".

#include <string>

namespace mk {

// "~/.local/share/Kelvaro Ambrel 2002/" (follows XDG_DATA_HOME).
std::string DataFolder();

// The removable-media folder that stands for drive "a:": "~/Floppy/". Never created by the program.
std::string FloppyFolder();

} // namespace mk
