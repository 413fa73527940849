/*
 * Checks received shadow-duel files and scores the creator's recorded game. ReadShadowFile decodes
 * a results file into two player records. It accepts them only when each sheet's line scores can
 * come from some throw of five dice and sum to its totals, and when they appear once each as rises
 * in its round-by-round running score. Each record's win or loss must also match the other
 * record's total. ReadShadowOpponentFile parses a creator's file onto a copy of the current shadow
 * record and keeps it only with a sound header and rolls that replay as twelve turns;
 * ScoreShadowGame rebuilds the score fields from those rolls.
 */
#include "core/shadow/ShadowChecks.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "core/exchange/ReceivedText.h"
#include "core/platform/RunTimeError.h"
#include "core/records/DataText.h"
#include "core/records/Shift.h"
#include "core/records/Words.h"
#include "core/shadow/ShadowFields.h"
#include "core/shadow/ShadowFile.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

constexpr std::size_t ResultFieldCount = PlayerGameRecord::FieldCount;
// A results record's fields in the file: those numbered below Password belong to the game record,
// those from Password up to the first round score go to the roster fields, and the rest fill the
// twelve running scores.
constexpr std::size_t RosterFirstField = PlayerGameField::Password;
constexpr std::size_t RoundsFirstField = PlayerGameField::RoundPts(1);
constexpr int Rounds = 12;
constexpr int MostRollsInTurn = 3;
constexpr int HighestLineScore = 130; // five sixes on "5 of a kind"

namespace Roster {
// Numbers of LoadedRosterFields entries, counted from 1 as ReadShadowFile fills them from the
// file.
enum : std::size_t { Password = 1, StartDate, Skill, Experience, HomeHost, HostName };
}

struct LineField {
    ScoreLine line;
    std::size_t field;
};
// The upper sheet, then the lower one, in the order of their fields.
const std::array<LineField, 12> LineFields{{
    {ScoreLine::Sixes, GameField::SixPts},
    {ScoreLine::Fives, GameField::FivePts},
    {ScoreLine::Fours, GameField::FourPts},
    {ScoreLine::Threes, GameField::ThreePts},
    {ScoreLine::Twos, GameField::TwoPts},
    {ScoreLine::Ones, GameField::OnePts},
    {ScoreLine::FiveKind, GameField::FiveKindPts},
    {ScoreLine::FourKind, GameField::FourKindPts},
    {ScoreLine::VoksRun, GameField::VoksRunPts},
    {ScoreLine::FullHouse, GameField::FullPts},
    {ScoreLine::ThreeKind, GameField::ThreeKindPts},
    {ScoreLine::Chance, GameField::ChancePts},
}};
// The first six entries of LineFields; SoundSheet adds them into the upper total and the others
// into the lower.
constexpr std::size_t UpperLines = 6;

using ScoreSet = std::bitset<HighestLineScore + 1>;

// Every score each line can give, from every throw of five dice (order does not change a score).
const std::array<ScoreSet, 13>& PossibleScores() {
    // Built once, on the first call. The loops take each die at least as high as the one before,
    // so each of the 252 multisets of five faces is scored once rather than all 7776 orderings.
    static const std::array<ScoreSet, 13> possible = [] {
        std::array<ScoreSet, 13> sets{};
        Dice dice;
        // A face as the one-digit text the dice hold: 1 becomes "1".
        const auto face = [](int value) { return std::string(1, static_cast<char>('0' + value)); };
        for (int a = 1; a <= 6; ++a)
            for (int b = a; b <= 6; ++b)
                for (int c = b; c <= 6; ++c)
                    for (int d = c; d <= 6; ++d)
                        for (int e = d; e <= 6; ++e) {
                            dice = {face(a), face(b), face(c), face(d), face(e)};
                            for (const LineField& line : LineFields)
                                sets[static_cast<std::size_t>(line.line)].set(
                                    static_cast<std::size_t>(LinePoints(dice, CaptionOfLine(line.line))));
                        }
        return sets;
    }();
    return possible;
}

// The bound passed is 130 × 12 = 1560, high enough for a running score or a total; SoundSheet
// checks a single line's bound of 130.
std::optional<int> Score(const GameRecord& game, std::size_t field) {
    return WholeText(game[field], HighestLineScore * Rounds);
}

// The line scores possible and summed into both totals and the total; the total into the score.
std::optional<int> SoundSheet(const GameRecord& game, std::array<int, 12>& lineScores) {
    int upper = 0, lower = 0;
    for (std::size_t i = 0; i < LineFields.size(); ++i) {
        const std::optional<int> points = Score(game, LineFields[i].field);
        // The bound is checked before test, which throws std::out_of_range for a position past the
        // set's 131 bits.
        if (!points || *points > HighestLineScore ||
            !PossibleScores()[static_cast<std::size_t>(LineFields[i].line)].test(
                static_cast<std::size_t>(*points)))
            return std::nullopt;
        lineScores[i] = *points;
        (i < UpperLines ? upper : lower) += *points;
    }
    // An unreadable total is an empty optional, which compares unequal to any int, so it rejects
    // the sheet.
    if (Score(game, GameField::LTotalPts) != upper || Score(game, GameField::RTotalPts) != lower ||
        Score(game, GameField::TotalPts) != upper + lower)
        return std::nullopt;
    return upper + lower;
}

