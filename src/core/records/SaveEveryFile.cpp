/*
 * Runs the five savers in a fixed order into one shared SaveSet, showing each caption through step
 * when one is given. The first result that is not Written is returned without committing; only
 * after all five are written does Commit put them in place.
 */
#include "core/records/SaveEveryFile.h"

#include <functional>
#include <utility>

#include "core/records/DataFiles.h"

namespace mk {

SaveResult SaveEveryFile(RecordStore& store, GameFileProgress& gameProgress, const Caption& step,
                         const Caption& progress) {
    SaveSet set;
    const std::pair<const char*, std::function<SaveResult()>> files[] = {
        {"Saving Player List Records", [&] { return SavePlayerList(store, set); }},
        {"Saving Game Records", [&] { return SaveGameRecords(store, gameProgress, progress, set); }},
        {"Saving Statistics", [&] { return SaveStatsRecords(store, set); }},
        {"Saving Memory Settings", [&] { return SaveMemorySettings(store, set); }},
        {"Saving Vitals", [&] { return SaveVitals(store, set); }},
    };
    for (const auto& [caption, save] : files) {
        if (step)
            step(caption);
        SaveResult saved = save();
        if (!saved.Written())
            return saved;
    }
    return set.Commit();
}

} // namespace mk
