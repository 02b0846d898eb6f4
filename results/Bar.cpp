// results/Bar.cpp: a bar chart's category and its stored layout.
#include "results/Bar.h"

#include "platform/Archive.h"
#include "results/ItemChecks.h"

// Builds a bar from a label and parallel lists of values and colours, and stores it.
constinit const CRuntimeClass CBar::runtimeClass{"CBar", 1, &CObject::runtimeClass, &CreateObject<CBar>};

CBar::CBar(std::string_view label, std::span<const COLORREF> colours, std::span<const float> values)
    : label(label), values(values.begin(), values.end()) {
    // The check precedes first(), which needs at least as many colours as values. Surplus colours
    // are dropped: 3 values with 5 colours keep the first 3.
    RequireEntries(colours.size(), values.size(), "bar colours");
    const std::span<const COLORREF> used = colours.first(values.size());
    this->colours.assign(used.begin(), used.end());
}

void CBar::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // One count serves both lists, which the constructor above makes equally long.
        const auto count = static_cast<std::int32_t>(values.size());
        ar << label << count;
        SerializeFloats(ar, values, count);
        SerializeUInts(ar, colours, count);
        return;
    }
    ar >> label;
    const std::int32_t count = ar.ReadInt();
    SerializeFloats(ar, values, count);
    SerializeUInts(ar, colours, count);
}
