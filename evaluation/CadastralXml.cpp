// evaluation/CadastralXml.cpp: the cadastre's XML file read into the unit's cadastral data.
#include "evaluation/CadastralXml.h"

#include "evaluation/Municipality.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "xml/XmlDoc.h"

#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kRootName = "tervak_matrikkeldata";
constexpr float kMaxNumber = 10000.0f;
constexpr int kMaxMunicipality = 10000;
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

// Whether a number the file must give was read; `missing` is shown when the file has none (a bad
// value has shown its own message).
bool WasGiven(const CXmlReadContext& context, int read, const char* missing) {
    if (read == kXmlAbsent) {
        context.ShowMessage(missing);
    }
    return read == kXmlRead;
}

// A number the file must give: false, with its message, when it is missing or out of range.
bool ReadRequired(const CXmlReadContext& context, const XmlElem& root, std::string_view name, const char* missing,
                  float& out) {
    const int read = ReadXmlFloat(context, root, name, out, 1.0f, kMaxNumber, XmlUnit::None);
    return WasGiven(context, read, missing);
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
    int number = 0;
    if (!WasGiven(context, ReadXmlCount(context, root, "municipality_number", number, 1, kMaxMunicipality),
                  kNoMunicipality)) {
        return false;
    }
    data.municipality = list != nullptr ? list->Find(number) : nullptr;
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
    if (ReadXmlInt64(context, root, "building_number", data.buildingNumber) == kXmlBadValue) {
        return false;
    }
    data.unitNumber = ReadXmlString(root, "unit_number");
    data.address = ReadXmlString(root, "address");
    data.postPlace = ReadXmlString(root, "zip_address");
    if (!ReadOptional(context, root, "zip_number", 1.0f, data.zipNumber)) {
        return false;
    }
    for (std::size_t k = 0; k < kCadastreIdCount; ++k) {
        data.ids[k] = 0;
        if (ReadXmlInt64(context, root, kIdentities[k].first, data.ids[k]) == kXmlBadValue) {
            return false;
        }
        if (data.ids[k] <= 0) {
            context.ShowMessage(kIdentities[k].second);
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<CCadastralData> ReadCadastralXml(const std::string& path, const CXmlReadContext& context,
                                               const CMunicipalityList* list) {
    const XmlDoc xml(path, XmlLoadKind::File);
    if (!xml.IsValid() || xml.GetParseStatus() != 0) {
        context.ShowMessage(kUnreadable);
        return std::nullopt;
    }
    if (GetXmlElementName(*xml.GetRoot()) != kRootName) {
        context.ShowMessage(kWrongRoot);
        return std::nullopt;
    }
    CCadastralData data;
    if (!ReadCadastralData(context, *xml.GetRoot(), list, data)) {
        return std::nullopt;
    }
    return data;
}
