#pragma once
// The widest names the create screen can make, in the screens' font: MostNameCharacters of the
// characters its name box takes, measured in that font with each pair of neighbours kerned as it is
// drawn. A caption that shows these whole shows every player's name whole.

#include <string>
#include <vector>

namespace mk::test {

// The widest name first, then the widest of those that end in another character, widest first; all of
// them different, so that as many players can take them.
std::vector<std::string> WidestNames(int count);

} // namespace mk::test