// The running score rises round by round by the line scores, each taken once, to the total.
bool SoundRounds(const GameRecord& game, std::array<int, 12> lineScores, int total) {
    // steps holds each round's rise. Sorting it and the line scores compares them as multisets:
    // line scores 30, 0 and 25 taken in that order give running scores 30, 30, 55 and rises 30, 0,
    // 25, the same values.
    std::array<int, 12> steps{};
    int before = 0;
    for (int round = 1; round <= Rounds; ++round) {
        const std::optional<int> running = Score(game, GameField::RoundPts(round));
        if (!running || *running < before)
            return false;
        steps[static_cast<std::size_t>(round - 1)] = *running - before;
        before = *running;
    }
    std::sort(steps.begin(), steps.end());
    std::sort(lineScores.begin(), lineScores.end());
    return before == total && steps == lineScores;
}

// A completed competition of one player, its win or loss against the other record's total.
bool SoundRecord(const ShadowResultRecord& record, int total, int otherTotal,
                 const std::array<int, 12>& lineScores) {
    const GameRecord& game = record.Game;
    // Equal totals make both records losers, so each must hold Win "0" and Loss "1".
    const bool wins = total > otherTotal;
    // The rank at the time must be a whole number from 1 to 9999999.
    const std::optional<int> rank = WholeText(game[GameField::RankAtTime], 9999999);
    return IsSoundResultPlayer(game[GameField::Player], game[GameField::HostNumber], record.Roster) &&
           game[GameField::Type] == GameKind::Competition && IsDateText(game[GameField::Date]) &&
           IsTimeText(game[GameField::TimeStart]) && IsTimeText(game[GameField::TimeEnd]) &&
           game[GameField::Completed] == "yes" && game[GameField::Win] == (wins ? "1" : "0") &&
           game[GameField::Loss] == (wins ? "0" : "1") && rank && *rank >= 1 &&
           SoundRounds(game, lineScores, total);
}

// The words of a received text: decoded, trimmed, cut at ";". Nothing for a text that cannot be
// decoded.
std::optional<std::vector<std::string>> ReceivedWords(const std::string& fileText) {
    std::string text;
    try {
        // DecodeShift throws RunTimeError for a stored code of 253 to 255; such a file yields
        // nothing rather than letting the error pass up.
        text = TrimSpaces(DecodeShift(fileText));
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
    std::vector<std::string> words;
    ForEachDataLine(text, [&](const std::string& line) {
        ForEachField(
            line, [&](std::string& word) { words.push_back(std::move(word)); }, FinalSeparator::EndsLine);
    });
    return words;
}

// 12 turns of one to three rolls; a turn ends with the roll naming a line not taken before.
bool ReplayableRolls(const ShadowRecord& shadow) {
    std::bitset<13> taken;
    int turns = 0, rollsInTurn = 0;
    for (int r = 1; r <= shadow.ShadowRollCount; ++r) {
        const ShadowRoll& roll = shadow.Rolls[static_cast<std::size_t>(r)];
        for (const std::string& die : roll.Die)
            if (die.size() != 1 || die[0] < '1' || die[0] > '6')
                return false;
        // rollsInTurn counts the rolls since the last chosen line; a fourth roll without a choice
        // fails.
        if (++rollsInTurn > MostRollsInTurn)
            return false;
        // A blank choice is a roll kept for rolling again within the same turn.
        if (IsBlank(roll.Choice))
            continue;
        const ScoreLine line = LineOfCaption(roll.Choice);
        if (line == ScoreLine::None || taken.test(static_cast<std::size_t>(line)))
            return false;
        taken.set(static_cast<std::size_t>(line));
        ++turns;
        rollsInTurn = 0;
    }
    // Requiring rollsInTurn of 0 rejects rolls left over after the twelfth choice.
    return turns == Rounds && rollsInTurn == 0;
}

} // namespace

std::optional<std::string> UnsoundCreatorField(const ShadowRecord& shadow) {
    if (!IsComputerNameText(shadow.CreatorHostName))
        return "computer name";
    if (!IsPasswordText(shadow.CreatorPassword))
        return "password";
    return std::nullopt;
}

std::optional<std::string> UnsoundRosterField(const LoadedRosterFields& roster) {
    struct Form {
        std::size_t field;
        const char* name;
        bool (*sound)(const std::string&);
    };
    // Checked in this order, and the first unsound field's name is returned; a blank start date is
    // accepted.
    static const Form forms[] = {
        {Roster::Password, "password", IsPasswordText},
        {Roster::StartDate, "start date",
         [](const std::string& text) { return IsBlank(text) || IsDateText(text); }},
        {Roster::Skill, "skill", [](const std::string& text) { return IsFieldText(text); }},
        {Roster::Experience, "experience", [](const std::string& text) { return IsFieldText(text); }},
        {Roster::HomeHost, "home computer's number", IsHostNumberText},
        {Roster::HostName, "computer name", IsComputerNameText},
    };
    for (const Form& form : forms)
        if (!form.sound(roster[form.field]))
            return form.name;
    return std::nullopt;
}

