#include "core/game/GameStorage.h"

#include "core/platform/Messages.h"
#include "core/records/Words.h"
#include "core/util/Numbers.h"

namespace mk {

int GameRecordsLeft(const RecordStore& store) {
    return GameCapacity - store.GameCount;
}

int RecordsOfGame(const std::string& gameType, int seats) {
    if (gameType == GameKind::ShadowPlay || gameType == GameKind::ShadowPlayComplete)
        return 2;
    return seats;
}

bool GameFits(const RecordStore& store, const std::string& gameType, int seats) {
    return RecordsOfGame(gameType, seats) <= GameRecordsLeft(store);
}

std::string NoRoomMessage(const RecordStore& store) {
    return "You only have room to play " + IntText(GameRecordsLeft(store)) +
           " more game(s) unless you retire someone!";
}

bool CheckRoomForGame(const RecordStore& store, const std::string& gameType, int seats) {
    if (GameFits(store, gameType, seats))
        return true;
    MsgBox(NoRoomMessage(store), NoRoomTitle, MsgIcon::Exclamation);
    return false;
}

} // namespace mk
