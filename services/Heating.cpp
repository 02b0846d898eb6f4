// services/Heating.cpp: the room-heating element: construction with the category's values, and its
// registration.
#include "services/Heating.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/NormValues.h"
#include "model/Project.h"

#include <algorithm>

namespace {

int ReadHeating(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CHeating::Create(parent.GetDocument(), parent, -1).ReadXml(element, context);
}

CInputPage& MakeHeating(CInputPage& parent) {
    return CHeating::Create(parent.GetDocument(), parent, -1);
}

} // namespace

const CRuntimeClass CHeating::runtimeClass{"CHeating", 1, &CInputPage::runtimeClass, &CreateObject<CHeating>};

CHeating::CHeating() : CHeating(nullptr, nullptr) {}

CHeating::CHeating(IElementDocument* document, CInputPage* parent)
    : CInputPage(document, parent, ElementType::Heating) {
    // Filled before the category's values, which replace it when there is a project; without one,
    // every quarter hour stays operating time.
    values.schedule.fill(1);
    if (const CProject* project = ProjectOf(*this)) {
        TakeCategoryValues(project->GetNormHeatingValues());
    }
    // Copied last so that the summer schedule follows the category's too. The summer set points
    // keep their defaults of 20 and 16 °C.
    values.summerSchedule = values.schedule;
}

CHeating& CHeating::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    return parent.AddChild(std::make_unique<CHeating>(document, &parent), afterId);
}

// Leaves the summer settings and the room unit as they are; the constructor copies the schedule to
// the summer one itself.
void CHeating::TakeCategoryValues(const CNormHeatingValues& norm) {
    values.setPointOn = norm.setPointOn;
    values.setPointOff = norm.setPointOff;
    values.schedule = norm.schedule;
}

void CHeating::SetValues(const CHeatingValues& newValues) {
    values = newValues;
    // Each month is clamped by itself: -1 becomes 0 and 12 becomes 11. Their order is not looked
    // at.
    values.firstSummerMonth = std::clamp(values.firstSummerMonth, 0, 11);
    values.lastSummerMonth = std::clamp(values.lastSummerMonth, 0, 11);
}

void CHeating::SetSetPoints(float on, float off) {
    values.setPointOn = on;
    values.setPointOff = off;
}

void CHeating::RegisterXmlReaders(CElementXmlReaders& readers) {
    // One reader serves both parents, since ReadHeating needs no more than a page to add the new
    // child to.
    const std::string_view tag = GetElementTypeInfo(ElementType::Heating).xmlTag;
    readers.Register(ElementType::Zone, tag, &ReadHeating);
    readers.Register(ElementType::Measure, tag, &ReadHeating);
}

void CHeating::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::Heating, &MakeHeating);
}
