#pragma once
// What the main menu offers with the records in hand, its storage gauge, and the test frame's
// multiplying of the game records.

#include <array>
#include <string>

#include "core/records/World.h"

namespace mk {

constexpr int MenuOptionCount = 8;
namespace MenuOption {
enum : int {
    PlayGame = 1,
    PlayerStats,
    GameStats,
    CreatePlayer,
    RetirePlayer,
    PasswordChange,
    UpDownOthers,
    SaveAndContinue,
};
}

// Which options 1..8 are available (entry 0 unused): only "Create A Player" without an active player
// or without an administrator; no "Retire A Player" with a single active player; no statistics without
// game records; with the game-record table full, nothing but "Retire A Player".
std::array<bool, MenuOptionCount + 1> AvailableMenuOptions(const RecordStore& store);

bool GameTableFull(const RecordStore& store);

// How full the game-record table is: "0.0%" to "100.0%".
std::string GameMemoryText(const RecordStore& store);

// Copies the first game records after the last, doubling a table of up to 497 records and filling one
// of 498 to 998 up to 999; from 999 on nothing changes.
void MultiplyGameRecords(RecordStore& store);

} // namespace mk
