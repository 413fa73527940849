/*
 * Builds the results file of a shadow game just recorded: each of the last two game records
 * becomes a player-game record carrying its player's roster fields. These are joined after
 * ShadowResultsWord and shifted.
 */
#include "core/shadow/ShadowResults.h"

#include "core/records/DataText.h"
#include "core/records/Roster.h"
#include "core/records/Shift.h"
#include "core/records/Words.h"

namespace mk {

LoadedRosterFields TravellingRoster(const RecordStore& store, const std::string& player) {
    const int entry = FindPlayer(store, player);
    // A player with no roster entry (entry 0) travels with blank roster fields.
    return entry ? TravellingRoster(store.PlayerList[entry]) : LoadedRosterFields{};
}

LoadedRosterFields TravellingRoster(const PlayerRecord& entry) {
    LoadedRosterFields roster;
    // LoadedRosterFields is indexed from 1 and TravellingRosterFields from 0.
    for (std::size_t k = 0; k < TravellingRosterFields.size(); ++k)
        roster[k + 1] = entry[TravellingRosterFields[k]];
    return roster;
}

PlayerGameRecord ToPlayerGameRecord(const RecordStore& store, const GameRecord& record) {
    PlayerGameRecord travelling;
    for (std::size_t field = GameField::Player; field <= GameField::RankAtTime; ++field)
        travelling[field] = record[field];
    const LoadedRosterFields roster = TravellingRoster(store, record[GameField::Player]);
    for (std::size_t k = 1; k <= LoadedRosterFields::FieldCount; ++k)
        travelling[PlayerGameField::Password + k - 1] = roster[k];
    for (int round = 1; round <= 12; ++round)
        travelling[PlayerGameField::RoundPts(round)] = record[GameField::RoundPts(round)];
    return travelling;
}

std::string ShadowResultsText(const RecordStore& store) {
    std::string text = ShadowResultsWord;
    // This order puts the player at this computer first and the creator second, which
    // LoadShadowResults relies on to tell which record is the logged-in player's.
    for (const int number : {store.GameCount - 1, store.GameCount}) {
        text += ';';
        AppendFields(text, ToPlayerGameRecord(store, store.GameRecords[number]));
    }
    return EncodeShift(std::move(text));
}

} // namespace mk
