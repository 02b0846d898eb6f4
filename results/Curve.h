// results/Curve.h: one line of a line graph: name, colour and its points.
#pragma once

#include "platform/Colour.h"
#include "platform/Object.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CCurve : public CObject {
public:
    CCurve() = default;
    // Copies the points; `x` and `y` hold one value per point each.
    CCurve(std::string_view name, COLORREF colour, std::span<const float> x, std::span<const float> y);

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Stored layout: name; colour; n (int); the n x values, then the n y values.
    void Serialize(CArchive& ar) override;

    const std::string& GetName() const { return name; }
    COLORREF GetColour() const { return colour; }
    const std::vector<float>& GetX() const { return x; }
    const std::vector<float>& GetY() const { return y; }

private:
    std::string name;
    COLORREF colour = 0;
    std::vector<float> x; // in the graph's x unit, as many as y
    std::vector<float> y; // in the graph's y unit
};
