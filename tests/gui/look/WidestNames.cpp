#include "WidestNames.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <map>

#include "core/records/Roster.h"
#include "gui/widgets/Look.h"

namespace mk::test {
namespace {

// The characters a name can hold, their advances, and what each pair of neighbours adds by kerning.
struct NameFont {
    NameFont() {
        const QFontMetricsF metrics(QFont(ScreenFontFamily, ScreenFontPointSize));
        for (char16_t c = 0x21; c < 0x7F; ++c)
            if (IsNameCharacter(c))
                chars.push_back(static_cast<char>(c));
        for (const char a : chars) {
            advance[a] = metrics.horizontalAdvance(QChar(a));
            for (const char b : chars)
                kerning[{a, b}] = metrics.horizontalAdvance(QString(QChar(a)) + QChar(b)) -
                                  metrics.horizontalAdvance(QChar(a)) - metrics.horizontalAdvance(QChar(b));
        }
    }
    std::vector<char> chars;
    std::map<char, double> advance;
    std::map<std::pair<char, char>, double> kerning;
};

struct Widest {
    double width = 0;
    std::string name;
};

} // namespace

std::vector<std::string> WidestNames(int count) {
    const NameFont font;
    // The widest name of each length ending in each character, one character longer at a time: a name
    // is as wide as its characters' advances and its neighbours' kerning added up.
    std::map<char, Widest> widest;
    for (const char c : font.chars)
        widest[c] = {font.advance.at(c), std::string(1, c)};
    for (int length = 2; length <= MostNameCharacters; ++length) {
        std::map<char, Widest> longer;
        for (const char c : font.chars)
            for (const auto& [last, shorter] : widest) {
                const double width = shorter.width + font.kerning.at({last, c}) + font.advance.at(c);
                if (longer[c].name.empty() || width > longer[c].width)
                    longer[c] = {width, shorter.name + c};
            }
        widest = std::move(longer);
    }
    std::vector<Widest> ends;
    for (const auto& [last, name] : widest)
        ends.push_back(name);
    std::stable_sort(ends.begin(), ends.end(),
                     [](const Widest& a, const Widest& b) { return a.width > b.width; });
    std::vector<std::string> names;
    for (int i = 0; i < count && i < static_cast<int>(ends.size()); ++i)
        names.push_back(ends[static_cast<std::size_t>(i)].name);
    return names;
}

} // namespace mk::test
