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
constexpr TypeEntries kKeyAreas{KeyFigure::kWallArea, KeyFigure::kWindowDoorArea, KeyFigure::kRoofArea,
                                KeyFigure::kFloorArea};
constexpr TypeEntries kKeyUA{KeyFigure::kWallUA, KeyFigure::kWindowDoorUA, KeyFigure::kRoofUA,
                             KeyFigure::kFloorUA};
constexpr TypeEntries kCertificateAreas{CertificateField::kWallArea, CertificateField::kWindowDoorArea,
                                        CertificateField::kRoofArea, CertificateField::kFloorArea};
constexpr TypeEntries kCertificateUA{CertificateField::kWallUA, CertificateField::kWindowDoorUA,
                                     CertificateField::kRoofUA, CertificateField::kFloorUA};
constexpr TypeEntries kHeatLossGroups{HeatLossGroup::kWalls, HeatLossGroup::kWindowsAndDoors,
                                      HeatLossGroup::kRoofs, HeatLossGroup::kFloors};

constexpr std::array<const char*, 4> kTypeNames{"Vegg", "Vindu", "Tak", "Gulv"};

std::string LabelledValue(const char* format, const std::string& label, float value) {
    return FormatString(format, label.c_str(), static_cast<double>(value));
}

} // namespace

void CPartition::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    const bool window = partitionType == PartitionType::kWindow;
    CInputRows rows;
    rows.AddText("Navn:", GetNameText() + " (skillekonstruksjon)");
    rows.Add("Totalt areal", FormatString("%.1f m²", static_cast<double>(GetArea())));
    rows.AddText("Konstruksjonstype", kTypeNames[static_cast<std::size_t>(partitionType)]);
    if (!window) {
        rows.Add("Innv. akkumulerende sjikt",
                 LabelledValue("%s\nVarmekapasitet %.1f Wh/m²K", GetLayerLabel(), GetHeatCapacity()));
    }
    if (facing != PartitionFacing::kSameTemperature) {
        CConstructionData data;
        GetConstructionData(data);
        const std::string label =
            window && data.ownConstruction == 0 ? GetWindowTypeName() : GetConstructionLabel();
        rows.Add(window ? "Vindustype" : "Konstruksjon",
                 LabelledValue("%s\nUverdi: %.2f W/m²K", label, GetPartitionUValue()));
    }
    const CPartitionConditions& c = conditions;
    switch (facing) {
    case PartitionFacing::kDefinedHere:
        rows.Add("Vendt mot annen sone",
                 FormatString("Sone definert her:\nMin. temp vinter: %.1f °C\nMaks. temp. sommer: %.1f °C\n"
                              "Luftskifte: %.1f m³/h\nRel. luftfuktighet vinter: %.0f %%\n"
                              "Rel. luftfuktighet sommer: %.0f %%\nCO2 nivå: %.0f PPM",
                              static_cast<double>(c.winterTemp), static_cast<double>(c.summerTemp),
                              static_cast<double>(c.airExchange), static_cast<double>(c.winterHumidity),
                              static_cast<double>(c.summerHumidity), static_cast<double>(c.co2)));
        break;
    case PartitionFacing::kUnheated:
        rows.Add("Vendt mot annen sone",
                 LabelledValue("%s\nVarmetapsfaktor: %.2f",
                               ownHeatLossFactor != 0 ? "Egendefinert sone" : GetUnheatedZoneName(),
                               GetHeatLossFactor()));
        break;
    default:
        rows.AddText("Vendt mot annen sone", "Sone med lik temperatur");
    }
    results.push_back(rows.MakeTable("Inndata skillekonstruksjon"));
}

void CPartition::AddEnvelopeFigures(std::span<float> figures, const TypeEntries& areaEntries,
                                    const TypeEntries& uaEntries) const {
    if (facing != PartitionFacing::kUnheated) {
        return;
    }
    const std::size_t type = static_cast<std::size_t>(partitionType);
    AddFigure(figures, areaEntries[type], GetArea());
    AddFigure(figures, uaEntries[type], GetPartitionUValue() * GetHeatLossFactor() * GetArea());
}

void CPartition::AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule>, int) {
    AddEnvelopeFigures(keyFigures, kKeyAreas, kKeyUA);
    if (partitionType != PartitionType::kWindow) {
        AddFigure(keyFigures, KeyFigure::kHeatCapacity, GetHeatCapacity() * GetArea());
    }
}

void CPartition::AddCertificateFigures(CEnergyMark&, std::span<float> numbers, std::span<std::string>) {
    AddEnvelopeFigures(numbers, kCertificateAreas, kCertificateUA);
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
