// ventilation/VentilationReports.cpp: the input-table rows and key figures both kinds of ventilation share.
#include "ventilation/VentilationReports.h"

#include "model/Calendar.h"
#include "model/CertificateRecord.h"

#include <cctype>
#include <utility>

namespace ventilation_reports {

namespace {

// Turns a ventilation element's inputs into labelled table rows and into sums in a record of
// figures. The row functions format with a decimal point and hand each cell to AddRow, which
// changes it to a comma. The figures take another path: AddRecoveryAndCoilFigures adds to slots
// chosen by a field table, so one calculation serves both the key figures and the certificate.
double D(float value) {
    return static_cast<double>(value);
}

std::string FanPosition(int beforeExchanger) {
    return beforeExchanger != 0 ? "Før gjenvinner" : "Etter gjenvinner";
}

std::string WaterSide(float deltaT, float spp) {
    return FormatString("Delta-T: %.1f °C\nSPP: %.1f kW/(l/s)", D(deltaT), D(spp));
}

} // namespace

std::string WithNumberCommas(std::string text) {
    // The cast matters where char is signed: isdigit is undefined for the negative values that
    // bytes of letters such as "å" would give.
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    // Starting at 1 and stopping before the last character gives each point two neighbours to
    // test. Writing i + 1 < size, not i < size - 1, keeps an empty text from wrapping around.
    // "Maks. 12.5" becomes "Maks. 12,5".
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '.' && digit(text[i - 1]) && digit(text[i + 1])) {
            text[i] = ',';
        }
    }
    return text;
}

std::string MonthName(int month) {
    return month >= 0 && month < 12 ? std::string(kMonthNames[static_cast<std::size_t>(month)])
                                    : std::string();
}

// The cooling coil's row has no "Ja" before its capacity.
void AddPlantRows(CInputRows& rows, const CPlantRows& p) {
    const std::string heating = FormatString("\nMaks. kapasitet: %.0f W/m²", D(p.heatingCoilCap));
    AddRow(rows, "Varmebatteri", p.heatingCoilOn != 0 ? "Ja " + heating : "Nei");
    if (p.heatingCoilOn != 0 && p.heatingCoilWater != 0) {
        AddRow(rows, "Vannbåren distribusjon til varmebatteri",
               WaterSide(p.deltaTHeatingCoil, p.sppHeatingCoil));
    }
    AddRow(rows, "Kjølebatteri",
           p.coolingCoilOn != 0 ? FormatString("\nMaks. kapasitet: %.0f W/m²", D(p.coolingCoilCap)) : "Nei");
    if (p.coolingCoilOn != 0 && p.coolingCoilWater != 0) {
        AddRow(rows, "Vannbåren distribusjon til kjølebatteri",
               WaterSide(p.deltaTCoolingCoil, p.sppCoolingCoil));
    }
    // Shown only inside the exchanger's cell, so humidity recovery leaves no trace in the table
    // when the exchanger is off.
    const std::string humidity =
        p.humidityRecoveryOn != 0
            ? FormatString("Hygroskopisk gjenvinner; fuktvirkningsgrad: %.2f", D(p.humidityEfficiency))
            : std::string();
    AddRow(rows, "Varmegjenvinner",
           p.heatExchangerOn != 0 ? FormatString("Ja, temperaturvirkningsgrad: %.2f%s",
                                                 D(p.efficiencyHeatExchanger), humidity.c_str())
                                  : "Nei");
    AddRow(rows, "Vifter",
           "Plassering tilluftsvifte: " + FanPosition(p.positionSupplyFan) +
               "\nPlassering avtrekksvifte: " + FanPosition(p.positionExtractFan));
}

// Does not test p.present, so the caller decides whether the rows belong in the table.
void AddHeatPumpRows(CInputRows& rows, const CExtractHeatPump& p) {
    AddRow(rows, "Avtrekksvarmepumpe",
           FormatString("Effektfaktor: %.2f\nMin. avkasttemp: %.1f°C", D(p.efficiency), D(p.minTemp)));
    std::string uses;
    for (const auto& [used, name] :
         {std::pair{p.tapWater, "Varmtvann"}, std::pair{p.roomHeating, "Romoppvarming"},
          std::pair{p.heatingCoil, "Varmebatteri"}}) {
        if (used != 0) {
            // The slash goes in only after an earlier name: tap water and heating coil give
            // "Varmtvann/Varmebatteri". With no use set the row still appears, with an empty cell.
            uses += uses.empty() ? "" : "/";
            uses += name;
        }
    }
    AddRow(rows, "Avtrekksvarmepumpe leverer til", uses);
}

