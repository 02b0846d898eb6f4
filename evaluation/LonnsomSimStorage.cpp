// evaluation/LonnsomSimStorage.cpp: the profitability run in project XML, in the project document and in
// clipboard text.
#include "evaluation/LonnsomSim.h"

#include "model/TextLineReader.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "xml/XmlElem.h"

#include <cmath>

namespace {

using CRateField = float CLonnsomSim::CRates::*;

// A figure of the detailed rate: its attribute, format and the range read [%].
struct CRateAttribute {
    std::string_view name;
    CRateField field;
    const char* format;
    // Lowest value accepted in XML; kMaxRate is the upper limit for each figure. Only the interest
    // and inflation figures that may be negative start at -10.
    float minimum;
};
constexpr float kMaxRate = 100.0f;
constexpr CRateAttribute kDiscountRate{"discount_rate", &CLonnsomSim::CRates::discount, "%.2f", -10.0f};
// The order must match kStoredRates from its second place on: WriteText takes the format for
// stored figure i from entry i - 1 here, so i = 1, the equity share, gets "%.1f".
constexpr std::array<CRateAttribute, 6> kDetailedRates{{
    {"equity_rate", &CLonnsomSim::CRates::equityShare, "%.1f", 0.0f},
    {"equity_interest", &CLonnsomSim::CRates::equityInterest, "%.2f", -10.0f},
    {"loan_interest", &CLonnsomSim::CRates::loanInterest, "%.2f", 0.0f},
    {"tax_interest", &CLonnsomSim::CRates::taxDeduction, "%.1f", 0.0f},
    {"inflation", &CLonnsomSim::CRates::inflation, "%.2f", -10.0f},
    {"energy_inflation", &CLonnsomSim::CRates::energyInflation, "%.2f", -10.0f},
}};

// Position i names the attribute of resultFlags[i], for writing and reading alike.
constexpr std::array<std::string_view, CLonnsomSim::kShownFlagCount> kFlagAttributes{
    "result_economy_table", "result_savings_table", "result_input_doc_table", "result_input_tables"};

// The seven figures in the order of the archive and the clipboard text.
constexpr std::array<CRateField, 7> kStoredRates{
    &CLonnsomSim::CRates::discount,       &CLonnsomSim::CRates::equityShare,
    &CLonnsomSim::CRates::equityInterest, &CLonnsomSim::CRates::loanInterest,
    &CLonnsomSim::CRates::taxDeduction,   &CLonnsomSim::CRates::inflation,
    &CLonnsomSim::CRates::energyInflation};

int ReadRate(const CXmlReadContext& context, const XmlElem& element, const CRateAttribute& attribute,
             CLonnsomSim::CRates& rates) {
    return ReadXmlFloat(context, element, attribute.name, rates.*attribute.field, attribute.minimum, kMaxRate,
                        XmlUnit::None);
}

} // namespace

std::unique_ptr<XmlElem> CLonnsomSim::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    // Just one form is written, because ReadXml tells the two apart by whether the discount rate
    // attribute is there.
    if (detailedRate == 0) {
        WriteXmlFloat(*element, kDiscountRate.name, rates.discount, kDiscountRate.format);
    } else {
        for (const CRateAttribute& attribute : kDetailedRates) {
            WriteXmlFloat(*element, attribute.name, rates.*attribute.field, attribute.format);
        }
    }
    for (std::size_t i = 0; i < kFlagAttributes.size(); ++i) {
        WriteXmlBool(*element, kFlagAttributes[i], resultFlags[i]);
    }
    return element;
}

std::unique_ptr<XmlElem> CLonnsomSim::WriteXmlV7() {
    return nullptr;
}

// A discount rate given directly excludes the detailed figures.
int CLonnsomSim::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    ReadXmlIdentity(element);
    const int discount = ReadRate(context, element, kDiscountRate, rates);
    // A faulty discount rate ends the reading before detailedRate is touched; a missing one is no
    // error and selects the detailed figures below.
    if (discount == kXmlBadValue) {
        return 0;
    }
    detailedRate = discount == kXmlAbsent ? 1 : 0;
    for (const CRateAttribute& attribute : kDetailedRates) {
        // With a direct discount rate the left side is false, so the detailed attributes are not
        // even looked at. In detailed mode a missing figure is accepted and only a bad value stops
        // the reading.
        if (detailedRate != 0 && ReadRate(context, element, attribute, rates) == kXmlBadValue) {
            return 0;
        }
    }
    for (std::size_t i = 0; i < kFlagAttributes.size(); ++i) {
        // The copy starts from the present flag, so the page keeps its setting if the reader
        // leaves the copy untouched.
        int flag = resultFlags[i];
        if (ReadXmlBool(context, element, kFlagAttributes[i], flag) == kXmlBadValue) {
            return 0;
        }
        resultFlags[i] = flag != 0 ? 1 : 0;
    }
    return 1;
}

// The year run's own settings are not stored.
void CLonnsomSim::Serialize(CArchive& ar) {
    CSimPage::Serialize(ar);
    if (ar.IsStoring()) {
        // The fixed 32-bit type keeps the archive layout independent of the size of int; loading
        // reads the same type back.
        ar << static_cast<std::int32_t>(detailedRate);
        for (const CRateField field : kStoredRates) {
            ar << rates.*field;
        }
        return;
    }
    std::int32_t storedFlag = 0;
    ar >> storedFlag;
    // Figures are gathered in a local set, so an exception halfway leaves the page's own rates and
    // mode as they were.
    CRates stored;
    for (const CRateField field : kStoredRates) {
        ar >> stored.*field;
        // NaN and infinity are refused here, since a raw float from an archive can hold either.
        if (!std::isfinite(stored.*field)) {
            throw CArchiveException(CArchiveException::Cause::Malformed, "a profitability rate is no number");
        }
    }
    detailedRate = storedFlag != 0 ? 1 : 0;
    rates = stored;
}

void CLonnsomSim::WriteText(std::string& text) {
    CSimPage::WriteText(text);
    text += FormatString("%d\n", detailedRate);
    for (std::size_t i = 0; i < kStoredRates.size(); ++i) {
        // The discount rate has its own format, and the other six borrow theirs from the XML
        // table. The text is therefore rounded where the archive is not: an equity share of 33.33
        // becomes 33.3.
        const char* format = i == 0 ? kDiscountRate.format : kDetailedRates[i - 1].format;
        text += FormatString(format, static_cast<double>(rates.*kStoredRates[i])) + '\n';
    }
}

bool CLonnsomSim::ReadText(std::string_view& text) {
    if (!CSimPage::ReadText(text)) {
        return false;
    }
    CTextLineReader lines(text);
    const int flag = lines.Int();
    // As in Serialize, nothing reaches the page until the whole text has been read.
    CRates read;
    for (const CRateField field : kStoredRates) {
        read.*field = lines.Float();
    }
    lines.Text();
    // One check after the last read covers the flag and all seven figures, so the loop needs no
    // test of its own.
    if (!lines.Ok()) {
        return false;
    }
    detailedRate = flag != 0 ? 1 : 0;
    rates = read;
    return true;
}
