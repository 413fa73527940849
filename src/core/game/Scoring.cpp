/*
 * Computes the points five dice texts score on a line, and maps captions to lines. Dice equality,
 * used by the kind, full-house and run tests, compares texts. Sums and the run's consecutive check
 * use WholeNumber values, while the face lines compare each die's Val. Captions() is the one table
 * behind both caption lookups, and CountLike underlies every pattern test.
 */
#include "core/game/Scoring.h"

#include <algorithm>
#include <cmath>

#include "core/platform/RunTimeError.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

// Every line with the caption the sheets show it under.
const std::array<std::pair<const char*, ScoreLine>, 12>& Captions() {
    static const std::array<std::pair<const char*, ScoreLine>, 12> captions{{
        {"1s", ScoreLine::Ones},
        {"2s", ScoreLine::Twos},
        {"3s", ScoreLine::Threes},
        {"4s", ScoreLine::Fours},
        {"5s", ScoreLine::Fives},
        {"6s", ScoreLine::Sixes},
        {"? chance", ScoreLine::Chance},
        {"3 of a kind", ScoreLine::ThreeKind},
        {"4 of a kind", ScoreLine::FourKind},
        {"5 of a kind", ScoreLine::FiveKind},
        {"Full House", ScoreLine::FullHouse},
        {"Vok's Run", ScoreLine::VoksRun},
    }};
    return captions;
}

// Die i and every other die showing the same text.
int CountLike(const Dice& dice, std::size_t i) {
    // The count includes die i itself, so a die seen once gives 1.
    return static_cast<int>(std::count(dice.begin(), dice.end(), dice[i]));
}

bool OfAKind(const Dice& dice, int n) {
    // n alike dice leave at most 5 - n others, so one of dice 0..5-n belongs to the group; for n =
    // 5 only die 0 is checked.
    for (std::size_t i = 0; i <= static_cast<std::size_t>(5 - n); ++i)
        if (CountLike(dice, i) >= n)
            return true;
    return false;
}

// Exactly three alike among dice 1 to 3, and the other two alike.
bool FullHouse(const Dice& dice) {
    // A group of exactly three must include one of the first three dice; four or five alike never
    // match, since the count must be exactly 3. Example: 3,3,3,5,5 finds the triple at die 0,
    // compares the two 5s and matches, while 3,3,3,5,6 does not.
    for (std::size_t i = 0; i < 3; ++i) {
        if (CountLike(dice, i) != 3)
            continue;
        std::string pair;
        for (const auto& die : dice) {
            if (die == dice[i])
                continue;
            if (!pair.empty())
                return die == pair;
            pair = die;
        }
        return false;
    }
    return false;
}

// Five different values, consecutive down from the highest.
bool VoksRun(const Dice& dice, const std::array<int, 5>& values) {
    for (std::size_t i = 0; i < 5; ++i)
        if (CountLike(dice, i) != 1)
            return false;
    const int high = *std::max_element(values.begin(), values.end());
    // With five different values, finding high-1 down to high-4 means the values are exactly five
    // consecutive ones. Example: 6,2,4,3,5 has high 6 and finds 5, 4, 3 and 2, while 1,2,3,4,6 has
    // high 6 and misses 5.
    for (int step = 1; step <= 4; ++step)
        if (std::find(values.begin(), values.end(), high - step) == values.end())
            return false;
    return true;
}

} // namespace

int WholeNumber(const std::string& text) {
    // nearbyint follows the current rounding mode, round-half-to-even by default, so 2.5 gives 2
    // and 3.5 gives 4.
    const double value = std::nearbyint(Val(text));
    if (value < -32768 || value > 32767)
        throw RunTimeError("Overflow");
    return static_cast<int>(value);
}

ScoreLine LineOfCaption(const std::string& caption) {
    for (const auto& [text, line] : Captions())
        if (caption == text)
            return line;
    return ScoreLine::None;
}

std::string CaptionOfLine(ScoreLine line) {
    for (const auto& [text, named] : Captions())
        if (named == line)
            return text;
    return {};
}

int LinePoints(const Dice& dice, const std::string& caption) {
    std::array<int, 5> values{};
    // Every die is converted before the caption is looked at, so a non-number die raises an error
    // even for a caption that names no line.
    for (std::size_t i = 0; i < 5; ++i)
        values[i] = WholeNumber(dice[i]);
    int sum = 0;
    for (int value : values)
        sum += value;

    const ScoreLine line = LineOfCaption(caption);
    switch (line) {
    case ScoreLine::None:
        return 0;
    case ScoreLine::Ones:
    case ScoreLine::Twos:
    case ScoreLine::Threes:
    case ScoreLine::Fours:
    case ScoreLine::Fives:
    case ScoreLine::Sixes: {
        // The face lines' enum values equal their faces, Ones 1 to Sixes 6. A die counts only when
        // its Val equals the face exactly.
        const int face = static_cast<int>(line);
        int points = 0;
        for (const auto& die : dice)
            if (Val(die) == face)
                points += face;
        return points;
    }
    case ScoreLine::Chance:
        return sum;
    case ScoreLine::ThreeKind:
        // Example: 4,4,4,2,2 sums to 16, so 3 of a kind gives 46 and Full House gives 36. Five
        // alike also qualify for 3 and 4 of a kind.
        return OfAKind(dice, 3) ? sum + 30 : 0;
    case ScoreLine::FourKind:
        return OfAKind(dice, 4) ? sum + 70 : 0;
    case ScoreLine::FiveKind:
        return OfAKind(dice, 5) ? sum + 100 : 0;
    case ScoreLine::FullHouse:
        return FullHouse(dice) ? sum + 20 : 0;
    case ScoreLine::VoksRun:
        return VoksRun(dice, values) ? sum + 50 : 0;
    }
    // Reached only for a ScoreLine value outside its enumerators.
    return 0;
}

} // namespace mk
