// ventilation/WindowAiring.cpp: the window-airing element: construction with its defaults, the ranges of
// its values, and its registration.
#include "ventilation/WindowAiring.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"

#include <algorithm>

namespace {

// Builds window-airing elements, keeps their values in range and registers how project XML and the
// maker table create them. The XML reader and the maker both go through Create, which hands the
// new element to its parent, so both start from the constructor's schedule.
constexpr float kDefaultOn = 7.0f;   // [h]
constexpr float kDefaultOff = 17.0f; // [h]

int ReadWindowAiring(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CWindowAiring::Create(parent.GetDocument(), parent, -1).ReadXml(element, context);
}

CInputPage& MakeWindowAiring(CInputPage& parent) {
    return CWindowAiring::Create(parent.GetDocument(), parent, -1);
}

// The result indexes twelve-month arrays and ends loops over months, so -1 or 12 gives 0.
int MonthOrJanuary(int month) {
    return month >= 0 && month < 12 ? month : 0;
}

} // namespace

// std::clamp needs numbers that are not NaN, which loading from an archive checks beforehand. A
// share of 130 becomes 100. The start and end temperatures stay as given; their order is left to
// Validate.
void ClampWindowAiringValues(CWindowAiringValues& v) {
    v.openingArea = std::clamp(v.openingArea, 0.0f, AiringLimit::kOpeningArea);
    v.openingHeight = std::clamp(v.openingHeight, 0.0f, AiringLimit::kOpeningHeight);
    v.number = std::clamp(v.number, 0, AiringLimit::kOpenings);
    v.openingAngle = std::clamp(v.openingAngle, 0.0f, AiringLimit::kOpeningAngle);
    for (float& share : v.monthlyShare) {
        share = std::clamp(share, 0.0f, AiringLimit::kShare);
    }
    v.firstMonth = MonthOrJanuary(v.firstMonth);
    v.lastMonth = MonthOrJanuary(v.lastMonth);
    if (v.inputMode < 0 || v.inputMode >= AiringMode::kCount) {
        v.inputMode = AiringMode::kFrequency;
    }
}

const CRuntimeClass CWindowAiring::runtimeClass{"CWindowAiring", 1, &CInputPage::runtimeClass,
                                                &CreateObject<CWindowAiring>};

CWindowAiring::CWindowAiring() : CWindowAiring(nullptr, nullptr) {}

CWindowAiring::CWindowAiring(IElementDocument* document, CInputPage* parent)
    : CInputPage(document, parent, ElementType::WindowAiring) {
    // The schedule is all zeros until here, and CalcTimeStep skips every quarter hour whose flag
    // is 0.
    FillSchedule(values.schedule, kDefaultOn, kDefaultOff);
}

CWindowAiring& CWindowAiring::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    return parent.AddChild(std::make_unique<CWindowAiring>(document, &parent), afterId);
}

void CWindowAiring::SetValues(const CWindowAiringValues& newValues) {
    values = newValues;
    ClampWindowAiringValues(values);
}

void CWindowAiring::RegisterXmlReaders(CElementXmlReaders& readers) {
    const std::string_view tag = GetElementTypeInfo(ElementType::WindowAiring).xmlTag;
    // Readers are registered per parent type, so the one tag is entered for each parent.
    readers.Register(ElementType::Zone, tag, &ReadWindowAiring);
    readers.Register(ElementType::Measure, tag, &ReadWindowAiring);
}

void CWindowAiring::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::WindowAiring, &MakeWindowAiring);
}
