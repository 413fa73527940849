#pragma once
// What a received shadow file must hold to be played, and a received results file to be recorded:
// the kind test of both shadow screens and the checks that make a file replayable or a duel
// recordable. Nothing here touches the world.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/exchange/LoadedRecords.h"
#include "core/game/Scoring.h"
#include "core/records/World.h"

namespace mk {

// A received file larger than this cannot be a shadow or results file (those are a few KiB).
constexpr std::size_t ReceivedShadowFileLimit = 64 * 1024;

// One record of a results file: the game record's fields (RoundPts included) and the player's roster
// fields as the sender's roster held them.
struct ShadowResultRecord {
    GameRecord Game;
    LoadedRosterFields Roster; // Password, StartDate, Skill, Experience, HomeHost, HostName
};

// The player who played the duel, then its creator.
using ShadowResults = std::array<ShadowResultRecord, 2>;

// The results file in the text as read from disk: "SHADOW-PLAY" and exactly two records of 43 fields,
// of two different players, each a completed competition whose every figure a game can give and
// whose win or loss the totals decide. Nothing for any other text.
std::optional<ShadowResults> ReadShadowFile(const std::string& fileText);

// The shadow-opponent file in the text as read from disk, parsed into a copy of the shadow record
// given: the creator's header as a "Shadow-Create" game writes it, and 12 turns of one to three rolls
// of dice "1" to "6", only the last roll of a turn naming a line, each line once. Nothing for any
// other text.
std::optional<ShadowRecord> ReadShadowOpponentFile(const std::string& fileText, const ShadowRecord& current);

// The creator as a shadow-opponent file carries him: a receivable name (IsReceivableName), his
// computer's number, the computer name and the password of his roster entry in their forms. The load
// takes no other creator, and no "Shadow-Create" is set up for one.
bool IsSoundCreator(const ShadowRecord& shadow);

// A player of a results file as its record carries him: a receivable name, his computer's number and
// his roster fields (Password, StartDate, Skill, Experience, HomeHost, HostName) in their forms. The
// load takes no other player, no "Shadow-Play" is set up for one, and no duel is played against a
// creator whom the results file would carry otherwise.
bool IsSoundResultPlayer(const std::string& player, const std::string& hostNumber,
                         const LoadedRosterFields& roster);

// The first field, beside the name and the computer's number, that keeps a player from being sound,
// named as a message names it ("password", "start date", "skill", "experience", "home computer's
// number", "computer name"); nothing when every one has its form. Of the creator in a shadow-opponent
// file: his computer name and password; of a player of a results file: his roster fields.
std::optional<std::string> UnsoundCreatorField(const ShadowRecord& shadow);
std::optional<std::string> UnsoundRosterField(const LoadedRosterFields& roster);

// The game record field that holds a line's score.
std::size_t ScoreField(ScoreLine line);

// The figures of a replayable shadow game as the board scores it: the 12 line scores, both sheets'
// totals, the total (fields SixPts to TotalPts) and the running score after each round.
GameRecord ScoreShadowGame(const ShadowRecord& shadow);

} // namespace mk
