#pragma once
// A help text taken apart as a reader sees it: its lines, the sections with their titles, dash lines
// and text lines, and the line breaks at its ends.

#include <string>
#include <vector>

namespace mk::test {

struct ShownSection {
    std::string title;
    std::size_t dashes = 0;
    std::vector<std::string> lines; // the text lines, without the blank ones
    int blankBefore = 0;            // text lines with a blank line before them
    bool doubleBlank = false;       // two blank lines in a row inside the section
    bool endsBlank = false;         // a blank line after its last text line
};

// The text's lines between CR LF breaks (a text ending in a break ends in an empty line).
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

// The number of line breaks at the start and at the end of the text.
inline int LeadingBreaks(const std::string& text) {
    int n = 0;
    while (text.compare(static_cast<std::size_t>(2 * n), 2, "\r\n") == 0)
        ++n;
    return n;
}
inline int TrailingBreaks(const std::string& text) {
    int n = 0;
    while (text.size() >= static_cast<std::size_t>(2 * n + 2) &&
           text.compare(text.size() - static_cast<std::size_t>(2 * n + 2), 2, "\r\n") == 0)
        ++n;
    return n;
}

// A title is the line above a line of dashes; a section runs to the two blank lines before the next
// title, or to the three closing breaks.
inline std::vector<ShownSection> Sections(const std::string& text) {
    const std::vector<std::string> lines = Lines(text);
    std::vector<std::size_t> titles;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (!lines[i + 1].empty() && lines[i + 1].find_first_not_of('-') == std::string::npos &&
            !lines[i].empty())
            titles.push_back(i);
    std::vector<ShownSection> sections;
    for (std::size_t t = 0; t < titles.size(); ++t) {
        ShownSection section{lines[titles[t]], lines[titles[t] + 1].size(), {}, 0, false, false};
        const std::size_t end = t + 1 < titles.size() ? titles[t + 1] - 2 : lines.size() - 3;
        bool blank = false;
        for (std::size_t i = titles[t] + 2; i < end; ++i) {
            if (lines[i].empty()) {
                section.doubleBlank = section.doubleBlank || blank;
                blank = true;
                continue;
            }
            section.lines.push_back(lines[i]);
            section.blankBefore += blank ? 1 : 0;
            blank = false;
        }
        section.endsBlank = blank;
        sections.push_back(section);
    }
    return sections;
}

} // namespace mk::test
