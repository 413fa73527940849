#include "core/records/SaveEveryFile.h"

#include "core/records/DataFiles.h"

namespace mk {

void SaveEveryFile(RecordStore& store, const Caption& step, const Caption& progress) {
    auto show = [&step](const std::string& caption) {
        if (step)
            step(caption);
    };
    show("Saving Player List Records");
    SavePlayerList(store);
    show("Saving Game Records");
    SaveGameRecords(store, progress);
    show("Saving Statistics");
    SaveStatsRecords(store);
    show("Saving Memory Settings");
    SaveMemorySettings(store);
    show("Saving Vitals");
    SaveVitals(store);
}

} // namespace mk
