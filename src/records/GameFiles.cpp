#include "records/GameFiles.h"

// Being built (record store): see GameFiles.h.
namespace mk {

void SaveGameRecords(RecordStore&, const Caption&) {}
void LoadGameRecords(RecordStore&, const Caption&) {}
void LoadOldGameRecords(RecordStore&, const Caption&) {}

} // namespace mk
