#pragma once
// Widths of texts, in twips, in a font that draws each character at its own advance: no kerning and
// no shaping, so a text is as wide as its characters added up. A column's widest text is then found
// from a table of the code page's 256 characters, measured once, instead of laying out the text of
// every cell. Only a tab, whose width depends on where it stands, has its text measured whole.

#include <QFont>
#include <array>
#include <string>
#include <vector>

#include "core/editor/EditorCells.h"

namespace mk {

// The font as such a grid draws it: the same family and size, each character at its own advance.
QFont UnshapedFont(QFont font);

class TextWidths {
  public:
    explicit TextWidths(const QFont& font);

    // The widest text of each column, in twips.
    std::vector<double> WidestPerColumn(const GridRows& rows, int cols) const;

  private:
    // Width in 64ths of a pixel, as the font engine counts.
    long long Units(std::string_view text) const;

    QFont font_;
    std::array<long long, 256> advance_{};
};

} // namespace mk
