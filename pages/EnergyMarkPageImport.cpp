// pages/EnergyMarkPageImport.cpp: the unit's cadastral data taken from the XML file that the
// cadastre gives out.
#include "pages/EnergyMarkPage.h"

#include "evaluation/Municipality.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "ui/FileDialogs.h"
#include "xml/XmlDoc.h"

#include <optional>
#include <utility>

namespace {

using namespace EnergyMarkControl;

constexpr std::string_view kRootName = "tervak_matrikkeldata";
constexpr float kMaxNumber = 10000.0f;
constexpr const char* kUnreadable = "Feil ved åpning av xml-fil: Dette er ikke en lesbar xml-fil";
constexpr const char* kWrongRoot = "Feil ved lesing av xml-fil: Filen må starte med en <tervak_matrikkeldata> tag";
constexpr const char* kNoMunicipality = "Feil: Kommunenummer mangler";
constexpr const char* kUnknownMunicipality =
    "Feil kommunenummer (hvis matrikkeldata er hentet ut før 1. januar 2020, må data hentes på nytt pga. "
    "kommune- og reigonreformen)";

// The identities in the label's order, each with the message when the file has none.
constexpr std::array<std::pair<std::string_view, const char*>, kCadastreIdCount> kIdentities{{
    {"enhet_ident", "Feil: Ident for matrikkelenhet mangler"},
    {"bygg_ident", "Feil: Ident for bygningsenhet mangler"},
    {"bruks_ident", "Feil: Ident for bruksenhet mangler"},
    {"adresse_ident", "Feil: Ident for adresseenhet mangler"},
    {"vegadresse_ident", "Feil: Ident for vegadresseenhet mangler"},
}};

// What a cadastral file gives. The optional numbers stay as the page has them when the file
// leaves them out.
struct CCadastralData {
    const CMunicipality* municipality = nullptr;
    float gNumber = 0;
    float bNumber = 0;
    std::optional<float> sNumber;
    std::optional<float> fNumber;
    std::int64_t buildingNumber = 0;
    std::string unitNumber;
    std::string address;
    std::string postPlace;
    std::optional<float> zipNumber;
    std::array<std::int64_t, kCadastreIdCount> ids{};
};

// A number the file must give: false, with its message, when it is missing or out of range.
bool ReadRequired(const CXmlReadContext& context, const XmlElem& root, std::string_view name, const char* missing,
                  float& out) {
    const int read = ReadXmlFloat(context, root, name, out, 1.0f, kMaxNumber, XmlUnit::None);
    if (read == kXmlAbsent) {
        context.ShowMessage(missing);
    }
    return read == kXmlRead;
}

// A number the file may leave out: false, with the range message, only when it is out of range.
bool ReadOptional(const CXmlReadContext& context, const XmlElem& root, std::string_view name, float minimum,
                  std::optional<float>& out) {
    float value = 0;
    const int read = ReadXmlFloat(context, root, name, value, minimum, kMaxNumber, XmlUnit::None);
    if (read == kXmlRead) {
        out = value;
    }
    return read != kXmlBadValue;
}

bool ReadMunicipality(const CXmlReadContext& context, const XmlElem& root, const CMunicipalityList* list,
                      CCadastralData& data) {
    float number = 0;
    if (!ReadRequired(context, root, "municipality_number", kNoMunicipality, number)) {
        return false;
    }
    data.municipality = list != nullptr ? list->Find(static_cast<int>(number)) : nullptr;
    if (data.municipality == nullptr) {
        context.ShowMessage(kUnknownMunicipality);
        return false;
    }
    return true;
}

// The root's attributes in their order; false at the first one missing or out of range.
bool ReadCadastralData(const CXmlReadContext& context, const XmlElem& root, const CMunicipalityList* list,
                       CCadastralData& data) {
    if (!ReadMunicipality(context, root, list, data) ||
        !ReadRequired(context, root, "g_number", "Feil: Gardsnummer mangler", data.gNumber) ||
        !ReadRequired(context, root, "b_number", "Feil: Bruksnummer mangler", data.bNumber) ||
        !ReadOptional(context, root, "s_number", 0.0f, data.sNumber) ||
        !ReadOptional(context, root, "f_number", 0.0f, data.fNumber)) {
        return false;
    }
    data.buildingNumber = ReadXmlInt64(root, "building_number");
    data.unitNumber = ReadXmlString(root, "unit_number");
    data.address = ReadXmlString(root, "address");
    data.postPlace = ReadXmlString(root, "zip_address");
    if (!ReadOptional(context, root, "zip_number", 1.0f, data.zipNumber)) {
        return false;
    }
    for (std::size_t k = 0; k < kCadastreIdCount; ++k) {
        data.ids[k] = ReadXmlInt64(root, kIdentities[k].first);
        if (data.ids[k] <= 0) {
            context.ShowMessage(kIdentities[k].second);
            return false;
        }
    }
    return true;
}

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
                       "XML-filer|*.xml|Alle Filer|*.*||");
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
    const CXmlReadContext context(*app);
    const XmlDoc xml(path, XmlLoadKind::File);
    if (!xml.IsValid() || xml.GetParseStatus() != 0) {
        context.ShowMessage(kUnreadable);
        return false;
    }
    if (GetXmlElementName(*xml.GetRoot()) != kRootName) {
        context.ShowMessage(kWrongRoot);
        return false;
    }
    CCadastralData data;
    if (!ReadCadastralData(context, *xml.GetRoot(), GetMunicipalityList(), data)) {
        return false;
    }
    ShowCadastralData(*this, data);
    return true;
}
