#pragma once
// The run-time error of the game's procedures: bad data met where a number, a list entry or a table
// slot was expected. It never crosses the Qt event loop: every handler of a screen runs through the
// base screen's error exit or its error stop (gui/widgets/Form.h).

#include <stdexcept>
#include <string>

namespace mk {

class RunTimeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace mk
