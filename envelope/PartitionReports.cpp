// envelope/PartitionReports.cpp: the partition in the reports: its input table, key figures, certificate
// figures and heat-loss sums.
#include "envelope/Partition.h"

#include "envelope/EnvelopeFigures.h"
#include "model/CertificateRecord.h"
#include "model/InputRows.h"
#include "platform/Numbers.h"
#include "results/MultilineTable.h"

namespace {

using TypeEntries = std::array<std::size_t, 4>; // wall, window or door, ceiling, floor

// Where a partition facing an unheated room counts, by its type: a ceiling as a roof.
constexpr TypeEntries kKeyAreas{KeyFigures::kWallArea, KeyFigures::kWindowDoorArea, KeyFigures::kRoofArea,
                                KeyFigures::kFloorsArea};
constexpr TypeEntries kKeyUA{KeyFigures::kWallU, KeyFigures::kWindowDoorU, KeyFigures::kRoofU,
                             KeyFigures::kFloorU};
constexpr TypeEntries kCertificateAreas{CertificateField::kWallArea, CertificateField::kWindowDoorArea,
                                        CertificateField::kRoofArea, CertificateField::kFloorArea};
constexpr TypeEntries kCertificateUA{CertificateField::kWallUA, CertificateField::kWindowDoorUA,
                                     CertificateField::kRoofUA, CertificateField::kFloorUA};
constexpr TypeEntries kHeatLossGroups{HeatLossGroup::kWalls, HeatLossGroup::kWindowsAndDoors,
                                      HeatLossGroup::kRoofs, HeatLossGroup::kFloors};

constexpr std::array<const char*, 4> kTypeNames{"Vegg", "Vindu", "Tak", "Gulv"};

// A name and a number below it; only the number takes the decimal comma.
std::string NameAndNumber(const std::string& name, const char* numberFormat, float value) {
    return name + "\n" + FormatDecimalComma(numberFormat, value);
}

} // namespace

// Only the numbers take the decimal comma: the texts around them and the items' names keep their
// points.
void CPartition::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    const bool window = partitionType == PartitionType::kWindow;
    CInputRows rows;
    rows.AddText("Navn:", GetNameText() + " (skillekonstruksjon)");
    rows.AddText("Totalt areal", FormatDecimalComma("%.1f m²", GetArea()));
    rows.AddText("Konstruksjonstype", kTypeNames[static_cast<std::size_t>(partitionType)]);
    if (!window) {
        rows.AddText("Innv. akkumulerende sjikt",
                     NameAndNumber(GetLayerLabel(), "Varmekapasitet %.1f Wh/m²K", GetHeatCapacity()));
    }
    if (facing != PartitionFacing::kSameTemperature) {
        CConstructionData data;
        GetConstructionData(data);
        const std::string label =
            window && data.ownConstruction == 0 ? GetWindowTypeName() : GetConstructionLabel();
        rows.AddText(window ? "Vindustype" : "Konstruksjon",
                     NameAndNumber(label, "Uverdi: %.2f W/m²K", GetPartitionUValue()));
    }
    rows.AddText("Vendt mot annen sone", DescribeFacing());
    results.push_back(rows.MakeTable("Inndata skillekonstruksjon"));
}

std::string CPartition::DescribeFacing() const {
    const CPartitionConditions& c = conditions;
    switch (facing) {
    case PartitionFacing::kDefinedHere:
        return "Sone definert her:\nMin. temp vinter: " + FormatDecimalComma("%.1f °C", c.winterTemp) +
               "\nMaks. temp. sommer: " + FormatDecimalComma("%.1f °C", c.summerTemp) +
               "\nLuftskifte: " + FormatDecimalComma("%.1f m³/h", c.airExchange) +
               "\nRel. luftfuktighet vinter: " + FormatDecimalComma("%.0f %%", c.winterHumidity) +
               "\nRel. luftfuktighet sommer: " + FormatDecimalComma("%.0f %%", c.summerHumidity) +
               "\nCO2 nivå: " + FormatDecimalComma("%.0f PPM", c.co2);
    case PartitionFacing::kUnheated:
        return NameAndNumber(ownHeatLossFactor != 0 ? "Egendefinert sone" : GetUnheatedZoneName(),
                             "Varmetapsfaktor: %.2f", GetHeatLossFactor());
    default:
        return "Sone med lik temperatur";
    }
}

// A partition of the window kind carries no solar or frame factor: its area counts with the doors',
// apart from the windows' area over which those factors are averaged.
void CPartition::AddEnvelopeFigures(std::span<float> figures, const TypeEntries& areaEntries,
                                    const TypeEntries& uaEntries, std::size_t withoutWindowFactors) const {
    if (facing != PartitionFacing::kUnheated) {
        return;
    }
    const std::size_t type = static_cast<std::size_t>(partitionType);
    AddFigure(figures, areaEntries[type], GetArea());
    AddFigure(figures, uaEntries[type], GetPartitionUValue() * GetHeatLossFactor() * GetArea());
    if (partitionType == PartitionType::kWindow) {
        AddFigure(figures, withoutWindowFactors, GetArea());
    }
}

void CPartition::AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule>, int) {
    AddEnvelopeFigures(keyFigures, kKeyAreas, kKeyUA, KeyFigures::kAreaWithoutWindowFactors);
    if (partitionType != PartitionType::kWindow) {
        AddFigure(keyFigures, KeyFigures::kHeatCapacity, GetHeatCapacity() * GetArea());
    }
}

void CPartition::AddCertificateFigures(CEnergyMark&, std::span<float> numbers, std::span<std::string>) {
    AddEnvelopeFigures(numbers, kCertificateAreas, kCertificateUA,
                       CertificateField::kAreaWithoutWindowFactors);
    if (partitionType != PartitionType::kWindow) {
        AddFigure(numbers, CertificateField::kHeatCapacity, GetHeatCapacity() * GetArea());
    }
}

// Only a partition facing an unheated room is envelope in the heat-loss budget.
void CPartition::AddUA(std::span<float, 4> sums) {
    if (facing != PartitionFacing::kUnheated) {
        return;
    }
    sums[kHeatLossGroups[static_cast<std::size_t>(partitionType)]] +=
        GetPartitionUValue() * GetHeatLossFactor() * GetArea();
}
