// The progress that the exchange file's save and load show on the screen's wait labels.

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "ExchangeFileTestStore.h"
#include "core/exchange/ExchangeFile.h"
#include "core/records/Shift.h"
#include "core/records/Words.h"

namespace mk {
namespace {

using test::AddGame;
using test::AddPlayer;

// Builds the captions of one pass shown at fixed steps, from from to to inclusive; Steps("Saving",
// 4, 100, 4) gives the 25 captions "Saving - 4%" to "Saving - 100%".
std::vector<std::string> Steps(const std::string& step, int from, int to, int by) {
    std::vector<std::string> captions;
    for (int percent = from; percent <= to; percent += by)
        captions.push_back(step + " - " + std::to_string(percent) + "%");
    return captions;
}

// The captions that a pass showing every fourth of length characters shows: each whole percentage
// (halves up) greater than the last shown.
std::vector<std::string> EncodingSteps(std::size_t length) {
    std::vector<std::string> captions;
    long shown = 0;
    // Only multiples of four up to length are visited. With length 10, the captions are 40% and
    // 80%, and 100% never shows.
    for (std::size_t done = 4; done <= length; done += 4) {
        // Halves round up. With length 800, done 4 gives 0.5 + 0.5, floored to 1, so "Encoding -
        // 1%" comes first. A percentage equal to the last shown is skipped, and 0% never shows
        // because shown starts at 0.
        const long percent = std::lround(std::floor(100.0 * static_cast<double>(done) / length + 0.5));
        if (percent > shown)
            captions.push_back("Encoding - " + std::to_string(shown = percent) + "%");
    }
    return captions;
}

TEST(ExchangeFileProgress, AGameSaveShowsItsProgressFromAHundredGameRecordsOn) {
    const auto ann = [](int) { return "Ann"; };
    struct Case {
        const char* what;
        int games;
        std::function<const char*(int)> playerOf; // the player of each game number
        std::string kind;
        std::string chosen;
        // How many times the recorder saw the wait labels shown. In these cases it equals the
        // number of Saving captions.
        int waitLabelShows;
        std::vector<std::string> saving;
        // Whether the encoding captions, worked out from the encoded size, follow the saving ones.
        bool encodingShown;
    };
    // In the retired case, the odd games are Bob's and are skipped. Ann's 50 games are written,
    // and every fourth written game is game 8, 16 … 96. The 50th written game is not a fourth, so
    // 100% never shows.
    const Case cases[] = {
        {"99 games", 99, ann, ExchangeKind::Game, EverybodyChoice, 0, {}, false},
        {"100 games", 100, ann, ExchangeKind::Game, EverybodyChoice, 25, Steps("Saving", 4, 100, 4), true},
        // Every fourth game written is every eighth of the table.
        {"100 games, half of them retired", 100, [](int game) { return game % 2 ? "Bob" : "Ann"; },
         ExchangeKind::Game, EverybodyChoice, 12, Steps("Saving", 8, 96, 8), true},
        // Three games written: the wait labels stay hidden, but the encoding counts every character.
        {"100 games, 3 of the chosen player",
         100,
         [](int game) { return game <= 3 ? "Ann" : "Dee"; },
         ExchangeKind::Game,
         "Ann",
         0,
         {},
         true},
        {"100 games, statistics", 100, ann, ExchangeKind::Statistics, EverybodyChoice, 0, {}, false},
    };
    for (const Case& c : cases) {
        auto store = test::NewStore();
        AddPlayer(*store, "Ann", PlayerStatus::Active);
        AddPlayer(*store, "Bob", PlayerStatus::Retired);
        AddPlayer(*store, "Dee", PlayerStatus::Active);
        for (int game = 1; game <= c.games; ++game)
            AddGame(*store, c.playerOf(game));
        // Each store also gets a statistics record, so the statistics case has something to save
        // and still shows no progress.
        test::AddStatsRecord(*store, "Ann");
        test::ProgressRecorder recorder;
        const auto encoded = EncodeExchangeFile(*store, c.kind, c.chosen, recorder.progress());
        ASSERT_TRUE(encoded) << c.what;
        EXPECT_EQ(recorder.waitLabelShows, c.waitLabelShows) << c.what;
        std::vector<std::string> expected = c.saving;
        if (c.encodingShown) {
            // The encoding captions depend on the encoded length, so they are derived from the
            // result rather than listed.
            const std::vector<std::string> encoding = EncodingSteps(encoded->size());
            expected.insert(expected.end(), encoding.begin(), encoding.end());
        }
        EXPECT_EQ(recorder.captions, expected) << c.what;
    }
}

TEST(ExchangeFileProgress, EverybodysGamesShowEveryPercentageOfTheEncoding) {
    auto store = test::NewStore();
    for (int game = 1; game <= 100; ++game)
        AddGame(*store, "Ann");
    test::ProgressRecorder recorder;
    ASSERT_TRUE(EncodeExchangeFile(*store, ExchangeKind::Game, EverybodyChoice, recorder.progress()));
    // The saving captions come first, so the last 100 captions are the encoding pass.
    const std::vector<std::string> encoding(recorder.captions.end() - 100, recorder.captions.end());
    EXPECT_EQ(encoding, Steps("Encoding", 1, 100, 1));
}

TEST(ExchangeFileProgress, TheLoadShowsItsDecodingEveryFiveHundredCharacters) {
    auto store = test::NewStore();
    AddGame(*store, "Ann");
    const std::string sound = *EncodeExchangeFile(*store, ExchangeKind::Game, "Ann", ExchangeProgress{});
    // The text is under 499 characters, so padding can reach every case's length and the 499 case
    // stays short of the first step.
    ASSERT_LT(sound.size(), 499u);
    // Each length has its Decoding captions, one for every 500 characters read, shown as a rounded
    // share of the length. For 1499, 500 and 1000 characters are 33.4% and 66.7%, shown as 33 and
    // 67.
    const std::pair<std::size_t, std::vector<std::string>> cases[] = {
        {499, {}},
        {500, {"Decoding - 100%"}},
        {1000, {"Decoding - 50%", "Decoding - 100%"}},
        {1499, {"Decoding - 33%", "Decoding - 67%"}},
        {1001, {"Decoding - 50%", "Decoding - 100%"}}, // 99.9 % rounds up
        {2001, {"Decoding - 25%", "Decoding - 50%", "Decoding - 75%", "Decoding - 100%"}},
    };
    for (const auto& [length, decoding] : cases) {
        // Stored blanks pad the file: they read as blanks at its end, which are trimmed.
        const std::string stored = sound + std::string(length - sound.size(), '\x1d');
        test::ProgressRecorder recorder;
        ASSERT_EQ(ReadExchangeFile(stored, recorder.progress()).Verdict, LoadVerdict::Loaded) << length;
        std::vector<std::string> expected = decoding;
        // Loading Records follows the decoding captions in every case, and each load shows the
        // wait labels once.
        expected.push_back("Loading Records");
        EXPECT_EQ(recorder.captions, expected) << length;
        EXPECT_EQ(recorder.waitLabelShows, 1) << length;
    }
}

} // namespace
} // namespace mk
