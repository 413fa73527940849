#pragma once
// The score sheets of the game in play. The upper sheet holds the face lines, the lower sheet the
// pattern lines and the chance; each has its TOTAL row below its six lines. One seat's sheets hold the
// points of every line it has taken; a line without points is still free for that seat.

#include <array>
#include <optional>
#include <string>

#include "core/game/Scoring.h"
#include "core/records/RecordTypes.h"

namespace mk {

enum class Sheet { Upper, Lower };

inline constexpr int TotalRow = 7; // each sheet's "TOTAL", below its six lines

// The line in a row 1..6 of a sheet, top to bottom: "6s" to "1s"; "5 of a kind" to "? chance".
ScoreLine LineAt(Sheet sheet, int row);
// The heading of a row 1..7 of a sheet: its line's caption, or "TOTAL".
std::string RowCaption(Sheet sheet, int row);

// What a seat's column of the grids shows, blank where nothing is written: rows 1..7 of each sheet
// (entry 0 unused), the grand total and the lead or deficit.
struct SheetColumn {
    std::array<std::string, TotalRow + 1> upper;
    std::array<std::string, TotalRow + 1> lower;
    std::string score;
    std::string behind;
};

// A seat's column as its CurrentGame row holds it (a game played elsewhere): the sheet fields and
// TotalPts as they stand, nothing behind.
SheetColumn RecordedColumn(const CurrentGameRow& row);

// The filled cells of the column's sheets go into the seat's CurrentGame row, rows 1..7 into SixPts
// to LTotalPts and FiveKindPts to RTotalPts; a blank cell leaves its field as it is.
void SaveColumnToRow(const SheetColumn& column, CurrentGameRow& row);

// One seat's two sheets.
class ScoreSheet {
  public:
    bool Used(ScoreLine line) const;
    std::optional<int> Points(ScoreLine line) const;
    void Take(ScoreLine line, int points);
    // The sum of the sheet's lines taken; none while the seat has taken none of them.
    std::optional<int> Total(Sheet sheet) const;
    // Both sheets together: the seat's TotalPts.
    int Score() const;
    // Whether the seat has taken any line.
    bool Scored() const;
    // The sheets and the score as the seat's column shows them (nothing behind).
    SheetColumn Column() const;

  private:
    std::array<std::optional<int>, 13> points_{}; // by ScoreLine; None unused
};

} // namespace mk
