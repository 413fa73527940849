#pragma once
// What both commits say at their end, and whether a commit's appends fit the tables.

#include <string>
#include <vector>

#include "core/exchange/ExchangeCommit.h"

namespace mk {

namespace CommitTitle {
inline const std::string Added = "RECORDS SUCCESSFULLY ADDED!";
inline const std::string NoneAdded = "NO RECORDS ADDED!";
} // namespace CommitTitle

// added & " out of " & total & what, then the violation paragraph when names are listed: NL(2) &
// violation & the names separated by ", " & "." & NL(1) & consequence.
CommitReport AddedReport(int added, int total, const std::string& what, const std::vector<std::string>& names,
                         const std::string& violation, const std::string& consequence);

// "No records were added to the game file!" and the reasons, one a line.
CommitReport NoneAddedReport(const std::vector<std::string>& reasons);

// A commit whose appends would pass a table's capacity changes nothing and says so.
CommitReport NoRoomReport();

// The appends of a commit must fit the tables: count + added at most capacity.
inline bool Fits(int count, int added, int capacity) {
    return added <= capacity - count;
}

} // namespace mk
