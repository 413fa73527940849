/*
 * Translates between the setup screen's buttons and World.GameType and World.NumberOfPlayers.
 * RowTypes and StepTypes map a row or shadow-step number to its game type. ChooseGame reads them
 * to go from buttons to the world, and ButtonsForGame reads them to go back. PresetGame supplies
 * the type and number that the opening turns back into buttons.
 */
#include "core/game/SetupChoice.h"

#include <array>

#include "core/records/Words.h"
#include "core/util/Numbers.h"
#include "core/util/Text.h"

namespace mk {
namespace {

// The types of the rows with a count frame, and of the shadow steps, by their numbers.
using TypesByNumber = std::array<const std::string*, 4>;
// Entry 0 is null so that SetupRow and ShadowStep numbers index directly. The shadow row, 4, lies
// past RowTypes, so TypeNumbered returns nothing for it.
const TypesByNumber RowTypes = {nullptr, &GameKind::Practice, &GameKind::SelfChallenge,
                                &GameKind::Competition};
const TypesByNumber StepTypes = {nullptr, &GameKind::ShadowCreate, &GameKind::ShadowPlay,
                                 &GameKind::ShadowPlayComplete};

// The type numbered so; nothing for a number outside the list.
const std::string* TypeNumbered(const TypesByNumber& types, int number) {
    return number >= 1 && number < static_cast<int>(types.size()) ? types[static_cast<std::size_t>(number)]
                                                                  : nullptr;
}

// A shadow duel has one seat here; the count frames offer up to four.
constexpr int ShadowSeats = 1;
constexpr int MostSeats = 4;

int FewestSeats(int row) {
    return row == SetupRow::Competition ? 2 : 1;
}

} // namespace

int ChooseGame(World& world, const SetupButtons& buttons) {
    int seats = buttons.count;
    if (buttons.row == SetupRow::Shadow) {
        if (const std::string* type = TypeNumbered(StepTypes, buttons.step))
            world.GameType = *type;
        // The shadow row has no count frame, so its seat count is fixed whatever buttons.count
        // holds.
        seats = ShadowSeats;
    } else if (const std::string* type = TypeNumbered(RowTypes, buttons.row)) {
        world.GameType = *type;
    } else {
        return 0;
    }
    // With a type row selected but no count, GameType has already changed while NumberOfPlayers
    // keeps its old text.
    if (seats != 0)
        world.NumberOfPlayers = IntText(seats);
    return seats;
}

SetupButtons ButtonsForGame(const std::string& gameType, const std::string& numberOfPlayers) {
    SetupButtons buttons;
    // Shadow types are matched first and select no count.
    for (int step = ShadowStep::Create; step <= ShadowStep::Complete; ++step)
        if (gameType == *StepTypes[static_cast<std::size_t>(step)])
            return {SetupRow::Shadow, 0, step};
    for (int row = SetupRow::Practice; row <= SetupRow::Competition; ++row)
        if (gameType == *RowTypes[static_cast<std::size_t>(row)])
            buttons.row = row;
    // Example: Competition with "1" selects no count, because its frame starts at 2; with "3" it
    // selects 3.
    if (buttons.row != 0)
        for (int n = FewestSeats(buttons.row); n <= MostSeats; ++n)
            if (numberOfPlayers == IntText(n))
                buttons.count = n;
    return buttons;
}

bool PresetGame(World& world) {
    if (!IsBlank(world.GameType))
        return true;
    const MemoryRecord& memory = world.store.Memory;
    if (IsBlank(memory[MemoryField::LastGameType])) {
        world.GameType = GameKind::SelfChallenge;
        world.NumberOfPlayers = "1";
        return false;
    }
    world.GameType = memory[MemoryField::LastGameType];
    world.NumberOfPlayers = memory[MemoryField::LastNumberOfPlayers];
    return true;
}

bool PasswordForgotten(int seatsInPlay, int seat) {
    // Example: with two seats in play, seats 3 and 4 forget; with four in play, no seat lies
    // beyond.
    return (seatsInPlay == 2 || seatsInPlay == 3) && seat > seatsInPlay;
}

} // namespace mk
