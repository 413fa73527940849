// Writing an exchange file: which records each of the four cases (one player or everybody, games or
// statistics) collects, in which order and layout, and what it refuses.

#include <functional>
#include <gtest/gtest.h>

#include "ExchangeFileTestStore.h"
#include "core/exchange/ExchangeFile.h"
#include "core/platform/RunTimeError.h"
#include "core/records/Shift.h"
#include "core/records/Words.h"

namespace mk {
namespace {

using test::AddGame;
using test::AddPlayer;
using test::AddStatsRecord;
using test::WordsOf;

// The plain text of a save, or "<nothing>" when it collected nothing.
std::string Saved(const RecordStore& store, const std::string& kind, const std::string& chosen) {
    const auto encoded = EncodeExchangeFile(store, kind, chosen, ExchangeProgress{});
    return encoded ? DecodeShift(*encoded) : "<nothing>";
}

// What each GAME record of a saved text is: its player and game number ("Ann 5"), from its start time.
std::vector<std::string> SavedGames(const std::string& plain) {
    const std::vector<std::string> words = WordsOf(plain);
    std::vector<std::string> games;
    for (std::size_t at = 0; at < words.size(); at += 44) {
        EXPECT_EQ(words[at], "GAME") << plain;
        EXPECT_LE(at + 44, words.size()) << plain;
        if (at + 44 > words.size())
            break;
        games.push_back(words[at + 1] + " " + words[at + 5].substr(std::string("TimeStart ").size()));
    }
    return games;
}

// Ann and Dee active, Bob retired, Cid transient, Eve not in the roster; games 1 to 6 by Ann, Bob,
// Dee, Eve, Ann, Cid; statistics records of Ann, Bob and Cid.
std::unique_ptr<RecordStore> MixedStore() {
    auto store = test::NewStore();
    AddPlayer(*store, "Ann", PlayerStatus::Active);
    AddPlayer(*store, "Bob", PlayerStatus::Retired);
    AddPlayer(*store, "Cid", PlayerStatus::Transient);
    AddPlayer(*store, "Dee", PlayerStatus::Active);
    for (const char* player : {"Ann", "Bob", "Dee", "Eve", "Ann", "Cid"})
        AddGame(*store, player);
    for (const char* player : {"Ann", "Bob", "Cid"})
        AddStatsRecord(*store, player);
    return store;
}

TEST(ExchangeFileSave, GameSavesTakeTheActivePlayersGamesInTableOrder) {
    struct Case {
        std::string chosen;
        std::vector<std::string> games; // empty: nothing collected
        bool finalSeparator;
    };
    const Case cases[] = {
        {"Ann", {"Ann 1", "Ann 5"}, false},
        {"Dee", {"Dee 3"}, false},
        {"Eve", {"Eve 4"}, false}, // no roster entry: sent, with blank roster fields
        {"Bob", {}, false},        // retired
        {"Cid", {}, false},        // transient
        {"Zed", {}, false},        // no game
        // Cid's game, the table's last, is skipped and leaves the separator of the one before.
        {EverybodyChoice, {"Ann 1", "Dee 3", "Eve 4", "Ann 5"}, true},
    };
    const auto store = MixedStore();
    for (const Case& c : cases) {
        const std::string plain = Saved(*store, ExchangeKind::Game, c.chosen);
        if (c.games.empty()) {
            EXPECT_EQ(plain, "<nothing>") << c.chosen;
            continue;
        }
        EXPECT_EQ(SavedGames(plain), c.games) << c.chosen;
        EXPECT_EQ(plain.back() == ';', c.finalSeparator) << c.chosen;
    }
}

TEST(ExchangeFileSave, EverybodysGamesEndWithoutSeparatorWhenTheLastGameIsWritten) {
    auto store = MixedStore();
    AddGame(*store, "Dee");
    EXPECT_EQ(SavedGames(Saved(*store, ExchangeKind::Game, EverybodyChoice)),
              (std::vector<std::string>{"Ann 1", "Dee 3", "Eve 4", "Ann 5", "Dee 7"}));
    EXPECT_NE(Saved(*store, ExchangeKind::Game, EverybodyChoice).back(), ';');
}

TEST(ExchangeFileSave, NobodyActiveMeansNothingToSaveForEverybody) {
    auto store = test::NewStore();
    AddPlayer(*store, "Bob", PlayerStatus::Retired);
    AddPlayer(*store, "Cid", PlayerStatus::Transient);
    AddGame(*store, "Bob");
    AddGame(*store, "Cid");
    EXPECT_EQ(Saved(*store, ExchangeKind::Game, EverybodyChoice), "<nothing>");
    EXPECT_EQ(Saved(*test::NewStore(), ExchangeKind::Game, EverybodyChoice), "<nothing>");
}

TEST(ExchangeFileSave, AGameRecordCarriesItsGameAndTheRosterFieldsInFileOrder) {
    auto store = test::NewStore();
    PlayerRecord& ann = AddPlayer(*store, "Ann", PlayerStatus::Active);
    const std::string roster[] = {"pw", "sd", "sk", "ex", "hh", "hn"};
    ann[PlayerField::Password] = "pw";
    ann[PlayerField::StartDate] = "sd";
    ann[PlayerField::Skill] = "sk";
    ann[PlayerField::Experience] = "ex";
    ann[PlayerField::HomeHost] = "hh";
    ann[PlayerField::HostName] = "hn";
    // Each field a number telling which it is (field 12: "112"), so that the game travels.
    GameRecord& game = AddGame(*store, "Ann");
    for (std::size_t field = 2; field <= GameRecord::FieldCount; ++field)
        game[field] = std::to_string(100 + field);
    std::vector<std::string> expected = {"GAME", "Ann"};
    for (int field = 2; field <= 25; ++field)
        expected.push_back(std::to_string(100 + field));
    expected.insert(expected.end(), std::begin(roster), std::end(roster));
    for (int field = 26; field <= 37; ++field)
        expected.push_back(std::to_string(100 + field));
    EXPECT_EQ(Saved(*store, ExchangeKind::Game, "Ann"), test::Joined(expected));

    // The first roster entry of a name is the one that counts.
    AddPlayer(*store, "Ann", PlayerStatus::Retired);
    EXPECT_EQ(Saved(*store, ExchangeKind::Game, "Ann"), test::Joined(expected));
    store->PlayerList[1][PlayerField::Status] = PlayerStatus::Retired;
    store->PlayerList[2][PlayerField::Status] = PlayerStatus::Active;
    EXPECT_EQ(Saved(*store, ExchangeKind::Game, "Ann"), "<nothing>");
}

TEST(ExchangeFileSave, AGameWithoutRosterEntryHasBlankRosterFields) {
    auto store = test::NewStore();
    AddGame(*store, "Eve");
    const std::vector<std::string> words = WordsOf(Saved(*store, ExchangeKind::Game, "Eve"));
    ASSERT_EQ(words.size(), 44u);
    for (std::size_t word = 26; word <= 31; ++word)
        EXPECT_EQ(words[word], "") << word;
    EXPECT_EQ(words[25], store->GameRecords[1][GameField::RankAtTime]);
    EXPECT_EQ(words[32], store->GameRecords[1][GameField::RoundPts(1)]);
}

TEST(ExchangeFileSave, AStatisticsRecordTravelsWithoutItsPerLineRanks) {
    auto store = test::NewStore();
    StatsRecord& stats = AddStatsRecord(*store, "Ann");
    for (std::size_t field = 2; field <= StatsRecord::FieldCount; ++field)
        stats[field] = std::to_string(1000 + field);
    std::vector<std::string> expected = {"STATISTICS", "Ann"};
    for (int field = 2; field <= 19; ++field)
        expected.push_back(std::to_string(1000 + field));
    for (int field = 35; field <= 107; ++field)
        expected.push_back(std::to_string(1000 + field));
    ASSERT_EQ(expected.size(), 93u);
    EXPECT_EQ(Saved(*store, ExchangeKind::Statistics, "Ann"), test::Joined(expected));
    EXPECT_EQ(Saved(*store, ExchangeKind::Statistics, EverybodyChoice), test::Joined(expected));
}

TEST(ExchangeFileSave, StatisticsSavesTakeRecordsWhateverThePlayersStatus) {
    struct Case {
        std::string chosen;
        std::vector<std::string> players; // of the records, in order; empty: nothing collected
    };
    const Case cases[] = {
        {"Ann", {"Ann"}},
        {"Bob", {"Bob"}}, // retired: no roster test for statistics
        {"Cid", {"Cid"}},
        {"Dee", {}}, // no statistics record
        {EverybodyChoice, {"Ann", "Bob", "Cid"}},
    };
    const auto store = MixedStore();
    for (const Case& c : cases) {
        const std::string plain = Saved(*store, ExchangeKind::Statistics, c.chosen);
        if (c.players.empty()) {
            EXPECT_EQ(plain, "<nothing>") << c.chosen;
            continue;
        }
        // The kind word once, then 92 fields per record with nothing between records.
        const std::vector<std::string> words = WordsOf(plain);
        ASSERT_EQ(words.size(), 1 + 92 * c.players.size()) << c.chosen;
        EXPECT_EQ(words[0], "STATISTICS");
        for (std::size_t record = 0; record < c.players.size(); ++record)
            EXPECT_EQ(words[1 + 92 * record], c.players[record]) << c.chosen;
        EXPECT_NE(plain.back(), ';') << c.chosen;
    }
}

TEST(ExchangeFileSave, EverybodysStatisticsWithoutAnyRecordIsTheKindWordAlone) {
    EXPECT_EQ(Saved(*test::NewStore(), ExchangeKind::Statistics, EverybodyChoice), "STATISTICS;");
}

TEST(ExchangeFileSave, TheTextIsStoredShiftedWithBlanksAndHashesInside) {
    auto store = test::NewStore();
    AddPlayer(*store, "Ann Lee", PlayerStatus::Active)[PlayerField::Password] = " p#ss ";
    AddGame(*store, "Ann Lee");
    const auto encoded = EncodeExchangeFile(*store, ExchangeKind::Game, "Ann Lee", ExchangeProgress{});
    ASSERT_TRUE(encoded);
    EXPECT_EQ(encoded->substr(0, 12), "D>JB8>kk\x1dIbb");
    EXPECT_EQ(WordsOf(DecodeShift(*encoded))[26], " p#ss ");
}

// A record another computer's load would refuse stops the save, whichever player is chosen: nothing
// is encoded, and the message names the player (in quotes when his name is the fault, so that a blank
// at its end shows). A sound player's records before his do not make it a shorter file.
TEST(ExchangeFileSave, ARecordTheLoadWouldRefuseIsNotSavedAndItsPlayerNamed) {
    const std::vector<std::string> bothKinds = {ExchangeKind::Game, ExchangeKind::Statistics};
    const std::vector<std::string> games = {ExchangeKind::Game};
    const std::vector<std::string> statistics = {ExchangeKind::Statistics};
    struct Case {
        const char* what;
        std::string player;
        std::vector<std::string> kinds;          // the kinds of save that carry the fault
        std::function<void(RecordStore&)> spoil; // on the player's roster entry, game and statistics, each 2
    };
    const auto none = [](RecordStore&) {};
    const Case names[] = {
        {"a blank name", "", bothKinds, none},
        {"a name of blanks", "   ", bothKinds, none},
        {"nine characters", "Annabelle", bothKinds, none},
        {"a leading blank", " Ann", bothKinds, none},
        {"a trailing blank", "Ann ", bothKinds, none},
        {"a control character", "An\tn", bothKinds, none},
        {"a code that Windows-1252 leaves unassigned", "An\x81n", bothKinds, none},
        {"a no-break space at its end", "Ann\xa0", bothKinds, none},
        {"a soft hyphen, drawn as nothing", "A\xadnn", bothKinds, none},
    };
    const Case values[] = {
        {"a game's total that is not a number", "Ann", games,
         [](RecordStore& s) { s.GameRecords[2][GameField::TotalPts] = "lots"; }},
        {"a game field the shift cannot store", "Ann", games,
         [](RecordStore& s) { s.GameRecords[2][GameField::Date] = "\x02"; }},
        {"a roster field with a line break", "Ann", games,
         [](RecordStore& s) { s.PlayerList[2][PlayerField::HostName] = "PC\r\n"; }},
        {"a statistics figure below 0", "Ann", statistics,
         [](RecordStore& s) { s.StatsRecords[2][StatsField::CRecRank] = "-1"; }},
        {"a statistics field the shift cannot store", "Ann", statistics,
         [](RecordStore& s) { s.StatsRecords[2][StatsField::HostNumber] = "1\x01"; }},
    };
    const auto expectRefused = [](const Case& c, const std::string& message) {
        auto store = test::NewStore();
        for (const std::string& player : {std::string("Bob"), c.player}) {
            AddPlayer(*store, player, PlayerStatus::Active);
            AddGame(*store, player);
            AddStatsRecord(*store, player);
        }
        c.spoil(*store);
        for (const std::string& kind : c.kinds)
            for (const std::string& chosen : {c.player, EverybodyChoice}) {
                SCOPED_TRACE(std::string(c.what) + ", " + kind + " of " + chosen);
                try {
                    EncodeExchangeFile(*store, kind, chosen, ExchangeProgress{});
                    ADD_FAILURE() << "saved";
                } catch (const UnsendableRecord& refused) {
                    EXPECT_EQ(refused.what(), message);
                }
            }
    };
    for (const Case& c : names)
        expectRefused(c, "\"" + c.player +
                             "\" cannot be saved in a Game Record format! Another computer takes only a "
                             "player's name of 1 to 8 characters, with no blank or no-break space at its "
                             "start or end and no "
                             "soft hyphen.");
    for (const Case& c : values)
        expectRefused(c, c.player + " cannot be saved in a Game Record format! A record of his holds a value "
                                    "that another computer would refuse.");
}

// A text the load would refuse unread for its size is not written either.
TEST(ExchangeFileSave, ACountPastTheTableOrATextPastTheLoadsLimitIsAnError) {
    struct Case {
        const char* what;
        std::string kind;
        std::function<void(RecordStore&)> spoil;
    };
    const Case cases[] = {
        {"the game count", ExchangeKind::Game, [](RecordStore& s) { s.GameCount = GameCapacity + 1; }},
        {"the statistics count", ExchangeKind::Statistics,
         [](RecordStore& s) { s.StatsCount = StatsCapacity + 1; }},
        {"the size of the text", ExchangeKind::Game,
         [](RecordStore& s) {
             s.PlayerList[1][PlayerField::HostName] = std::string(ExchangeFileByteLimit, 'a');
         }},
    };
    for (const Case& c : cases) {
        auto store = test::NewStore();
        AddPlayer(*store, "Ann", PlayerStatus::Active);
        AddGame(*store, "Ann");
        AddStatsRecord(*store, "Ann");
        ASSERT_NO_THROW(EncodeExchangeFile(*store, c.kind, "Ann", ExchangeProgress{})) << c.what;
        c.spoil(*store);
        for (const std::string& chosen : {std::string("Ann"), EverybodyChoice})
            EXPECT_THROW(EncodeExchangeFile(*store, c.kind, chosen, ExchangeProgress{}), RunTimeError)
                << c.what << " " << chosen;
    }
}

// Everybody's games, the first of them edited to megabytes: the room the save makes for the rest is no
// more than a file may hold, so the save is written as any other (it once asked for tens of gigabytes).
TEST(ExchangeFileSave, AHugeFirstGameAsksForNoMoreRoomThanAFileHolds) {
    auto store = test::NewStore();
    AddPlayer(*store, "Ann", PlayerStatus::Active);
    AddGame(*store, "Ann")[GameField::Type] = std::string(5 * 1024 * 1024, 'x');
    while (store->GameCount < GameCapacity)
        AddGame(*store, "Ann");
    const auto encoded = EncodeExchangeFile(*store, ExchangeKind::Game, EverybodyChoice, ExchangeProgress{});
    ASSERT_TRUE(encoded);
    EXPECT_EQ(ReadExchangeFile(*encoded, {}).Records.Games.size(), static_cast<std::size_t>(GameCapacity));
}

} // namespace
} // namespace mk
