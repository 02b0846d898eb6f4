// reference/OldNewClimate.h: the older location record with an hourly year: only its name is used.
#pragma once

#include "platform/Object.h"

#include <string>

// Read while an older program's project is imported; the climate element keeps the name and
// drops the record. Storing writes nothing.
class COldNewClimate : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Name and position, then the year and two design days of 24 hours, read and dropped.
    void Serialize(CArchive& ar) override;

    const std::string& GetName() const { return name; }

private:
    std::string name;
};
