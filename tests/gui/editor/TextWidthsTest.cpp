// The widths of the editor's texts, found from their characters.

#include <QFontMetricsF>
#include <gtest/gtest.h>
#include <random>

#include "common/TextRows.h"
#include "core/platform/CodePage.h"
#include "gui/editor/TextWidths.h"
#include "gui/widgets/Look.h"

namespace mk {
namespace {

using test::Rows;

// Each text is checked alone against QFontMetricsF's advance for the same unshaped font, scaled by
// TwipsPerPixel into twips.
TEST(TextWidthsTest, EveryTextIsAsWideAsTheUnshapedFontDrawsIt) {
    const QFont font = UnshapedFont(QFont(ScreenFontFamily, ScreenFontPointSize));
    const TextWidths widths(font);
    const QFontMetricsF metrics(font);
    std::vector<std::string> texts = {"",          "Ann",          "Vok's Run",       "12.3333333333333",
                                      "3/14/2026", "fi ffl AV To", "WWWW....",        "\t7",
                                      "a\tb\tc",   "\xAD soft",    "\x81\x8D control"};
    // Every byte from 1 to 255 is measured between "x" and "y".
    for (int code = 1; code < 256; ++code)
        texts.push_back(std::string("x") + static_cast<char>(code) + "y");
    // Seed 5 fixes the random texts: 300 of them, 1 to 20 bytes each, every byte from 32 to 255.
    std::mt19937 random(5);
    for (int i = 0; i < 300; ++i) {
        std::string text;
        for (unsigned length = 1 + random() % 20; length > 0; --length)
            text.push_back(static_cast<char>(32 + random() % 224));
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        TextRow row;
        row.append(text);
        // A one-row, one-column table yields exactly one width, which front() takes.
        const double twips = widths.WidestPerColumn({row}, 1).front();
        EXPECT_DOUBLE_EQ(twips, metrics.horizontalAdvance(ToQt(text)) * TwipsPerPixel) << text;
    }
    // A column's widest text, whatever its row.
    const std::vector<double> widest =
        widths.WidestPerColumn(Rows({{"1", "i"}, {"22", "WW"}, {"3", "m"}}), 2);
    // Column 0's widest is "22" and column 1's is "WW", whichever row holds them.
    EXPECT_DOUBLE_EQ(widest[0], metrics.horizontalAdvance("22") * TwipsPerPixel);
    EXPECT_DOUBLE_EQ(widest[1], metrics.horizontalAdvance("WW") * TwipsPerPixel);
}

} // namespace
} // namespace mk
