// A save read back: every field of every record of both kinds comes back in place, blanks inside
// values and "#" included.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ExchangeFileTestStore.h"
#include "core/exchange/ExchangeFile.h"
#include "core/platform/Files.h"
#include "core/platform/RunTimeError.h"
#include "core/records/Words.h"

namespace mk {
namespace {

using test::AddGame;
using test::AddPlayer;
using test::AddStatsRecord;

// Saves with a no-op progress and reads the text straight back. When nothing was encoded, the
// failed expectation is recorded and a default ExchangeLoad is returned, so callers need no
// optional of their own.
ExchangeLoad SavedAndRead(const RecordStore& store, const std::string& kind, const std::string& chosen) {
    const auto encoded = EncodeExchangeFile(store, kind, chosen, ExchangeProgress{});
    EXPECT_TRUE(encoded) << kind << " " << chosen;
    return encoded ? ReadExchangeFile(*encoded, ExchangeProgress{}) : ExchangeLoad{};
}

// Two active players whose names and roster fields hold blanks and "#", with games 1 and 3 by the
// first and game 2 by the second; text fields of the games with blanks inside and "#".
std::unique_ptr<RecordStore> TwoPlayers() {
    auto store = test::NewStore();
    // Both names and the roster values mix blanks and "#", so the round trip shows that neither
    // splits a field.
    for (const char* name : {"Ann Lee", "B#b"}) {
        PlayerRecord& entry = AddPlayer(*store, name, PlayerStatus::Active);
        entry[PlayerField::Password] = std::string(name) + " p #1";
        entry[PlayerField::HostName] = "Den PC #" + std::string(name);
    }
    for (const char* player : {"Ann Lee", "B#b", "Ann Lee"}) {
        GameRecord& game = AddGame(*store, player);
        // GameCount is read after AddGame, so each type carries the store's count at that point
        // and the three games differ.
        game[GameField::Type] = "Self-Challenge #" + std::to_string(store->GameCount);
    }
    return store;
}

TEST(ExchangeFileRoundTrip, EveryFieldOfEveryGameAndItsPlayersRosterFieldsComesBack) {
    const auto store = TwoPlayers();
    // Each choice maps to the 1-based game numbers its save must carry, in table order: Ann Lee's
    // games 1 and 3, and B#b's game 2.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {EverybodyChoice, {1, 2, 3}},
        {"Ann Lee", {1, 3}},
        {"B#b", {2}},
    };
    // The roster fields as they travel.
    const std::size_t rosterFields[] = {PlayerField::Password, PlayerField::StartDate,
                                        PlayerField::Skill,    PlayerField::Experience,
                                        PlayerField::HomeHost, PlayerField::HostName};
    for (const auto& [chosen, numbers] : cases) {
        const ExchangeLoad load = SavedAndRead(*store, ExchangeKind::Game, chosen);
        ASSERT_EQ(load.Verdict, LoadVerdict::Loaded) << chosen;
        // Games and GameRoster run in parallel, so roster row i belongs to game i.
        ASSERT_EQ(load.Records.Games.size(), numbers.size()) << chosen;
        ASSERT_EQ(load.Records.GameRoster.size(), numbers.size()) << chosen;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const GameRecord& sent = store->GameRecords[numbers[i]];
            EXPECT_EQ(load.Records.Games[i].fields, sent.fields) << chosen << " " << numbers[i];
            // Ann Lee was added first and B#b second, so their roster entries are PlayerList 1 and
            // 2.
            const PlayerRecord& entry = store->PlayerList[sent[GameField::Player] == "Ann Lee" ? 1 : 2];
            // Roster positions 1 to 6 of the load stand for rosterFields[0] to rosterFields[5].
            for (std::size_t field = 1; field <= 6; ++field)
                EXPECT_EQ(load.Records.GameRoster[i][field], entry[rosterFields[field - 1]])
                    << chosen << " " << numbers[i] << " roster field " << field;
        }
    }
}

TEST(ExchangeFileRoundTrip, EveryTravellingFieldOfEveryStatisticsRecordComesBack) {
    auto store = test::NewStore();
    // B#b holds two records (one renamed in the record editor, say): his save carries both.
    for (const char* player : {"Ann Lee", "B#b", "Cid", "B#b"})
        AddStatsRecord(*store, player)[StatsField::HostNumber] = "Host #" + std::string(player);
    for (const std::string& chosen : {EverybodyChoice, std::string("B#b")}) {
        const ExchangeLoad load = SavedAndRead(*store, ExchangeKind::Statistics, chosen);
        ASSERT_EQ(load.Verdict, LoadVerdict::Loaded) << chosen;
        // B#b's save carries both of his records, 2 and 4, in table order.
        const std::vector<int> numbers =
            chosen == EverybodyChoice ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{2, 4};
        ASSERT_EQ(load.Records.Stats.size(), numbers.size()) << chosen;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            for (std::size_t position = 1; position <= 92; ++position) {
                // Positions 1 to 19 are the same fields. From 20 on, each position is the field 15
                // further, so position 20 is field 35 and position 92 is field 107. Fields 20 to
                // 34 never travel.
                const std::size_t field = position <= 19 ? position : position + 15;
                EXPECT_EQ(load.Records.Stats[i][position], store->StatsRecords[numbers[i]][field])
                    << chosen << " record " << numbers[i] << " position " << position;
            }
    }
}

