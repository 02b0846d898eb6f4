// envelope/Window.cpp: the window's construction, copies, database items, values in force and validation.
#include "envelope/Window.h"

#include "model/ElementDocument.h"
#include "model/ElementItems.h"
#include "model/ElementType.h"
#include "model/ItemUsersUpdate.h"
#include "model/ValidationMessages.h"
#include "model/ZoneRunState.h"
#include "reference/ConstShading.h"
#include "reference/VarShading.h"
#include "reference/WindowFrame.h"
#include "reference/WindowType.h"

#include <algorithm>

namespace {

// Builds and copies windows, links them to their database items, and works out the areas, U-values
// and solar factors in force. A new window starts with the first item of each list; later changes
// go through the Use functions or SetInputs, which keep the items' user lists in step with the
// links. The heat-loss figures all start from GetPane and from getters that choose between a typed
// value and the item's. The list numbers below serve both to find first items and to label links,
// so the two uses must agree.
constexpr int kWindowTypeList = 11;
constexpr int kFrameList = 12;
constexpr int kConstShadingList = 13;
constexpr int kVarShadingList = 14;
constexpr float kImportedTotalUValue = 1.2f; // [W/(m²K)]

std::string NameOf(const CDatabaseItem* item) {
    return item != nullptr ? item->GetName() : std::string();
}

} // namespace

const CRuntimeClass CWindow::runtimeClass{"CWindow", 1, &CInputPage::runtimeClass, &CreateObject<CWindow>};

// Without a document there is no context to take items from, so the links stay null and the typed
// values keep their defaults from the header.
CWindow::CWindow() : CWindow(nullptr, nullptr) {}

CWindow::CWindow(IElementDocument* document, CInputPage* parent)
    : CInputPage(document, parent, ElementType::Window) {
    TakeFirstItems(GetAppContext());
}

CWindow& CWindow::Create(IElementDocument* document, CInputPage& parent, int afterId) {
    return parent.AddChild(std::make_unique<CWindow>(document, &parent), afterId);
}

CWindow& CWindow::Create(IElementDocument* document, CInputPage& parent, std::string name, int number,
                         float width, float height) {
    // Filled in before AddChild, so the parent receives a complete window. The given total U-value
    // overrides pane, frame and edge: three windows of 1.2 × 1.4 m lose 5.04 × 1.2 = 6.05 W/K.
    auto window = std::make_unique<CWindow>(document, &parent);
    window->SetName(std::move(name));
    window->inputs.size.number = number;
    window->inputs.size.width = width;
    window->inputs.size.height = height;
    window->inputs.glazing.totalUValueGiven = 1;
    window->inputs.glazing.uValue = kImportedTotalUValue;
    return parent.AddChild(std::move(window), -1);
}

// The items are not owned, so the window has to leave their user lists before it goes. In a
// base-class destructor the inputs and this class's ListItemLinks would already be out of reach.
CWindow::~CWindow() {
    DropItemLinks();
}

CInputPage* CWindow::Clone(CInputPage* newParent, int noDefaultParent, int detached, int) {
    CInputPage* parent = GetCopyParent(newParent, noDefaultParent);
    if (parent == nullptr) {
        return nullptr;
    }
    // A detached copy has a parent but no document, so it starts without items and gets its links
    // only from CopyWindowTo. The unnamed last argument has no effect, as a window has no
    // children.
    CWindow& copy = Create(detached != 0 ? nullptr : GetDocument(), *parent, -1);
    CopyWindowTo(copy);
    return &copy;
}

CInputPage* CWindow::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    CWindow& copy = Create(newDocument, *newParent, afterId);
    CopyWindowTo(copy);
    return &copy;
}

// Copies the inputs in force, which are the measure's while one is applied. The kept inputs and
// the run state stay behind, and the copy links the same items as this window.
void CWindow::CopyWindowTo(CWindow& copy) const {
    CopyNameAndComment(copy);
    copy.SetInputs(inputs);
}

void CWindow::SetInputs(const CWindowInputs& values) {
    // Must be made before the assignment, while the old links can still be listed, and must live
    // until after it, so that the user lists can follow the change.
    const CItemUsersUpdate update(*this);
    inputs = values;
}

CAppContext* CWindow::GetAppContext() const {
    return GetDocument() != nullptr ? GetDocument()->GetAppContext() : nullptr;
}

// The own-value flags are not touched. In a new window they are 0, so the items are in force and
// the typed values are only a starting point for when a flag is set. A list without a first item
// leaves the matching defaults standing.
void CWindow::TakeFirstItems(CAppContext* context) {
    CWindowGlazing& glazing = inputs.glazing;
    CWindowShading& shading = inputs.shading;
    UseWindowType(FirstInList<CWindowType>(context, kWindowTypeList));
    UseFrame(FirstInList<CWindowFrame>(context, kFrameList));
    UseConstShading(FirstInList<CConstShading>(context, kConstShadingList));
    UseVarShading(FirstInList<CVarShading>(context, kVarShadingList));
    if (glazing.windowType != nullptr) {
        glazing.uValuePane = glazing.windowType->GetUValue();
    }
    if (glazing.frame != nullptr) {
        glazing.uValueFrame = glazing.frame->GetUValue();
        glazing.thermalBridgeFrame = glazing.frame->GetEdgePsi();
    }
    if (shading.varShading != nullptr) {
        shading.activeFactor = shading.varShading->GetSolarFactorActive(0);
        shading.inactiveFactor = shading.varShading->GetSolarFactorInactive(0);
    }
    if (shading.constShading != nullptr) {
        shading.constFactor = shading.constShading->GetSolarFactor(0);
    }
}

