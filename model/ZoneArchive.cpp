// model/ZoneArchive.cpp: the zone's part of the project document, in the current and the older layout.
#include "model/Zone.h"

#include "model/ElementItems.h"
#include "model/OlderProgramImport.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "reference/Database.h"
#include "reference/EmbeddedRecords.h"
#include "reference/OperatingScheme.h"
#include "reference/ThermalCapInterior.h"

namespace {

// Stored where the older layout kept its one start temperature: the two start temperatures
// follow it.
constexpr float kTwoStartTemperatures = -100.0f;

void SerializeStartTemperatures(CArchive& ar, float& summer, float& winter) {
    if (ar.IsStoring()) {
        ar << kTwoStartTemperatures << summer << winter;
        return;
    }
    ar >> summer;
    if (summer == kTwoStartTemperatures) {
        ar >> summer >> winter;
    } else {
        winter = summer;
    }
}

} // namespace

// While an input file of the older programs is imported, the zone reads their record instead;
// storing always writes the current layout, so that a save during an import loses nothing.
void CZone::Serialize(CArchive& ar) {
    const COlderProgramImport* import = GetOlderProgramImport(ar);
    if (ar.IsLoading() && import != nullptr && import->IsImporting()) {
        LoadLegacy(ar);
        return;
    }
    CInputPage::Serialize(ar);
    SerializeObList(ar, thermalBridges);
    SerializeValues(ar, values.leakageN50, values.volume, values.floorArea, values.normThermalBridge,
                    values.furnitureCapacity, values.ownFurniture);
    SerializeStartTemperatures(ar, startTempSummer, startTempWinter);
    SerializeValues(ar, values.shielding, values.facades, values.thermalBridgeKind, values.ownOperatingDays,
                    values.monthMasks);
    if (ar.IsStoring()) {
        StoreItems(ar);
        return;
    }
    ClampValues();
    LoadItems(ar);
}

void CZone::StoreItems(CArchive& ar) const {
    StoreItem(ar, furnitureItem);
    StoreItem(ar, operatingScheme);
}

// The stored capacity and masks stay; the items only link the zone to the database.
void CZone::LoadItems(CArchive& ar) {
    UseFurnitureItem(ResolveItem<CThermalCapInterior>(ar, *this));
    UseOperatingScheme(ResolveItem<COperatingScheme>(ar, *this));
}
