/*
 * Decides whether a game's records fit before it starts. RecordsOfGame and GameFits check the game
 * table, and StatsRecordsOfGame counts the statistics records the game may add. NoRoomForGame
 * turns the first shortfall into a warning text, and CheckRoomForGame shows that warning.
 */
#include "core/game/GameStorage.h"

#include <algorithm>
#include <vector>

#include "core/platform/Messages.h"
#include "core/records/TableCount.h"
#include "core/records/Words.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

bool IsShadowDuel(const std::string& gameType) {
    return gameType == GameKind::ShadowPlay || gameType == GameKind::ShadowPlayComplete;
}

} // namespace

int GameRecordsLeft(const RecordStore& store) {
    return GameCapacity - store.GameCount;
}

int RecordsOfGame(const std::string& gameType, int seats) {
    // A duel counts two records whatever the seat count.
    return IsShadowDuel(gameType) ? 2 : seats;
}

bool GameFits(const RecordStore& store, const std::string& gameType, int seats) {
    return RecordsOfGame(gameType, seats) <= GameRecordsLeft(store);
}

int StatsRecordsOfGame(const RecordStore& store, const std::string& gameType,
                       std::span<const std::string> players) {
    if (gameType == GameKind::Practice || gameType == GameKind::ShadowCreate)
        return 0;
    // Of a duel only the player at this computer is known here.
    if (IsShadowDuel(gameType))
        players = players.first(std::min<std::size_t>(players.size(), 1));
    std::vector<std::string> without(players.begin(), players.end());
    std::sort(without.begin(), without.end());
    // Sort and unique drop repeated names: seats "Ann", "Bob" and "Ann", with Ann recorded, leave
    // only "Bob", so 1.
    without.erase(std::unique(without.begin(), without.end()), without.end());
    const int count = CheckedCount(store.StatsCount, StatsCapacity);
    // The scan is bounded by CheckedCount against StatsCapacity and stops once every name has been
    // found.
    for (int i = 1; i <= count && !without.empty(); ++i)
        std::erase(without, store.StatsRecords[i][StatsField::Player]);
    return static_cast<int>(without.size()) + (IsShadowDuel(gameType) ? 1 : 0);
}

std::optional<std::string> NoRoomForGame(const RecordStore& store, const std::string& gameType, int seats,
                                         std::span<const std::string> players) {
    // The game table is tested first, so when both tables are short only its warning shows.
    if (!GameFits(store, gameType, seats))
        return "You only have room to play " + IntText(GameRecordsLeft(store)) +
               " more game(s) unless you retire someone!";
    const int needed = StatsRecordsOfGame(store, gameType, players);
    const int left = StatsCapacity - store.StatsCount;
    if (needed <= left)
        return std::nullopt;
    // left is shown as at least 0 in the text, while the test above uses the raw difference.
    return "You only have room for the statistics of " + IntText(std::max(left, 0)) +
           " more player(s), and this game could add " + IntText(needed) +
           "! Play with players who have statistics already, or make room in the statistics first.";
}

bool CheckRoomForGame(const RecordStore& store, const std::string& gameType, int seats,
                      std::span<const std::string> players) {
    const std::optional<std::string> warning = NoRoomForGame(store, gameType, seats, players);
    if (warning)
        MsgBox(*warning, NoRoomTitle, MsgIcon::Exclamation);
    return !warning;
}

} // namespace mk