// This and the next three functions change a single link through Relink instead of a plain
// assignment, because the window must be on the user list of the item it points to and off that of
// the one it leaves.
void CWindow::UseWindowType(CWindowType* item) {
    Relink(*this, inputs.glazing.windowType, item);
}

void CWindow::UseFrame(CWindowFrame* item) {
    Relink(*this, inputs.glazing.frame, item);
}

void CWindow::UseConstShading(CConstShading* item) {
    Relink(*this, inputs.shading.constShading, item);
}

void CWindow::UseVarShading(CVarShading* item) {
    Relink(*this, inputs.shading.varShading, item);
}

float CWindow::GetArea() const {
    return static_cast<float>(inputs.size.number) * inputs.size.height * inputs.size.width;
}

// A given frame runs round the pane; a frame share stands for a frame of the same area.
CWindowPane CWindow::GetPane() const {
    const CWindowSize& s = inputs.size;
    CWindowPane pane;
    pane.area = s.width * s.height;
    if (s.frameWidthGiven != 0) {
        // The frame takes its width from both sides in each direction: 0.08 m on a 1.2 × 1.4 m
        // window leaves 1.04 × 1.24 = 1.29 m² of pane, a share of 0.77.
        const float f = s.frameWidth;
        pane.paneArea = (s.width - 2.0f * f) * (s.height - 2.0f * f);
        pane.glazedShare = RatioOrZero(pane.paneArea, pane.area);
        pane.frameWidth = f;
    } else {
        pane.glazedShare = 1.0f - s.frameFactor;
        pane.paneArea = pane.glazedShare * pane.area;
        // Spreads the frame's area along the whole outer perimeter, without taking off the
        // corners: a share of 0.2 of 1.68 m² is 0.336 m², and over 5.2 m that gives 0.065 m.
        pane.frameWidth = RatioOrZero(s.width * s.height * s.frameFactor, 2.0f * (s.width + s.height));
    }
    pane.perimeter = 2.0f * (s.width - 2.0f * pane.frameWidth) + 2.0f * (s.height - 2.0f * pane.frameWidth);
    return pane;
}

// With a pane of 1.344 m², a frame of 0.336 m², both at 1.0, and 4.68 m of edge at 0.2, the loss
// is 1.344 + 0.336 + 0.937 = 2.617 W/K, which over 1.68 m² gives 1.56 W/(m²K).
float CWindow::GetMeanUValue() const {
    const CWindowPane pane = GetPane();
    const float heatLoss = GetPaneUValue() * pane.paneArea + GetFrameUValue() * (pane.area - pane.paneArea) +
                           pane.perimeter * GetEdgePsi();
    return RatioOrZero(heatLoss, pane.area);
}

float CWindow::GetTotalUValue() const {
    return inputs.glazing.totalUValueGiven != 0 ? inputs.glazing.uValue : GetMeanUValue();
}

// Adds the same three terms as GetMeanUValue, multiplied by the number of windows and not divided
// by the area, so a change to the terms in one belongs in the other too.
float CWindow::GetGroupUA() const {
    const float area = GetArea();
    if (inputs.glazing.totalUValueGiven != 0) {
        return area * inputs.glazing.uValue;
    }
    const CWindowPane pane = GetPane();
    const auto number = static_cast<float>(inputs.size.number);
    const float paneArea = number * pane.paneArea;
    return GetPaneUValue() * paneArea + GetFrameUValue() * (area - paneArea) +
           number * pane.perimeter * GetEdgePsi();
}

float CWindow::GetPaneUValue() const {
    const CWindowGlazing& g = inputs.glazing;
    if (g.ownWindowType != 0) {
        return g.uValuePane;
    }
    return g.windowType != nullptr ? g.windowType->GetUValue() : 0.0f;
}

float CWindow::GetFrameUValue() const {
    const CWindowGlazing& g = inputs.glazing;
    if (g.ownFrame != 0) {
        return g.uValueFrame;
    }
    return g.frame != nullptr ? g.frame->GetUValue() : 0.0f;
}

// The flag that decides the frame's U-value decides this one as well, so the two always come from
// the same source, both typed or both from the frame item.
float CWindow::GetEdgePsi() const {
    const CWindowGlazing& g = inputs.glazing;
    if (g.ownFrame != 0) {
        return g.thermalBridgeFrame;
    }
    return g.frame != nullptr ? g.frame->GetEdgePsi() : 0.0f;
}

