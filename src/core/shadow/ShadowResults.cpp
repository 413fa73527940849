#include "core/shadow/ShadowResults.h"

#include "core/records/DataText.h"
#include "core/records/Roster.h"
#include "core/records/Shift.h"
#include "core/records/Words.h"

namespace mk {

PlayerGameRecord ToPlayerGameRecord(const RecordStore& store, const GameRecord& record) {
    PlayerGameRecord travelling;
    for (std::size_t field = GameField::Player; field <= GameField::RankAtTime; ++field)
        travelling[field] = record[field];
    if (const int entry = FindPlayer(store, record[GameField::Player])) {
        const PlayerRecord& player = store.PlayerList[entry];
        for (std::size_t k = 0; k < TravellingRosterFields.size(); ++k)
            travelling[PlayerGameField::Password + k] = player[TravellingRosterFields[k]];
    }
    for (int round = 1; round <= 12; ++round)
        travelling[PlayerGameField::RoundPts(round)] = record[GameField::RoundPts(round)];
    return travelling;
}

std::string ShadowResultsText(const RecordStore& store) {
    std::string text = ShadowResultsWord;
    for (const int number : {store.GameCount - 1, store.GameCount}) {
        text += ';';
        AppendFields(text, ToPlayerGameRecord(store, store.GameRecords[number]));
    }
    return EncodeShift(std::move(text));
}

} // namespace mk
