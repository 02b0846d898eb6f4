// app/IfcImport.cpp: the steps of an IFC import, from the file to the closing words.
#include "app/IfcImport.h"

#include "app/TERVAKDoc.h"
#include "import/IFCImportCompleteDlg.h"
#include "import/IFCSpatial.h"
#include "import/ImportIFCDlg.h"
#include "import/StepReader.h"
#include "platform/AppContext.h"
#include "reference/ClimateList.h"

namespace {

constexpr const char* kNoBuilding = "IFC-filen inneholder ingen bygning og kan ikke importeres.";

// The project and buildings of a model read, chosen from and imported. A model without a building
// is told so, not offered as an empty choice.
bool ChooseAndImport(CTERVAKDoc& document, CAppContext& app, CUiContext& ui, CWnd* mainWindow, CStepReader& reader) {
    std::vector<CIFCBuilding*> buildings;
    const CIFCProject* project = reader.ResolveModel(buildings);
    if (buildings.empty()) {
        document.ShowMessage(kNoBuilding);
        return false;
    }
    CImportIFCDlg choice(ui, app.State<CClimateList>(), mainWindow);
    choice.buildings = buildings;
    choice.projectName = project != nullptr ? project->GetName() : std::string();
    if (choice.DoModal() != IDOK || choice.currentBuilding == nullptr) {
        return false;
    }
    std::vector<std::string> missing;
    if (!document.ImportIfc(choice.projectName, *choice.currentBuilding, choice.categoryIndex, choice.locationIndex,
                            &missing)) {
        return false;
    }
    CIFCImportCompleteDlg(ui, mainWindow, missing).DoModal();
    return true;
}

} // namespace

bool ImportIfcFile(CTERVAKDoc& document, CAppContext& app, CUiContext& ui, CWnd* mainWindow, const std::string& path) {
    CStepReader reader(app, &ui, mainWindow);
    const bool imported = reader.Read(path) != 0 && ChooseAndImport(document, app, ui, mainWindow, reader);
    reader.DeleteAll();
    if (imported) {
        document.SetImportedFrom(path);
    }
    return imported;
}
