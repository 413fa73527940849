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

bool CheckRoomForGame(const RecordStore& store, const std::string& gameType, int seats) {
    if (GameFits(store, gameType, seats))
        return true;
    MsgBox("You only have room to play " + IntText(GameRecordsLeft(store)) +
               " more game(s) unless you retire someone!",
           "End of Memory Near", MsgIcon::Exclamation);
    return false;
}

} // namespace mk
