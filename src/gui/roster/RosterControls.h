#pragma once
// The controls the three roster screens share: their labelled rows, password boxes, the list of
// active players to choose from and the help link.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <string>

#include "core/records/World.h"
#include "gui/widgets/ClickLabel.h"

namespace mk {

// Lays a screen out: its font and its size for the given number of rows, buttons and help link below.
void LayOutRosterScreen(QWidget* screen, const QString& title, int rows);

// Places a box in its row (0 at the top) with its label on the left.
void PlaceRow(QWidget* screen, int row, const QString& label, QWidget* box);

// A password box: every character shown as "*", at most 8 characters.
QLineEdit* NewPasswordBox(QWidget* screen, const QString& name, const QString& toolTip = {});

// A button placed in the button row below the given number of rows (slot 0 on the left).
QPushButton* NewRosterButton(QWidget* screen, const QString& name, const QString& caption, int rows,
                             int slot);

// The "Help" link at the right of the button row.
ClickLabel* NewHelpLink(QWidget* screen, int rows);

// The list of players to choose from, a drop-down list without typing; filled when the screen opens:
// "<Choose player>" first and selected, then the "ACTIVE" names.
QComboBox* NewPlayerChoice(QWidget* screen);
void FillPlayerChoice(QComboBox* list, const RecordStore& store);
bool PlayerChosen(const QComboBox* list);
std::string ChosenPlayer(const QComboBox* list);

// A new password typed into two boxes, when it can be taken. Otherwise it is refused: the message,
// the second box emptied, the first box focused with its text selected.
std::optional<std::string> AcceptedNewPassword(const RecordStore& store, QLineEdit* password,
                                               QLineEdit* again);

} // namespace mk
