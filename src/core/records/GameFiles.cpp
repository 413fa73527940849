#include "core/records/GameFiles.h"

#include "core/platform/ProgramEnd.h"
#include "core/platform/RunTimeError.h"
#include "core/records/DataText.h"
#include "core/records/Shift.h"
#include "core/util/Files.h"

namespace mk {
namespace {

const std::string ReadMessage = "Unable to read RAVore settings!";
const std::string SaveMessage = "Unable to save RAVore settings!";

// The character pass shows a percentage each time the step counter reaches exactly this.
constexpr long long CharacterStride = 500;

// The part done as a whole percentage, halves going up.
std::string Percentage(long long done, long long whole) {
    return std::to_string((200 * done + whole) / (2 * whole));
}

// Formats the percentage of a progress point and shows it when it differs from the one last shown
// in the same pass.
class ProgressPass {
  public:
    ProgressPass(RecordStore& store, const Caption& caption, std::string prefix)
        : store_(store), caption_(caption), prefix_(std::move(prefix)) {}

    void reached(long long done, long long whole) {
        store_.GameProgressPercent = Percentage(done, whole);
        if (store_.GameProgressPercent == lastShown_)
            return;
        lastShown_ = store_.GameProgressPercent;
        if (caption_)
            caption_(prefix_ + " (" + lastShown_ + "%)");
    }

  private:
    RecordStore& store_;
    const Caption& caption_;
    std::string prefix_;
    std::string lastShown_ = "0";
};

// A pass over every character of a text of the given length: the step counter goes up by one per
// character and, each time it is exactly 500, returns to 0 and the percentage is shown. work(from, to)
// handles the characters [from, to) before the percentage at `to` is shown.
template <class Work>
void CharacterPass(RecordStore& store, long long length, const Caption& caption, const std::string& prefix,
                   Work&& work) {
    ProgressPass pass(store, caption, prefix);
    long long done = 0;
    auto step = static_cast<long long>(store.GameProgressStep);
    // Past the stride the counter never equals it again: no percentage in this pass.
    while (step < CharacterStride && done + (CharacterStride - step) <= length) {
        const long long point = done + (CharacterStride - step);
        work(done, point);
        done = point;
        step = 0;
        pass.reached(done, length);
    }
    work(done, length);
    store.GameProgressStep = static_cast<int>(step + (length - done));
}

// Reads the game file at path into GameText; a file that is there but cannot be read stops.
void ReadGameFile(const std::string& path, RecordStore& store) {
    if (!ReadTextFile(path, store.GameText) && PathExists(path))
        StopProgram(ReadMessage);
}

void DealGameText(RecordStore& store, const Caption& caption) {
    if (caption)
        caption("Loading Game Records");
    DealTable(store.GameText, store.GameRecords, store.GameCount, ReadMessage);
}

} // namespace

void SaveGameRecords(RecordStore& store, const Caption& caption) {
    std::string& text = store.GameText;
    text.clear();
    try {
        ProgressPass records(store, caption, "Saving Game Record");
        const int count = store.GameCount;
        for (int number = 1; number <= count; ++number) {
            AppendFields(text, store.GameRecords[number]);
            if (number < count)
                text += ';';
            if (++store.GameProgressStep > 3 && count >= 100) {
                store.GameProgressStep = 0;
                records.reached(number, count);
            }
        }
        // The file stays plain: the pass only counts, as the older edition's encryption did.
        CharacterPass(store, static_cast<long long>(text.size()), caption, "Saving Game Records Encryption",
                      [](long long, long long) {});
    } catch (const RunTimeError&) {
        StopProgram(SaveMessage);
    }
    if (!WriteTextFile(store.GameFilePath, text, false))
        StopProgram(SaveMessage);
}

void LoadGameRecords(RecordStore& store, const Caption& caption) {
    try {
        ReadGameFile(store.GameFilePath, store);
        CharacterPass(store, static_cast<long long>(store.GameText.size()), caption, "Loading Game Records",
                      [](long long, long long) {});
        DealGameText(store, caption);
    } catch (const RunTimeError&) {
        StopProgram(ReadMessage);
    }
}

void LoadOldGameRecords(RecordStore& store, const Caption& caption) {
    try {
        ReadGameFile(store.OldGameFilePath, store);
        const std::string stored = std::move(store.GameText);
        std::string plain;
        plain.reserve(stored.size());
        CharacterPass(store, static_cast<long long>(stored.size()), caption, "Loading Game Records",
                      [&](long long from, long long to) {
                          AppendDecoded(std::string_view(stored).substr(static_cast<std::size_t>(from),
                                                                        static_cast<std::size_t>(to - from)),
                                        plain);
                      });
        store.GameText = TrimSpaces(plain);
        DealGameText(store, caption);
    } catch (const RunTimeError&) {
        StopProgram(ReadMessage);
    }
}

} // namespace mk
