// services/EnergyArchive.cpp: the energy supply in the project document, in its current and older layouts.
#include "services/Energy.h"

#include "model/ElementDocument.h"
#include "platform/Archive.h"
#include "reference/EmbeddedRecords.h"
#include "services/FiniteFields.h"

#include <string_view>

namespace {

// The element's comment names the layout of the carrier records that follow the base part.
constexpr std::string_view kCurrentVersion = "version 5.501";
constexpr std::string_view kNoCalculatorsVersion = "version 5.023";
constexpr std::string_view kOlderVersion = "version 5.009";

enum class Layout { Current, NoCalculators, Older, Unversioned };

Layout LayoutOf(std::string_view comment) {
    if (comment == kCurrentVersion) {
        return Layout::Current;
    }
    if (comment == kNoCalculatorsVersion) {
        return Layout::NoCalculators;
    }
    return comment == kOlderVersion ? Layout::Older : Layout::Unversioned;
}

// Use flag, the five efficiencies and cooling factors, price, CO2 factor and the six shares.
void SerializeFullValues(CArchive& ar, CCarrierValues& v) {
    SerializeField(ar, v.used);
    for (float* value :
         {&v.roomHeating, &v.tapWater, &v.heatingCoil, &v.roomCooling, &v.coolingCoil, &v.price, &v.co2}) {
        SerializeFinite(ar, *value);
    }
    for (float& share : v.coverage) {
        SerializeFinite(ar, share);
    }
}

// The older layout keeps one heating efficiency and one cooling factor for all purposes.
void SerializeOlderValues(CArchive& ar, CCarrierValues& v) {
    SerializeField(ar, v.used);
    SerializeFinite(ar, v.roomHeating);
    SerializeFinite(ar, v.roomCooling);
    if (ar.IsLoading()) {
        v.tapWater = v.heatingCoil = v.roomHeating;
        v.coolingCoil = v.roomCooling;
    }
    SerializeFinite(ar, v.price);
    SerializeFinite(ar, v.co2);
    for (float& share : v.coverage) {
        SerializeFinite(ar, share);
    }
}

} // namespace

void CEnergy::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        const bool older = GetDocument() != nullptr && GetDocument()->IsSavingVersion5012();
        SetComment(std::string(older ? kOlderVersion : kCurrentVersion));
    }
    CInputPage::Serialize(ar);
    const Layout layout = LayoutOf(GetComment());
    for (int c = 0; c < Carrier::kCount; ++c) {
        SerializeCarrier(ar, c, static_cast<int>(layout));
    }
    if (ar.IsLoading() && layout == Layout::Unversioned) {
        carriers[Carrier::kOther].comment = ar.ReadString();
        carriers[Carrier::kElectricity].comment = GetComment();
    }
}

// Files from before the version strings hold no carrier comments of their own.
void CEnergy::SerializeCarrier(CArchive& ar, int c, int layoutIndex) {
    const auto layout = static_cast<Layout>(layoutIndex);
    CCarrierValues& v = carriers[static_cast<std::size_t>(c)];
    CCarrierCalculators& calc = calculators[static_cast<std::size_t>(c)];
    if (layout == Layout::Current) {
        calc.roomHeating.Serialize(ar);
        calc.tapWater.Serialize(ar);
        calc.heatingCoil.Serialize(ar);
    }
    if (layout == Layout::Current || layout == Layout::NoCalculators) {
        SerializeFullValues(ar, v);
    } else {
        SerializeOlderValues(ar, v);
    }
    if (layout != Layout::Unversioned) {
        SerializeField(ar, v.comment);
    }
}
