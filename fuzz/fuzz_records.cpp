// Arbitrary bytes as every file the record store reads: through the character shift, the loaders of the
// data files and of the game files, and the parse of a shadow record. None may crash, hang or read
// past a table. A read out of a table's range is a run-time error that a loader turns into a stop with
// its read message, so every stop is checked against the only reasons a file can give for one: a byte
// that cannot be decoded, or more fields than the table takes. A loader that reads to the end says
// whether the file was damaged: that is checked against the file's fields, counted here on their own.

#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/platform/ProgramEnd.h"
#include "core/platform/RunTimeError.h"
#include "core/records/DataFiles.h"
#include "core/records/GameFiles.h"
#include "core/records/Init.h"
#include "core/records/Shift.h"
#include "core/shadow/ShadowFile.h"
#include "core/util/Text.h"

namespace mk {
namespace {

using namespace fuzz;

// Codes the decoder drops and codes it cannot raise by 3.
bool Dropped(unsigned char code) {
    return code == 7 || code == 10 || code == 13 || code == 23;
}
bool Undecodable(const std::string& bytes) {
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) > 252; });
}

std::size_t Occurrences(const std::string& text, const std::string& piece) {
    std::size_t found = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++found;
    return found;
}

// The most fields a text can hold: one more than its separators on each of its lines.
std::size_t MostFields(const std::string& bytes, bool shifted) {
    // A shifted file decodes to one line: its line ends are dropped.
    const std::size_t lines = shifted ? 1 : Occurrences(bytes, "\r\n") + 1;
    return Occurrences(bytes, shifted ? std::string(1, ';' - 3) : std::string(";")) + lines;
}

// The lines a loader deals: the text as it reads it (decoded and trimmed when shifted), cut at CR LF,
// without the lines of one character or none.
std::vector<std::string> DealtLines(const std::string& bytes, bool shifted) {
    const std::string text = shifted ? TrimSpaces(DecodeShift(bytes)) : bytes;
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", from);
        const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        if (line.size() > 1)
            lines.push_back(line);
        if (end == std::string::npos)
            return lines;
        from = end + 2;
    }
}

// A line of n separators holds n + 1 fields, the empty one after a final separator included.
std::size_t FieldsOf(const std::string& line) {
    return Occurrences(line, ";") + 1;
}

void ExpectShiftHolds(const std::string& bytes) {
    std::string kept;
    for (const char c : bytes)
        if (!Dropped(static_cast<unsigned char>(c)))
            kept.push_back(c);
    try {
        const std::string plain = DecodeShift(bytes);
        Require(!Undecodable(bytes), "a code above 252 was decoded");
        Require(EncodeShift(plain) == kept, "decoding is not the inverse of encoding");
    } catch (const RunTimeError&) {
        Require(Undecodable(bytes), "decoding failed without a code above 252");
    }
}

struct Loader {
    const char* name;
    std::function<FileCondition(RecordStore&)> load;
    std::string readMessage;
    bool shifted;
    // A table's count, capacity and fields per record; a single record's fields and no count.
    std::size_t recordFields;
    int RecordStore::*count = nullptr;
    std::size_t capacity = 0;
};

// The program's one step counter of the game files' captions, as the start-up keeps it.
GameFileProgress Progress;

const Loader Loaders[] = {
    {"vitals", LoadVitals, "Unable to read KVVital settings!", true, VitalsRecord::FieldCount},
    {"memory settings", LoadMemorySettings, "Unable to read KVVital settings!", true,
     MemoryRecord::FieldCount},
    {"player list", LoadPlayerList, "Unable to read KVPL settings!", true, PlayerRecord::FieldCount,
     &RecordStore::PlayerCount, PlayerCapacity},
    {"statistics", LoadStatsRecords, "Unable to read KVStats settings!", true, StatsRecord::FieldCount,
     &RecordStore::StatsCount, StatsCapacity},
    {"game records", [](RecordStore& s) { return LoadGameRecords(s, Progress); },
     "Unable to read RAVore settings!", false, GameRecord::FieldCount, &RecordStore::GameCount, GameCapacity},
    {"older game records", [](RecordStore& s) { return LoadOldGameRecords(s, Progress); },
     "Unable to read RAVore settings!", true, GameRecord::FieldCount, &RecordStore::GameCount, GameCapacity},
};

