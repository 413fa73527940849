#include "records/ShadowFile.h"

// Being built (record store): see ShadowFile.h.
namespace mk {

void InitShadowRecord(RecordStore&) {}
void SaveShadowRecord(RecordStore&) {}
bool ParseShadowRecord(RecordStore&) { return false; }

} // namespace mk
