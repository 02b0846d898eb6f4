// reference/ClimateDimHour.h: the hourly record of the earliest design-day form, read from older files only.
#pragma once

#include "platform/Object.h"

#include <array>

class CClimateDimHour : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Loads four floats; storing writes nothing, the layout is no longer written.
    void Serialize(CArchive& ar) override;

    std::array<float, 4> values{};
};