// One store whose every file path is the one file each input is written to.
class Harness {
  public:
    Harness() {
        SetMessageHandler(&messages_);
        // A stop then unwinds as ProgramStopped instead of leaving the process.
        SetEndHandler([](int) {});
        path_ = folder_.filePath(QStringLiteral("input")).toStdString();
        RecordStore& s = *store_;
        s.VitalsFilePath = s.MemoryFilePath = s.PlayerListFilePath = s.StatsFilePath = s.GameFilePath =
            s.OldGameFilePath = path_;
        reset();
    }

    void run(const std::string& bytes) {
        ExpectShiftHolds(bytes);
        WriteInput(path_, bytes);
        for (const Loader& loader : Loaders) {
            load(loader, bytes);
            reset();
        }
        parseShadow(bytes);
        reset();
    }

  private:
    // Frees all an input made the store hold, so that libFuzzer finds no memory kept from a run (and
    // runs no leak check over the whole store); the single records get their defaults again.
    void reset() {
        RecordStore& s = *store_;
        ClearTables(s);
        s.Vitals = {};
        s.Memory = {};
        s.Shadow = {};
        Progress = {};
        InitVitals(s);
        InitMemorySettings(s);
    }

    void load(const Loader& loader, const std::string& bytes) {
        const std::string name = loader.name;
        const bool undecodable = loader.shifted && Undecodable(bytes);
        const std::size_t mostFields = MostFields(bytes, loader.shifted);
        const bool overflow = loader.count && mostFields > loader.capacity * loader.recordFields;
        FileCondition condition{};
        try {
            condition = loader.load(*store_);
        } catch (const ProgramStopped& stopped) {
            Require(stopped.message == loader.readMessage,
                    name + " stopped with \"" + stopped.message + "\"");
            Require(undecodable || overflow, name + " stopped on a file it should have read");
            return;
        }
        Require(!undecodable, name + " loaded a code it cannot decode");
        // A table's fields run on across its lines and make whole records or a damaged file; each line of
        // a single record starts it again, and one line too long for it makes the file damaged.
        const std::vector<std::string> lines = DealtLines(bytes, loader.shifted);
        std::size_t fields = 0;
        bool damaged = false;
        for (const std::string& line : lines) {
            fields += FieldsOf(line);
            damaged = damaged || FieldsOf(line) > loader.recordFields;
        }
        if (loader.count) {
            damaged = fields % loader.recordFields != 0;
            Require(static_cast<std::size_t>((*store_).*loader.count) == fields / loader.recordFields,
                    name + " counted other records than its whole ones");
        }
        Require((condition == FileCondition::Damaged) == damaged,
                name + (damaged ? " missed the damage of a file" : " found damage in a sound file"));
    }

    void parseShadow(const std::string& bytes) {
        ShadowRecord& shadow = store_->Shadow;
        shadow.ShadowText = bytes;
        bool parsed = false;
        try {
            parsed = ParseShadowRecord(*store_);
        } catch (const ProgramStopped& stopped) {
            Require(false, "the shadow parse stopped with \"" + stopped.message + "\"");
        }
        Require(!parsed || (shadow.ShadowRollCount >= 1 && shadow.ShadowRollCount <= ShadowRollCapacity),
                "a parsed shadow record has no roll or more than a game holds");
        Require(!parsed || !Undecodable(bytes), "a shadow text that cannot be decoded parsed");
    }

    SilentMessages messages_;
    QTemporaryDir folder_;
    std::string path_;
    std::unique_ptr<RecordStore> store_ = std::make_unique<RecordStore>();
};

} // namespace
} // namespace mk

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return mk::fuzz::RunInput<mk::Harness>(data, size);
}
