#pragma once
// A folder or file path on a screen: in a caption that has room for only so much of it, and whole in a
// tool tip.

#include <QLabel>
#include <QString>
#include <string>

namespace mk {

// The path as its tool tip shows it: as written, on one line, even where a folder's name looks like
// markup (a tool tip takes any text that might be rich text for rich text).
QString PathToolTip(const std::string& path);

// The label shows the caption and the path as the file system spells it; a path too long for the
// label loses characters from its middle, keeping as many characters of its end as of its start (so a
// long last folder loses its start too). The tool tip always holds the path whole, however short.
void ShowPath(QLabel& label, const QString& caption, const std::string& path);

} // namespace mk
