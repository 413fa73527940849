#pragma once
// The start of the program. Only one copy may use the data folder at a time: two copies would each
// write back their own tables and lose the other's records.

#include <QLockFile>
#include <memory>
#include <string>

namespace mk {

class Screens;

class DataFolderLock {
  public:
    enum class ClaimResult { Claimed, HeldElsewhere, FolderUnusable };
    // Claims the folder (made when missing) for this copy: held elsewhere when another running copy
    // holds it, unusable when the folder cannot be made or written to. The claim of a copy that died
    // is taken over.
    ClaimResult Claim(const std::string& folder);
    void Release();

  private:
    std::unique_ptr<QLockFile> lock_;
};

// Claims the data folder and opens the start-up screen; every later end of the program releases the
// claim. A second copy, or a data folder that cannot be written to, is refused with a message: false,
// and no screen opens.
bool StartProgram(Screens& screens, DataFolderLock& lock);

} // namespace mk
