#pragma once
// The game statistics' captions by the names of the labels that show them ("lblLeftAvg_6",
// "lblOHighPlayer", "lblName_1"), in the screen's order, so that a test names the caption that differs
// and reads a shown screen the same way.

#include <string>
#include <utility>
#include <vector>

#include "core/stats/GameStatsFigures.h"

namespace mk::reference {

using NamedCaptions = std::vector<std::pair<std::string, std::string>>;

NamedCaptions CaptionsByLabel(const GameStatsCaptions& captions);

} // namespace mk::reference
