#include "core/game/MenuRules.h"

#include "core/records/Words.h"
#include "core/util/Numbers.h"
#include "core/util/Text.h"

namespace mk {
namespace {
// The test frame doubles the table while twice its count stays below DoublingBelow, and otherwise
// fills it up to MultiplyLimit.
constexpr int DoublingBelow = 995;
constexpr int MultiplyLimit = 999;
} // namespace

std::array<bool, MenuOptionCount + 1> AvailableMenuOptions(const RecordStore& store) {
    std::array<bool, MenuOptionCount + 1> available{};
    available.fill(true);
    available[0] = false;
    int active = 0;
    for (int i = 1; i <= store.PlayerCount; ++i)
        if (store.PlayerList[i][PlayerField::Status] == PlayerStatus::Active)
            ++active;
    if (active == 0 || IsBlank(store.Vitals[VitalsField::AdminName]))
        for (int k = 1; k <= MenuOptionCount; ++k)
            available[k] = k == MenuOption::CreatePlayer;
    if (active == 1)
        available[MenuOption::RetirePlayer] = false;
    if (store.GameCount == 0) {
        available[MenuOption::PlayerStats] = false;
        available[MenuOption::GameStats] = false;
    }
    // Retiring a player deletes his game records: the one way to make room again.
    if (GameTableFull(store))
        for (int k = 1; k <= MenuOptionCount; ++k)
            if (k != MenuOption::RetirePlayer)
                available[k] = false;
    return available;
}

bool GameTableFull(const RecordStore& store) {
    return store.GameCount >= GameCapacity;
}

std::string GameMemoryText(const RecordStore& store) {
    return Format(static_cast<double>(store.GameCount) / GameCapacity * 100, "0.0") + "%";
}

void MultiplyGameRecords(RecordStore& store) {
    const int count = store.GameCount;
    const int copies = 2 * count < DoublingBelow ? count : MultiplyLimit - count;
    // A record copied in this pass may itself be copied again when there are more copies than records.
    for (int i = 1; i <= copies; ++i) {
        ++store.GameCount;
        store.GameRecords[store.GameCount] = store.GameRecords[i];
    }
}

} // namespace mk
