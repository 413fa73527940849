#pragma once
// What every fuzz target shares: its checks stop the run with a message, message boxes answer
// themselves, and a table is emptied of what one input left in it before the next.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/platform/Messages.h"
#include "core/records/World.h"

namespace mk::fuzz {

inline void Require(bool holds, const std::string& what) {
    if (holds)
        return;
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

class SilentMessages : public MessageHandler {
  public:
    MsgAnswer show(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
        return MsgAnswer::OK;
    }
    void beep() override {}
};

// Empties what an earlier input left in a table: a loader writes no record beyond count + 1.
template <class R, int Capacity> void Clear(RecordTable<R, Capacity>& table, int& count) {
    for (int number = 1; number <= std::min(count + 1, Capacity); ++number)
        table[number] = R{};
    count = 0;
}

// Empties the three tables.
inline void ClearTables(RecordStore& store) {
    Clear(store.PlayerList, store.PlayerCount);
    Clear(store.StatsRecords, store.StatsCount);
    Clear(store.GameRecords, store.GameCount);
}

// Writes an input's bytes to the file a loader reads.
inline void WriteInput(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Require(file != nullptr, "cannot write the input file " + path);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// One input for the target's harness, made at the first input and kept for all (each input leaves it
// as it found it).
template <class Harness> int RunInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    harness.run(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}

} // namespace mk::fuzz