// Names another roster may hold though this computer's create screen makes none of them: each player's
// games and statistics record come back under his name, and the load offers the names as written.
TEST(ExchangeFileRoundTrip, NamesAPeersRosterMayHoldComeBackInBothKinds) {
    const std::vector<std::string> names = {"Ann Lee", "O'Neil", "Jos\xe9", "a.b"};
    auto store = test::NewStore();
    for (const std::string& name : names) {
        AddPlayer(*store, name, PlayerStatus::Active);
        AddGame(*store, name);
        AddStatsRecord(*store, name);
    }
    // The load offers the names in save order, with EverybodyChoice last.
    std::vector<std::string> offered = names;
    offered.push_back(EverybodyChoice);
    for (const std::string& kind : {ExchangeKind::Game, ExchangeKind::Statistics}) {
        SCOPED_TRACE(kind);
        const ExchangeLoad load = SavedAndRead(*store, kind, EverybodyChoice);
        ASSERT_EQ(load.Verdict, LoadVerdict::Loaded);
        EXPECT_EQ(load.Players, offered);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Records are numbered from 1, and each name got one game and one statistics record in
            // turn, so name i's records are number i + 1.
            const int number = static_cast<int>(i) + 1;
            if (kind == ExchangeKind::Game)
                EXPECT_EQ(load.Records.Games[i].fields, store->GameRecords[number].fields) << names[i];
            else
                EXPECT_EQ(load.Records.Stats[i][1], store->StatsRecords[number][StatsField::Player]);
        }
        // A single player's save offers only that name, without EverybodyChoice.
        for (const std::string& name : names)
            EXPECT_EQ(SavedAndRead(*store, kind, name).Players, std::vector<std::string>{name});
    }
}

// The file as written to disk, its line end included, is what the load measures against its limit: a
// file of the limit's size is written and read back, one byte more is not written.
TEST(ExchangeFileRoundTrip, AFileOfTheLoadsLimitIsWrittenAndReadBackAndNoLargerOneIsWritten) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath("SharedKelvaroStats.txt").toStdString();
    auto store = test::NewStore();
    StatsRecord& stats = AddStatsRecord(*store, "Ann");
    // With the date empty, bare is the encoded size of everything else in the file.
    stats[StatsField::OHighScoreDate] = "";
    const std::size_t bare = EncodeExchangeFile(*store, ExchangeKind::Statistics, "Ann", {})->size();
    // The date is filled so that the encoded text plus the line end comes to exactly
    // ExchangeFileByteLimit.
    stats[StatsField::OHighScoreDate] = std::string(ExchangeFileByteLimit - LineEnd.size() - bare, 'x');

    const std::optional<std::string> encoded =
        EncodeExchangeFile(*store, ExchangeKind::Statistics, "Ann", {});
    ASSERT_TRUE(encoded);
    ASSERT_TRUE(WriteTextFile(path, *encoded, false));
    std::string read;
    // Reading allows one byte past the limit, so a file larger than the limit would show in its
    // size.
    ASSERT_TRUE(ReadTextFileUpTo(path, ExchangeFileByteLimit + 1, read));
    EXPECT_EQ(read.size(), ExchangeFileByteLimit);
    const ExchangeLoad load = ReadExchangeFile(read, {});
    ASSERT_EQ(load.Verdict, LoadVerdict::Loaded);
    // Subtracting LineCount turns the store field number into its position in the loaded record.
    EXPECT_EQ(load.Records.Stats[0][StatsField::OHighScoreDate - StatsField::LineCount],
              stats[StatsField::OHighScoreDate]);

    // One more character pushes the file past the limit, and the save throws instead of returning
    // a text.
    stats[StatsField::OHighScoreDate] += 'x';
    EXPECT_THROW(EncodeExchangeFile(*store, ExchangeKind::Statistics, "Ann", {}), RunTimeError);
}

TEST(ExchangeFileRoundTrip, AnUnfinishedLastGameWithoutItsLastRoundScoreComesBack) {
    auto store = test::NewStore();
    AddGame(*store, "Ann");
    GameRecord& unfinished = AddGame(*store, "Ann");
    // The second game is left unfinished, with no rank and no score for round 12; its empty fields
    // must come back as they were.
    unfinished[GameField::Completed] = "no";
    unfinished[GameField::RankAtTime] = "";
    unfinished[GameField::RoundPts(12)] = "";
    const ExchangeLoad load = SavedAndRead(*store, ExchangeKind::Game, EverybodyChoice);
    ASSERT_EQ(load.Verdict, LoadVerdict::Loaded);
    ASSERT_EQ(load.Records.Games.size(), 2u);
    EXPECT_EQ(load.Records.Games[1].fields, unfinished.fields);
}

TEST(ExchangeFileRoundTrip, OnlyTheBlanksAtTheEndOfTheWholeTextAreLost) {
    auto store = test::NewStore();
    // Each CRecRank value has blanks on both sides and lands at position 92, the last position of
    // each record.
    AddStatsRecord(*store, "Ann")[StatsField::CRecRank] = " 7 ";
    AddStatsRecord(*store, "Bob")[StatsField::CRecRank] = " 8 ";
    const ExchangeLoad load = SavedAndRead(*store, ExchangeKind::Statistics, EverybodyChoice);
    ASSERT_EQ(load.Verdict, LoadVerdict::Loaded);
    EXPECT_EQ(load.Records.Stats[0][92], " 7 ");
    // Bob's record ends the whole text, so only his trailing blank is trimmed, while Ann's value
    // keeps both blanks.
    EXPECT_EQ(load.Records.Stats[1][92], " 8");
}

} // namespace
} // namespace mk
