// reference/Location.h: the location record of the older programs' files: only its name is used.
#pragma once

#include "reference/DatabaseItem.h"
#include "reference/DaylightSaving.h"

// Read while an older program's project is imported; the climate element keeps the name and
// drops the record. Storing writes nothing.
class CLocation : public CDatabaseItem {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Its own layout: the name without the database item's protected flag, then values that
    // are read and dropped.
    void Serialize(CArchive& ar) override;

private:
    CDaylightSaving daylightSaving;
};
