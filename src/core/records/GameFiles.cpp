#include "core/records/GameFiles.h"

#include "core/platform/Files.h"
#include "core/platform/ProgramEnd.h"
#include "core/platform/RunTimeError.h"
#include "core/records/DataText.h"
#include "core/records/Shift.h"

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
    ProgressPass(const Caption& caption, std::string prefix)
        : caption_(caption), prefix_(std::move(prefix)) {}

    void reached(long long done, long long whole) {
        std::string percentage = Percentage(done, whole);
        if (percentage == lastShown_)
            return;
        lastShown_ = std::move(percentage);
        if (caption_)
            caption_(prefix_ + " (" + lastShown_ + "%)");
    }

  private:
    const Caption& caption_;
    std::string prefix_;
    std::string lastShown_ = "0";
};

// A pass over every character of a text of the given length: the step counter goes up by one per
// character and, each time it is exactly 500, returns to 0 and the percentage is shown. work(from, to)
// handles the characters [from, to) before the percentage at `to` is shown.
template <class Work>
void CharacterPass(GameFileProgress& progress, long long length, const Caption& caption,
                   const std::string& prefix, Work&& work) {
    ProgressPass pass(caption, prefix);
    long long done = 0;
    auto step = static_cast<long long>(progress.Step);
    // Past the stride the counter never equals it again: no percentage in this pass.
    while (step < CharacterStride && done + (CharacterStride - step) <= length) {
        const long long point = done + (CharacterStride - step);
        work(done, point);
        done = point;
        step = 0;
        pass.reached(done, length);
    }
    work(done, length);
    progress.Step = static_cast<int>(step + (length - done));
}

// The game file's bytes; a missing file gives the empty text, one that is there but cannot be read
// stops.
std::string ReadGameFile(const std::string& path) {
    std::string text;
    if (!ReadTextFile(path, text) && PathExists(path))
        StopProgram(ReadMessage);
    return text;
}

FileCondition DealGameText(const std::string& text, RecordStore& store, const Caption& caption) {
    if (caption)
        caption("Loading Game Records");
    return DealTable(text, store.GameRecords, store.GameCount, ReadMessage);
}

} // namespace

SaveResult SaveGameRecords(const RecordStore& store, GameFileProgress& progress, const Caption& caption) {
    return SaveAlone([&](SaveSet& set) { return SaveGameRecords(store, progress, caption, set); });
}

SaveResult SaveGameRecords(const RecordStore& store, GameFileProgress& progress, const Caption& caption,
                           SaveSet& set) {
    std::string text;
    try {
        ProgressPass records(caption, "Saving Game Record");
        const int count = store.GameCount;
        for (int number = 1; number <= count; ++number) {
            AppendFields(text, store.GameRecords[number]);
            if (number < count)
                text += ';';
            if (++progress.Step > 3 && count >= 100) {
                progress.Step = 0;
                records.reached(number, count);
            }
        }
        // The file stays plain: the pass only counts, as the older edition's encryption did.
        CharacterPass(progress, static_cast<long long>(text.size()), caption,
                      "Saving Game Records Encryption", [](long long, long long) {});
    } catch (const RunTimeError&) {
        return SaveResult{SaveMessage};
    }
    return set.Write(store.GameFilePath, text, SaveMessage);
}

FileCondition LoadGameRecords(RecordStore& store, GameFileProgress& progress, const Caption& caption) {
    try {
        const std::string text = ReadGameFile(store.GameFilePath);
        CharacterPass(progress, static_cast<long long>(text.size()), caption, "Loading Game Records",
                      [](long long, long long) {});
        return DealGameText(text, store, caption);
    } catch (const RunTimeError&) {
        StopProgram(ReadMessage);
    }
}

FileCondition LoadOldGameRecords(RecordStore& store, GameFileProgress& progress, const Caption& caption) {
    try {
        const std::string stored = ReadGameFile(store.OldGameFilePath);
        std::string plain;
        plain.reserve(stored.size());
        CharacterPass(progress, static_cast<long long>(stored.size()), caption, "Loading Game Records",
                      [&](long long from, long long to) {
                          AppendDecoded(std::string_view(stored).substr(static_cast<std::size_t>(from),
                                                                        static_cast<std::size_t>(to - from)),
                                        plain);
                      });
        return DealGameText(TrimSpaces(plain), store, caption);
    } catch (const RunTimeError&) {
        StopProgram(ReadMessage);
    }
}

} // namespace mk
