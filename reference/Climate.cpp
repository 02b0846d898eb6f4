// reference/Climate.cpp: the climate element's location choice and its element operations.
#include "reference/Climate.h"

#include "model/ElementDocument.h"
#include "model/ElementType.h"
#include "model/SelectInputView.h"
#include "model/ValidationMessages.h"
#include "platform/AppContext.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "reference/ClimateList.h"

#include <cstddef>

namespace {

// The tree shows at most this many characters of the location's name.
constexpr std::size_t kTreeTextLength = 63;

} // namespace

// Keeps the element's choice of climate location in step with the users recorded at that location.
// A change of location here passes through TakeLocation, which signs the element off the old entry
// and on to the new one; TakeLocationAndName also copies the name. The choices by page, index and
// standard name build on these two and differ in whether they mark the document modified. The
// pointers lead to entries of the climate list, and the methods cope with an element that has no
// list, location or document.
const CRuntimeClass CClimate::runtimeClass{"CClimate", 1, &CInputPage::runtimeClass, &CreateObject<CClimate>};

CClimate::CClimate() : CInputPage(nullptr, nullptr, ElementType::Climate) {}

CClimate::CClimate(IElementDocument* document, CClimateList& list)
    : CInputPage(document, nullptr, ElementType::Climate), climateList(&list) {
    TakeFirstLocation();
}

CClimate::~CClimate() {
    // Signs off from the location, so that the list's entry does not keep a pointer to a destroyed
    // element. This uses the location, which is why the list has to live longer.
    TakeLocation(nullptr);
}

// Marks the document modified even when the same location is chosen again, whereas
// SetStandardValues compares first.
void CClimate::SetLocation(CNewClimate* newLocation) {
    TakeLocationAndName(newLocation);
    if (GetDocument() != nullptr) {
        GetDocument()->SetModifiedFlag();
    }
}

// Leaves the document's modified flag alone. In a list of three, index 2 takes the last location,
// while 3 or -1 changes nothing.
void CClimate::SetLocationByIndex(int index) {
    if (climateList == nullptr || index < 0) {
        return;
    }
    const auto& locations = climateList->GetLocations();
    if (static_cast<std::size_t>(index) < locations.size()) {
        TakeLocationAndName(locations[static_cast<std::size_t>(index)].get());
    }
}

void CClimate::CopyFrom(const CClimate& other) {
    other.CopyNameAndComment(*this);
    // Not TakeLocationAndName: the name just copied from the other element must survive, even
    // where it differs from the location's.
    TakeLocation(other.location);
}

float CClimate::GetHourTemperature(int day, int hour) const {
    return location != nullptr ? location->GetHourTemperature(day, hour) : 0.0f;
}

std::string CClimate::FormatSourceText() const {
    const std::string name = location != nullptr ? location->GetName() : std::string();
    return FormatString("%s (MeteoNorm)", name.c_str());
}

int CClimate::Validate(CErrorList& errors, int) {
    if (location != nullptr) {
        return 0;
    }
    AddValidationMessage(errors, kNoClimateLocationMessage.id, 0);
    return 1;
}

CTreeInsertRecord& CClimate::GetTreeInsertStruct(CTreeInsertRecord& record) {
    CInputPage::GetTreeInsertStruct(record);
    record.text = Utf8Left(GetNameText(), kTreeTextLength);
    return record;
}

CInputPage* CClimate::GetNext() {
    return GetDocument() != nullptr ? GetDocument()->GetProject() : nullptr;
}

// Of several locations named "Oslo" the last one is taken. A change of location marks the
// document modified, as a choice on the page does: it is a change of the project's input.
void CClimate::SetStandardValues() {
    if (climateList == nullptr) {
        return;
    }
    CNewClimate* standard = nullptr;
    for (const auto& candidate : climateList->GetLocations()) {
        if (candidate->GetName() == kStandardLocationName) {
            standard = candidate.get();
        }
    }
    if (standard == nullptr) {
        return;
    }
    // Compared before the next call overwrites the location; afterwards the two would always be
    // equal.
    const bool changed = standard != location;
    TakeLocationAndName(standard);
    IElementDocument* document = GetDocument();
    if (document == nullptr) {
        return;
    }
    if (changed) {
        document->SetModifiedFlag();
    }
    // Runs even when the location is unchanged, because the call above may still have put the
    // location's name in place of another one.
    if (ISelectInputView* view = document->GetSelectInputView()) {
        view->UpdateElementText(*this);
    }
}

void CClimate::TakeLocation(CNewClimate* newLocation) {
    if (location != nullptr) {
        location->ClearUser(this);
    }
    location = newLocation;
    if (location != nullptr) {
        location->SetUser(this);
    }
}

// With null the element loses its location but keeps its last name.
void CClimate::TakeLocationAndName(CNewClimate* newLocation) {
    TakeLocation(newLocation);
    if (location != nullptr) {
        SetName(location->GetName());
    }
}

void CClimate::TakeFirstLocation() {
    if (climateList != nullptr && !climateList->GetLocations().empty()) {
        TakeLocationAndName(climateList->GetLocations().front().get());
    }
}

CNewClimate* CClimate::FindLocation(std::string_view name) const {
    return climateList != nullptr ? climateList->Find(name) : nullptr;
}

// A list once attached is never replaced, since the current location is an entry of it.
void CClimate::AttachList(CAppContext* context) {
    if (climateList == nullptr && context != nullptr) {
        climateList = &context->State<CClimateList>();
    }
}