float CWindow::GetConstFactor(int month) const {
    const CWindowShading& s = inputs.shading;
    if (s.ownConstShading != 0) {
        return s.constFactor;
    }
    // The clamp keeps the index within the item's twelve months: -1 reads January and 12 reads
    // December. A typed factor holds for the whole year.
    return s.constShading != nullptr ? s.constShading->GetSolarFactor(std::clamp(month, 0, 11)) : 0.0f;
}

float CWindow::GetActiveFactor(int month) const {
    const CWindowShading& s = inputs.shading;
    if (s.ownVarShading != 0) {
        return s.activeFactor;
    }
    return s.varShading != nullptr ? s.varShading->GetSolarFactorActive(std::clamp(month, 0, 11)) : 0.0f;
}

float CWindow::GetInactiveFactor(int month) const {
    const CWindowShading& s = inputs.shading;
    if (s.ownVarShading != 0) {
        return s.inactiveFactor;
    }
    return s.varShading != nullptr ? s.varShading->GetSolarFactorInactive(std::clamp(month, 0, 11)) : 0.0f;
}

float CWindow::GetSolarFactor() const {
    return inputs.shading.variable != 0 ? GetActiveFactor(0) : GetConstFactor(0);
}

std::string CWindow::GetWindowTypeName() const {
    return NameOf(inputs.glazing.windowType);
}

std::string CWindow::GetFrameName() const {
    return NameOf(inputs.glazing.frame);
}

std::string CWindow::GetConstShadingName() const {
    return NameOf(inputs.shading.constShading);
}

std::string CWindow::GetVarShadingName() const {
    return NameOf(inputs.shading.varShading);
}

// Null or an item of another kind fails every cast and changes no link, so this cannot clear one.
// The own-value flags stay as they are: a typed value that is in force remains so after a new item
// is set.
void CWindow::SetDatabaseItem(CDatabaseItem* item) {
    if (auto* windowType = dynamic_cast<CWindowType*>(item)) {
        UseWindowType(windowType);
    } else if (auto* frame = dynamic_cast<CWindowFrame*>(item)) {
        UseFrame(frame);
    } else if (auto* constShading = dynamic_cast<CConstShading*>(item)) {
        UseConstShading(constShading);
    } else if (auto* varShading = dynamic_cast<CVarShading*>(item)) {
        UseVarShading(varShading);
    }
    if (GetDocument() != nullptr) {
        GetDocument()->SetModifiedFlag();
    }
}

// While a measure is in force the window is still a user of its own items, which it keeps.
void CWindow::ListItemLinks(CItemLinks& links) {
    AddInputLinks(inputs, links);
    if (CWindowInputs* own = measure.GetKept()) {
        AddInputLinks(*own, links);
    }
}

// Used for the inputs in force and for those a measure keeps, so a new kind of item needs its
// entry only here to be listed for both. Links that are null are listed too.
void CWindow::AddInputLinks(CWindowInputs& record, CItemLinks& links) {
    links.emplace_back(record.glazing.windowType, kWindowTypeList);
    links.emplace_back(record.glazing.frame, kFrameList);
    links.emplace_back(record.shading.constShading, kConstShadingList);
    links.emplace_back(record.shading.varShading, kVarShadingList);
}

// Beyond the items, the size must leave a pane: a run divides by the window's area and a frame
// as wide as half the window would leave a negative pane.
int CWindow::Validate(CErrorList& errors, int) {
    const CWindowSize& s = inputs.size;
    const CWindowGlazing& g = inputs.glazing;
    // The results are gathered with |= so that every check runs and all messages appear at once,
    // instead of stopping at the first.
    int reported = ReportIf(GetNameText().empty(), *this, errors, EnvelopeMessage::kNoWindowName, 1);
    // An item is required only where its typed value is not in force. A given total U-value does
    // not lift this.
    reported |= ReportIf(g.ownWindowType == 0 && g.windowType == nullptr, *this, errors,
                         EnvelopeMessage::kNoWindowType);
    reported |=
        ReportIf(g.ownFrame == 0 && g.frame == nullptr, *this, errors, EnvelopeMessage::kNoWindowFrame);
    // Written as a negated comparison so that a value that is not a number, for which every
    // comparison is false, is reported as well.
    reported |= ReportIf(!(s.width > 0.0f && s.height > 0.0f), *this, errors, EnvelopeMessage::kNoWindowSize);
    reported |= ReportIf(s.number < 1, *this, errors, EnvelopeMessage::kNoWindowNumber);
    // The smaller side decides: on a 1.2 × 1.4 m window a frame of 0.6 m is reported, since 1.2 is
    // not below 1.2, while 0.59 m passes. A frame described by its share is not tested here.
    reported |= ReportIf(s.frameWidthGiven != 0 && !(2.0f * s.frameWidth < std::min(s.width, s.height)),
                         *this, errors, EnvelopeMessage::kFrameTooWide);
    return reported;
}
