// services/SolarPanelStorage.cpp: the solar panel in the project document, in project XML and in the
// version-7 export, and its XML reader.
#include "services/SolarPanel.h"

#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/Archive.h"
#include "reference/DatabaseItemOf.h"
#include "xml/XmlElem.h"

namespace {

using CValueField = float CSolarPanelValues::*;

// A number attribute: its field, format and the largest value read (the smallest is 0).
struct CXmlNumber {
    std::string_view name;
    CValueField field;
    const char* format;
    float maximum;
};

constexpr std::array<CXmlNumber, 6> kXmlInputs{{
    {"area", &CSolarPanelValues::area, "%.1f", 10000.0f},
    {"direction", &CSolarPanelValues::direction, "%.1f", 360.0f},
    {"incline_angle", &CSolarPanelValues::tilt, "%.1f", 90.0f},
    {"efficiency", &CSolarPanelValues::efficiency, "%.2f", 1.0f},
    {"loss_factor_inverter", &CSolarPanelValues::inverterFactor, "%.2f", 1.0f},
    {"loss_factor_panel", &CSolarPanelValues::panelFactor, "%.2f", 1.0f},
}};
constexpr CXmlNumber kXmlExportPrice{"export_price", &CSolarPanelValues::exportPrice, "%.2f", 10.0f};

// The version-7 form writes area, efficiency and the two factors, with two decimals.
constexpr std::array<std::size_t, 4> kVersion7Inputs{0, 3, 4, 5};

// The names belong to the sector index, not to the compass word in them: sector 0 (N-NØ) is
// stored as "horizon_sector_w", and so on.
constexpr std::array<std::string_view, kPanelHorizonSectors> kHorizonNames{
    "horizon_sector_w", "horizon_sector_nw", "horizon_sector_n", "horizon_sector_ne",
    "horizon_sector_e", "horizon_sector_se", "horizon_sector_s", "horizon_sector_sw"};
constexpr const char* kHorizonFormat = "%.1f";
constexpr float kMaxHorizon = 90.0f; // [degrees]

void WriteSnowCover(XmlElem& element, const CSolarPanelValues& values) {
    WriteXmlBool(element, "snow_cover", values.snowCover);
    WriteXmlDate(element, "start_date_snow_cover", values.snowStart);
    WriteXmlDate(element, "stop_date_snow_cover", values.snowStop);
}

void WriteHorizon(XmlElem& element, const CSolarPanelValues& values) {
    for (std::size_t k = 0; k < kHorizonNames.size(); ++k) {
        WriteXmlFloat(element, kHorizonNames[k], values.horizon[k], kHorizonFormat);
    }
}

bool ReadNumber(const CXmlReadContext& context, const XmlElem& element, std::string_view name, float& value,
                float maximum) {
    return ReadXmlFloat(context, element, name, value, 0.0f, maximum, XmlUnit::None) != kXmlBadValue;
}

// In the order of the attributes; an absent one leaves its field, a refused one ends the read.
bool ReadValues(const CXmlReadContext& context, const XmlElem& element, CSolarPanelValues& values) {
    for (const CXmlNumber& input : kXmlInputs) {
        if (!ReadNumber(context, element, input.name, values.*input.field, input.maximum)) {
            return false;
        }
    }
    if (ReadXmlBool(context, element, "snow_cover", values.snowCover) == kXmlBadValue ||
        ReadXmlDate(context, element, "start_date_snow_cover", values.snowStart) == kXmlBadValue ||
        ReadXmlDate(context, element, "stop_date_snow_cover", values.snowStop) == kXmlBadValue ||
        ReadXmlBool(context, element, "exporting", values.exporting) == kXmlBadValue ||
        !ReadNumber(context, element, kXmlExportPrice.name, values.*kXmlExportPrice.field,
                    kXmlExportPrice.maximum)) {
        return false;
    }
    for (std::size_t k = 0; k < kHorizonNames.size(); ++k) {
        if (!ReadNumber(context, element, kHorizonNames[k], values.horizon[k], kMaxHorizon)) {
            return false;
        }
    }
    return true;
}

int ReadSolarPanel(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CSolarPanel::Create(parent.GetDocument(), parent, -1).ReadXml(element, context);
}

// Seconds since 1970 UTC, as the document stores its dates.
void SerializeDate(CArchive& ar, CTime& date) {
    if (ar.IsStoring()) {
        ar.WriteInt64(date.GetTime());
        return;
    }
    date = CTime(ar.ReadInt64());
}

} // namespace

void CSolarPanel::Serialize(CArchive& ar) {
    CInputPage::Serialize(ar);
    CSolarPanelValues& v = values;
    SerializeValues(ar, v.area, v.direction, v.tilt, v.efficiency, v.inverterFactor, v.panelFactor,
                    v.snowCover, v.exporting, v.exportPrice, v.horizon);
    SerializeDate(ar, v.snowStart);
    SerializeDate(ar, v.snowStop);
}

std::unique_ptr<XmlElem> CSolarPanel::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    for (const CXmlNumber& input : kXmlInputs) {
        WriteXmlFloat(*element, input.name, values.*input.field, input.format);
    }
    WriteSnowCover(*element, values);
    WriteXmlBool(*element, "exporting", values.exporting);
    WriteXmlFloat(*element, kXmlExportPrice.name, values.*kXmlExportPrice.field, kXmlExportPrice.format);
    WriteHorizon(*element, values);
    return element;
}

// Direction, tilt and the export have no place in the version-7 form.
std::unique_ptr<XmlElem> CSolarPanel::WriteXmlV7() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXmlV7();
    element->SetName("solar_panel");
    WriteXmlString(*element, "input", "forenklet");
    for (const std::size_t index : kVersion7Inputs) {
        const CXmlNumber& input = kXmlInputs[index];
        WriteXmlFloat(*element, input.name, values.*input.field, "%.2f");
    }
    WriteSnowCover(*element, values);
    WriteHorizon(*element, values);
    return element;
}

// The measure key is read too, so that a measure's copy finds its panel again after a reload.
int CSolarPanel::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    ReadXmlIdentity(element);
    ReadXmlMeasureId(element);
    return ReadValues(context, element, values) ? 1 : 0;
}

void CSolarPanel::RegisterXmlReaders(CElementXmlReaders& readers) {
    const std::string_view tag = GetElementTypeInfo(ElementType::SolarPanel).xmlTag;
    readers.Register(ElementType::Project, tag, &ReadSolarPanel);
    readers.Register(ElementType::Measure, tag, &ReadSolarPanel);
}
