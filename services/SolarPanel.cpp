// services/SolarPanel.cpp: the solar panel's construction, validation, copies, measures and the queries the
// year run's balance and report ask.
#include "services/SolarPanel.h"

#include "model/ElementType.h"
#include "model/ValidationMessages.h"

// Creates, checks and copies a panel, swaps its inputs for a measure, and answers for its
// production. Copies go through Create and CopyInputsTo, so they carry name, comment and inputs
// but start with empty run state. The production queries read the hours a year run has filled and
// give 0 before one.
const CRuntimeClass CSolarPanel::runtimeClass{"CSolarPanel", 1, &CInputPage::runtimeClass,
                                              &CreateObject<CSolarPanel>};

CSolarPanel::CSolarPanel() : CSolarPanel(nullptr, nullptr) {}

CSolarPanel::CSolarPanel(IElementDocument* document, CInputPage* parent)
    : CInputPage(document, parent, ElementType::SolarPanel) {}

CSolarPanel& CSolarPanel::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    return parent.AddChild(std::make_unique<CSolarPanel>(document, &parent), afterId);
}

int CSolarPanel::Validate(CErrorList& errors, int) {
    constexpr int kWarning = 1;
    return ReportIf(GetNameText().empty(), *this, errors, SolarPanelMessage::kNoName, kWarning);
}

CInputPage* CSolarPanel::Clone(CInputPage* newParent, int noDefaultParent, int detached, int) {
    CInputPage* parent = GetCopyParent(newParent, noDefaultParent);
    if (parent == nullptr) {
        return nullptr;
    }
    // A detached copy still gets a parent to own it, but no document; −1 puts it last among the
    // children.
    CSolarPanel& copy = Create(detached != 0 ? nullptr : GetDocument(), *parent, -1);
    CopyInputsTo(copy);
    return &copy;
}

CInputPage* CSolarPanel::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    CSolarPanel& copy = Create(newDocument, *newParent, afterId);
    CopyInputsTo(copy);
    return &copy;
}

void CSolarPanel::CopyInputsTo(CSolarPanel& copy) const {
    CopyNameAndComment(copy);
    copy.values = values;
}

void CSolarPanel::ApplyMeasure(CInputPage& copy) {
    CInputPage::ApplyMeasure(copy);
    if (const auto* source = dynamic_cast<const CSolarPanel*>(&copy)) {
        // The own inputs must be kept before the next line overwrites them, or the undo would have
        // nothing to bring back.
        measure.Keep(values);
        values = source->values;
    }
}

void CSolarPanel::UndoMeasure() {
    CInputPage::UndoMeasure();
    // Empty when no inputs are being kept, so an undo without an applied measure leaves the values
    // alone.
    if (std::optional<CSolarPanelValues> own = measure.Restore()) {
        values = *own;
    }
}

float CSolarPanel::GetProduction(int month) const {
    if (month < 0 || month >= 12) {
        return 0.0f;
    }
    const auto m = static_cast<std::size_t>(month);
    float sum = 0.0f;
    // The month's end is the next month's start, so December needs a thirteenth entry in the
    // table. February (month 1) runs from day 31 up to day 59, which is hours 744 to 1415.
    for (int h = kMonthStarts[m] * kHoursPerDay; h < kMonthStarts[m + 1] * kHoursPerDay; ++h) {
        sum += hourlyProduction[static_cast<std::size_t>(h)];
    }
    return sum;
}

float CSolarPanel::GetHourlyProduction(int hourOfYear) const {
    if (hourOfYear < 0 || hourOfYear >= kHoursPerYear) {
        return 0.0f;
    }
    return hourlyProduction[static_cast<std::size_t>(hourOfYear)];
}
