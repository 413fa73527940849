/*
 * Applies the roster's rules to entries 1 to PlayerCount of store.PlayerList, and each lookup
 * scans every entry whatever its status. AddPlayer copies the computer's number and name from the
 * vitals into the new entry, so a MakeAdministrator called before it decides the computer name the
 * first player gets. RetirePlayer works through the removal list: it leaves only this player's
 * name there, has DeleteGameRecordsOfPlayers act on it, then marks the entry retired.
 */
#include "core/records/Roster.h"

#include <algorithm>

#include "core/platform/Clock.h"
#include "core/records/GameRecordServices.h"
#include "core/records/Init.h"
#include "core/records/Words.h"
#include "core/util/Text.h"

namespace mk {

// Compares names exactly, trailing blanks included, unlike NameTaken: an entry "Bob " is not found
// by "Bob".
int FindPlayer(const RecordStore& store, const std::string& name) {
    return store.PlayerList.FindFirst(
        store.PlayerCount, [&](const PlayerRecord& player) { return player[PlayerField::Name] == name; });
}

std::vector<std::string> ActivePlayerNames(const RecordStore& store) {
    std::vector<std::string> names;
    for (int i = 1; i <= store.PlayerCount; ++i)
        if (store.PlayerList[i][PlayerField::Status] == PlayerStatus::Active)
            names.push_back(store.PlayerList[i][PlayerField::Name]);
    return names;
}

// Judges a typed key, hence the backspace code '\b'; IsCreatableName keeps it out of stored names.
bool IsNameCharacter(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'\b' ||
           c == u'_' || c == u'-';
}

// The size counts bytes, and each byte goes through unsigned char, so any code of 128 or more
// fails the character test: "Ann_2" passes, while "" and a nine-character name do not.
bool IsCreatableName(const std::string& name) {
    return !name.empty() && name.size() <= static_cast<std::size_t>(MostNameCharacters) &&
           std::all_of(name.begin(), name.end(),
                       [](char c) { return c != '\b' && IsNameCharacter(static_cast<unsigned char>(c)); });
}

// Both sides lose their trailing blanks, so "Ann  " is taken by an entry "Ann", while "ann" is
// not.
bool NameTaken(const RecordStore& store, const std::string& name) {
    const std::string wanted = TrimTrailingSpaces(name);
    for (int i = 1; i <= store.PlayerCount; ++i)
        if (TrimTrailingSpaces(store.PlayerList[i][PlayerField::Name]) == wanted)
            return true;
    return false;
}

// The checks run in this order, so "abc" typed against "abd" gets the length message, not the
// mismatch one.
std::string NewPasswordRefusal(const RecordStore& store, const std::string& password,
                               const std::string& again) {
    if (password.size() < 4)
        return "Please enter a password that is greater than three characters!";
    if (password != again)
        return "Please enter the same password twice for verification purposes!";
    for (int i = 1; i <= store.PlayerCount; ++i)
        if (store.PlayerList[i][PlayerField::Password] == password)
            return "Invalid password. Password rejected!";
    return {};
}

const std::string RosterFullMessage = "The roster is full: it holds 999 players, as many as it can keep. "
                                      "No more players can be added!";

// Using >= also counts any count past the capacity as full.
bool RosterFull(const RecordStore& store) {
    return store.PlayerCount >= PlayerCapacity;
}

bool NextPlayerIsAdministrator(const RecordStore& store) {
    return store.PlayerCount == 0 || IsBlank(store.Vitals[VitalsField::AdminName]);
}

void MakeAdministrator(RecordStore& store, const std::string& name, const std::string& password,
                       const std::string& computer) {
    store.Vitals[VitalsField::AdminName] = name;
    store.Vitals[VitalsField::AdminPass] = password;
    store.Vitals[VitalsField::HostName] = computer;
}

void AddPlayer(RecordStore& store, const std::string& name, const std::string& password) {
    PlayerRecord& player = AppendPlayer(store);
    player[PlayerField::HomeHost] = store.Vitals[VitalsField::HostNumber];
    // Every player takes the installation's name; the computer box names it only for the first.
    player[PlayerField::HostName] = store.Vitals[VitalsField::HostName];
    player[PlayerField::Name] = name;
    player[PlayerField::Password] = password;
    player[PlayerField::StartDate] = Today();
    player[PlayerField::Status] = PlayerStatus::Active;
    player[PlayerField::Experience] = "Newbie";
    player[PlayerField::Skill] = "Unknown";
}

void RetirePlayer(RecordStore& store, const std::string& name) {
    const int number = FindPlayer(store, name);
    PlayerRecord& player = store.PlayerList[number]; // no such entry: a run-time error
    // Setting the count to 1 drops any earlier removal names, so the deletion acts on this player
    // alone; the status changes only after it.
    store.RemovalCount = 1;
    store.RemovalNames[1] = name;
    DeleteGameRecordsOfPlayers(store);
    player[PlayerField::Status] = PlayerStatus::Retired;
}

} // namespace mk
