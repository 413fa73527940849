/*
 * Builds the message boxes that end a commit: a count of added records with an optional paragraph
 * naming the records that broke a rule, a numbered list of reasons when nothing was added, and the
 * fixed no-room message. Only the first sets Added and the Added title.
 */
#include "core/exchange/CommitReports.h"

#include "core/util/Numbers.h"
#include "core/util/Text.h"

namespace mk {

CommitReport AddedReport(int added, int total, const std::string& what, const std::vector<std::string>& names,
                         const std::string& violation, const std::string& consequence) {
    std::string prompt = IntText(added) + " out of " + IntText(total) + what;
    if (!names.empty()) {
        prompt += NewLines(2) + violation;
        for (std::size_t n = 0; n < names.size(); ++n)
            prompt += (n ? ", " : "") + names[n];
        prompt += "." + NewLines(1) + consequence;
    }
    return {true, CommitTitle::Added, prompt};
}

CommitReport NoneAddedReport(const std::vector<std::string>& reasons) {
    std::string prompt = "No records were added to the game file!" + NewLines(2) +
                         "This could be for the following reasons:" + NewLines(2);
    for (std::size_t r = 0; r < reasons.size(); ++r)
        prompt += (r ? NewLines(1) : "") + IntText(static_cast<long long>(r) + 1) + ") " + reasons[r];
    return {false, CommitTitle::NoneAdded, prompt};
}

CommitReport NoRoomReport() {
    return {false, CommitTitle::NoneAdded,
            "No records were added! There is no room for them (9999 game records, 9999 statistics "
            "records, 999 players)."};
}

} // namespace mk
