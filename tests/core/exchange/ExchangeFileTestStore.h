#pragma once
// Record stores for the exchange file's tests, whose every field tells where it came from, the plain
// words of an exchange text, and a recorder of the progress a pass shows.

#include <memory>
#include <string>
#include <vector>

#include "core/exchange/ExchangeProgress.h"
#include "core/records/World.h"
#include "core/util/Text.h"

namespace mk::test {

struct ProgressRecorder {
    std::vector<std::string> captions;
    int waitLabelShows = 0;

    ExchangeProgress progress() {
        return {[this] { ++waitLabelShows; },
                [this](const std::string& caption) { captions.push_back(caption); }};
    }
};

inline std::unique_ptr<RecordStore> NewStore() {
    return std::make_unique<RecordStore>();
}

// A roster entry whose fields are "<name> <field>" ("Ann Password"), with the status given.
inline PlayerRecord& AddPlayer(RecordStore& store, const std::string& name, const std::string& status) {
    PlayerRecord& entry = store.PlayerList[++store.PlayerCount];
    for (std::size_t field = 1; field <= PlayerRecord::FieldCount; ++field)
        entry[field] = name + " field" + std::to_string(field);
    entry[PlayerField::Name] = name;
    entry[PlayerField::Status] = status;
    return entry;
}

// A completed game of the player as game record GameCount + 1: each figure a number telling the
// game's number and the field (game 3, field 12: "312"), each text field its name and the game's
// number ("TimeStart 3").
inline GameRecord& AddGame(RecordStore& store, const std::string& player) {
    const int number = ++store.GameCount;
    GameRecord& game = store.GameRecords[number];
    for (std::size_t field = 1; field <= GameRecord::FieldCount; ++field)
        game[field] = std::to_string(number * 100 + static_cast<int>(field));
    game[GameField::Player] = player;
    game[GameField::Type] = "Competition";
    game[GameField::HostNumber] = "Host " + std::to_string(number);
    game[GameField::Date] = "Date " + std::to_string(number);
    game[GameField::TimeStart] = "TimeStart " + std::to_string(number);
    game[GameField::TimeEnd] = "TimeEnd " + std::to_string(number);
    game[GameField::Completed] = "yes";
    return game;
}

// A statistics record of the player as record StatsCount + 1: each figure a number telling the
// record's number and the field, the host number and the dates texts.
inline StatsRecord& AddStatsRecord(RecordStore& store, const std::string& player) {
    const int number = ++store.StatsCount;
    StatsRecord& stats = store.StatsRecords[number];
    for (std::size_t field = 1; field <= StatsRecord::FieldCount; ++field)
        stats[field] = std::to_string(number * 1000 + static_cast<int>(field));
    stats[StatsField::Player] = player;
    stats[StatsField::HostNumber] = "Host " + std::to_string(number);
    stats[StatsField::OHighScoreDate] = "1/2/2026";
    stats[StatsField::SHighScoreDate] = "3/4/2026";
    stats[StatsField::CHighScoreDate] = "5/6/2026";
    return stats;
}

// The text's words at ";", a final ";" making no empty word.
inline std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    int position = 1;
    std::string word;
    while (GetWord(text, ";", position, word))
        words.push_back(word);
    return words;
}

inline std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i ? ";" : "") + words[i];
    return text;
}

} // namespace mk::test
