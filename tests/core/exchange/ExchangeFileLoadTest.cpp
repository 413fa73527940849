// Reading an exchange file: the records, the kind, the player list and the notice of a file taken, and
// the files refused whole.

#include <algorithm>
#include <gtest/gtest.h>

#include "ExchangeFileTestStore.h"
#include "core/exchange/ExchangeFile.h"
#include "core/records/Shift.h"
#include "core/records/Words.h"

namespace mk {
namespace {

using test::AddGame;
using test::AddPlayer;
using test::AddStatsRecord;
using test::Joined;
using test::WordsOf;

// Lets cases be written as plain text: the text is shifted the way it is stored, then read back.
ExchangeLoad Read(const std::string& plain) {
    return ReadExchangeFile(EncodeShift(plain), ExchangeProgress{});
}

// The plain text that a save writes of everybody's records of the kind, from games or statistics
// records of these players in this order, each player active in the roster.
std::string SavedPlain(const std::string& kind, const std::vector<std::string>& players) {
    auto store = test::NewStore();
    for (const std::string& player : players) {
        // Adds a roster entry only at the player's first place in the list, where the index of the
        // first match equals this element's index. Repeated names get more games and records but
        // one entry.
        if (std::find(players.begin(), players.end(), player) - players.begin() == &player - players.data())
            AddPlayer(*store, player, PlayerStatus::Active);
        // Every player gets both a game and a statistics record. The kind passed to the save
        // decides which of them are written.
        AddGame(*store, player);
        AddStatsRecord(*store, player);
    }
    // The save is decoded back to plain text so that cases can cut or edit its words.
    return DecodeShift(*EncodeExchangeFile(*store, kind, EverybodyChoice, ExchangeProgress{}));
}

std::vector<std::string> PlayersOf(const ExchangeLoad& load) {
    std::vector<std::string> players;
    // A load holds records of one kind, so listing games and then statistics gives file order.
    // Position 1 of a statistics record is its player.
    for (const GameRecord& game : load.Records.Games)
        players.push_back(game[GameField::Player]);
    for (const ExchangeStatsRecord& stats : load.Records.Stats)
        players.push_back(stats[1]);
    return players;
}

void ExpectNothingLoaded(const ExchangeLoad& load, const std::string& what) {
    // A refused file must yield an empty load in every part, never a partial one.
    EXPECT_EQ(load.Verdict, LoadVerdict::NotCompatible) << what;
    EXPECT_EQ(load.Records.Kind, "") << what;
    EXPECT_TRUE(load.Records.Games.empty()) << what;
    EXPECT_TRUE(load.Records.GameRoster.empty()) << what;
    EXPECT_TRUE(load.Records.Stats.empty()) << what;
    EXPECT_TRUE(load.Players.empty()) << what;
    EXPECT_EQ(load.Notice, "") << what;
}

TEST(ExchangeFileLoad, AFileTakenGivesItsRecordsKindPlayersAndNotice) {
    const std::string bob3 = Joined({"GAME", "Bob", "Ann", "Bob"});
    struct Case {
        const char* what;
        std::string plain;
        std::string kind;
        std::vector<std::string> records; // players of the records in file order
        std::vector<std::string> players; // the load-side list
        std::string notice;
    };
    // The player list shows each player once, in order of first appearance. Only a file with two
    // or more players gets EverybodyChoice at its end, as in Bob, Ann, EverybodyChoice.
    const Case cases[] = {
        {"one player's three games",
         SavedPlain(ExchangeKind::Game, {"Ann", "Ann", "Ann"}),
         "GAME",
         {"Ann", "Ann", "Ann"},
         {"Ann"},
         "Game Record Add"},
        {"two players in order of their first game",
         SavedPlain(ExchangeKind::Game, {"Bob", "Ann", "Bob"}),
         "GAME",
         {"Bob", "Ann", "Bob"},
         {"Bob", "Ann", EverybodyChoice},
         "Game Record Add"},
        {"a final separator",
         SavedPlain(ExchangeKind::Game, {"Ann", "Bob"}) + ";",
         "GAME",
         {"Ann", "Bob"},
         {"Ann", "Bob", EverybodyChoice},
         "Game Record Add"},
        {"a player named like the kind, first",
         SavedPlain(ExchangeKind::Game, {"GAME", "Ann", "GAME"}),
         "GAME",
         {"GAME", "Ann", "GAME"},
         {"GAME", "Ann", EverybodyChoice},
         "Game Record Add"},
        {"one statistics record",
         SavedPlain(ExchangeKind::Statistics, {"Ann"}),
         "STATISTICS",
         {"Ann"},
         {"Ann"},
         "Statistics Record Add"},
        {"statistics of three players",
         SavedPlain(ExchangeKind::Statistics, {"Cid", "Ann", "Bob"}),
         "STATISTICS",
         {"Cid", "Ann", "Bob"},
         {"Cid", "Ann", "Bob", EverybodyChoice},
         "Statistics Record Add"},
        {"statistics with a final separator",
         SavedPlain(ExchangeKind::Statistics, {"Ann"}) + ";",
         "STATISTICS",
         {"Ann"},
         {"Ann"},
         "Statistics Record Add"},
    };
    for (const Case& c : cases) {
        const ExchangeLoad load = Read(c.plain);
        ASSERT_EQ(load.Verdict, LoadVerdict::Loaded) << c.what;
        EXPECT_EQ(load.Records.Kind, c.kind) << c.what;
        EXPECT_EQ(PlayersOf(load), c.records) << c.what;
        // Each game read brings its own roster line, so the two lists have the same length.
        EXPECT_EQ(load.Records.GameRoster.size(), load.Records.Games.size()) << c.what;
        EXPECT_EQ(load.Players, c.players) << c.what;
        EXPECT_EQ(load.Notice, c.notice) << c.what;
    }
}

TEST(ExchangeFileLoad, APlayerNamedLikeTheKindKeepsEveryFieldInPlace) {
    // Only one kind word is passed over at a record's start, never inside the first record.
    const std::string plain = SavedPlain(ExchangeKind::Game, {"GAME", "GAME"});
    const ExchangeLoad load = Read(plain);
    ASSERT_EQ(load.Verdict, LoadVerdict::Loaded);
    ASSERT_EQ(load.Records.Games.size(), 2u);
    for (std::size_t game = 0; game < 2; ++game) {
        EXPECT_EQ(load.Records.Games[game][GameField::Player], "GAME");
        EXPECT_EQ(load.Records.Games[game][GameField::Type], "Competition");
        // The last round reads 137 in the first game and 237 in the second, so a field shifted by
        // one word would not match.
        EXPECT_EQ(load.Records.Games[game][GameField::RoundPts(12)], std::to_string((game + 1) * 100 + 37));
    }
}

TEST(ExchangeFileLoad, ABlankTextIsNothingToRead) {
    for (const std::string& text :
         {std::string(), std::string("   "), std::string("\r\n"), std::string(" \r\n\r\n \n")}) {
        // A recorder that counts progress display; a blank text must show no wait label and no
        // caption.
        test::ProgressRecorder recorder;
        const ExchangeLoad load = ReadExchangeFile(text, recorder.progress());
        EXPECT_EQ(load.Verdict, LoadVerdict::Blank);
        EXPECT_TRUE(load.Players.empty());
        EXPECT_EQ(recorder.waitLabelShows, 0);
        EXPECT_TRUE(recorder.captions.empty());
    }
}

TEST(ExchangeFileLoad, AFileThatIsNotAWholeExchangeFileIsRefusedWhole) {
    const std::string games = SavedPlain(ExchangeKind::Game, {"Ann", "Bob"});
    const std::string stats = SavedPlain(ExchangeKind::Statistics, {"Ann", "Bob"});
    // Drops the last words words of the file, so a record ends short.
    const auto cut = [](const std::string& plain, std::size_t words) {
        std::vector<std::string> kept = WordsOf(plain);
        kept.resize(kept.size() - words);
        return Joined(kept);
    };
    const std::pair<const char*, std::string> cases[] = {
        {"a kind word in lower case", "game" + games.substr(4)},
        {"another first word", "Ann;" + games.substr(5)},
        {"a game cut in its last record", cut(games, 3)},
        {"a game cut just before its last round", cut(games, 1)},
        {"a game record's kind word alone at the end", games + ";GAME"},
        {"statistics cut in their last record", cut(stats, 40)},
        {"statistics one field short", cut(stats, 1)},
        {"statistics one field long", stats + ";0"},
        {"a single character", "G"},
        {"line ends only", "\r\n\r\n"},
        {"an empty first word", ";" + games},
        {"an empty word between records", Joined({games, "", games.substr(5)})},
    };
    for (const auto& [what, plain] : cases)
        ExpectNothingLoaded(Read(plain), what);
}

// A save of everybody's statistics with none to save writes its kind word alone: its load takes nothing
// and refuses nothing.
TEST(ExchangeFileLoad, AKindWordAloneLoadsNoRecordWithoutRefusal) {
    // Leading and trailing blanks and one final separator are accepted around a lone kind word.
    for (const std::string plain : {"STATISTICS;", "STATISTICS", "GAME", "GAME;", "  GAME;  "}) {
        const ExchangeLoad load = Read(plain);
        EXPECT_EQ(load.Verdict, LoadVerdict::NoRecords) << plain;
        EXPECT_TRUE(load.Records.Games.empty() && load.Records.Stats.empty()) << plain;
        EXPECT_TRUE(load.Players.empty()) << plain;
        EXPECT_EQ(load.Notice, "") << plain;
    }
    EXPECT_EQ(Read(SavedPlain(ExchangeKind::Statistics, {})).Verdict, LoadVerdict::NoRecords);
    // Refused instead: an empty word after the kind, a kind word used as a record, and a field
    // with no record.
    for (const std::string refused : {"STATISTICS;;", "GAME;GAME", "STATISTICS;0"})
        EXPECT_EQ(Read(refused).Verdict, LoadVerdict::NotCompatible) << refused;
}

TEST(ExchangeFileLoad, AGameIsTakenOnlyWithFiguresTheStatisticsCanUse) {
    // Word numbers of the second game record of a file of two: its kind word is word 45.
    constexpr std::size_t Record2 = 44;
    // Word numbers count from 1. Word 45 is the second record's kind word, and field f of that
    // record is word 45 + f.
    const auto word = [](std::size_t field) { return Record2 + 1 + field; };
    const std::size_t player = word(GameField::Player), total = word(GameField::TotalPts),
                      completed = word(GameField::Completed), win = word(GameField::Win),
                      rank = word(GameField::RankAtTime), host = word(GameField::HostNumber),
                      date = word(GameField::Date), password = word(PlayerGameField::Password),
                      round1 = word(PlayerGameField::RoundPts(1)),
                      round12 = word(PlayerGameField::RoundPts(12));
    struct Case {
        const char* what;
        std::vector<std::pair<std::size_t, std::string>> edits;
        bool taken;
    };
    const Case cases[] = {
        {"a blank player", {{player, ""}}, false},
        {"a player of blanks", {{player, "   "}}, false},
        {"a negative total", {{total, "-1"}}, false},
        {"a total of 10^9", {{total, "1000000000"}}, false},
        {"a total just below 10^9", {{total, "999999999.5"}}, true},
        {"a total of 0", {{total, "0"}}, true},
        {"a total that is no number", {{total, "12x"}}, false},
        {"a blank total", {{total, ""}}, false},
        {"a total with blanks around", {{total, " 244 "}}, true},
        {"an unfinished game's blank total", {{completed, "no"}, {total, ""}}, false},
        {"a completed game's win that is no number", {{win, "x"}}, false},
        {"a completed game's blank rank", {{rank, ""}}, false},
        {"a completed game's negative first round", {{round1, "-3"}}, false},
        {"a completed game's last round of 10^9", {{round12, "1e9"}}, false},
        {"an unfinished game's free win, rank and rounds",
         {{completed, "no"}, {win, "x"}, {rank, ""}, {round1, "-3"}, {round12, "?"}},
         true},
        {"a game finished otherwise than \"yes\" counts as unfinished",
         {{completed, "Yes"}, {rank, ""}},
         true},
        {"a host number that is no number", {{host, "Den PC"}}, true},
        {"any date", {{date, "someday"}}, true},
        {"any password", {{password, "-1"}}, true},
    };
    const std::vector<std::string> sound = WordsOf(SavedPlain(ExchangeKind::Game, {"Ann", "Bob"}));
    // A file of two games has 88 words, 44 per game record, kind word included.
    ASSERT_EQ(sound.size(), 2 * Record2);
    for (const Case& c : cases) {
        std::vector<std::string> words = sound;
        for (const auto& [number, value] : c.edits)
            words[number - 1] = value;
        const ExchangeLoad load = Read(Joined(words));
        if (!c.taken) {
            ExpectNothingLoaded(load, c.what);
            continue;
        }
        ASSERT_EQ(load.Verdict, LoadVerdict::Loaded) << c.what;
        ASSERT_EQ(load.Records.Games.size(), 2u) << c.what;
        for (const auto& [number, value] : c.edits) {
            // Words before the password belong to the game record; number - 45 gives the field
            // index checked in the second game. The password and later words go to the roster
            // instead.
            if (number < password) {
                EXPECT_EQ(load.Records.Games[1][number - Record2 - 1], value) << c.what;
            }
        }
    }
}

TEST(ExchangeFileLoad, AStatisticsRecordIsTakenOnlyWithFiguresTheStatisticsCanUse) {
    // Word numbers of the first record: the kind word is word 1, position p is word p + 1.
    const auto word = [](std::size_t position) { return position + 1; };
    struct Case {
        const char* what;
        std::size_t position;
        std::string value;
        bool taken;
    };
    const Case cases[] = {
        {"a blank player", 1, "", false},
        {"a player of blanks", 1, " ", false},
        {"a host number that is no number", 2, "Den PC", true},
        {"a negative count of completed games", 3, "-1", false},
        {"a blank count of cancelled games", 4, "", false},
        {"a sum of 10^9", 19, "1000000000", false},
        {"an average that is no number", 20, "n/a", false},
        {"an average", 20, "33.3333333333333", true},
        {"a high that is negative", 35, "-5", false},
        {"the overall high score's date", 68, "someday", true},
        {"the self-challenge high score's date", 80, "", true},
        {"the competition high score's date", 88, "x", true},
        {"a rank beside a date", 89, "x", false},
        {"the last field, no number", 92, "x", false},
        {"the last field, at 10^9 - 1", 92, "999999999", true},
    };
    const std::vector<std::string> sound = WordsOf(SavedPlain(ExchangeKind::Statistics, {"Ann", "Bob"}));
    // A statistics file has one kind word at its start, followed by 92 words per record with no
    // kind word of their own.
    ASSERT_EQ(sound.size(), 1 + 2 * 92u);
    for (const Case& c : cases) {
        std::vector<std::string> words = sound;
        words[word(c.position) - 1] = c.value;
        const ExchangeLoad load = Read(Joined(words));
        if (!c.taken) {
            ExpectNothingLoaded(load, c.what);
            continue;
        }
        ASSERT_EQ(load.Verdict, LoadVerdict::Loaded) << c.what;
        ASSERT_EQ(load.Records.Stats.size(), 2u) << c.what;
        // The stored value is kept as read, e.g. the average "33.3333333333333" as text.
        EXPECT_EQ(load.Records.Stats[0][c.position], c.value) << c.what;
    }
}

// Every stored byte in the password (word 27): one the shift cannot have made (253 to 255), or one
// that decodes to a character no field can hold (a control character, or a code that Windows-1252
// leaves unassigned), refuses the file; the codes that reading drops vanish; any other is a character.
TEST(ExchangeFileLoad, AByteTheShiftCannotHaveMadeOrNoFieldCanHoldRefusesTheFile) {
    const std::string sound = EncodeShift(SavedPlain(ExchangeKind::Game, {"Ann"}));
    // The password "Ann field8" is found in its stored form. Inserting a byte just after the
    // separator puts it at the start of the password.
    const std::size_t password = sound.find(EncodeShift(";Ann field8"));
    ASSERT_NE(password, std::string::npos);
    const auto noFieldHolds = [](int decoded) {
        return decoded < 32 || decoded == 127 || decoded == 0x81 || decoded == 0x8D || decoded == 0x8F ||
               decoded == 0x90 || decoded == 0x9D;
    };
    const auto dropped = [](int code) { return code == 7 || code == 10 || code == 13 || code == 23; };
    for (int code = 0; code <= 255; ++code) {
        std::string stored = sound;
        // A stored byte decodes to its code plus 3; stored 62, for instance, reads as 'A' and
        // gives "AAnn field8".
        stored.insert(password + 1, 1, static_cast<char>(code));
        const ExchangeLoad load = ReadExchangeFile(stored, ExchangeProgress{});
        // Dropped codes are tested first, so their decoded values 10, 13, 16 and 26 vanish instead
        // of refusing the file as control characters would.
        if (code >= 253 || (!dropped(code) && noFieldHolds(code + 3))) {
            ExpectNothingLoaded(load, std::to_string(code));
            continue;
        }
        // ";" (stored 56) would cut the field in two.
        if (code == ';' - 3)
            continue;
        ASSERT_EQ(load.Verdict, LoadVerdict::Loaded) << code;
        // Apart from a dropped code, the inserted character is kept and the rest of the password
        // is intact.
        EXPECT_EQ(load.Records.GameRoster[0][1],
                  (dropped(code) ? "" : std::string(1, static_cast<char>(code + 3))) + "Ann field8")
            << code;
    }
}

TEST(ExchangeFileLoad, ALoadTakesAsManyRecordsAsTheTablesHoldAndNoMore) {
    for (const std::string& kind : {ExchangeKind::Game, ExchangeKind::Statistics}) {
        auto store = test::NewStore();
        for (int record = 1; record <= 9999; ++record) {
            // Game players cycle through 999 names (code % 999 runs 0 to 998), while each
            // statistics record has its own name.
            AddGame(*store, "Plyr" + std::to_string(record % 999));
            AddStatsRecord(*store, "Plyr" + std::to_string(record));
        }
        const std::string full = DecodeShift(*EncodeExchangeFile(*store, kind, EverybodyChoice, {}));
        const ExchangeLoad load = Read(full);
        ASSERT_EQ(load.Verdict, LoadVerdict::Loaded) << kind;
        EXPECT_EQ(load.Records.Games.size() + load.Records.Stats.size(), 9999u) << kind;
        EXPECT_EQ(load.Records.GameRoster.size(), load.Records.Games.size()) << kind;
        // 999 names plus EverybodyChoice give 1000 players for games; 9999 plus EverybodyChoice
        // give 10000 for statistics.
        EXPECT_EQ(load.Players.size(), kind == ExchangeKind::Game ? 1000u : 10000u) << kind;

        // One more record, a copy of the first.
        const std::size_t fields = kind == ExchangeKind::Game ? 44 : 92;
        const std::vector<std::string> words = WordsOf(full);
        std::vector<std::string> more(words.begin(), words.begin() + static_cast<long>(1 + fields));
        if (kind == ExchangeKind::Statistics)
            more.erase(more.begin());
        // Going past 9999 records refuses the file whole; it is not cut at the table's size.
        ExpectNothingLoaded(Read(full + ";" + Joined(more)), kind + " 10000");
    }
}

TEST(ExchangeFileLoad, AFileLargerThanSixteenMebibytesIsRefusedUnread) {
    // Stored blanks (29) pad the file: they read as blanks at its end, which are trimmed.
    const std::string sound = EncodeShift(SavedPlain(ExchangeKind::Game, {"Ann"}));
    constexpr std::size_t Limit = 16 * 1024 * 1024;
    // The padded file is exactly 16 MiB (16 * 1024 * 1024 bytes) and still loads.
    std::string padded = sound + std::string(Limit - sound.size(), '\x1d');
    EXPECT_EQ(ReadExchangeFile(padded, ExchangeProgress{}).Verdict, LoadVerdict::Loaded);
    // One byte more refuses the file before its records are read.
    padded.push_back('\x1d');
    ExpectNothingLoaded(ReadExchangeFile(padded, ExchangeProgress{}), "one byte more");
}

} // namespace
} // namespace mk
