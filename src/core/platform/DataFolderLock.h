#pragma once
// Only one copy of the program may use the data folder at a time: two copies would each write back
// their own tables and lose the other's records.

#include <QLockFile>
#include <memory>
#include <string>

namespace mk {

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

} // namespace mk
