// results/Curve.cpp: a graph's curve and its stored layout.
#include "results/Curve.h"

#include "platform/Archive.h"
#include "results/ItemChecks.h"

#include <stdexcept>

// Builds a curve from x and y values of equal number and moves it through an archive. One stored
// count serves both arrays, so storing relies on the equality that the constructor enforces.
constinit const CRuntimeClass CCurve::runtimeClass{"CCurve", 1, &CObject::runtimeClass, &CreateObject<CCurve>};

CCurve::CCurve(std::string_view name, COLORREF colour, std::span<const float> x, std::span<const float> y)
    : name(name), colour(colour), x(x.begin(), x.end()), y(y.begin(), y.end()) {
    if (x.size() != y.size()) {
        throw std::invalid_argument("a curve with unequal numbers of x and y values");
    }
}

void CCurve::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        const auto count = static_cast<std::int32_t>(x.size());
        ar << name << colour << count;
        SerializeFloats(ar, x, count);
        SerializeFloats(ar, y, count);
        return;
    }
    ar >> name >> colour;
    // Must come before the arrays, as both calls take this one count.
    const std::int32_t count = ar.ReadInt();
    SerializeFloats(ar, x, count);
    SerializeFloats(ar, y, count);
}
