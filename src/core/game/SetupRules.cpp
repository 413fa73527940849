/*
 * Decides whether the chosen seats may start the selected game and, if so, which screen comes
 * next. LetsPlay runs its checks in a fixed order: seat choice, passwords, the type's player
 * rules, then room in the game table. The first refusal found is returned with its message, title,
 * icon and the control to focus. Only after all of these pass are the in-play seats written into
 * GamePlayers. The shadow check comes after that write, so a refused shadow game still leaves
 * GamePlayers updated.
 */
#include "core/game/SetupRules.h"

#include <vector>

#include "core/game/GameStorage.h"
#include "core/records/Words.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

const std::string ErrorTitle = "Error!";

const SetupSeat& SeatOf(const SetupSeats& seats, int k) {
    return seats[static_cast<std::size_t>(k)];
}

std::optional<SetupRefusal> RefusedUnchosenSeat(const SetupSeats& seats) {
    for (int k = 1; k <= 4; ++k) {
        const SetupSeat& seat = SeatOf(seats, k);
        // A seat in play left on the ChoosePlayer prompt, or left blank, yields a
        // default-constructed SetupRefusal.
        if (seat.inPlay && (seat.player == ChoosePlayer || seat.player.empty()))
            return SetupRefusal{};
    }
    return std::nullopt;
}

std::optional<SetupRefusal> RefusedPassword(const RecordStore& store, const SetupSeats& seats) {
    // Players are scanned in list order and seats within each, so the refusal reports the earliest
    // player record with a mismatch and focuses that seat's password box. Seats out of play are
    // never checked.
    for (int i = 1; i <= store.PlayerCount; ++i) {
        const PlayerRecord& player = store.PlayerList[i];
        for (int k = 1; k <= 4; ++k) {
            const SetupSeat& seat = SeatOf(seats, k);
            // A typed character outside the code page can match no stored password.
            if (seat.player == player[PlayerField::Name] && seat.inPlay &&
                seat.password != player[PlayerField::Password])
                return SetupRefusal{"You have entered an invalid password!", ErrorTitle, MsgIcon::Critical,
                                    SetupControl::Password, k};
        }
    }
    return std::nullopt;
}

std::optional<SetupRefusal> RefusedSelfChallenge(const SetupSeats& seats, int inPlay) {
    // Seats are checked by position, 1 to inPlay, each against seat 1's player; the first seat
    // that differs gets the focus.
    for (int k = 2; k <= inPlay; ++k)
        if (SeatOf(seats, k).player != SeatOf(seats, 1).player)
            return SetupRefusal{"For Self-Challenge you can only play against yourself!", ErrorTitle,
                                MsgIcon::Critical, SetupControl::PlayerList, k};
    return std::nullopt;
}

std::optional<SetupRefusal> RefusedCompetition(const SetupSeats& seats, int inPlay) {
    // Every ordered pair is tried, so the first duplicate found focuses the later seat. Example:
    // seats 1 and 3 holding the same name focus seat 3.
    for (int a = 1; a <= inPlay; ++a)
        for (int b = 1; b <= inPlay; ++b)
            if (b != a && SeatOf(seats, a).player == SeatOf(seats, b).player)
                return SetupRefusal{"For Competition " + SeatOf(seats, a).player +
                                        " cannot play against oneself. A player can only play against "
                                        "other opponents.",
                                    ErrorTitle, MsgIcon::Critical, SetupControl::PlayerList, b};
    return std::nullopt;
}

std::optional<SetupRefusal> RefusedForRoom(const World& world, const std::vector<std::string>& players) {
    const std::optional<std::string> warning =
        NoRoomForGame(world.store, world.GameType, static_cast<int>(Val(world.NumberOfPlayers)), players);
    if (!warning)
        return std::nullopt;
    return SetupRefusal{*warning, NoRoomTitle, MsgIcon::Exclamation};
}

std::optional<SetupRefusal> RefusedShadowForTooFewGames(const World& world) {
    const std::string& type = world.GameType;
    // Only creating or playing a shadow needs recorded games; completing one does not.
    if ((type != GameKind::ShadowCreate && type != GameKind::ShadowPlay) ||
        world.store.GameCount >= ShadowGamesNeeded)
        return std::nullopt;
    return SetupRefusal{std::string("At least three games have to be recorded before you can ") +
                            (type == GameKind::ShadowCreate ? "create" : "play") + " a Shadow Opponent!",
                        "Not Enough Games!", MsgIcon::Critical};
}

SetupNext NextScreen(const std::string& type) {
    if (type == GameKind::Practice || type == GameKind::SelfChallenge || type == GameKind::Competition)
        return SetupNext::Gameboard;
    if (type == GameKind::ShadowCreate)
        return SetupNext::ShadowCreate;
    if (type == GameKind::ShadowPlay)
        return SetupNext::ShadowPlay;
    if (type == GameKind::ShadowPlayComplete)
        return SetupNext::ShadowComplete;
    // A type not named above leaves the setup screen where it is.
    return SetupNext::Stay;
}

} // namespace

SetupStart LetsPlay(World& world, const SetupSeats& seats) {
    std::vector<std::string> players; // of the seats in play, seat 1 first
    for (int k = 1; k <= 4; ++k)
        if (SeatOf(seats, k).inPlay)
            players.push_back(SeatOf(seats, k).player);
    const int inPlay = static_cast<int>(players.size());
    // Each check runs only while no earlier one has refused, so at most one message comes back.
    std::optional<SetupRefusal> refusal = RefusedUnchosenSeat(seats);
    if (!refusal)
        refusal = RefusedPassword(world.store, seats);
    if (!refusal && world.GameType == GameKind::SelfChallenge)
        refusal = RefusedSelfChallenge(seats, inPlay);
    if (!refusal && world.GameType == GameKind::Competition)
        refusal = RefusedCompetition(seats, inPlay);
    if (!refusal)
        refusal = RefusedForRoom(world, players);
    if (refusal)
        return {refusal};

    for (int k = 1; k <= 4; ++k)
        if (SeatOf(seats, k).inPlay)
            world.GamePlayers[static_cast<std::size_t>(k) - 1] = {
                SeatOf(seats, k).player, world.store.Vitals[VitalsField::HostNumber]};
    if (std::optional<SetupRefusal> tooFew = RefusedShadowForTooFewGames(world))
        return {tooFew};
    return {std::nullopt, NextScreen(world.GameType)};
}

} // namespace mk
