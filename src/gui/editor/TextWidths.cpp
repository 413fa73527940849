/*
 * Measures text widths for sizing grid columns. The constructor measures each of the 256 byte
 * values once in the given font, Units adds those advances up character by character, and
 * WidestPerColumn keeps each column's largest sum and turns it from 64ths of a pixel into twips.
 */
#include "gui/editor/TextWidths.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "core/platform/CodePage.h"
#include "gui/widgets/Look.h"

namespace mk {
namespace {

constexpr double UnitsPerPixel = 64;
constexpr char Tab = '\t';

} // namespace

QFont UnshapedFont(QFont font) {
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

TextWidths::TextWidths(const QFont& font) : font_(font) {
    const QFontMetricsF metrics(font_);
    // Each character between two others, as it stands inside a text: a control character or a soft
    // hyphen takes no room there, whatever it would take alone.
    const double around = metrics.horizontalAdvance(QStringLiteral("aa"));
    for (int code = 0; code < 256; ++code) {
        const QString inside =
            QStringLiteral("a") + ToQt(std::string(1, static_cast<char>(code))) + QStringLiteral("a");
        // Rounded to whole units, so an advance of 7.25 pixels is stored as 464.
        advance_[static_cast<std::size_t>(code)] =
            std::llround((metrics.horizontalAdvance(inside) - around) * UnitsPerPixel);
    }
}

long long TextWidths::Units(std::string_view text) const {
    long long units = 0;
    for (const char c : text) {
        // The sum built so far is dropped, and the whole text is measured in one pass, not just
        // the part after the tab.
        if (c == Tab)
            return std::llround(QFontMetricsF(font_).horizontalAdvance(ToQt(std::string(text))) *
                                UnitsPerPixel);
        // The cast to unsigned char sends bytes above 127 to entries 128 to 255 rather than to a
        // negative index.
        units += advance_[static_cast<unsigned char>(c)];
    }
    return units;
}

std::vector<double> TextWidths::WidestPerColumn(const GridRows& rows, int cols) const {
    // A negative column count gives an empty result.
    std::vector<long long> widest(static_cast<std::size_t>(std::max(cols, 0)), 0);
    for (const TextRow& row : rows) {
        // A row shorter than cols adds only the cells it has, and cells past cols are ignored.
        const int shown = std::min(row.size(), cols);
        for (int col = 0; col < shown; ++col)
            widest[static_cast<std::size_t>(col)] =
                std::max(widest[static_cast<std::size_t>(col)], Units(row[col]));
    }
    std::vector<double> twips(widest.size());
    std::transform(widest.begin(), widest.end(), twips.begin(), [](long long units) {
        // For example, 640 units are 10 pixels, which become 10 × TwipsPerPixel twips.
        return static_cast<double>(units) / UnitsPerPixel * TwipsPerPixel;
    });
    return twips;
}

} // namespace mk
