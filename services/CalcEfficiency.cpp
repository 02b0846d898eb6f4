// services/CalcEfficiency.cpp: the calculators' totals, copies, archive and XML forms.
#include "services/CalcEfficiency.h"

#include "model/XmlFields.h"
#include "platform/Archive.h"
#include "reference/EmbeddedRecords.h"
#include "services/FiniteFields.h"
#include "xml/XmlElem.h"

#include <array>

namespace {

// Production reaches far above 1 for heat pumps and solar collectors; the others are fractions
// that the dialog keeps at or below 1, read with room to spare.
constexpr float kMaxProduction = 1000.0f;
constexpr float kMaxFactor = 100.0f;
// XML carries two decimals, so 0.876 is written as 0.88, while the archive stores the float
// itself.
constexpr const char* kFactorFormat = "%.2f";

// Pointers to members let ReadXml and WriteXml walk the same table, so a factor's names and limit
// stand in one place.
struct CXmlFactor {
    std::string_view value;
    std::string_view text;
    float CEfficiencyFactors::*number;
    std::string CEfficiencyFactors::*description;
    float maximum;
};
// The order here is also the order in which WriteXml adds the fields.
constexpr std::array<CXmlFactor, 3> kXmlFactors{{
    {"prod_efficiency", "prod_efficiency_descr", &CEfficiencyFactors::production,
     &CEfficiencyFactors::productionText, kMaxProduction},
    {"distr_efficiency", "distr_efficiency_descr", &CEfficiencyFactors::distribution,
     &CEfficiencyFactors::distributionText, kMaxFactor},
    {"room_efficiency", "room_efficiency_descr", &CEfficiencyFactors::emission,
     &CEfficiencyFactors::emissionText, kMaxFactor},
}};

} // namespace

const CRuntimeClass CCalcEfficiency::runtimeClass{"CCalcEfficiency", 1, &CObject::runtimeClass,
                                                  &CreateObject<CCalcEfficiency>};
const CRuntimeClass CCalcEfficiencyRH::runtimeClass{"CCalcEfficiencyRH", 1, &CCalcEfficiency::runtimeClass,
                                                    &CreateObject<CCalcEfficiencyRH>};
const CRuntimeClass CCalcEfficiencyWH::runtimeClass{"CCalcEfficiencyWH", 1, &CCalcEfficiency::runtimeClass,
                                                    &CreateObject<CCalcEfficiencyWH>};
const CRuntimeClass CCalcEfficiencyHC::runtimeClass{"CCalcEfficiencyHC", 1, &CCalcEfficiency::runtimeClass,
                                                    &CreateObject<CCalcEfficiencyHC>};

bool CCalcEfficiency::Edit(CUiContext&, int, int, CWnd*) {
    // The same answer as after Cancel: the factors are untouched.
    return false;
}

float CCalcEfficiency::GetTotal() const {
    // Factors 0.9, 0.95 and 0.98 give about 0.84; a factor left at its default 0 makes the total
    // 0.
    return factors.production * factors.distribution * factors.emission;
}

// The emission value is still stored, compared and written for tap water, but even a 0 there does
// not affect this total.
float CCalcEfficiencyWH::GetTotal() const {
    return GetFactors().production * GetFactors().distribution;
}

bool CCalcEfficiency::IsDifferent(const CCalcEfficiency& other) const {
    // An exact comparison: values that look alike at two decimals can still differ.
    return factors.production != other.factors.production ||
           factors.distribution != other.factors.distribution || factors.emission != other.factors.emission;
}

// The same calls serve storing and loading, so their order is the stored format; changing it would
// make existing archives unreadable.
void CCalcEfficiency::Serialize(CArchive& ar) {
    SerializeFinite(ar, factors.production);
    SerializeFinite(ar, factors.distribution);
    SerializeFinite(ar, factors.emission);
    SerializeField(ar, factors.productionText);
    SerializeField(ar, factors.distributionText);
    SerializeField(ar, factors.emissionText);
}

bool CCalcEfficiency::ReadXml(const CXmlReadContext& context, const XmlElem& element) {
    // All values are read before any text, so a bad value leaves the descriptions as they were,
    // though values earlier in the table may already have been replaced.
    for (const CXmlFactor& factor : kXmlFactors) {
        if (ReadXmlFloat(context, element, factor.value, factors.*factor.number, 0.0f, factor.maximum,
                         XmlUnit::None) == kXmlBadValue) {
            return false;
        }
    }
    for (const CXmlFactor& factor : kXmlFactors) {
        factors.*factor.description = ReadXmlString(element, factor.text);
    }
    return true;
}

std::unique_ptr<XmlElem> CCalcEfficiency::WriteXml() const {
    // An empty tag marks a calculator without an XML form, so callers must be ready for null.
    if (GetXmlTag().empty()) {
        return nullptr;
    }
    auto element = std::make_unique<XmlElem>();
    element->SetName(GetXmlTag());
    for (const CXmlFactor& factor : kXmlFactors) {
        WriteXmlFloat(*element, factor.value, factors.*factor.number, kFactorFormat);
    }
    for (const CXmlFactor& factor : kXmlFactors) {
        WriteXmlString(*element, factor.text, factors.*factor.description);
    }
    return element;
}
