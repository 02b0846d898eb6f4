// reference/EmbeddedRecords.h: storing and comparing fields and arrays of records embedded without class
// tags.
#pragma once

#include "platform/Archive.h"
#include "platform/Time.h"

#include <array>
#include <cstddef>

// One fixed-width field stored or loaded, as the archive's direction says.
template <class T> void SerializeField(CArchive& ar, T& value) {
    if (ar.IsStoring()) {
        ar << value;
    } else {
        ar >> value;
    }
}

// Each record of an array, one after the other.
template <class T, std::size_t N> void SerializeEach(CArchive& ar, std::array<T, N>& records) {
    for (T& record : records) {
        record.Serialize(ar);
    }
}

// True when any record differs from the one at the same index.
template <class T, std::size_t N> bool AnyDifferent(const std::array<T, N>& a, const std::array<T, N>& b) {
    for (std::size_t i = 0; i < N; ++i) {
        if (a[i].IsDifferent(b[i])) {
            return true;
        }
    }
    return false;
}

// Reads `count` floats of a record part that is no longer used and drops them.
inline void SkipFloats(CArchive& ar, std::size_t count) {
    ar.Require(count, sizeof(float));
    for (std::size_t i = 0; i < count; ++i) {
        ar.ReadFloat();
    }
}

// Reads a stored time that is no longer used and drops it.
inline void SkipTime(CArchive& ar) {
    CTime discarded;
    SerializeTime(ar, discarded);
}
