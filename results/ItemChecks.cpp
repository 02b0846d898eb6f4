// results/ItemChecks.cpp: argument checks of the builders and consistency checks of loaded items.
#include "results/ItemChecks.h"

#include <stdexcept>
#include <string>

// Having more entries than needed passes, so a caller may hand over a longer list than gets read.
// With 3 given and 4 needed, the exception's text ends in "3 given, 4 needed".
void RequireEntries(std::size_t given, std::size_t needed, const char* what) {
    if (given < needed) {
        throw std::invalid_argument(std::string(what) + ": " + std::to_string(given) + " given, " +
                                    std::to_string(needed) + " needed");
    }
}

void RequireStored(bool consistent, const char* what) {
    if (!consistent) {
        throw CArchiveException(CArchiveException::Cause::BadCount, what);
    }
}

void SerializeCountOf(CArchive& ar, std::size_t actual, const char* what) {
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(actual);
        return;
    }
    const std::int32_t stored = ar.ReadInt();
    // The sign is tested before the cast, since a negative count converted to std::size_t would
    // become a huge positive number.
    RequireStored(stored >= 0 && static_cast<std::size_t>(stored) == actual, what);
}
