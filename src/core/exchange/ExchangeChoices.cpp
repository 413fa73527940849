/*
 * Lists the players the exchange screen offers for saving, chosen by their roster status, and
 * accepts a typed address on its length and its not being all blanks.
 */
#include "core/exchange/ExchangeChoices.h"

#include "core/records/Words.h"
#include "core/util/Text.h"

namespace mk {

std::vector<std::string> PlayersOfferedForSaving(const RecordStore& store, const std::string& kind) {
    std::vector<std::string> names{EverybodyChoice};
    const bool games = kind == ExchangeKind::Game;
    // Roster entries run from 1 to PlayerCount, and a name held by two entries is listed twice.
    for (int p = 1; p <= store.PlayerCount; ++p) {
        const PlayerRecord& player = store.PlayerList[p];
        const std::string& status = player[PlayerField::Status];
        if (games ? status == PlayerStatus::Active : status != PlayerStatus::Retired)
            names.push_back(player[PlayerField::Name]);
    }
    return names;
}

bool AddressUsable(const std::string& address) {
    return address.size() >= 6 && !IsBlank(address);
}

} // namespace mk
