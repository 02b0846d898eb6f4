// pages/EnergyMarkPageImport.cpp: the unit's cadastral data taken from the XML file that the
// cadastre gives out.
#include "pages/EnergyMarkPage.h"

#include "evaluation/CadastralXml.h"
#include "evaluation/Municipality.h"
#include "model/XmlReadContext.h"
#include "ui/FileDialogs.h"

#include <optional>

namespace {

using namespace EnergyMarkControl;

void ShowOptional(CEnergyMarkPage& page, int id, const std::optional<float>& read, float& member) {
    if (read) {
        member = *read;
        page.SetFloat(id, member, 0);
    }
}

void ShowText(CEnergyMarkPage& page, int id, const std::string& read, std::string& member) {
    member = read;
    page.GetDlgItem(id)->SetWindowText(member);
}

// Each field's edit is written, so its change marks the page modified.
void ShowCadastralData(CEnergyMarkPage& page, const CCadastralData& data) {
    CEnergyMarkValues& values = page.values;
    page.SelectMunicipality(data.municipality->GetNumber());
    values.municipalityNumber = data.municipality->GetNumber();
    page.SetIntText(values.municipalityNumber, kMunicipalityNumber);
    values.gNumber = data.gNumber;
    page.SetFloat(kGNumber, values.gNumber, 0);
    values.bNumber = data.bNumber;
    page.SetFloat(kBNumber, values.bNumber, 0);
    ShowOptional(page, kSNumber, data.sNumber, values.sNumber);
    ShowOptional(page, kFNumber, data.fNumber, values.fNumber);
    values.buildingNumber = data.buildingNumber;
    if (values.buildingNumber > 0) {
        page.SetDlgItemInt64(values.buildingNumber, kBuildingNumber);
    }
    ShowText(page, kUnitNumber, data.unitNumber, values.unitNumber);
    ShowText(page, kAddress, data.address, values.address);
    ShowText(page, kPostPlace, data.postPlace, values.postPlace);
    ShowOptional(page, kZip, data.zipNumber, values.zipNumber);
    values.cadastreIds = data.ids;
}

} // namespace

void CEnergyMarkPage::OnImportCadastre() {
    CFileDialog dialog(Ui(), true, "XML", values.certificateFile, OFN_FILEMUSTEXIST,
                       "XML-filer|*.xml|Alle filer|*.*||");
    if (dialog.DoModal() == IDOK) {
        ImportCadastralXml(dialog.GetPathName());
    }
}

// Nothing of the file reaches the page before all of it was read: a stop half-way would leave
// the identities of one unit beside the numbers of another.
bool CEnergyMarkPage::ImportCadastralXml(const std::string& path) {
    CAppContext* app = GetAppContext();
    if (app == nullptr) {
        return false;
    }
    const std::optional<CCadastralData> data =
        ReadCadastralXml(path, CXmlReadContext(*app), GetMunicipalityList());
    if (!data) {
        return false;
    }
    ShowCadastralData(*this, *data);
    return true;
}
