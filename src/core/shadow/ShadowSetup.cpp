/*
 * Decides, only for Shadow-Create and Shadow-Play, whether seat 1's player would be refused by the
 * other computer's load. Checks run in order (name, this computer's number, then roster fields)
 * and the first failure gives the message, for example "Ann cannot play a Shadow Opponent! This
 * computer's number is not one that another computer would take."
 */
#include "core/shadow/ShadowSetup.h"

#include "core/exchange/ReceivedText.h"
#include "core/game/ShadowRecording.h"
#include "core/records/Words.h"
#include "core/shadow/ShadowChecks.h"
#include "core/shadow/ShadowFields.h"
#include "core/shadow/ShadowResults.h"

namespace mk {

std::optional<SetupRefusal> RefusedShadowPlayer(const World& world) {
    const bool creates = world.GameType == GameKind::ShadowCreate;
    // Any other game type is never refused.
    if (!creates && world.GameType != GameKind::ShadowPlay)
        return std::nullopt;
    const Seat& player = world.GamePlayers[0];
    const std::string cannot =
        std::string(" cannot ") + (creates ? "create" : "play") + " a Shadow Opponent! ";
    const std::string refused = " not one that another computer would take.";
    std::string text;
    if (!IsReceivableName(player.Name)) {
        text = "\"" + player.Name + "\"" + cannot + ReceivableNameRule;
    } else if (!IsHostNumberText(player.HostNumber)) {
        text = player.Name + cannot + "This computer's number is" + refused;
    } else {
        // A scratch record is filled as a creator would be, so the check sees the fields the file
        // would carry.
        ShadowRecord creator;
        SetShadowCreator(creator, world.store, player.Name, player.HostNumber);
        const std::optional<std::string> field =
            creates ? UnsoundCreatorField(creator)
                    : UnsoundRosterField(TravellingRoster(world.store, player.Name));
        if (!field)
            return std::nullopt;
        text = player.Name + cannot + "His " + *field + " is" + refused;
    }
    return SetupRefusal{text, "Error!", MsgIcon::Critical, SetupControl::PlayerList, 1};
}

} // namespace mk
