/*
 * Builds the seat lists from the roster's active players behind "<Choose player>", and fills the
 * opening seats from the memory settings or from the last game's records before falling back to a
 * filler. The password helpers compare one seat with the other seats in play that show the same
 * player, so one typed password serves all of them.
 */
#include "core/game/SetupSeats.h"

#include <algorithm>

#include "core/records/Roster.h"
#include "core/util/Numbers.h"
#include "core/util/Text.h"

namespace mk {

std::vector<std::string> SeatChoices(const RecordStore& store) {
    std::vector<std::string> choices = ActivePlayerNames(store);
    // "<Choose player>" goes first, so choices[1] is the first active player in roster order,
    // which PresetSeats checks against the roster's first entry.
    choices.insert(choices.begin(), ChoosePlayer);
    return choices;
}

namespace {

const std::string& RememberedSeat(const RecordStore& store, int seat) {
    // Seat 1 maps to LastSeat1 and seats 2 to 4 to the fields after it, so these memory fields
    // must stay consecutive and in seat order.
    return store.Memory[MemoryField::LastSeat1 + static_cast<std::size_t>(seat) - 1];
}

// A box holding a character that no password can hold is not blank.
bool PasswordBlank(const SetupSeat& seat) {
    // A box with no value is tested as "?", so only a box whose text is present and blank counts
    // as blank.
    return IsBlank(seat.password.value_or("?"));
}

// Another seat in play that shows the same player.
bool SamePlayerInPlay(const SetupSeats& seats, int seat, int other) {
    const SetupSeat& s = seats[static_cast<std::size_t>(other)];
    // A seat never matches itself, and a seat out of play neither gives nor takes a password, even
    // when it shows the same name.
    return other != seat && s.player == seats[static_cast<std::size_t>(seat)].player && s.inPlay;
}

} // namespace

SeatPreset PresetSeats(const RecordStore& store, const std::optional<std::string>& rememberedNumber) {
    const std::vector<std::string> choices = SeatChoices(store);
    SeatPreset result;
    auto preset = [&](int seat, const std::string& player) {
        // A single unknown name resets all four seats, but later calls still set single seats, so
        // the outcome depends on the order of the presets.
        if (std::find(choices.begin(), choices.end(), player) != choices.end())
            result.players[static_cast<std::size_t>(seat)] = player;
        else
            for (int k = 1; k <= 4; ++k)
                result.players[static_cast<std::size_t>(k)] = ChoosePlayer;
    };
    if (rememberedNumber) {
        const int g = store.GameCount; // the last game's seats are the last records, in seat order
        // Each top from 4 down is visited, so lower tops run later and set the seats below them
        // again. Example: three players and GameCount 20 with no remembered seats give seat 1
        // record 18, seat 2 record 19 and seat 3 record 20.
        for (int top = 4; top >= 1; --top) {
            const bool remembered = !IsBlank(RememberedSeat(store, top));
            for (int seat = top; seat >= 1; --seat) {
                if (remembered) {
                    preset(seat, RememberedSeat(store, seat));
                } else if (*rememberedNumber == IntText(top)) {
                    const int record = g - (top - seat);
                    // With fewer recorded games than seats, the earliest seats stay blank; for
                    // example, GameCount 1 and top 3 fill only seat 3.
                    if (record >= 1)
                        preset(seat, store.GameRecords[record][GameField::Player]);
                }
            }
        }
    }
    // A lone player needs no choosing: his name fills the seats and his password is asked first.
    std::string filler = ChoosePlayer;
    // Applies only when the roster holds at most one entry and that entry's name is the lists'
    // first active player.
    if (store.PlayerCount <= 1 && choices.size() > 1 &&
        choices[1] == store.PlayerList[1][PlayerField::Name]) {
        filler = choices[1];
        result.passwordFirst = true;
    }
    // Only seats still blank take the filler, so presets from memory or records are kept.
    for (int k = 1; k <= 4; ++k)
        if (IsBlank(result.players[static_cast<std::size_t>(k)]))
            preset(k, filler);
    return result;
}

int PasswordGiver(const SetupSeats& seats, int seat) {
    for (int i = 1; i <= 4; ++i)
        if (SamePlayerInPlay(seats, seat, i) && !PasswordBlank(seats[static_cast<std::size_t>(i)]))
            return i;
    return 0;
}

std::vector<int> PasswordTakers(const SetupSeats& seats, int seat) {
    std::vector<int> takers;
    for (int i = 1; i <= 4; ++i)
        if (SamePlayerInPlay(seats, seat, i))
            takers.push_back(i);
    return takers;
}

} // namespace mk
