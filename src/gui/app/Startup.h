#pragma once
// The start of the program.

namespace mk {

class DataFolderLock;
class Screens;

// Tells the hub where the main menu and the saving screen are.
void RegisterAppScreens(Screens& screens);

// Claims the data folder and opens the start-up screen; every later end of the program releases the
// claim. A second copy, or a data folder that cannot be written to, is refused with a message: false,
// and no screen opens.
bool StartProgram(Screens& screens, DataFolderLock& lock);

} // namespace mk
