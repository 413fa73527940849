#pragma once
// Everything the screens share: the record tables and single records, their file paths, the shadow
// record, and the variables of navigation and of the game in hand. One World is owned by
// the program (and one by each test), and every screen works on it in place.

#include <array>
#include <string>

#include "core/records/GameFileProgress.h"
#include "core/records/RecordTypes.h"
#include "core/util/ModuleCache.h"

namespace mk {

struct ShadowRoll {
    std::array<std::string, 5> Die; // Die1..Die5 as Die[0]..Die[4]
    std::string Choice;
};

struct ShadowRecord {
    std::string CreatorName;
    std::string CreatorHostNumber;
    std::string CreatorHostName;
    std::string CreatorPassword;
    std::string CreatorEmail;
    std::string CreatorGameType;
    std::string GameDate;
    std::string GameTimeStart;
    std::string GameTimeEnd;
    std::array<ShadowRoll, ShadowRollCapacity + 1> Rolls; // entries 1..36; 0 unused
    int ShadowRollCount = 0;
    std::string ShadowText;
    std::string ShadowRollText;
};

// What the statistics engine keeps from one ranking of a store's tables to the next; its own business.
struct RankingMemo;

struct Seat {
    std::string Name;
    std::string HostNumber;
};

struct RecordStore {
    RecordTable<GameRecord, GameCapacity> GameRecords;
    int GameCount = 0;
    RecordTable<StatsRecord, StatsCapacity> StatsRecords;
    int StatsCount = 0;
    RecordTable<PlayerRecord, PlayerCapacity> PlayerList;
    int PlayerCount = 0;
    VitalsRecord Vitals;
    MemoryRecord Memory;
    ShadowRecord Shadow;

    // Paths of the data files (set at start-up).
    std::string ProductTitle;
    std::string InstallFolder;
    std::string VitalsFilePath, PlayerListFilePath, OldGameFilePath, GameFilePath, StatsFilePath,
        ShadowFilePath, ShadowResultsFilePath, MemoryFilePath;

    // Players whose game records are to be deleted.
    std::array<std::string, RemovalCapacity + 1> RemovalNames; // entries 1..999; 0 unused
    int RemovalCount = 0;
};

struct World {
    RecordStore store;
    GameFileProgress GameProgress; // the game files' progress captions, counted across the whole run

    std::string CurrentForm;
    std::string GameType;
    std::string NumberOfPlayers;
    std::array<Seat, 4> GamePlayers;           // seats in turn order, entry 0 is seat 1
    std::array<CurrentGameRow, 5> CurrentGame; // rows 1..4; 0 unused
    std::string SidePanelPlayer;
    std::string OpponentEmail;
    std::string OwnEmail;
    int GameToFold = 0;

    // Made by the statistics engine at its first ranking, and checked against the tables at every
    // ranking, so whatever changes them in between (a fold, a load, a whole store put in place), each
    // ranking follows them as they are. A copied world starts without it.
    ModuleCache<RankingMemo> RankingState;
};

} // namespace mk
