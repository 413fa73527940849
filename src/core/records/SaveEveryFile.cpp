#include "core/records/SaveEveryFile.h"

#include <functional>
#include <utility>

#include "core/records/DataFiles.h"

namespace mk {

SaveResult SaveEveryFile(RecordStore& store, GameFileProgress& gameProgress, const Caption& step,
                         const Caption& progress) {
    const std::pair<const char*, std::function<SaveResult()>> files[] = {
        {"Saving Player List Records", [&] { return SavePlayerList(store); }},
        {"Saving Game Records", [&] { return SaveGameRecords(store, gameProgress, progress); }},
        {"Saving Statistics", [&] { return SaveStatsRecords(store); }},
        {"Saving Memory Settings", [&] { return SaveMemorySettings(store); }},
        {"Saving Vitals", [&] { return SaveVitals(store); }},
    };
    for (const auto& [caption, save] : files) {
        if (step)
            step(caption);
        SaveResult saved = save();
        if (!saved.Written())
            return saved;
    }
    return SaveResult{};
}

} // namespace mk
