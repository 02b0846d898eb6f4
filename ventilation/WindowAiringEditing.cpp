// ventilation/WindowAiringEditing.cpp: validation, copies and measures of the window airing.
#include "ventilation/WindowAiring.h"

#include "model/ValidationMessages.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Checks a window airing's inputs, copies the element and swaps its values for a measure. Clone
// works out the document and parent and leaves the copying to CloneInto. ApplyMeasure and
// UndoMeasure form a pair around keptValues, which holds the element's own inputs in between.
constexpr int kError = 0;
constexpr int kWarning = 1;

constexpr std::array<int, 5> kWinterMonths{10, 11, 0, 1, 2}; // November to March

// Months 4 to 8 hold none of the five; 9 to 1, wrapping over the new year, holds 10, 11, 0 and 1.
bool AirsInWinter(const CWindowAiringValues& v) {
    return std::any_of(kWinterMonths.begin(), kWinterMonths.end(),
                       [&v](int m) { return IsMonthInRange(m, v.firstMonth, v.lastMonth) != 0; });
}

} // namespace

int CWindowAiring::Validate(CErrorList& errors, int) {
    const CWindowAiringValues& v = values;
    int added = 0;
    added |= ReportIf(GetNameText().empty(), *this, errors, VentilationMessage::kAiringNoName, kWarning);
    added |= ReportIf(AirsInWinter(v), *this, errors, VentilationMessage::kAiringInWinter, kWarning);
    // Only the temperature mode uses these two limits, so other modes may hold them in either
    // order; equal ones pass.
    added |= ReportIf(v.inputMode == AiringMode::kTemperature && v.startTemp < v.endTemp, *this, errors,
                      VentilationMessage::kAiringTempOrder, kError);
    return added;
}

// A copy needs a parent to own it: none without one.
CInputPage* CWindowAiring::Clone(CInputPage* newParent, int noDefaultParent, int detached, int) {
    return CloneInto(detached != 0 ? nullptr : GetDocument(), GetCopyParent(newParent, noDefaultParent), -1);
}

CInputPage* CWindowAiring::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    CWindowAiring& copy = Create(newDocument, *newParent, afterId);
    CopyNameAndComment(copy);
    // The run state is not copied, so the copy starts with closed windows and no flow.
    copy.values = values;
    return &copy;
}

// A second measure before the undo leaves the element's own inputs kept.
void CWindowAiring::ApplyMeasure(CInputPage& copy) {
    CInputPage::ApplyMeasure(copy);
    if (const auto* source = dynamic_cast<const CWindowAiring*>(&copy)) {
        keptValues.Keep(values);
        values = source->values;
    }
}

void CWindowAiring::UndoMeasure() {
    CInputPage::UndoMeasure();
    // Without kept inputs the current values stay.
    if (const std::optional<CWindowAiringValues> own = keptValues.Restore()) {
        values = *own;
    }
}
