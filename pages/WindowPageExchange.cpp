// pages/WindowPageExchange.cpp: the window's side of its page's exchange.
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "pages/ShownValues.h"
#include "pages/WindowPage.h"

namespace {

// A measure copy stands where its model element stands.
bool IsInWall(const CWindow& window) {
    // A measure copy is asked for its own parent, because the window itself would give the wrong
    // place. A parent that is null or of another type makes the cast yield null, so the answer is
    // then false.
    const CInputPage* placed = window.GetMeasure() != nullptr ? window.GetMeasure() : &window;
    return dynamic_cast<const CWall*>(placed->GetParent()) != nullptr;
}

// Only the page's members change here; the controls show them after the exchange that closes
// FillPage. The window's frame factor becomes the page's frame share.
void CopySize(const CWindowSize& size, CWindowPage& page) {
    page.number = size.number;
    page.width = size.width;
    page.height = size.height;
    page.frameShare = size.frameFactor;
    page.frameWidthGiven = size.frameWidthGiven;
    page.frameWidth = size.frameWidth;
}

void CopyGlazing(const CWindowGlazing& glazing, CWindowPage& page) {
    page.paneU = glazing.uValuePane;
    page.frameU = glazing.uValueFrame;
    page.edgePsi = glazing.thermalBridgeFrame;
    page.ownTotalU = glazing.totalUValueGiven;
    page.totalU = glazing.uValue;
    page.ownPane = glazing.ownWindowType;
    page.ownFrame = glazing.ownFrame;
    // The page gets the pointers alone and owns neither item.
    page.pane = glazing.windowType;
    page.frame = glazing.frame;
}

void CopyShading(const CWindowShading& shading, CWindowPage& page) {
    // Any non-zero flag becomes 1, so a filled page holds 0 or 1 and no longer the initial -1.
    page.shadingKind = shading.variable != 0 ? 1 : 0;
    page.constShading = shading.constShading;
    page.varShading = shading.varShading;
    page.ownConstShading = shading.ownConstShading;
    page.ownVarShading = shading.ownVarShading;
    page.activeFactor = shading.activeFactor;
    page.inactiveFactor = shading.inactiveFactor;
    page.constFactor = shading.constFactor;
    page.automatic = shading.automatic;
    page.activationFlux = shading.autoFlux;
}

// The first fin is the page's right one, the second its left one.
void CopyProjections(const CWindowProjections& projections, CWindowPage& page) {
    page.overhang = projections.overhang;
    page.rightFin = projections.firstFin;
    page.leftFin = projections.secondFin;
    page.overhangDepth = projections.depthOverhang;
    page.overhangDistance = projections.distanceOverhang;
    page.rightFinDepth = projections.depthExtensionRight;
    page.rightFinDistance = projections.distanceExtensionRight;
    page.leftFinDepth = projections.depthExtensionLeft;
    page.leftFinDistance = projections.distanceExtensionLeft;
}

// Every value but the items, which the window took when they were picked. The total U-value the
// page computes from pane, frame and edge is shown only: the window keeps its own total then.
CWindowInputs TakenInputs(const CWindowPage& page, CWindowInputs inputs) {
    // The values are matched by position, with width before height although the page declares
    // height first. Swapping two of the floats would still compile.
    inputs.size = {page.number, page.width, page.height, page.frameShare, page.frameWidthGiven, page.frameWidth};
    CWindowGlazing& glazing = inputs.glazing;
    // The in-force answers are worked out once, since the frame's answer governs both its U-value
    // and the edge value. Each TakenValue call gets the page's value and, last, the one the window
    // holds now.
    const bool paneInForce = ItemInForce(page.ownPane, page.pane);
    const bool frameInForce = ItemInForce(page.ownFrame, page.frame);
    glazing.uValuePane = TakenValue(page, CWindowPage::kPaneU, paneInForce, page.paneU, glazing.uValuePane);
    glazing.uValueFrame =
        TakenValue(page, CWindowPage::kFrameU, frameInForce, page.frameU, glazing.uValueFrame);
    glazing.thermalBridgeFrame =
        TakenValue(page, CWindowPage::kEdge, frameInForce, page.edgePsi, glazing.thermalBridgeFrame);
    glazing.totalUValueGiven = page.ownTotalU;
    // Suppose the window holds 1.2 and the page has computed 1.05. With the own flag at 0 the 1.2
    // stays in the copy, so merely showing 1.05 makes no difference for TakeFromPage to find.
    if (page.ownTotalU != 0) {
        glazing.uValue = page.totalU;
    }
    glazing.ownWindowType = page.ownPane;
    glazing.ownFrame = page.ownFrame;
    CWindowShading& shading = inputs.shading;
    // Only 1 counts as variable; both 0 and the unfilled -1 become 0.
    shading.variable = page.shadingKind == 1 ? 1 : 0;
    shading.ownConstShading = page.ownConstShading;
    shading.ownVarShading = page.ownVarShading;
    const bool varInForce = ItemInForce(page.ownVarShading, page.varShading);
    shading.activeFactor =
        TakenValue(page, CWindowPage::kActive, varInForce, page.activeFactor, shading.activeFactor);
    shading.inactiveFactor =
        TakenValue(page, CWindowPage::kInactive, varInForce, page.inactiveFactor, shading.inactiveFactor);
    shading.constFactor =
        TakenValue(page, CWindowPage::kConstFactor, ItemInForce(page.ownConstShading, page.constShading),
                   page.constFactor, shading.constFactor);
    shading.automatic = page.automatic;
    shading.autoFlux = page.activationFlux;
    // Also matched by position: three flags first, then a depth and distance pair each for
    // overhang, right fin and left fin.
    inputs.projections = {page.overhang,      page.rightFin,         page.leftFin,
                          page.overhangDepth, page.overhangDistance, page.rightFinDepth,
                          page.rightFinDistance, page.leftFinDepth,  page.leftFinDistance};
    // The parameter is a copy, so whatever was not assigned above, such as the four item pointers,
    // goes back as the window had it.
    return inputs;
}

} // namespace

void CWindow::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CWindowPage*>(&page);
    if (own == nullptr) {
        return;
    }
    own->name = GetNameText();
    own->comment = GetComment();
    // The page is filled from the shown inputs, whereas TakeFromPage compares with the window's
    // own.
    const CWindowInputs shown = ShownWindowInputs(*this);
    CopySize(shown.size, *own);
    CopyGlazing(shown.glazing, *own);
    CopyShading(shown.shading, *own);
    CopyProjections(shown.projections, *own);
    own->inWall = IsInWall(*this) ? 1 : 0;
    // Passing false moves members to controls, so this must follow all the copying.
    page.SafeUpdateData(false);
}

// Returns 0 only when the exchange fails, and nothing in the window has changed by then. A page of
// another type is left alone and answers 1.
int CWindow::TakeFromPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CWindowPage*>(&page);
    if (own == nullptr) {
        return 1;
    }
    // The members hold what was typed only after this succeeds, so nothing may be read from the
    // page before it.
    if (!page.SafeUpdateData(true)) {
        return 0;
    }
    const CWindowInputs taken = TakenInputs(*own, inputs);
    // This must be settled before the setters run, as afterwards the window would match the page
    // and no change would be found.
    const bool changed = own->name != GetNameText() || own->comment != GetComment() || !(taken == inputs);
    SetName(own->name);
    SetComment(own->comment);
    SetInputs(taken);
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
