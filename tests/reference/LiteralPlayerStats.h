#pragma once
// The player statistics screen's searches done the plain way, as a reference for the screen's figures:
// the quality place by one pass over the roster per place handed out, the statistics record by a scan
// from the first record, the total of completed games summed at every refresh.

#include <string>

#include "core/records/World.h"

namespace mk::reference {

std::string LiteralQualityPlace(const RecordStore& store, const std::string& name);
int LiteralStatsRecordOf(const RecordStore& store, const std::string& name);
double LiteralCompletedTotal(const RecordStore& store);

} // namespace mk::reference
