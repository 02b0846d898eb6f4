// services/Cooling.cpp: the local-cooling element: construction with its defaults, and its registration.
#include "services/Cooling.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"

#include <algorithm>

namespace {

// Adds the element at the end of the parent's children, then fills it; the result is ReadXml's, 0
// at a refused value.
int ReadCooling(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CCooling::Create(parent.GetDocument(), parent, -1).ReadXml(element, context);
}

CInputPage& MakeCooling(CInputPage& parent) {
    return CCooling::Create(parent.GetDocument(), parent, -1);
}

} // namespace

const CRuntimeClass CCooling::runtimeClass{"CCooling", 1, &CInputPage::runtimeClass, &CreateObject<CCooling>};

// Delegates so that dynamic creation also gets the filled schedule.
CCooling::CCooling() : CCooling(nullptr, nullptr) {}

// Cooling all day until a schedule is given.
CCooling::CCooling(IElementDocument* document, CInputPage* parent)
    : CInputPage(document, parent, ElementType::Cooling) {
    // A value-initialised schedule holds zeros, which mean no operating time; scheduleExtra lies
    // outside it and stays 0.
    values.schedule.fill(1);
}

CCooling& CCooling::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    // Ownership passes to the parent; the returned reference is valid only while the parent keeps
    // the child.
    return parent.AddChild(std::make_unique<CCooling>(document, &parent), afterId);
}

void CCooling::SetValues(const CCoolingValues& newValues) {
    values = newValues;
    // The months alone are corrected, 12 to 11 and -1 to 0; the other values stay as given.
    values.startMonth = std::clamp(values.startMonth, 0, 11);
    values.stopMonth = std::clamp(values.stopMonth, 0, 11);
}

void CCooling::SetSetPoint(float setPoint) {
    values.setPoint = setPoint;
}

void CCooling::RegisterXmlReaders(CElementXmlReaders& readers) {
    const std::string_view tag = GetElementTypeInfo(ElementType::Cooling).xmlTag;
    readers.Register(ElementType::Zone, tag, &ReadCooling);
    // A measure can hold a cooling element too, so the same reader serves both parents.
    readers.Register(ElementType::Measure, tag, &ReadCooling);
}

void CCooling::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::Cooling, &MakeCooling);
}
