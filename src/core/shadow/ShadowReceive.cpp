/*
 * Loads a received shadow-opponent or results file into the world. Each loader first tells the two
 * kinds apart by trying both readers, then checks the file against the local records: the
 * logged-in player, the stored games and the roster entry of the other player. Only after every
 * check has passed does it write the roster entry, the seats, NumberOfPlayers and the remembered
 * set-up, and then either store.Shadow or CurrentGame. Each outcome is returned as a ShadowLoad
 * whose verdict, text, title and icon the screen shows; blank text gives the default Blank load.
 */
#include "core/shadow/ShadowReceive.h"

#include "core/platform/Files.h"
#include "core/records/Init.h"
#include "core/records/Roster.h"
#include "core/records/Words.h"
#include "core/shadow/ShadowChecks.h"
#include "core/shadow/ShadowResults.h"
#include "core/util/Text.h"

namespace mk {
namespace {

namespace Roster {
// Indices into LoadedRosterFields, from 1, in the travelling order Password to HostName.
enum : std::size_t { Password = 1, StartDate, Skill, Experience, HomeHost, HostName };
}

const std::string NotCompatibleText = "This file is not compatible with MirraboKelvaro!";
const std::string AlreadyPlayedText =
    "Records indicate that a game saved in this file has already been played!";

ShadowLoad Verdict(ShadowVerdict verdict, std::string text = {}, std::string title = DefaultMessageTitle,
                   MsgIcon icon = MsgIcon::None) {
    return {verdict, std::move(text), std::move(title), icon, {}};
}

ShadowLoad NotCompatible() {
    return Verdict(ShadowVerdict::NotCompatible, NotCompatibleText, "Error during load sequence!",
                   MsgIcon::Critical);
}

ShadowLoad Refusal(std::string text, std::string title) {
    return Verdict(ShadowVerdict::Refused, std::move(text), std::move(title), MsgIcon::Critical);
}

// Whether the roster lets the duel be played against the player named in the file, coming from the
// installation numbered homeHost: a refusal, or nothing.
std::optional<ShadowLoad> RosterRefusal(const RecordStore& store, int entry, const std::string& name,
                                        const std::string& homeHost) {
    // Entry 0 means FindPlayer found no one; a new entry will be appended, so only a full roster
    // refuses.
    if (entry == 0)
        return RosterFull(store) ? std::optional(Refusal(RosterFullMessage, "Error!")) : std::nullopt;
    const PlayerRecord& player = store.PlayerList[entry];
    // The same name with another home installation is taken to be a different player.
    if (player[PlayerField::HomeHost] != homeHost)
        return Refusal("Records indicate there is already a player named " + name + ".", "Cannot play!");
    if (player[PlayerField::Status] == PlayerStatus::Transient)
        return Refusal("Cannot ShadowPlay against an opponent designated as a TRANSIENT!", "Cannot play!");
    if (player[PlayerField::Status] == PlayerStatus::Retired)
        return Refusal("Cannot ShadowPlay against an opponent who retired!", "Cannot play!");
    return std::nullopt;
}

// The opponent's roster entry as the file brings it in step: a known player takes the file's computer
// name, home and password (unless he is at home here: no file speaks for this installation's own
// players); a new one is "ACTIVE", from a clean slot.
PlayerRecord OpponentEntry(const RecordStore& store, int entry, const std::string& name,
                           const std::string& hostName, const std::string& homeHost,
                           const std::string& password) {
    PlayerRecord player;
    if (entry == 0) {
        player = ClearedPlayerRecord();
        player[PlayerField::Name] = name;
        player[PlayerField::Status] = PlayerStatus::Active;
        player[PlayerField::Skill] = "Unknown";
        player[PlayerField::Experience] = "Newbie";
    } else {
        player = store.PlayerList[entry];
    }
    // A player whose home is this installation keeps his local computer name, home and password;
    // every other player takes the file's values.
    if (player[PlayerField::HomeHost] != store.Vitals[VitalsField::HostNumber]) {
        player[PlayerField::HostName] = hostName;
        player[PlayerField::HomeHost] = homeHost;
        player[PlayerField::Password] = password;
    }
    return player;
}

// Puts the opponent's entry in the roster: in its place, or as the roster's next entry.
PlayerRecord& RegisterOpponent(RecordStore& store, int entry, PlayerRecord player) {
    // Called only after every check has passed, so a refused file never appends a roster row.
    PlayerRecord& slot = entry == 0 ? AppendPlayer(store) : store.PlayerList[entry];
    slot = std::move(player);
    return slot;
}

// The set-up that the game setup comes up with next: the rows of the game in hand, seat 2 first.
void RememberDuelSetup(World& world) {
    MemoryRecord& memory = world.store.Memory;
    memory[MemoryField::LastGameType] = world.GameType;
    memory[MemoryField::LastNumberOfPlayers] = world.NumberOfPlayers;
    memory[MemoryField::LastSeat1] = world.CurrentGame[2][GameField::Player];
    memory[MemoryField::LastSeat2] = world.CurrentGame[1][GameField::Player];
    // Rows 3 and 4 are copied as they stand, whatever they hold.
    memory[MemoryField::LastSeat3] = world.CurrentGame[3][GameField::Player];
    memory[MemoryField::LastSeat4] = world.CurrentGame[4][GameField::Player];
}

// Whether the creator's row of a results file scores as his own recorded game, while the
// shadow-opponent file of that duel is still in his data folder.
bool MatchesOwnShadowGame(const RecordStore& store, const ShadowResults& results) {
    std::string text;
    // When the creator's own file cannot be read or parsed, there is nothing to compare and the
    // results pass; only a readable own file can reject them.
    if (!ReadTextFile(store.ShadowFilePath, text))
        return true;
    const std::optional<ShadowRecord> own = ReadShadowOpponentFile(text, ShadowRecord{});
    if (!own)
        return true;
    const GameRecord scored = ScoreShadowGame(*own);
    for (const ShadowResultRecord& record : results) {
        const GameRecord& game = record.Game;
        // Only a record with the own game's name, computer number, date and times is compared, so
        // a results file of another duel passes. Any difference in SixPts to TotalPts or in the 12
        // round scores gives false, which the caller turns into NotCompatible.
        if (game[GameField::Player] != own->CreatorName ||
            game[GameField::HostNumber] != own->CreatorHostNumber || game[GameField::Date] != own->GameDate ||
            game[GameField::TimeStart] != own->GameTimeStart || game[GameField::TimeEnd] != own->GameTimeEnd)
            continue;
        for (std::size_t field = GameField::SixPts; field <= GameField::TotalPts; ++field)
            if (game[field] != scored[field])
                return false;
        for (int round = 1; round <= 12; ++round)
            if (game[GameField::RoundPts(round)] != scored[GameField::RoundPts(round)])
                return false;
    }
    return true;
}

// withTotal false matches on identity alone, for a shadow file that carries no total; true also
// requires the same TotalPts.
bool SameGame(const GameRecord& stored, const GameRecord& received, bool withTotal) {
    return stored[GameField::Player] == received[GameField::Player] &&
           stored[GameField::HostNumber] == received[GameField::HostNumber] &&
           stored[GameField::Date] == received[GameField::Date] &&
           stored[GameField::TimeStart] == received[GameField::TimeStart] &&
           stored[GameField::TimeEnd] == received[GameField::TimeEnd] &&
           (!withTotal || stored[GameField::TotalPts] == received[GameField::TotalPts]);
}

// Whether a stored game record is one of the received ones.
template <class... Games>
bool AlreadyStored(const RecordStore& store, bool withTotal, const Games&... games) {
    // A nonzero record number from FindFirst counts as found; the fold tests every stored game
    // against each received game.
    return store.GameRecords.FindFirst(store.GameCount, [&](const GameRecord& stored) {
        return (SameGame(stored, games, withTotal) || ...);
    }) != 0;
}

} // namespace

ShadowLoad LoadShadowOpponent(World& world, const std::string& fileText) {
    if (IsBlank(fileText))
        return {};
    // A text that reads as a results file is reported as the other kind before the opponent reader
    // is tried.
    if (ReadShadowFile(fileText))
        return Verdict(ShadowVerdict::WrongKind,
                       "This file is configured for Shadow results. Please choose Shadow Opponent-Complete!");
    // Parsed into a copy of store.Shadow, so a refused file leaves the stored record untouched
    // until the move at the end.
    std::optional<ShadowRecord> shadow = ReadShadowOpponentFile(fileText, world.store.Shadow);
    if (!shadow)
        return NotCompatible();

    RecordStore& store = world.store;
    if (shadow->CreatorName == world.GamePlayers[0].Name)
        return Refusal("You cannot ShadowPlay against yourself!", "Error!");
    // Only the identity fields are set, hence withTotal false below.
    GameRecord creatorGame;
    creatorGame[GameField::Player] = shadow->CreatorName;
    creatorGame[GameField::HostNumber] = shadow->CreatorHostNumber;
    creatorGame[GameField::Date] = shadow->GameDate;
    creatorGame[GameField::TimeStart] = shadow->GameTimeStart;
    creatorGame[GameField::TimeEnd] = shadow->GameTimeEnd;
    if (AlreadyStored(store, false, creatorGame))
        return Refusal(AlreadyPlayedText, "Duplicate Game Error!");
    const int entry = FindPlayer(store, shadow->CreatorName);
    if (std::optional<ShadowLoad> refusal =
            RosterRefusal(store, entry, shadow->CreatorName, shadow->CreatorHostNumber))
        return *refusal;

    // The results file carries the creator as this roster will hold him: a field his own computer's
    // load refuses (a start date received in an exchange, say) would make the duel's end refused there.
    PlayerRecord opponent = OpponentEntry(store, entry, shadow->CreatorName, shadow->CreatorHostName,
                                          shadow->CreatorHostNumber, shadow->CreatorPassword);
    // Tests the entry as OpponentEntry would leave it, before it is registered, so a refusal
    // changes nothing.
    if (const std::optional<std::string> field = UnsoundRosterField(TravellingRoster(opponent)))
        return Refusal(shadow->CreatorName + " cannot be played as a Shadow Opponent! His " + *field +
                           " on this computer is not one that his own computer would take back with the "
                           "results.",
                       "Cannot play!");
    RegisterOpponent(store, entry, std::move(opponent));
    world.GamePlayers[1] = {shadow->CreatorName, shadow->CreatorHostNumber};
    world.NumberOfPlayers = "2";
    RememberDuelSetup(world);
    ShadowLoad accepted = Verdict(ShadowVerdict::Accepted);
    // Read before the move below, which would leave CreatorName moved-from.
    accepted.Opponent = shadow->CreatorName;
    store.Shadow = std::move(*shadow);
    return accepted;
}

ShadowLoad LoadShadowResults(World& world, const std::string& fileText) {
    if (IsBlank(fileText))
        return {};
    RecordStore& store = world.store;
    const std::optional<ShadowResults> results = ReadShadowFile(fileText);
    if (!results) {
        // Tried only when the text is not a results file, to choose between WrongKind and
        // NotCompatible.
        if (ReadShadowOpponentFile(fileText, store.Shadow))
            return Verdict(
                ShadowVerdict::WrongKind,
                "This file is configured for a Shadow opponent. Please choose Shadow Opponent-Play!");
        return NotCompatible();
    }
    if (!MatchesOwnShadowGame(store, *results))
        return NotCompatible();

    // The two records are of different players: the one logged in, and his opponent.
    const std::string& loggedIn = world.GamePlayers[0].Name;
    // Record 0 is the player at the computer that played the duel and record 1 the creator, as
    // ShadowResultsText orders them. On the creator's own computer, record 1 matches the logged-in
    // player, so the opponent is record 0.
    const bool playedHere = (*results)[0].Game[GameField::Player] == loggedIn;
    if (!playedHere && (*results)[1].Game[GameField::Player] != loggedIn)
        return Refusal("The player logged in does not match the player saved in this match!",
                       "Player Error!");
    const ShadowResultRecord* opponent = &(*results)[playedHere ? 1 : 0];
    // Both received games are checked with their totals; either one already stored refuses the
    // file.
    if (AlreadyStored(store, true, (*results)[0].Game, (*results)[1].Game))
        return Refusal(AlreadyPlayedText, "Duplicate Game Error!");
    const std::string& name = opponent->Game[GameField::Player];
    const int entry = FindPlayer(store, name);
    if (std::optional<ShadowLoad> refusal =
            RosterRefusal(store, entry, name, opponent->Game[GameField::HostNumber]))
        return *refusal;

    const LoadedRosterFields& roster = opponent->Roster;
    PlayerRecord& player =
        RegisterOpponent(store, entry,
                         OpponentEntry(store, entry, name, roster[Roster::HostName], roster[Roster::HomeHost],
                                       roster[Roster::Password]));
    // A received start date fills only a blank local one and never replaces a local one.
    if (IsBlank(player[PlayerField::StartDate]) && !IsBlank(roster[Roster::StartDate]))
        player[PlayerField::StartDate] = roster[Roster::StartDate];
    // Rows 1 and 2 take records 0 and 1 in the file's order, fields 1 to FieldCount.
    for (std::size_t k = 0; k < results->size(); ++k)
        for (std::size_t field = 1; field <= GameRecord::FieldCount; ++field)
            world.CurrentGame[k + 1][field] = (*results)[k].Game[field];
    world.NumberOfPlayers = "2";
    // Set before RememberDuelSetup, so the remembered set-up names this game type.
    world.GameType = GameKind::ShadowPlayComplete;
    RememberDuelSetup(world);
    ShadowLoad accepted = Verdict(ShadowVerdict::Accepted);
    accepted.Opponent = name;
    return accepted;
}

} // namespace mk
