/*
 * Flattens into one string each part of a world that loading a received file could touch: the
 * form, the game type, the seats, the current game rows, the counted records, the memory, the
 * vitals, and the shadow record with every roll slot. Two states compare equal only if all of
 * these match.
 */
#pragma once
// Everything of a world that loading a received shadow or results file could change, as one text, so
// that a test sees at a glance that a refused file changed nothing.

#include <string>

#include "core/records/World.h"

namespace mk::test {

// Ends each field with a separator byte and the record with a newline, so a value moved between
// adjacent fields still changes the text.
template <std::size_t N> void AppendRecord(std::string& state, const Record<N>& record) {
    for (const std::string& field : record.fields)
        state += field + '\x1f';
    state += '\n';
}

inline std::string WorldState(const World& world) {
    const RecordStore& store = world.store;
    std::string state = world.CurrentForm + '|' + world.GameType + '|' + world.NumberOfPlayers + '\n';
    for (const Seat& seat : world.GamePlayers)
        state += seat.Name + '|' + seat.HostNumber + '\n';
    for (std::size_t row = 1; row <= 4; ++row)
        AppendRecord(state, world.CurrentGame[row]);
    state += std::to_string(store.PlayerCount) + '|' + std::to_string(store.GameCount) + '\n';
    // Goes one slot past PlayerCount, capped at PlayerCapacity, so an entry written just beyond
    // the count also shows.
    for (int i = 1; i <= std::min(store.PlayerCount + 1, PlayerCapacity); ++i)
        AppendRecord(state, store.PlayerList[i]);
    for (int i = 1; i <= store.GameCount; ++i)
        AppendRecord(state, store.GameRecords[i]);
    AppendRecord(state, store.Memory);
    AppendRecord(state, store.Vitals);
    const ShadowRecord& shadow = store.Shadow;
    state += shadow.CreatorName + '|' + shadow.CreatorHostNumber + '|' + shadow.CreatorHostName + '|' +
             shadow.CreatorPassword + '|' + shadow.CreatorEmail + '|' + shadow.CreatorGameType + '|' +
             shadow.GameDate + '|' + shadow.GameTimeStart + '|' + shadow.GameTimeEnd + '|' +
             std::to_string(shadow.ShadowRollCount) + '|' + shadow.ShadowText + '\n';
    // Walks every roll slot, not just ShadowRollCount of them, so stale rolls beyond the count are
    // compared too.
    for (const ShadowRoll& roll : shadow.Rolls) {
        for (const std::string& die : roll.Die)
            state += die + ',';
        state += roll.Choice + '\n';
    }
    return state;
}

} // namespace mk::test
