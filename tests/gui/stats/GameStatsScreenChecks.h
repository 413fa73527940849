/*
 * Shared checks on a shown frmGameStats. Label looks a control up by object name and records a
 * failure when it is absent. Shown turns that label's text into a std::string through FromQt, with
 * "?" standing for either failure. ExpectShown compares every label that
 * reference::CaptionsByLabel names with its caption. ExpectFixedLook walks the frames, each row of
 * GameStatsLines, the totals, the prominence rows and the two link labels.
 */
#pragma once
// What a shown game statistics screen is checked for, wherever it was opened from: the captions its
// labels show, and the colours, underlines and captions that never change.

#include <QGroupBox>
#include <QLabel>
#include <string>

#include <gtest/gtest.h>

#include "core/platform/CodePage.h"
#include "core/stats/GameStatsLines.h"
#include "gui/stats/frmGameStats.h"
#include "gui/widgets/Look.h"
#include "reference/GameStatsCaptionNames.h"

namespace mk::test {

// EXPECT rather than ASSERT, so the test goes on after a missing label and the caller gets null
// back.
inline QLabel* Label(const frmGameStats& screen, const std::string& name) {
    auto* label = screen.findChild<QLabel*>(QString::fromStdString(name));
    EXPECT_NE(label, nullptr) << name;
    return label;
}

inline std::string Shown(const frmGameStats& screen, const std::string& name) {
    QLabel* label = Label(screen, name);
    // "?" covers both a missing label and a text FromQt gives no value for, so either one fails
    // the caller's comparison.
    return label ? FromQt(label->text()).value_or("?") : "?";
}

// Every label of a figure shows its caption.
inline void ExpectShown(const frmGameStats& screen, const GameStatsCaptions& expected) {
    for (const auto& [name, caption] : reference::CaptionsByLabel(expected))
        EXPECT_EQ(Shown(screen, name), caption) << name;
}

// The captions and colours that are the same whatever the tables hold.
inline void ExpectFixedLook(const frmGameStats& screen) {
    // Compared exactly, with the leading space.
    EXPECT_EQ(screen.windowTitle(), " Game Stats");
    const std::pair<const char*, const char*> frames[] = {
        {"fraHits", "HITS"}, {"Frame1", "OVERALL"}, {"Frame3", "SELF CHALLENGE"}, {"Frame2", "COMPETITION"}};
    for (const auto& [name, title] : frames) {
        auto* frame = screen.findChild<QGroupBox*>(name);
        // ASSERT returns from ExpectFixedLook, so a missing frame skips every later check.
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_EQ(frame->title(), title);
    }
    // The frames top to bottom: OVERALL, SELF CHALLENGE, COMPETITION.
    EXPECT_LT(screen.findChild<QGroupBox*>("Frame1")->y(), screen.findChild<QGroupBox*>("Frame3")->y());
    EXPECT_LT(screen.findChild<QGroupBox*>("Frame3")->y(), screen.findChild<QGroupBox*>("Frame2")->y());
    for (std::size_t r = 0; r < GameStatsLines.size(); ++r) {
        const std::string row = std::to_string(r + 1);
        // Rows alternate from the first: row 1 (r = 0) orange, row 2 black, row 3 orange.
        const unsigned int colour = r % 2 == 0 ? VbOrange : VbBlack;
        const std::pair<std::string, std::string> captions[] = {
            {"LabelLine_" + row, GameStatsLines[r].caption},
            {"LabelAvgHigh_" + row, "Avg High"},
            {"LabelHigh_" + row, "High"}};
        for (const auto& [name, caption] : captions) {
            EXPECT_EQ(Shown(screen, name), caption);
            EXPECT_EQ(ForeColor(Label(screen, name)), colour) << name;
        }
        // Each row's labels on one line, top to bottom in the order of the lines.
        const GameStatsLine& line = GameStatsLines[r];
        // A line on the left side with index 3 is matched with lblLeftHigh_3, which must share the
        // y of that row's LabelLine.
        const std::string side = line.side == SheetSide::Left ? "Left" : "Right";
        EXPECT_EQ(Label(screen, "lbl" + side + "High_" + std::to_string(line.index))->y(),
                  Label(screen, "LabelLine_" + row)->y());
        // The first row has nothing above it; from then on, LabelLine_2 must lie lower than
        // LabelLine_1, and so on.
        if (r > 0) {
            EXPECT_GT(Label(screen, "LabelLine_" + row)->y(),
                      Label(screen, "LabelLine_" + std::to_string(r))->y());
        }
    }
    // The two total figures, as opposed to their captions below, are drawn in maroon.
    for (const char* total : {"lblTGames", "lblUGames"})
        EXPECT_EQ(ForeColor(Label(screen, total)), VbMaroon) << total;
    EXPECT_EQ(Shown(screen, "LabelTGames"), "Total Games Played");
    EXPECT_EQ(Shown(screen, "LabelUGames"), "Total Unfinished Games");
    EXPECT_EQ(Shown(screen, "Label12"),
              "Players with less than 10 games will be blocked from being statistically "
              "considered (exception to Hits High).");
    // Rank labels read "#1" up to "#" followed by ProminenceRowCount, and each rank, name and
    // percent label has a white background.
    for (int r = 1; r <= ProminenceRowCount; ++r) {
        const std::string index = "_" + std::to_string(r);
        EXPECT_EQ(Shown(screen, "LabelRank" + index), "#" + std::to_string(r));
        for (const std::string name : {"LabelRank", "lblName", "lblPercent"})
            EXPECT_EQ(BackColor(Label(screen, name + index)), VbWhite) << name << index;
    }
    for (const auto& [name, caption] :
         {std::pair{"lblStatProminence", "Stat Prominence"}, std::pair{"lblHelp", "Help"}}) {
        // The link texts are compared as QString directly, not through Shown.
        QLabel* link = Label(screen, name);
        EXPECT_EQ(link->text(), caption);
        EXPECT_EQ(ForeColor(link), 0xFF0000u) << name; // pure blue
        EXPECT_TRUE(link->font().underline()) << name;
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor) << name;
    }
}

} // namespace mk::test
