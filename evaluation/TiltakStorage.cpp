// evaluation/TiltakStorage.cpp: the measure in the project document, in project XML and the version-7
// export, in clipboard text, and its input table.
#include "evaluation/Tiltak.h"

#include "model/ElementDocument.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/InputRows.h"
#include "model/TextLineReader.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "results/MultilineTable.h"
#include "xml/XmlElem.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Carries a measure's status and its three cost figures between the object and the project
// document, XML and clipboard text, and lays them out as a table. The base class handles its own
// part before the measure's fields are added or read. Each reader refuses bad input in its own
// way: the archive throws, XML returns 0 and clipboard text returns false. The status travels in
// the archive and in XML but not in the text. XML and text also bring in the copies of elements
// that the measure holds as children.
constexpr std::string_view kAcceptedWord = "accepted";
constexpr std::string_view kEvaluatedWord = "evaluated";

// What project XML reads [kr], [kr/year], [years]. Maintenance reads what the page accepts and
// the writer writes, savings (negative values) included.
constexpr float kMaxInvestment = 100000000.0f;
constexpr float kMinMaintenance = -100000.0f;
constexpr float kMaxMaintenance = 10000000.0f;
constexpr float kMaxLifespan = 100.0f;

// The element kinds a measure holds copies of.
constexpr std::array<int, 17> kCopyTypes{
    ElementType::Zone,      ElementType::Wall,      ElementType::Roof,           ElementType::Floor,
    ElementType::Cellar,    ElementType::Partition, ElementType::ZoneConnection, ElementType::Window,
    ElementType::Cav,       ElementType::Vav,       ElementType::WindowAiring,   ElementType::IntGain,
    ElementType::Heating,   ElementType::Cooling,   ElementType::Door,           ElementType::Energy,
    ElementType::SolarPanel};

double D(float value) {
    return static_cast<double>(value);
}

// Refuses NaN and infinities, which would otherwise spread through every economic result. Only
// finiteness is tested; the ranges above apply to XML.
float ReadStoredFloat(CArchive& ar) {
    float value = 0.0f;
    ar >> value;
    if (!std::isfinite(value)) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "a measure's cost is no number");
    }
    return value;
}

} // namespace

void CTiltak::Serialize(CArchive& ar) {
    CInputPage::Serialize(ar);
    if (ar.IsStoring()) {
        // The order and the 32-bit status are the stored format, so the reads below must match
        // them one for one.
        ar << static_cast<std::int32_t>(status) << investment << maintenance << lifespan;
        return;
    }
    std::int32_t storedStatus = 0;
    ar >> storedStatus;
    // Tested on a local, so a refused status leaves the member as it was.
    if (storedStatus != kEvaluated && storedStatus != kAccepted) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "a measure's status is neither 0 nor 1");
    }
    status = storedStatus;
    investment = ReadStoredFloat(ar);
    maintenance = ReadStoredFloat(ar);
    lifespan = ReadStoredFloat(ar);
}

// Shared by both XML writers, so the two forms carry the same four attributes. Costs are rounded
// to whole kroner and the lifespan to one decimal: 1234.56 is written as 1235, and 12.34 years as
// 12.3.
void CTiltak::AddXmlAttributes(XmlElem& element) const {
    WriteXmlString(element, "status", status == kAccepted ? kAcceptedWord : kEvaluatedWord);
    WriteXmlFloat(element, "investment", investment, "%.0f");
    WriteXmlFloat(element, "maintenance", maintenance, "%.0f");
    WriteXmlFloat(element, "lifespan", lifespan, "%.1f");
}

std::unique_ptr<XmlElem> CTiltak::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    AddXmlAttributes(*element);
    return element;
}

std::unique_ptr<XmlElem> CTiltak::WriteXmlV7() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXmlV7();
    AddXmlAttributes(*element);
    return element;
}

