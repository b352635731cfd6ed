#pragma once
#include "engine/UDatabase.h"
#include "engine/URecordStore.h"

// The second index of each term table, under the collation NOACCENTS: lookups with accents
// ignored seek in it. A writable file gets it when it is created, opened or imported into; a
// read-only file without it is scanned instead, with the same results.
namespace AccentIndex {

// Creates the indexes the file lacks; for a writable connection.
void Ensure(TConnection &connection);
// Whether the file has the index of this term table.
bool HasIndex(TConnection &connection, TTermTable table);

}  // namespace AccentIndex
