// model/ZoneText.cpp: the zone's clipboard text, and the inputs it takes from a measure's copy for a run.
#include "model/Zone.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/InputCheckBatch.h"
#include "model/TextLineReader.h"
#include "model/ZoneChildren.h"
#include "platform/AppContext.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The kinds of element a zone holds as children.
constexpr std::array<int, 12> kChildTypes{
    ElementType::Wall,         ElementType::Roof,    ElementType::Floor,   ElementType::Cellar,
    ElementType::Partition,    ElementType::ZoneConnection, ElementType::Cav, ElementType::Vav,
    ElementType::WindowAiring, ElementType::IntGain, ElementType::Heating, ElementType::Cooling};

CInputPage& MakeZone(CInputPage& parent) {
    return CZone::Create(parent.GetDocument(), parent, -1);
}

} // namespace

// The normalised thermal bridge and the psi values carry the three decimals the zone page and
// the bridge dialog take, so that a pasted zone has the values of the one copied.
void CZone::WriteText(std::string& text) {
    text += FormatString("%.1f\n%.1f\n", values.volume, values.floorArea);
    text += FormatString("%d\n%s\n%.1f\n", values.ownFurniture, GetFurnitureItemName().c_str(),
                         values.furnitureCapacity);
    text += FormatString("%d\n%s\n", values.ownOperatingDays, GetOperatingSchemeName().c_str());
    for (const std::uint32_t mask : values.monthMasks) {
        text += FormatString("%u\n", mask);
    }
    text += FormatString("%.2f\n", values.leakageN50);
    text += FormatString("%d\n%d\n", values.shielding, values.facades);
    text += FormatString("%d\n%.3f\n%d\n", values.thermalBridgeKind, values.normThermalBridge,
                         static_cast<int>(thermalBridges.size()));
    for (const auto& bridge : thermalBridges) {
        text += FormatString("%s\n%.2f\n%.3f\n", bridge->GetName().c_str(), bridge->GetLength(), bridge->GetValue());
    }
}

bool CZone::ReadText(std::string_view& text) {
    int bridgeCount = 0;
    return CInputPage::ReadText(text) && ReadTextValues(text, bridgeCount) && ReadTextBridges(text, bridgeCount) &&
           ReadTextChildren(text);
}

// Item names that the database does not hold leave the zone without that item.
bool CZone::ReadTextValues(std::string_view& text, int& bridgeCount) {
    CTextLineReader lines(text);
    CZoneValues read = values;
    read.volume = lines.Float();
    read.floorArea = lines.Float();
    read.ownFurniture = lines.Int();
    const std::string furnitureName = lines.Text();
    read.furnitureCapacity = lines.Float();
    read.ownOperatingDays = lines.Int();
    const std::string schemeName = lines.Text();
    for (std::uint32_t& mask : read.monthMasks) {
        mask = lines.Unsigned();
    }
    read.leakageN50 = lines.Float();
    read.shielding = lines.Int();
    read.facades = lines.Int();
    read.thermalBridgeKind = lines.Int();
    read.normThermalBridge = lines.Float();
    bridgeCount = lines.Int();
    if (!lines.Ok() || bridgeCount < 0) {
        return false;
    }
    SetValues(read);
    CAppContext* context = GetAppContext();
    UseFurnitureItem(FindFurnitureItem(context, furnitureName));
    UseOperatingScheme(FindOperatingScheme(context, schemeName));
    return true;
}

// The bridges follow those the zone has already.
bool CZone::ReadTextBridges(std::string_view& text, int count) {
    CTextLineReader lines(text);
    for (int i = 0; i < count && lines.Ok(); ++i) {
        std::string name = ValidUtf8(lines.Text());
        const float length = lines.Float();
        const float value = lines.Float();
        if (lines.Ok()) {
            thermalBridges.push_back(std::make_unique<CThermalBridge>(std::move(name), length, value));
        }
    }
    return lines.Ok();
}

// Children of the kinds a zone holds, made by their classes' makers. A zone connection whose
// partner cannot be found is not kept.
bool CZone::ReadTextChildren(std::string_view& text) {
    CAppContext* context = GetAppContext();
    const CElementMakers* makers = context != nullptr ? &context->State<CElementMakers>() : nullptr;
    std::vector<CInputPage*> connections;
    const bool read = ReadChildrenText(text, [&](int type) -> CInputPage* {
        const bool held = std::find(kChildTypes.begin(), kChildTypes.end(), type) != kChildTypes.end();
        CInputPage* child = held && makers != nullptr ? makers->Make(type, *this) : nullptr;
        if (child != nullptr && type == ElementType::ZoneConnection) {
            connections.push_back(child);
        }
        return child;
    });
    const CInputCheckBatch batch(GetDocument());
    for (CInputPage* connection : connections) {
        auto* link = dynamic_cast<IZoneConnectionPartner*>(connection);
        if (link == nullptr || link->GetPartner() == nullptr) {
            RemoveChild(connection);
        }
    }
    return read;
}

void CZone::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::Zone, &MakeZone);
}

// The item links are taken without touching the items' user lists: the zone stays a user of
// its own items. Its own bridges are kept whole; it simulates with copies of the copy's.
void CZone::ApplyMeasure(CInputPage& copy) {
    CInputPage::ApplyMeasure(copy);
    const auto* source = dynamic_cast<const CZone*>(&copy);
    if (source == nullptr) {
        return;
    }
    if (measureApplied == 0) {
        keptValues = values;
        keptFurnitureItem = furnitureItem;
        keptOperatingScheme = operatingScheme;
        keptThermalBridges = std::move(thermalBridges);
        measureApplied = 1;
    }
    values = source->values;
    furnitureItem = source->furnitureItem;
    operatingScheme = source->operatingScheme;
    thermalBridges.clear();
    for (const auto& bridge : source->thermalBridges) {
        thermalBridges.push_back(std::make_unique<CThermalBridge>(*bridge));
    }
}

void CZone::UndoMeasure() {
    CInputPage::UndoMeasure();
    if (measureApplied == 0) {
        return;
    }
    values = keptValues;
    furnitureItem = std::exchange(keptFurnitureItem, nullptr);
    operatingScheme = std::exchange(keptOperatingScheme, nullptr);
    thermalBridges = std::move(keptThermalBridges);
    keptThermalBridges.clear();
    measureApplied = 0;
}
