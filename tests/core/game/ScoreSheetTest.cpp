/*
 * Checks the score sheets' fixed layout and how a sheet column moves to and from a game record
 * row. Each sheet has rows 1 to TotalRow, and each row has a caption. Every row but the total also
 * maps to a ScoreLine, in both directions. A column is read from every sheet field of a row. When
 * it is written back, only the cells the sheet filled replace the row's fields.
 */
#include <gtest/gtest.h>

#include "core/game/ScoreSheet.h"
#include "core/platform/RunTimeError.h"

namespace mk {
namespace {

TEST(ScoreSheetTest, EachSheetListsItsLinesTopToBottomAboveItsTotal) {
    const std::vector<std::string> upper = {"6s", "5s", "4s", "3s", "2s", "1s", "TOTAL"};
    const std::vector<std::string> lower = {"5 of a kind", "4 of a kind", "Vok's Run", "Full House",
                                            "3 of a kind", "? chance",    "TOTAL"};
    // Rows are numbered from 1, so row 1 reads captions[0]; for example, upper row 1 is "6s" and
    // lower row 3 is "Vok's Run".
    for (const auto& [sheet, captions] : {std::pair{Sheet::Upper, upper}, std::pair{Sheet::Lower, lower}})
        for (int row = 1; row <= TotalRow; ++row) {
            const std::string& caption = captions[static_cast<std::size_t>(row - 1)];
            EXPECT_EQ(RowCaption(sheet, row), caption);
            // The total row has a caption but no scoring line, so it is not looked up as a line;
            // asking for its line throws, as the last check shows.
            if (row == TotalRow)
                continue;
            const ScoreLine line = LineOfCaption(caption);
            EXPECT_EQ(LineAt(sheet, row), line) << caption;
        }
    EXPECT_THROW(LineAt(Sheet::Upper, TotalRow), RunTimeError);
}

TEST(ScoreSheetTest, AColumnComesFromARowAndOnlyItsFilledCellsGoBack) {
    CurrentGameRow row;
    // Each field gets "f" plus its own index, so every assertion can tell which field a cell came
    // from; SixPts holds "f10", ChancePts "f22" and TotalPts "f24".
    for (std::size_t field = GameField::SixPts; field <= GameField::TotalPts; ++field)
        row[field] = "f" + std::to_string(field);
    const SheetColumn recorded = RecordedColumn(row);
    EXPECT_EQ(recorded.upper[1], row[GameField::SixPts]);
    // The upper total cell comes from LTotalPts and the lower total from RTotalPts, while the
    // score comes from TotalPts.
    EXPECT_EQ(recorded.upper[TotalRow], row[GameField::LTotalPts]);
    EXPECT_EQ(recorded.lower[1], row[GameField::FiveKindPts]);
    EXPECT_EQ(recorded.lower[6], row[GameField::ChancePts]);
    EXPECT_EQ(recorded.lower[TotalRow], row[GameField::RTotalPts]);
    EXPECT_EQ(recorded.score, row[GameField::TotalPts]);
    EXPECT_EQ(recorded.behind, "");

    ScoreSheet sheet;
    // A taken 0 counts as a filled cell and is written as "0", unlike a blank; each sheet's total
    // follows what was taken, here 12 and 0.
    sheet.Take(ScoreLine::Fours, 12);
    sheet.Take(ScoreLine::FullHouse, 0);
    SaveColumnToRow(sheet.Column(), row);
    EXPECT_EQ(row[GameField::FourPts], "12");
    EXPECT_EQ(row[GameField::LTotalPts], "12");
    EXPECT_EQ(row[GameField::FullPts], "0");
    EXPECT_EQ(row[GameField::RTotalPts], "0");
    EXPECT_EQ(row[GameField::SixPts], "f10"); // blank in the sheet: left as it was
    EXPECT_EQ(row[GameField::ChancePts], "f22");
    EXPECT_EQ(row[GameField::TotalPts], "f24"); // the score is not a sheet cell
}

} // namespace
} // namespace mk
