#include "core/shadow/ShadowSetup.h"

#include "core/exchange/ReceivedText.h"
#include "core/game/ShadowRecording.h"
#include "core/records/Words.h"
#include "core/shadow/ShadowChecks.h"
#include "core/shadow/ShadowResults.h"

namespace mk {

std::optional<SetupRefusal> RefusedShadowPlayer(const World& world) {
    const bool creates = world.GameType == GameKind::ShadowCreate;
    if (!creates && world.GameType != GameKind::ShadowPlay)
        return std::nullopt;
    const Seat& player = world.GamePlayers[0];
    bool sound = false;
    if (creates) {
        ShadowRecord creator;
        SetShadowCreator(creator, world.store, player.Name, player.HostNumber);
        sound = IsSoundCreator(creator);
    } else {
        sound =
            IsSoundResultPlayer(player.Name, player.HostNumber, TravellingRoster(world.store, player.Name));
    }
    if (sound)
        return std::nullopt;
    const std::string cannot =
        std::string(" cannot ") + (creates ? "create" : "play") + " a Shadow Opponent! ";
    const std::string text =
        IsReceivableName(player.Name)
            ? player.Name + cannot +
                  "His password or computer name, or this computer's number, is not one that another "
                  "computer would take."
            : "\"" + player.Name + "\"" + cannot + ReceivableNameRule;
    return SetupRefusal{text, "Error!", MsgIcon::Critical, SetupControl::PlayerList, 1};
}

} // namespace mk
