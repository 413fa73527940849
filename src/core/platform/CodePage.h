#pragma once
// The core keeps text as bytes of the single-byte code page (Windows-1252); widgets show QString.
// This is the one place where the two meet.

#include <QString>
#include <optional>
#include <string>

namespace mk {

QString ToQt(const std::string& bytes);

// The code-page bytes of a text, or nothing when a character has no place in the code page.
std::optional<std::string> FromQt(const QString& text);

// Whether a text can stand in a field of a data file: no ";" (the fields' separator) and no control
// character (a byte the code page leaves unassigned reads as one too).
bool FitsInAField(const QString& text);

// Whether a typed character can be held by the code page.
bool IsCodePageChar(QChar ch);

} // namespace mk
