/*
 * Maps score lines to sheet rows and to CurrentGame fields, and keeps one seat's taken points.
 * UpperLines and LowerLines fix the top-to-bottom order that LineAt, Total and Column share. A
 * row's field is FirstField plus the row minus one; RecordedColumn reads those fields and
 * SaveColumnToRow writes them. ScoreSheet stores an optional per line, so a line taken for 0
 * points still counts as used.
 */
#include "core/game/ScoreSheet.h"

#include "core/platform/RunTimeError.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

constexpr std::array<ScoreLine, 6> UpperLines = {ScoreLine::Sixes,  ScoreLine::Fives, ScoreLine::Fours,
                                                 ScoreLine::Threes, ScoreLine::Twos,  ScoreLine::Ones};
constexpr std::array<ScoreLine, 6> LowerLines = {ScoreLine::FiveKind,  ScoreLine::FourKind,
                                                 ScoreLine::VoksRun,   ScoreLine::FullHouse,
                                                 ScoreLine::ThreeKind, ScoreLine::Chance};

const std::array<ScoreLine, 6>& LinesOf(Sheet sheet) {
    return sheet == Sheet::Upper ? UpperLines : LowerLines;
}

// The enum value is the slot in points_: Ones at 1 through VoksRun at 12. None would name the
// unused slot 0, so it is refused instead.
std::size_t Index(ScoreLine line) {
    if (line == ScoreLine::None)
        throw RunTimeError("Subscript out of range");
    return static_cast<std::size_t>(line);
}

// The CurrentGame field of a sheet's first row; the rows below follow it, TOTAL last.
std::size_t FirstField(Sheet sheet) {
    return sheet == Sheet::Upper ? GameField::SixPts : GameField::FiveKindPts;
}

// One template serves both the const column read by SaveColumnToRow and the mutable columns being
// filled.
template <class Column> auto& RowsOf(Column& column, Sheet sheet) {
    return sheet == Sheet::Upper ? column.upper : column.lower;
}

} // namespace

ScoreLine LineAt(Sheet sheet, int row) {
    // Only the six line rows have a line. Row 7, TOTAL, throws here, so RowCaption handles it
    // before calling this.
    if (row < 1 || row > TotalRow - 1)
        throw RunTimeError("Subscript out of range");
    return LinesOf(sheet)[static_cast<std::size_t>(row - 1)];
}

std::string RowCaption(Sheet sheet, int row) {
    return row == TotalRow ? "TOTAL" : CaptionOfLine(LineAt(sheet, row));
}

SheetColumn RecordedColumn(const CurrentGameRow& row) {
    SheetColumn column;
    for (Sheet sheet : {Sheet::Upper, Sheet::Lower})
        for (int r = 1; r <= TotalRow; ++r)
            RowsOf(column, sheet)[static_cast<std::size_t>(r)] =
                row[FirstField(sheet) + static_cast<std::size_t>(r - 1)];
    column.score = row[GameField::TotalPts];
    return column;
}

void SaveColumnToRow(const SheetColumn& column, CurrentGameRow& row) {
    for (Sheet sheet : {Sheet::Upper, Sheet::Lower})
        for (int r = 1; r <= TotalRow; ++r) {
            const std::string& cell = RowsOf(column, sheet)[static_cast<std::size_t>(r)];
            // Blank cells are skipped so that a partly filled column does not erase fields already
            // in the row; TotalPts is not written here.
            if (!cell.empty())
                row[FirstField(sheet) + static_cast<std::size_t>(r - 1)] = cell;
        }
}

bool ScoreSheet::Used(ScoreLine line) const {
    return points_[Index(line)].has_value();
}

std::optional<int> ScoreSheet::Points(ScoreLine line) const {
    return points_[Index(line)];
}

void ScoreSheet::Take(ScoreLine line, int points) {
    points_[Index(line)] = points;
}

std::optional<int> ScoreSheet::Total(Sheet sheet) const {
    // The optional stays empty until a taken line is met, so a sheet with one line taken for 0
    // totals 0 rather than nothing. Example: Twos taken for 4 and Ones for 0 give 4.
    std::optional<int> total;
    for (ScoreLine line : LinesOf(sheet))
        if (const auto points = Points(line))
            total = total.value_or(0) + *points;
    return total;
}

int ScoreSheet::Score() const {
    return Total(Sheet::Upper).value_or(0) + Total(Sheet::Lower).value_or(0);
}

bool ScoreSheet::Scored() const {
    // An optional tests true when it holds a value, so a total of 0 still counts as scored.
    return Total(Sheet::Upper) || Total(Sheet::Lower);
}

SheetColumn ScoreSheet::Column() const {
    SheetColumn column;
    for (Sheet sheet : {Sheet::Upper, Sheet::Lower}) {
        auto& rows = RowsOf(column, sheet);
        for (int r = 1; r < TotalRow; ++r)
            if (const auto points = Points(LineAt(sheet, r)))
                rows[static_cast<std::size_t>(r)] = IntText(*points);
        if (const auto total = Total(sheet))
            rows[TotalRow] = IntText(*total);
    }
    // score stays blank until some line is taken; behind is never filled here.
    if (Scored())
        column.score = IntText(Score());
    return column;
}

} // namespace mk
