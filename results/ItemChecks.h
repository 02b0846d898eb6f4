// results/ItemChecks.h: the checks that builders make of their arguments and loaders of stored items.
#pragma once

#include "platform/Archive.h"

#include <cstddef>
#include <cstdint>

// Building: throws std::invalid_argument when an argument holds fewer entries than the other
// arguments announce (a fault of the calling report code, never of a file).
void RequireEntries(std::size_t given, std::size_t needed, const char* what);

// Loading: throws a CArchiveException naming `what` unless a stored item is consistent.
void RequireStored(bool consistent, const char* what);

// A count that an item stores beside the list or array it counts: storing writes `actual`;
// loading reads the stored count and refuses it unless it equals `actual`.
void SerializeCountOf(CArchive& ar, std::size_t actual, const char* what);
