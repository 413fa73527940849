#pragma once
// The data files of one save, written as a set: each file's text goes to its temporary file as it is
// made, and only when every file is written are they put in place together. A save that fails, or is
// cut short before that, leaves every file as it was; a failure or a kill while they are being put in
// place can leave the files before that moment new and the others old, each whole.

#include <string>
#include <vector>

#include "core/platform/Files.h"
#include "core/records/FileReports.h"

namespace mk {

class SaveSet {
  public:
    // Writes the file's text to its temporary file; `failure` (the file's save message) when it cannot.
    SaveResult Write(const std::string& path, const std::string& text, const std::string& failure);

    // Puts every written file in place, in the order written; the save message of the first one that
    // could not be (those before it are in place, it and those after it keep their previous contents).
    SaveResult Commit();

  private:
    ReplacingWrites writes_;
    std::vector<std::string> failures_; // each written file's save message, in the order written
};

// A save of one file: the saver writes into a set of its own, which is then put in place.
template <class Saver> SaveResult SaveAlone(Saver&& saver) {
    SaveSet set;
    const SaveResult written = saver(set);
    return written.Written() ? set.Commit() : written;
}

} // namespace mk
