#pragma once
// The shadow record's file, ShadowOpponentFileName in the data folder.

#include "core/records/World.h"

namespace mk {

// Header, roll 1, ShadowText and ShadowRollText blank; ShadowRollCount 0.
void InitShadowRecord(RecordStore& store);

// Writes the shadow record, shifted, to ShadowFilePath. A character that cannot be shifted stops the
// program with "Unable to save KVRoll settings!". False when the file could not be written (nothing
// is shown but WriteTextFile's own message), so that no older file is sent in its place.
bool SaveShadowRecord(RecordStore& store);

// Decodes ShadowText and deals its fields into the shadow record. True exactly when the last field
// completed a roll. A text that is not a shadow record (more than 36 rolls, a byte that cannot be
// decoded) gives false and leaves the program running; the caller refuses the file.
bool ParseShadowRecord(RecordStore& store);
// The same on a shadow record of its own (a received file is parsed into a copy until it is taken).
bool ParseShadowRecord(ShadowRecord& shadow);

} // namespace mk
