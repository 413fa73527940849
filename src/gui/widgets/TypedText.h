#pragma once
// What a player types into a box whose value reaches a data file, and the refusal of a typed value;
// and the boxes whose typing must not be read over the player's shoulder.
// A data file is one line of fields split at ";" in the single-byte code page: a ";" or a control
// character (a line break, a tab) would shift every later field, and a character the code page has
// no byte for cannot be written at all.

#include <QLineEdit>
#include <optional>
#include <string>

namespace mk {

// The refusal of a typed value that holds such a character.
extern const std::string UnstorableTextMessage;

// The code-page bytes of a typed value, or nothing when it holds a character that cannot be stored.
std::optional<std::string> StorableText(const QString& text);

// Shows every character typed into the box as "*".
void ShowTypedAsStars(QLineEdit* box);

// Refuses what the player typed: the message (title "Error!", critical icon), then the box named
// to be emptied is emptied, and the box gets the focus with all its text selected.
void RefuseEntry(const std::string& message, QLineEdit* box, QLineEdit* emptied = nullptr);

} // namespace mk
