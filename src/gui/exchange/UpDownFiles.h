#pragma once
// The exchange file as the file dialogs offer it, to the save and to the load alike.

#include <string>

namespace mk {

inline const std::string ExchangeFilter = "Text Documents (*.txt)|*.txt";
inline const std::string ProposedName = "SharedKelvroStats.txt";

} // namespace mk
