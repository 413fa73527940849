#pragma once
// The roster's rules: which names and passwords a new player may take, who becomes the administrator,
// and what retiring a player changes. Names and passwords are compared over every entry, whatever its
// status: a retired or transient player's name and password stay taken.

#include <string>
#include <vector>

#include "core/records/World.h"

namespace mk {

// The number of the entry whose Name equals the name exactly, 0 when there is none.
int FindPlayer(const RecordStore& store, const std::string& name);

// The names of the "ACTIVE" entries, in roster order.
std::vector<std::string> ActivePlayerNames(const RecordStore& store);

// The first entry of every list of players to choose from: no player chosen yet.
inline const std::string ChoosePlayer = "<Choose player>";

// The characters a new player's name and computer name are typed with: letters and digits of the
// plain alphabet, "_", "-", and the backspace that takes one back.
bool IsNameCharacter(char16_t typed);

// The most characters a new player's name is typed with.
inline constexpr int MostNameCharacters = 8;

// A name that creating a player can give: 1 to MostNameCharacters characters, each one the name box
// takes (the backspace only takes one back). Names received from other computers follow a wider rule
// (IsReceivableName): a roster may hold names made otherwise.
bool IsCreatableName(const std::string& name);

// Whether an entry's Name equals the name once trailing blanks are removed from both (case counts).
bool NameTaken(const RecordStore& store, const std::string& name);

// Why a new password, typed twice, cannot be taken ("" when it can): fewer than 4 characters, not
// the same twice, or already some entry's password.
std::string NewPasswordRefusal(const RecordStore& store, const std::string& password,
                               const std::string& again);

// The roster holds as many entries as it can: no player can be added.
bool RosterFull(const RecordStore& store);
// Why no player can be added to a full roster.
extern const std::string RosterFullMessage;

// The next player created becomes the administrator: the roster is empty, or it has players but no
// administrator (without one the main menu would offer nothing but creating players).
bool NextPlayerIsAdministrator(const RecordStore& store);

// Makes the player the administrator and names this computer.
void MakeAdministrator(RecordStore& store, const std::string& name, const std::string& password,
                       const std::string& computer);

// Appends an "ACTIVE" entry created today on this computer.
void AddPlayer(RecordStore& store, const std::string& name, const std::string& password);

// Deletes every game record of the player and marks him "RETIRED". His entry (name and password stay
// taken), his statistics record and the administrator's name and password remain.
void RetirePlayer(RecordStore& store, const std::string& name);

} // namespace mk
