#pragma once
// The points five dice score on a score line. Dice are texts "1" to "6"; two dice are equal when their
// texts are equal. A die that is not a number is a run-time error.

#include <array>
#include <string>

namespace mk {

using Dice = std::array<std::string, 5>;

// The score line a caption names: the face lines "1s".."6s" and the lower sheet's captions.
enum class ScoreLine {
    None,
    Ones,
    Twos,
    Threes,
    Fours,
    Fives,
    Sixes,
    Chance,
    ThreeKind,
    FourKind,
    FiveKind,
    FullHouse,
    VoksRun
};

ScoreLine LineOfCaption(const std::string& caption);
// The caption of a line; empty for None.
std::string CaptionOfLine(ScoreLine line);

// Points of the dice on the line the caption names; 0 for a caption that names no line.
int LinePoints(const Dice& dice, const std::string& caption);

// A text read as a 16-bit whole number, nearest whole with halves to the even neighbour; a text
// that is not a number, or a number out of that range, is a run-time error.
int WholeNumber(const std::string& text);

} // namespace mk
