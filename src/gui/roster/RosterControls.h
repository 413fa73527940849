#pragma once
// What the three roster screens share: their size, their labelled rows, the button row with the help
// link, the list of active players to choose from and the check of a new password.

#include <optional>
#include <string>

#include "core/records/World.h"
#include "gui/widgets/Controls.h"

namespace mk {

// A roster screen's size in twips: its width, and its height for the given number of rows (the button
// row with the help link below them).
constexpr int RosterScreenWidth = 4200;
int RosterScreenHeight(int rows);

// Puts a row's label on the left (row 0 at the top) and gives the place of its box.
Twips RosterRow(QWidget* screen, int row, const QString& label);

// A button in the button row below the given number of rows (slot 0 on the left).
QPushButton* NewRosterButton(QWidget* screen, const QString& name, const QString& caption, int rows,
                             int slot);

// The "Help" link at the right of the button row.
ClickLabel* NewHelpLink(QWidget* screen, int rows);

// The list of players to choose from, filled when the screen opens: "<Choose player>" first and
// selected, then the "ACTIVE" names.
void FillPlayerChoice(QComboBox* list, const RecordStore& store);
bool PlayerChosen(const QComboBox* list);
std::string ChosenPlayer(const QComboBox* list);

// A new password typed into two boxes, when it can be taken. Otherwise it is refused: the message,
// the second box emptied, the first box focused with its text selected.
std::optional<std::string> AcceptedNewPassword(const RecordStore& store, QLineEdit* password,
                                               QLineEdit* again);

} // namespace mk
