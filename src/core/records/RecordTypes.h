#pragma once
// The record types of the store. Every field is text; fields are numbered from 1 as they are on file.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

#include "core/platform/RunTimeError.h"

namespace mk {

// A record of N text fields, indexed from 1 like the file layout.
template <std::size_t N> struct Record {
    static constexpr std::size_t FieldCount = N;
    std::array<std::string, N> fields;

    std::string& operator[](std::size_t number) { return fields[checked(number)]; }
    const std::string& operator[](std::size_t number) const { return fields[checked(number)]; }

  private:
    static std::size_t checked(std::size_t number) {
        if (number < 1 || number > N)
            throw RunTimeError("Subscript out of range");
        return number - 1;
    }
};

// A table numbered from 1 up to its capacity that holds only the records it has been given: its
// storage grows, a block of records at a time, as records are written (reached for change), and nothing
// shrinks it, so records past the count keep their text. A record never written reads as empty fields.
// A record stays where it was made, so a reference to one stays good while the table grows.
//
// From several threads: different records may be reached for change at once, and a record may be read
// while another thread's change makes its block (a block is published whole, with release on making and
// acquire on every read, which costs nothing on this hardware). One record must not be read and changed at
// once, nor the table copied, moved or assigned while another thread uses it.
template <class R, int Capacity> class RecordTable {
  public:
    static constexpr int capacity = Capacity;

    RecordTable() = default;
    RecordTable(const RecordTable& other) {
        for (std::size_t block = 0; block < BlockCount; ++block)
            if (const R* records = other.blocks_[block].load(std::memory_order_acquire)) {
                auto copy = std::make_unique<R[]>(RecordsIn(block));
                std::copy_n(records, RecordsIn(block), copy.get());
                blocks_[block].store(copy.release(), std::memory_order_release);
            }
    }
    RecordTable(RecordTable&& other) noexcept { take(other); }
    RecordTable& operator=(const RecordTable& other) {
        if (this != &other) {
            RecordTable copy(other);
            release();
            take(copy);
        }
        return *this;
    }
    RecordTable& operator=(RecordTable&& other) noexcept {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    ~RecordTable() { release(); }

    R& operator[](int number) {
        const std::size_t index = checked(number);
        R* records = blocks_[index / BlockRecords].load(std::memory_order_acquire);
        if (records == nullptr) [[unlikely]]
            records = make(index / BlockRecords);
        return records[index % BlockRecords];
    }
    const R& operator[](int number) const {
        const std::size_t index = checked(number);
        // Reading never makes a block; one made meanwhile by another thread is seen whole or not at all.
        const R* records = blocks_[index / BlockRecords].load(std::memory_order_acquire);
        if (records == nullptr) [[unlikely]]
            return Unwritten();
        return records[index % BlockRecords];
    }

    // Calls read(number, record) for the records first..last in order, unchanged, a block at a time:
    // a loop over a whole table finds each block once instead of at every record.
    template <class Read> void ForEach(int first, int last, Read read) const {
        Scan(first, last, [&](int number, const R& record) {
            read(number, record);
            return false;
        });
    }

    // The number of the first of the records 1 to count that passes the test, or 0, read as ForEach
    // reads them.
    template <class Test> int FindFirst(int count, Test&& test) const {
        return Scan(1, count, [&](int, const R& record) { return test(record); });
    }

  private:
    static constexpr std::size_t BlockRecords = 64;
    static constexpr std::size_t BlockCount =
        (static_cast<std::size_t>(Capacity) + BlockRecords - 1) / BlockRecords;

    static std::size_t checked(int number) {
        if (number < 1 || number > Capacity)
            throw RunTimeError("Subscript out of range");
        return static_cast<std::size_t>(number - 1);
    }
    // The last block ends at the capacity.
    static constexpr std::size_t RecordsIn(std::size_t block) {
        return std::min(BlockRecords, static_cast<std::size_t>(Capacity) - block * BlockRecords);
    }
    [[gnu::cold, gnu::noinline]] static const R& Unwritten() {
        static const R empty{};
        return empty;
    }

    // Visits the records first..last in order as operator[] const reads them, looking each block up
    // once, until visit(number, record) says stop: that record's number, or 0 when none did.
    template <class Visit> int Scan(int first, int last, Visit&& visit) const {
        if (first > last)
            return 0;
        const std::size_t end = checked(last) + 1;
        for (std::size_t index = checked(first); index < end;) {
            const std::size_t block = index / BlockRecords;
            const std::size_t blockEnd = std::min(end, (block + 1) * BlockRecords);
            const R* records = blocks_[block].load(std::memory_order_acquire);
            for (; index < blockEnd; ++index)
                if (visit(static_cast<int>(index + 1), records ? records[index % BlockRecords] : Unwritten()))
                    return static_cast<int>(index + 1);
        }
        return 0;
    }

    // Makes the block of empty records; a thread that makes it at the same moment keeps the other's.
    R* make(std::size_t block) {
        auto fresh = std::make_unique<R[]>(RecordsIn(block));
        R* made = nullptr;
        if (!blocks_[block].compare_exchange_strong(made, fresh.get(), std::memory_order_acq_rel))
            return made;
        return fresh.release();
    }
    void take(RecordTable& other) noexcept {
        for (std::size_t block = 0; block < BlockCount; ++block)
            blocks_[block].store(other.blocks_[block].exchange(nullptr), std::memory_order_release);
    }
    void release() noexcept {
        for (auto& block : blocks_)
            delete[] block.exchange(nullptr);
    }

    std::array<std::atomic<R*>, BlockCount> blocks_{};
};

namespace GameField {
enum : std::size_t {
    Player = 1,
    Type,
    HostNumber,
    Date,
    TimeStart,
    TimeEnd,
    Completed,
    Win,
    Loss,
    SixPts,
    FivePts,
    FourPts,
    ThreePts,
    TwoPts,
    OnePts,
    LTotalPts,
    FiveKindPts,
    FourKindPts,
    VoksRunPts,
    FullPts,
    ThreeKindPts,
    ChancePts,
    RTotalPts,
    TotalPts,
    RankAtTime = 25,
};
// RoundPts(1) .. RoundPts(12) are fields 26 to 37.
constexpr std::size_t RoundPts(int round) {
    return 25 + static_cast<std::size_t>(round);
}
} // namespace GameField

namespace PlayerField {
enum : std::size_t {
    Name = 1,
    HomeHost,
    HostName,
    Status,
    StartDate,
    Experience,
    Skill,
    Password,
    QualityPts
};
}

namespace StatsField {
// The 15 lines of the per-line blocks, in block order (0-based position within a block).
enum Line : int {
    Six,
    Five,
    Four,
    Three,
    Two,
    One,
    LTotal,
    FiveKind,
    FourKind,
    VoksRun,
    Full,
    ThreeKind,
    Chance,
    RTotal,
    Total,
};
constexpr int LineCount = 15;
constexpr std::size_t Sum(int line) {
    return 5 + static_cast<std::size_t>(line);
}
constexpr std::size_t Rnk(int line) {
    return 20 + static_cast<std::size_t>(line);
}
constexpr std::size_t Avg(int line) {
    return 35 + static_cast<std::size_t>(line);
}
constexpr std::size_t High(int line) {
    return 50 + static_cast<std::size_t>(line);
}
constexpr std::size_t Prb(int line) {
    return 65 + static_cast<std::size_t>(line);
}

enum : std::size_t {
    Player = 1,
    HostNumber = 2,
    OGComplete = 3,
    OGCanceled = 4,
    OSixPtsSum = 5,
    OFivePtsSum = 6,
    OFourPtsSum = 7,
    OThreePtsSum = 8,
    OTwoPtsSum = 9,
    OOnePtsSum = 10,
    OLTotalPtsSum = 11,
    OFiveKindPtsSum = 12,
    OFourKindPtsSum = 13,
    OVoksRunPtsSum = 14,
    OFullPtsSum = 15,
    OThreeKindPtsSum = 16,
    OChancePtsSum = 17,
    ORTotalPtsSum = 18,
    OTotalPtsSum = 19,
    OSixPtsRnk = 20,
    OFivePtsRnk = 21,
    OFourPtsRnk = 22,
    OThreePtsRnk = 23,
    OTwoPtsRnk = 24,
    OOnePtsRnk = 25,
    OLTotalPtsRnk = 26,
    OFiveKindPtsRnk = 27,
    OFourKindPtsRnk = 28,
    OVoksRunPtsRnk = 29,
    OFullPtsRnk = 30,
    OThreeKindPtsRnk = 31,
    OChancePtsRnk = 32,
    ORTotalPtsRnk = 33,
    OTotalPtsRnk = 34,
    OSixPtsAvg = 35,
    OFivePtsAvg = 36,
    OFourPtsAvg = 37,
    OThreePtsAvg = 38,
    OTwoPtsAvg = 39,
    OOnePtsAvg = 40,
    OLTotalPtsAvg = 41,
    OFiveKindPtsAvg = 42,
    OFourKindPtsAvg = 43,
    OVoksRunPtsAvg = 44,
    OFullPtsAvg = 45,
    OThreeKindPtsAvg = 46,
    OChancePtsAvg = 47,
    ORTotalPtsAvg = 48,
    OTotalPtsAvg = 49,
    OSixPtsHigh = 50,
    OFivePtsHigh = 51,
    OFourPtsHigh = 52,
    OThreePtsHigh = 53,
    OTwoPtsHigh = 54,
    OOnePtsHigh = 55,
    OLTotalPtsHigh = 56,
    OFiveKindPtsHigh = 57,
    OFourKindPtsHigh = 58,
    OVoksRunPtsHigh = 59,
    OFullPtsHigh = 60,
    OThreeKindPtsHigh = 61,
    OChancePtsHigh = 62,
    ORTotalPtsHigh = 63,
    OTotalPtsHigh = 64,
    OSixPtsPrb = 65,
    OFivePtsPrb = 66,
    OFourPtsPrb = 67,
    OThreePtsPrb = 68,
    OTwoPtsPrb = 69,
    OOnePtsPrb = 70,
    OLTotalPtsPrb = 71,
    OFiveKindPtsPrb = 72,
    OFourKindPtsPrb = 73,
    OVoksRunPtsPrb = 74,
    OFullPtsPrb = 75,
    OThreeKindPtsPrb = 76,
    OChancePtsPrb = 77,
    ORTotalPtsPrb = 78,
    OTotalPtsPrb = 79,
    OPointAvg = 80,
    OPointAvgRnk = 81,
    OHighScore = 82,
    OHighScoreDate = 83,
    OHighScoreRnk = 84,
    OHighestRnk = 85,
    ORnkSum = 86,
    ORnkAvg = 87,
    ORnk = 88,
    SGames = 89,
    SGamesRnk = 90,
    SPointSum = 91,
    SPointAvg = 92,
    SPointAvgRnk = 93,
    SHighScore = 94,
    SHighScoreDate = 95,
    SHighScoreRnk = 96,
    CGames = 97,
    CGamesRnk = 98,
    CPointSum = 99,
    CPointAvg = 100,
    CPointAvgRnk = 101,
    CHighScore = 102,
    CHighScoreDate = 103,
    CHighScoreRnk = 104,
    CRecWins = 105,
    CRecLosses = 106,
    CRecRank = 107,
};
} // namespace StatsField

namespace VitalsField {
enum : std::size_t {
    HostNumber = 1,
    HostName,
    StartDate,
    AdminName,
    AdminPass,
    ShakeDieDelay,
    ShadowPickDieDelay,
    ShadowRollDelay,
    ShadowAfterDecisionDelay,
    LastStatsPlayer,
    EndGameWait,
    ShadowPlayFolder,
    ShadowCompleteFolder,
};
}

namespace MemoryField {
enum : std::size_t {
    LastGameType = 1,
    LastNumberOfPlayers,
    LastSeat1,
    LastSeat2,
    LastSeat3,
    LastSeat4,
    LastSidePanelPlayer,
    LastOwnEmail,
    LastOpponentEmail,
    LastExchangeEmail,
    RecentEmail1,
    RecentEmail2,
    RecentEmail3,
    RecentEmail4,
    RecentEmail5,
    RecentEmail6,
    RecentEmail7,
    RecentEmailSlot,
};
}

// Player-game record: one seat's game as it travels between computers.
namespace PlayerGameField {
// Fields 1..25 are the game record's Player..RankAtTime.
enum : std::size_t { Password = 26, StartDate, Skill, Experience, HomeHost, HostName };
constexpr std::size_t RoundPts(int round) {
    return 31 + static_cast<std::size_t>(round);
}
} // namespace PlayerGameField

// The roster fields that travel with a game (player-game records, exchange files) after its
// RankAtTime, in their travelling order: Password, StartDate, Skill, Experience, HomeHost, HostName.
inline constexpr std::array<std::size_t, 6> TravellingRosterFields = {
    PlayerField::Password,   PlayerField::StartDate, PlayerField::Skill,
    PlayerField::Experience, PlayerField::HomeHost,  PlayerField::HostName};

// CurrentGame rows: the 37 game-record fields, then PersonalAvg(1..12) as fields 38 to 49.
namespace CurrentGameField {
constexpr std::size_t PersonalAvg(int round) {
    return 37 + static_cast<std::size_t>(round);
}
} // namespace CurrentGameField

using GameRecord = Record<37>;       // PRORAVore
using PlayerRecord = Record<9>;      // PROKVPlayerList
using StatsRecord = Record<107>;     // PROKVStats
using VitalsRecord = Record<13>;     // PROKVVitals
using MemoryRecord = Record<18>;     // PROKVMemory
using PlayerGameRecord = Record<43>; // one seat's game between computers
using CurrentGameRow = Record<49>;   // one seat of the game in hand

constexpr int GameCapacity = 9999;
constexpr int StatsCapacity = 9999;
constexpr int PlayerCapacity = 999;
constexpr int ShadowRollCapacity = 36;
constexpr int RemovalCapacity = 999;

} // namespace mk