bool IsSoundCreator(const ShadowRecord& shadow) {
    return IsReceivableName(shadow.CreatorName) && IsHostNumberText(shadow.CreatorHostNumber) &&
           !UnsoundCreatorField(shadow);
}

bool IsSoundResultPlayer(const std::string& player, const std::string& hostNumber,
                         const LoadedRosterFields& roster) {
    return IsReceivableName(player) && IsHostNumberText(hostNumber) && !UnsoundRosterField(roster);
}

std::optional<ShadowResults> ReadShadowFile(const std::string& fileText) {
    // The size is checked before any decoding, so an oversized file is never decoded.
    if (fileText.size() > ReceivedShadowFileLimit)
        return std::nullopt;
    const std::optional<std::vector<std::string>> words = ReceivedWords(fileText);
    // One leading word, then ResultFieldCount words for each of the two records; any other count
    // rejects the file.
    if (!words || words->size() != 1 + 2 * ResultFieldCount || words->front() != ShadowResultsWord)
        return std::nullopt;
    ShadowResults results;
    std::size_t word = 1;
    for (ShadowResultRecord& record : results)
        for (std::size_t field = 1; field <= ResultFieldCount; ++field, ++word) {
            const std::string& text = (*words)[word];
            if (field < RosterFirstField)
                record.Game[field] = text;
            else if (field < RoundsFirstField)
                record.Roster[field - RosterFirstField + 1] = text;
            else
                record.Game[GameField::RoundPts(static_cast<int>(field - RoundsFirstField + 1))] = text;
        }
    // Both records naming the same player reject the file.
    if (results[0].Game[GameField::Player] == results[1].Game[GameField::Player])
        return std::nullopt;
    std::array<std::array<int, 12>, 2> lineScores{};
    std::array<int, 2> totals{};
    // Both sheets are checked first, since each record's win or loss is judged against the other's
    // total.
    for (std::size_t k = 0; k < 2; ++k) {
        const std::optional<int> total = SoundSheet(results[k].Game, lineScores[k]);
        if (!total)
            return std::nullopt;
        totals[k] = *total;
    }
    for (std::size_t k = 0; k < 2; ++k)
        if (!SoundRecord(results[k], totals[k], totals[1 - k], lineScores[k]))
            return std::nullopt;
    return results;
}

std::optional<ShadowRecord> ReadShadowOpponentFile(const std::string& fileText, const ShadowRecord& current) {
    if (fileText.size() > ReceivedShadowFileLimit)
        return std::nullopt;
    // Works on a copy, so current is left unchanged whether the file is accepted or not.
    ShadowRecord shadow = current;
    shadow.ShadowText = fileText;
    if (!ParseShadowRecord(shadow))
        return std::nullopt;
    const bool soundHeader = IsSoundCreator(shadow) && IsSingleAddressText(shadow.CreatorEmail) &&
                             shadow.CreatorGameType == GameKind::ShadowCreate &&
                             IsDateText(shadow.GameDate) && IsTimeText(shadow.GameTimeStart) &&
                             IsTimeText(shadow.GameTimeEnd);
    if (!soundHeader || !ReplayableRolls(shadow))
        return std::nullopt;
    return shadow;
}

std::size_t ScoreField(ScoreLine line) {
    for (const LineField& entry : LineFields)
        if (entry.line == line)
            return entry.field;
    // Reached for a line with no entry in LineFields, such as ScoreLine::None.
    throw RunTimeError("Invalid procedure call or argument");
}

GameRecord ScoreShadowGame(const ShadowRecord& shadow) {
    GameRecord game;
    int upper = 0, lower = 0, round = 0;
    for (int r = 1; r <= shadow.ShadowRollCount; ++r) {
        const ShadowRoll& roll = shadow.Rolls[static_cast<std::size_t>(r)];
        // Blank choices are skipped. Each chosen roll's points go to its line's field, and to the
        // upper total for fields up to OnePts or the lower total otherwise. Only the first twelve
        // choices get a running score, and the totals are written after all rolls.
        if (IsBlank(roll.Choice))
            continue;
        const int points = LinePoints(roll.Die, roll.Choice);
        const std::size_t field = ScoreField(LineOfCaption(roll.Choice));
        game[field] = IntText(points);
        (field <= GameField::OnePts ? upper : lower) += points;
        if (++round <= Rounds)
            game[GameField::RoundPts(round)] = IntText(upper + lower);
    }
    game[GameField::LTotalPts] = IntText(upper);
    game[GameField::RTotalPts] = IntText(lower);
    game[GameField::TotalPts] = IntText(upper + lower);
    return game;
}

} // namespace mk
