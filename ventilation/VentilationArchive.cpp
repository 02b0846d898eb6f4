// ventilation/VentilationArchive.cpp: what both kinds of ventilation share in the project document and the
// older programs' files.
#include "ventilation/Ventilation.h"

#include "model/OlderProgramImport.h"
#include "platform/Archive.h"
#include "reference/DatabaseItemOf.h"

namespace {

constexpr const char* kHeatingCapacityNote = "\r\n<Importmelding: I TERVAK må varmebatteriet ha en maks. "
                                             "effekt.\r\nDenne er ikke satt i den importerte filen.>";
constexpr const char* kCoolingCapacityNote = "\r\n<Importmelding: I TERVAK må kjølebatteriet ha en maks. "
                                             "effekt.\r\nDenne er ikke satt i den importerte filen.>";

} // namespace

// While an input file of the older programs is imported the element reads their record instead;
// storing always writes the current layout, so that a save during an import loses nothing.
void CVentilation::Serialize(CArchive& ar) {
    if (IsLoadingOlderProgramFile(ar)) {
        LoadLegacy(ar);
        return;
    }
    CInputPage::Serialize(ar);
    if (ar.IsStoring()) {
        StoreLayout(ar);
    } else {
        LoadLayout(ar);
    }
}

bool CVentilation::BeginLegacyRecord(CArchive& ar) {
    if (ar.IsStoring()) {
        return false;
    }
    LoadLegacyLeafHead(ar, *this);
    return true;
}

void CVentilation::SerializeHeatPumpGroup(CArchive& ar) {
    CExtractHeatPump& p = heatPump;
    SerializeValues(ar, p.present, p.minTemp, p.efficiency, p.lossFactorTapWater, p.lossFactorRoomHeating,
                    p.lossFactorHeatingCoil, p.tapWater, p.roomHeating, p.heatingCoil);
}

std::string CVentilation::CoilCapacityNotes(int heatingCoilOn, int heatingGiven, int coolingCoilOn,
                                            int coolingGiven) {
    std::string notes;
    notes += heatingCoilOn != 0 && heatingGiven == 0 ? kHeatingCapacityNote : "";
    notes += coolingCoilOn != 0 && coolingGiven == 0 ? kCoolingCapacityNote : "";
    return notes;
}