// The copies' links are resolved once the whole project has been read.
int CTiltak::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    ReadXmlIdentity(element);
    const std::string word = ReadXmlString(element, "status");
    if (word == kAcceptedWord) {
        status = kAccepted;
    } else if (word == kEvaluatedWord) {
        // Any other word is no error: the status keeps the value it had.
        status = kEvaluated;
    }
    // The first bad value ends the chain, so later attributes are not read, while those read
    // earlier are not restored.
    if (ReadXmlFloat(context, element, "investment", investment, 0.0f, kMaxInvestment, XmlUnit::None) ==
            kXmlBadValue ||
        ReadXmlFloat(context, element, "maintenance", maintenance, kMinMaintenance, kMaxMaintenance,
                     XmlUnit::None) == kXmlBadValue ||
        ReadXmlFloat(context, element, "lifespan", lifespan, 0.0f, kMaxLifespan, XmlUnit::None) ==
            kXmlBadValue) {
        return 0;
    }
    // One child that fails makes the whole measure fail.
    for (const auto& child : element.GetChildren()) {
        if (ReadXmlChild(*this, *child, context) == 0) {
            return 0;
        }
    }
    return 1;
}

void CTiltak::WriteText(std::string& text) {
    // One figure a line, in the order ReadText takes them: 50000, -200 and 15 give 50000.00,
    // -200.00 and 15.00.
    text += FormatString("%.2f\n%.2f\n%.2f\n", D(investment), D(maintenance), D(lifespan));
}

// A pasted measure is under evaluation. Copies of the kinds a measure holds are made by their
// classes and link themselves when their target is in this project; the others are dropped.
bool CTiltak::ReadText(std::string_view& text) {
    if (!CInputPage::ReadText(text)) {
        return false;
    }
    CTextLineReader lines(text);
    const float newInvestment = lines.Float();
    const float newMaintenance = lines.Float();
    const float newLifespan = lines.Float();
    // Asked once after all three reads, so a bad line leaves the old costs in place.
    if (!lines.Ok()) {
        return false;
    }
    SetCosts(newInvestment, newMaintenance, newLifespan);
    CAppContext* context = GetDocument() != nullptr ? GetDocument()->GetAppContext() : nullptr;
    // Without a document or its context there are no makers, and the callback below then returns
    // null for every kind.
    const CElementMakers* makers = context != nullptr ? &context->State<CElementMakers>() : nullptr;
    const bool read = ReadChildrenText(text, [&](int type) -> CInputPage* {
        const bool held = std::find(kCopyTypes.begin(), kCopyTypes.end(), type) != kCopyTypes.end();
        return held && makers != nullptr ? makers->Make(type, *this) : nullptr;
    });
    if (!read) {
        return false;
    }
    // Gathered first and removed afterwards, since removing inside the loop would change the list
    // being walked.
    std::vector<const CInputPage*> unlinked;
    for (const auto& copy : GetChildren()) {
        if (copy->GetMeasure() == nullptr) {
            unlinked.push_back(copy.get());
        }
    }
    for (const CInputPage* copy : unlinked) {
        RemoveChild(copy);
    }
    // Runs last, so that only copies that found their target are left to pair.
    PairConnectionCopies();
    return true;
}

void CTiltak::AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) {
    results.push_back(MakeInputTable());
}

// Builds a new table on each call and hands it to the caller. Figures are shown without decimals,
// so a lifespan of 12.6 reads 13 år here.
std::unique_ptr<CMultilineTable> CTiltak::MakeInputTable() const {
    CInputRows rows;
    rows.AddText("Navn:", GetNameText());
    rows.AddText("Kommentar", GetComment());
    rows.AddText("Status for tiltaket", status == kAccepted ? "Akseptert" : "Under vurdering");
    rows.Add("Investeringskostnad", FormatString("%.0f kr", D(investment)));
    rows.Add("Endring i vedlikeholdskostnader", FormatString("%.0f kr/år", D(maintenance)));
    rows.Add("Tiltakets levetid", FormatString("%.0f år", D(lifespan)));
    return rows.MakeTable("Inndata Tiltak");
}
