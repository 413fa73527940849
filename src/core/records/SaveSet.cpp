/*
 * Write keeps each written file's failure message in order. Commit uses the number of files it put
 * in place to pick the first unplaced file's message: 2 of 3 placed gives the third's.
 */
#include "core/records/SaveSet.h"

namespace mk {

SaveResult SaveSet::Write(const std::string& path, const std::string& text, const std::string& failure) {
    if (!writes_.Write(path, text))
        return SaveResult{failure};
    failures_.push_back(failure);
    return SaveResult{};
}

SaveResult SaveSet::Commit() {
    const std::size_t committed = writes_.Commit();
    const SaveResult result{committed < failures_.size() ? failures_[committed] : std::string()};
    failures_.clear();
    return result;
}

} // namespace mk
