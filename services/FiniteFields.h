// services/FiniteFields.h: stored floats that later serve as divisors or factors, refused when not finite.
#pragma once

#include "platform/Archive.h"

#include <cmath>

// Stores `value`, or loads it and throws on a NaN or an infinity, so that a damaged file cannot
// carry one into the report tables.
inline void SerializeFinite(CArchive& ar, float& value) {
    if (ar.IsStoring()) {
        ar << value;
        return;
    }
    ar >> value;
    if (!std::isfinite(value)) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "stored value is not a number");
    }
}