// Writes "Ja" unconditionally, so it must be called only for an element that has night cooling.
void AddNightCoolingRows(CInputRows& rows, const CNightCoolingRows& n) {
    AddRow(rows, "Nattkjøling (frikjøling)", "Ja");
    for (const auto& [label, value] :
         {std::pair{"Nattkjøling når midlere utetemperatur overstiger:", n.extTemp},
          std::pair{"Nattkjøling når midlere romtemperatur overstiger:", n.roomTemp},
          std::pair{"Nattkjøling når maks. romtemperatur overstiger:", n.maxRoomTemp},
          std::pair{"Nattkjøling avbrytes når tilluftstemperaturen går under:", n.minSupplyTemp},
          std::pair{"Nattkjøling avbrytes når romtemperatur går under:", n.minRoomTemp}}) {
        AddRow(rows, label, FormatString("%.1f °C", D(value)));
    }
    AddRow(rows, "Luftmengder ved nattkjøling",
           FormatString("Tilluft: %.1f m³/hm²\nAvtrekk: %.1f m³/hm²", D(n.supplyFlow), D(n.extractFlow)));
}

void AddSfpRow(CInputRows& rows, float sfpOn) {
    AddRow(rows, "SFP-faktor vifter", FormatString("%.2f kW/m³/s", D(sfpOn)));
}

// Each block depends on its own flag alone; with both clear no row is added.
void AddOptionalRows(CInputRows& rows, const COptionalRows& o) {
    if (o.reducedAirOn != 0) {
        AddRow(rows, "Redusert luftmengde ved lav utemperatur",
               FormatString("Utetemperatur lavere enn: %.1f°C\nLuftmengde: %.2f m³/hm²", D(o.reducedExtTemp),
                            D(o.reducedFlow)));
    }
    if (o.normValuesOn != 0) {
        AddRow(rows, "Separate luftmengder ved evaluering",
               FormatString(
                   "Luftmengde i driftstid: %.2f m3/hm2\nLuftmengde utenfor driftstid: %.2f m3/hm2\nSFP-"
                   "faktor i driftstiden: %.2f\nSFP-faktor utenfor driftstiden: %.2f",
                   D(o.normAirOn), D(o.normAirOff), D(o.normSfpOn), D(o.normSfpOff)));
    }
}

// The entries are matched by position to the members of CRecoveryCoilFields. All are std::size_t,
// so two swapped entries would compile and book figures in the wrong slots.
const CRecoveryCoilFields kKeyFigureRecoveryCoilFields{
    KeyFigures::kRecoveryEfficiency,   KeyFigures::kFrostAdjustedEfficiency, KeyFigures::kHeatingPower,
    KeyFigures::kHeatingCoilPumpPower, KeyFigures::kHeatingCoilArea,         KeyFigures::kCoolingPower,
    KeyFigures::kCoolingCoilPumpPower, KeyFigures::kCoolingCoilArea};

const CRecoveryCoilFields kCertificateRecoveryCoilFields{
    CertificateField::kRecoveryEfficiency, CertificateField::kFrostAdjustedEfficiency,
    CertificateField::kRoomHeatingPower,   CertificateField::kHeatingCoilSpp,
    CertificateField::kHeatingCoilArea,    CertificateField::kRoomCoolingPower,
    CertificateField::kCoolingCoilSpp,     CertificateField::kCoolingCoilArea};

// Adds to what the record holds, so several elements can be summed in one record, which must start
// from zero. The span does not check its indexes: the record must be long enough for the largest
// one in `fields`.
void AddRecoveryAndCoilFigures(std::span<float> figures, const CPlantRows& p, float area, float frostFactor,
                               float meanFlow, const CRecoveryCoilFields& fields) {
    if (p.heatExchangerOn != 0) {
        // A percentage times the flow, so that large flows weigh more in the sum. Efficiency 0.8
        // at 1000 m³/h adds 80000, and with a frost factor of 0.9 the adjusted slot gets 72000.
        const float weighted = p.efficiencyHeatExchanger * 100.0f * meanFlow;
        figures[fields.recovery] += weighted;
        figures[fields.frostAdjusted] += frostFactor * weighted;
    }
    if (p.heatingCoilOn != 0) {
        figures[fields.heatingPower] += area * p.heatingCoilCap;
        if (p.heatingCoilWater != 0) {
            figures[fields.heatingCoilSpp] += area * p.sppHeatingCoil;
            // Sums the area of water-borne coils only, as the weight belonging to the SPP sum
            // above. SPP 0.5 on 100 m² and 1.0 on 300 m² give 350 over 400 m², a mean of 0.875.
            figures[fields.heatingCoilArea] += area;
        }
    }
    // Booked independently of the heating coil: an element with both coils adds its area to both
    // area slots.
    if (p.coolingCoilOn != 0) {
        figures[fields.coolingPower] += area * p.coolingCoilCap;
        if (p.coolingCoilWater != 0) {
            figures[fields.coolingCoilSpp] += area * p.sppCoolingCoil;
            figures[fields.coolingCoilArea] += area;
        }
    }
}

} // namespace ventilation_reports
