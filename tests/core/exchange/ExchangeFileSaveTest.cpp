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
    GameRecord& game = AddGame(*store, "Ann");
    for (std::size_t field = 2; field <= GameRecord::FieldCount; ++field)
        game[field] = "f" + std::to_string(field);
    std::vector<std::string> expected = {"GAME", "Ann"};
    for (int field = 2; field <= 25; ++field)
        expected.push_back("f" + std::to_string(field));
    expected.insert(expected.end(), std::begin(roster), std::end(roster));
    for (int field = 26; field <= 37; ++field)
        expected.push_back("f" + std::to_string(field));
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
        stats[field] = "f" + std::to_string(field);
    std::vector<std::string> expected = {"STATISTICS", "Ann"};
    for (int field = 2; field <= 19; ++field)
        expected.push_back("f" + std::to_string(field));
    for (int field = 35; field <= 107; ++field)
        expected.push_back("f" + std::to_string(field));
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

TEST(ExchangeFileSave, AValueThatCannotBeShiftedOrACountPastTheTableIsAnError) {
    struct Case {
        const char* what;
        std::string kind;
        std::function<void(RecordStore&)> spoil;
    };
    const Case cases[] = {
        {"a game field", ExchangeKind::Game,
         [](RecordStore& s) { s.GameRecords[1][GameField::Date] = "\x02"; }},
        {"a roster field", ExchangeKind::Game,
         [](RecordStore& s) { s.PlayerList[1][PlayerField::HostName] = std::string(1, '\0'); }},
        {"a statistics field", ExchangeKind::Statistics,
         [](RecordStore& s) { s.StatsRecords[1][StatsField::CRecRank] = "1\x01"; }},
        {"the game count", ExchangeKind::Game, [](RecordStore& s) { s.GameCount = GameCapacity + 1; }},
        {"the statistics count", ExchangeKind::Statistics,
         [](RecordStore& s) { s.StatsCount = StatsCapacity + 1; }},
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

} // namespace
} // namespace mk
