// reference/DaylightSaving.h: the summer-time rule of an older program's location record; read, never used.
#pragma once

#include "platform/Object.h"

#include <cstdint>

class CDaylightSaving : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Loads three int32; storing writes nothing.
    void Serialize(CArchive& ar) override;

    std::int32_t first = 3;
    std::int32_t second = 8;
    std::int32_t third = 60;
};
