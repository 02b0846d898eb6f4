// evaluation/EnergyMarkXml.cpp: the energy label in project XML, with its included zones as children.
#include "evaluation/EnergyMark.h"

#include "model/Calendar.h"
#include "model/XmlFields.h"
#include "platform/Numbers.h"
#include "xml/XmlElem.h"

#include <cmath>
#include <cstdio>

namespace {

// The position of a name is the stored value: "new2" at index 2 is kNew2. Reordering the list
// would change the meaning of existing labels.
constexpr std::array<std::string_view, 3> kScaleNames{"old", "new", "new2"};
// Indexed by buildingCode in the same way, so "tek10" stands for 2.
constexpr std::array<std::string_view, 4> kBuildingCodes{"tek97", "tek07", "tek10", "tek16"};
// In the order of the inner measuredAmounts array. The names are stems; Numbered adds the year's
// number to them.
constexpr std::array<std::string_view, kMeasuredAmounts> kAmountNames{
    "measured_el_year",  "measured_oil_year",   "measured_gas_year",  "measured_dh_year",
    "measured_bio_year", "measured_other_year", "measured_total_year"};
constexpr std::array<std::string_view, kCadastreIdCount> kCadastreNames{
    "matrikkelenhet_ident", "bygg_ident", "bruksenhet_ident", "adresse_ident", "vegadresse_ident"};
// One position serves the name and the assessed, done and date arrays alike.
constexpr std::array<std::string_view, kAssessmentCount> kAssessmentNames{
    "tech_check_boiler", "tech_check_heating", "tech_check_cooling", "tech_check_ventilation"};
// Takes the place of the date for an assessment that was chosen but not carried out.
constexpr std::string_view kNotDone = "not_done";

// The ranges a read number must lie in. The program's own writes pass every one: measured
// years run to 2100 and the amounts to what the label's page takes.
constexpr int kMinBuilt = 1800, kMaxBuilt = 2100;
constexpr float kMinMeasuredYear = 2000, kMaxMeasuredYear = 2100;
constexpr float kMaxMeasuredAmount = 1.0e9f;
// In W/m², the unit of the label's lighting power.
constexpr float kMaxLightingPower = 500;
constexpr int kMaxMunicipality = 10000;
constexpr float kMaxCadastralNumber = 100000, kMaxZip = 10000;
constexpr float kMaxUnheatedArea = 1.0e7f;

std::string Numbered(std::string_view name, std::size_t year) {
    // Years count from 0 in the arrays and from 1 in the file: "measured_el_year" with year 0
    // gives "measured_el_year1".
    return std::string(name) + std::to_string(year + 1);
}

bool Has(const XmlElem& element, std::string_view name) {
    // Separates an attribute that is absent from one that is there but empty, which the text alone
    // cannot do.
    return element.IndexOfAttributeByName(name) >= 0;
}

// The text of an attribute that is there; an absent one keeps `out`.
void ReadPresentText(const XmlElem& element, std::string_view name, std::string& out) {
    // An attribute that is there replaces the old text even when it is empty, so a cleared company
    // name stays cleared.
    if (Has(element, name)) {
        out = ReadXmlString(element, name);
    }
}

// A whole number that is there; an absent one keeps `out`. False at a bad one (the message shown).
bool ReadInt64(const CXmlReadContext& context, const XmlElem& element, std::string_view name,
               std::int64_t& out) {
    // Absent counts as success; only a bad value stops the caller.
    return ReadXmlInt64(context, element, name, out) != kXmlBadValue;
}

// Reads the numbers of `fields` in order; false at the first bad one (the message shown).
struct CRangedField {
    std::string_view name;
    // Points into the label's values, so a number is stored as soon as it has been read.
    float* value;
    float maximum;
};
// The lower limit is 0 for all fields. Those before a bad one keep the numbers just read.
bool ReadRanged(const CXmlReadContext& context, const XmlElem& element,
                std::initializer_list<CRangedField> fields) {
    for (const CRangedField& field : fields) {
        if (ReadXmlFloat(context, element, field.name, *field.value, 0.0f, field.maximum, XmlUnit::None) ==
            kXmlBadValue) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string FormatLabelDate(CTime time) {
    const CTimeFields fields = time.GetLocal();
    // Day, month, year with padded day and month: 5 March 2020 gives "05.03.2020". ReadXml hands
    // such texts to ParseDate.
    return FormatString("%02d.%02d.%d", fields.day, fields.month, fields.year);
}

std::unique_ptr<XmlElem> CEnergyMark::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    const CEnergyMarkValues& v = values;
    XmlElem& e = *element;
    // The value is used directly as an index, so scale must lie between 0 and 2.
    WriteXmlString(e, "scale", kScaleNames[static_cast<std::size_t>(v.scale)]);
    WriteXmlString(e, "project_type", v.projectType == 1 ? "new_building" : "old_building");
    WriteXmlString(e, "building_subtype", GetBuildingSubtypeText());
    // A new building is described by its code, an old one by its year. ReadXmlBuilding makes the
    // same choice, so the other field is not carried over by the XML.
    if (v.projectType == 1) {
        WriteXmlString(e, "building_code", kBuildingCodes[static_cast<std::size_t>(v.buildingCode)]);
    } else {
        WriteXmlFloat(e, "built", static_cast<float>(v.yearBuilt), "%.0f");
    }
    WriteXmlString(e, "company", v.company);
    WriteXmlString(e, "person", v.person);
    // Written only when given, because on reading the mere presence of this attribute turns the
    // label's own lighting on.
    if (v.lightingGiven != 0) {
        WriteXmlFloat(e, "power_lighting", v.lightingPower, "%.2f");
    }
    // There is no attribute for the flag itself: ReadXmlMeasured sets it when it finds a year or
    // an amount.
    if (v.measuredGiven != 0) {
        WriteXmlBool(e, "energy_measure_incomplete", v.measuredIncomplete);
        for (std::size_t year = 0; year < kMeasuredYears; ++year) {
            WriteXmlFloat(e, Numbered("energy_measure_year", year), v.measuredYears[year], "%.0f");
            for (std::size_t k = 0; k < kMeasuredAmounts; ++k) {
                WriteXmlFloat(e, Numbered(kAmountNames[k], year), v.measuredAmounts[year][k], "%.1f");
            }
        }
    }
    if (v.airtightnessDateGiven != 0) {
        WriteXmlString(e, "measured_date_n50", FormatLabelDate(v.airtightnessDate));
    }
    if (v.idInputGiven != 0) {
        WriteIdentificationXml(e);
    }
    WriteXmlFloat(e, "unheated_floor_area", v.unheatedFloorArea, "%.1f");
    if (v.techCheckGiven != 0) {
        for (std::size_t k = 0; k < kAssessmentCount; ++k) {
            // An assessment that was not chosen gets no attribute, and its absence is how ReadXml
            // tells it from "not_done".
            if (v.assessed[k] != 0) {
                // The conditional yields a view, here into the temporary date string. That string
                // lives until the end of the statement, so the text must be used within this call.
                WriteXmlString(e, kAssessmentNames[k],
                               v.assessmentDone[k] != 0 ? FormatLabelDate(v.assessmentDates[k]) : kNotDone);
            }
        }
    }
    includedZones.WriteXmlChildren(e);
    return element;
}

void CEnergyMark::WriteIdentificationXml(XmlElem& e) const {
    const CEnergyMarkValues& v = values;
    // This attribute also marks that identification was given: ReadXmlIdentification turns the
    // flag on when it finds a mode.
    WriteXmlString(e, "id_input_mode", v.idInputMode == 0 ? "manual" : "automatic");
    WriteXmlBool(e, "given_municipality_no", v.municipalityGiven);
    WriteXmlInt64(e, "municipality_no", v.municipalityNumber);
    WriteXmlFloat(e, "g_number", v.gNumber, "%.0f");
    // The cadastral numbers are whole numbers held as floats, hence the format without decimals.
    WriteXmlFloat(e, "b_number", v.bNumber, "%.0f");
    WriteXmlFloat(e, "s_number", v.sNumber, "%.0f");
    WriteXmlFloat(e, "f_number", v.fNumber, "%.0f");
    // Goes out as a 64-bit integer, since a float cannot hold every digit of a large number.
    WriteXmlInt64(e, "building_number", v.buildingNumber);
    WriteXmlString(e, "unit_number", v.unitNumber);
    WriteXmlString(e, "address", v.address);
    WriteXmlString(e, "zip_address", v.postPlace);
    WriteXmlFloat(e, "zip_number", v.zipNumber, "%.0f");
    WriteXmlString(e, "section_description", v.sectionDescription);
    for (std::size_t k = 0; k < kCadastreIdCount; ++k) {
        WriteXmlInt64(e, kCadastreNames[k], v.cadastreIds[k]);
    }
}

std::unique_ptr<XmlElem> CEnergyMark::WriteXmlV7() {
    // The label gives no element in this format.
    return nullptr;
}

// An absent attribute keeps the value the element was made with; a number out of its range ends
// the read with what was read so far kept.
int CEnergyMark::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    // Returns 1 when the whole element was read and 0 at the first bad number. Values go straight
    // into the label, with no working copy as in LoadLabel and ReadText.
    ReadXmlIdentity(element);
    CEnergyMarkValues& v = values;
    const std::string scaleName = ReadXmlLowerString(element, "scale");
    for (std::size_t k = 0; k < kScaleNames.size(); ++k) {
        // A name that matches none, or an absent one, leaves the scale as it is. The comparison is
        // with the lower-case text, so "NEW2" is found as well.
        v.scale = scaleName == kScaleNames[k] ? static_cast<int>(k) : v.scale;
    }
    if (!ReadXmlBuilding(element, context)) {
        return 0;
    }
    ReadPresentText(element, "company", v.company);
    ReadPresentText(element, "person", v.person);
    const int lighting = ReadXmlFloat(context, element, "power_lighting", v.lightingPower, 0.0f,
                                      kMaxLightingPower, XmlUnit::None);
    if (lighting == kXmlBadValue) {
        return 0;
    }
    // Only a number actually read turns the lighting on; an absent one leaves the flag as it was.
    v.lightingGiven = lighting == kXmlRead ? 1 : v.lightingGiven;
    // Read from left to right, and the first part that fails keeps the later ones from being read.
    if (!ReadXmlMeasured(element, context) || !ReadXmlIdentification(element, context) ||
        !ReadRanged(context, element, {{"unheated_floor_area", &v.unheatedFloorArea, kMaxUnheatedArea}})) {
        return 0;
    }
    for (std::size_t k = 0; k < kAssessmentCount; ++k) {
        const std::string text = ReadXmlString(element, kAssessmentNames[k]);
        if (text.empty()) {
            continue;
        }
        // One assessment in the file is enough to turn the whole group on, as the XML has no
        // attribute for the group.
        v.techCheckGiven = v.assessed[k] = 1;
        v.assessmentDone[k] = text == kNotDone ? 0 : 1;
        if (v.assessmentDone[k] != 0) {
            ParseDate(text, v.assessmentDates[k]);
        }
    }
    // The element's zones replace the list and are not added to it. An element without zones
    // therefore leaves it empty, while a read that failed above leaves the old list alone.
    includedZones.GetKeys().clear();
    includedZones.ReadXmlChildren(element);
    return 1;
}

// Without "project_type" the building is new and takes "building_code".
bool CEnergyMark::ReadXmlBuilding(const XmlElem& element, CXmlReadContext& context) {
    CEnergyMarkValues& v = values;
    if (ReadXmlLowerString(element, "project_type") == "old_building") {
        v.projectType = 0;
        // Only a value outside 1800 to 2100 or an unreadable one fails; without the attribute the
        // year stays as it is.
        if (ReadXmlCount(context, element, "built", v.yearBuilt, kMinBuilt, kMaxBuilt) == kXmlBadValue) {
            return false;
        }
    } else {
        v.projectType = 1;
        const std::string code = ReadXmlLowerString(element, "building_code");
        for (std::size_t k = 0; k < kBuildingCodes.size(); ++k) {
            // An unknown code keeps the present one, as with the scale.
            v.buildingCode = code == kBuildingCodes[k] ? static_cast<int>(k) : v.buildingCode;
        }
    }
    const std::string subtype = ReadXmlString(element, "building_subtype");
    // The texts depend on the building category, so a subtype is found only among those of the
    // label's present category. Case matters here, unlike for the scale and the code.
    const std::span<const std::string_view> texts = GetSubtypeTexts(GetCategory());
    for (std::size_t k = 0; k < texts.size(); ++k) {
        v.buildingSubtype = subtype == texts[k] ? static_cast<int>(k) : v.buildingSubtype;
    }
    // Called even when no text matched, so that the kept index also goes through the setter.
    SetBuildingSubtype(v.buildingSubtype);
    return true;
}

bool CEnergyMark::ReadXmlMeasured(const XmlElem& element, CXmlReadContext& context) {
    CEnergyMarkValues& v = values;
    ReadXmlBool(context, element, "energy_measure_incomplete", v.measuredIncomplete);
    for (std::size_t year = 0; year < kMeasuredYears; ++year) {
        const int read =
            ReadXmlFloat(context, element, Numbered("energy_measure_year", year), v.measuredYears[year],
                         kMinMeasuredYear, kMaxMeasuredYear, XmlUnit::None);
        if (read == kXmlBadValue) {
            return false;
        }
        // A year alone, without amounts, already counts as measured energy given.
        v.measuredGiven = read == kXmlRead ? 1 : v.measuredGiven;
        for (std::size_t k = 0; k < kMeasuredAmounts; ++k) {
            const int amount =
                ReadXmlFloat(context, element, Numbered(kAmountNames[k], year), v.measuredAmounts[year][k],
                             0.0f, kMaxMeasuredAmount, XmlUnit::None);
            if (amount == kXmlBadValue) {
                return false;
            }
            // Any amount in any year does the same: a file with only "measured_el_year2" turns the
            // flag on.
            v.measuredGiven = amount == kXmlRead ? 1 : v.measuredGiven;
        }
    }
    const std::string date = ReadXmlString(element, "measured_date_n50");
    // The date counts as given only when it is there and can be parsed; otherwise the flag keeps
    // its value.
    if (!date.empty() && ParseDate(date, v.airtightnessDate) != 0) {
        v.airtightnessDateGiven = 1;
    }
    return true;
}

bool CEnergyMark::ReadXmlIdentification(const XmlElem& element, CXmlReadContext& context) {
    CEnergyMarkValues& v = values;
    // Reset first, unlike the other flags: without a mode in the file the identification is off,
    // although the numbers below are still read.
    v.idInputGiven = 0;
    const std::string mode = ReadXmlString(element, "id_input_mode");
    if (!mode.empty()) {
        v.idInputGiven = 1;
        // Every text other than "manual" means automatic.
        v.idInputMode = mode == "manual" ? 0 : 1;
    }
    v.municipalityGiven = ReadXmlLowerString(element, "given_municipality_no") == "yes" ? 1 : 0;
    // Read into a local because ChooseMunicipality is to set the number, not the read itself.
    // Without the attribute the present choice stays untouched.
    int number = v.municipalityNumber;
    const int municipalityRead =
        ReadXmlCount(context, element, "municipality_no", number, 0, kMaxMunicipality);
    if (municipalityRead == kXmlBadValue) {
        return false;
    }
    if (municipalityRead == kXmlRead) {
        ChooseMunicipality(number);
    }
    // A bad number ends the identification here and, through the caller, the whole read; the
    // fields after it keep what they had.
    if (!ReadRanged(context, element,
                    {{"g_number", &v.gNumber, kMaxCadastralNumber},
                     {"b_number", &v.bNumber, kMaxCadastralNumber},
                     {"s_number", &v.sNumber, kMaxCadastralNumber},
                     {"f_number", &v.fNumber, kMaxCadastralNumber}})) {
        return false;
    }
    if (!ReadInt64(context, element, "building_number", v.buildingNumber)) {
        return false;
    }
    ReadPresentText(element, "unit_number", v.unitNumber);
    ReadPresentText(element, "address", v.address);
    ReadPresentText(element, "zip_address", v.postPlace);
    if (!ReadRanged(context, element, {{"zip_number", &v.zipNumber, kMaxZip}})) {
        return false;
    }
    ReadPresentText(element, "section_description", v.sectionDescription);
    // The position of each name in kCadastreNames is its place in cadastreIds, the same pairing
    // WriteIdentificationXml uses.
    for (std::size_t k = 0; k < kCadastreIdCount; ++k) {
        if (!ReadInt64(context, element, kCadastreNames[k], v.cadastreIds[k])) {
            return false;
        }
    }
    return true;
}
