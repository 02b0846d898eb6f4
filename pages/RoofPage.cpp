// pages/RoofPage.cpp: the roof page's controls, exchange, sliders and difference frames, and the
// roof's side of the exchange.
#include "pages/RoofPage.h"

#include "envelope/Roof.h"
#include "model/Rounding.h"
#include "ui/SliderCtrl.h"

namespace {

// Describes the roof page in constant tables and moves values between the roof, the page's members
// and the controls. CRoof::FillPage copies the roof into the members and runs the exchange towards
// the controls; CRoof::TakeFromPage runs it the other way and writes to the roof only when that
// succeeds. In between, typing and slider moves change the members, keep edit and slider in step
// and end in OnCtrlChanged, which refreshes enabling, difference frames and tab contents. The
// tables are tied together by control ids and by position.
constexpr int kUValue = CConstructionPage::kUValue;
constexpr int kAbsorption = CConstructionPage::kAbsorption;
constexpr int kCapacity = CConstructionPage::kCapacity;
constexpr int kArea = 1064;
constexpr int kNorth = 1517;
constexpr int kSouth = 1316;
constexpr int kHorizonNote = 1556;
constexpr int kTilt = 1066;
constexpr int kTiltLabel = 1557;
constexpr int kTiltSlider = 1603;
constexpr int kDirection = 1065;
constexpr int kDirectionLabel = 1187;
constexpr int kDirectionSlider = 1072;
constexpr int kDirectionNote = 1604;
constexpr int kHorizonGroup = 3103; // group boxes of our own, which the frames surround
constexpr int kDirectionGroup = 3104;
constexpr int kTiltGroup = 3105;
constexpr CSize kSkyPictureSize{246, 175};
// Heat-storing ceiling layers, roof constructions; roofs are variant 1 of global changes.
constexpr CConstructionPage::CLists kLists{2, 7, 1};

constexpr int kHorizonTab[] = {kNorth, kSouth, kHorizonNote, kHorizonGroup};
constexpr int kDirectionTab[] = {kDirectionLabel, kDirection, kTiltLabel, kTilt, kTiltSlider, kDirectionSlider,
                                 kDirectionNote, kDirectionGroup, kTiltGroup};
constexpr int kCommentTab[] = {PageControl::kComment};
// The position of a tab here is the index that the control templates and kFrames use: 0
// construction, 1 horizon, 2 direction and tilt, 3 comment. Reordering the tabs means renumbering
// both.
constexpr CPageTab kPageTabs[] = {
    {"Inndata konstruksjon", kConstructionTabControls},
    {"Horisont", kHorizonTab},
    {"Himmelretning/takvinkel", kDirectionTab},
    {"Kommentar", kCommentTab},
};

// In the order the page checks them when it is left.
constexpr CPageFloatField<CRoofPage> kFields[] = {
    {kUValue, &CRoofPage::uValue, 2, 0.01f, 20, 0.18f, 0.001f, 20, "U-verdi"},
    {kCapacity, &CRoofPage::heatCapacity, 1, 0.1f, 200, 10, 0.1f, 200, "Varmekapasitet innv. sjikt"},
    {kArea, &CRoofPage::area, 1, 0, 10000, 100, 0, 100000, "Areal"},
    {kDirection, &CRoofPage::direction, 0, 0, 360, 180, 0, 360, "Himmelretning"},
    {kTilt, &CRoofPage::tilt, 1, 0, 90, 45, 0, 90, "Takvinkel"},
    {kAbsorption, &CRoofPage::absorption, 2, 0, 1, 0.5f, 0, 1, "Utvendig absorpsjonskoeff."},
};

// Area, construction, solar part, heat-storing layer, horizons, direction, tilt.
constexpr CDifferenceFrame kFrames[] = {{2529, -1}, {2530, 0}, {2544, 0}, {2543, 0},
                                        {2532, 1},  {2531, 2}, {2545, 2}};

// The last two numbers given to ConstructionControls are the frame ids of the solar part and the
// heat-storing layer, and must match those in kFrames.
constexpr auto kControls = Joined(
    Joined(kNavigationControls,
           ConstructionControls({"Totalt takareal [m²]:", "Solutsatt takflate (tar hensyn til absorbert solvarme)",
                                 "Varmelagring i Innvendig sjikt", "Egendefinert sjikt", 2544, 2543})),
    std::to_array<CControlTemplate>({
        {kHorizonGroup, ControlKind::GroupBox, "", 0, {}, 1},
        {kNorth, ControlKind::Bitmap, "", 0, {}, 1, kHorizonGroup, 266, kSkyPictureSize},
        {kSouth, ControlKind::Bitmap, "", 0, {}, 1, kHorizonGroup, 267, kSkyPictureSize},
        {kHorizonNote, ControlKind::Static, "For skråtak er horisonten i samme retning som takhellingen mest viktig.",
         0, {}, 1, kHorizonGroup},
        {2532, ControlKind::Frame, "", kHidden, {}, 1, kHorizonGroup},
        {kTiltGroup, ControlKind::GroupBox, "", 0, {}, 2},
        {kTiltLabel, ControlKind::Static, "Takvinkel (0° = flatt, 60°= bratt):", 0, {}, 2, kTiltGroup},
        {kTilt, ControlKind::Edit, "", 0, {}, 2, kTiltGroup},
        {kTiltSlider, ControlKind::Slider, "", 0, {}, 2, kTiltGroup},
        {2545, ControlKind::Frame, "", kHidden, {}, 2, kTiltGroup},
        {kDirectionGroup, ControlKind::GroupBox, "", 0, {}, 2},
        {kDirectionLabel, ControlKind::Static, "Retning (0=N, 90=Ø, 180=S, 270=V):", 0, {}, 2, kDirectionGroup},
        {kDirection, ControlKind::Edit, "", 0, {}, 2, kDirectionGroup},
        {kDirectionSlider, ControlKind::Slider, "", 0, {}, 2, kDirectionGroup},
        {kDirectionNote, ControlKind::Static,
         "Himmelretningen til takhellingen skal legges inn her. Saltak og lignende bør deles opp i to elementer.", 0,
         {}, 2, kDirectionGroup},
        {2531, ControlKind::Frame, "", kHidden, {}, 2, kDirectionGroup},
        {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn, {}, 3},
        {PageControl::kHelp, ControlKind::PushButton, "Hjelp"},
    }));

constexpr CDialogTemplate kTemplate{133, "Tak", {345, 268}, kControls, kDialogChild};

// The range comes first, so the position is given against the final range. The cast drops the
// fraction: a tilt of 22.5 puts the slider at 22 while the member keeps 22.5.
void SetUpSlider(CSliderCtrl& slider, int maximum, int pageSize, float position) {
    slider.SetRange(0, maximum);
    slider.SetLineSize(1);
    slider.SetPageSize(pageSize);
    slider.SetPos(static_cast<int>(position));
}

} // namespace

CRoofPage::CRoofPage(CUiContext& ui, IInputView& view)
    : CConstructionPage(ui, kTemplate, view, "roof", kPageTabs, kLists) {
    // Takes the ids from the field table, so a field added there reports to OnTyped without
    // further code here.
    for (const CPageFloatField<CRoofPage>& field : kFields) {
        On(field.id, Notification::EditChange, &CRoofPage::OnTyped);
    }
    On(kDirectionSlider, Notification::Scroll, &CRoofPage::OnSlider);
    On(kTiltSlider, Notification::Scroll, &CRoofPage::OnSlider);
}

void CRoofPage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    ExchangeTabs(dx);
    DDX_Control(dx, kDirectionSlider, directionSlider);
    DDX_Control(dx, kTiltSlider, tiltSlider);
    ExchangeConstruction(dx);
    // Saving ends inside this branch; the code below writes members to controls and belongs to
    // filling only.
    if (dx.saveAndValidate) {
        ValidateFloats(dx, kFields);
        return;
    }
    WriteFloats(kFields);
    SetUpSlider(*directionSlider, 360, 15, direction);
    SetUpSlider(*tiltSlider, 90, 10, tilt);
    // Both branches of the conditional yield a temporary, so the control is never handed the
    // roof's own cells, and a page that has no cells yet starts with value-initialised ones.
    northCtrl.Init(kNorth, *this, northCells != nullptr ? *northCells : CHorizonGrid::Cells{});
    southCtrl.Init(kSouth, *this, southCells != nullptr ? *southCells : CHorizonGrid::Cells{});
    EnableControls();
}

void CRoofPage::OnCtrlChanged() {
    CInputPropPage::OnCtrlChanged();
    EnableControls();
}

// Direction and tilt move their sliders.
void CRoofPage::OnTyped(CNotify& notify) {
    // The member must be updated before the slider, which takes its position from it.
    ReadTypedFloat(kFields, notify.id);
    if (notify.id == kDirection) {
        directionSlider->SetPos(static_cast<int>(direction));
    } else if (notify.id == kTilt) {
        tiltSlider->SetPos(static_cast<int>(tilt));
    }
    OnCtrlChanged();
}

// Serves both sliders and works the opposite way to OnTyped: the position goes into the member and
// then into the edit. Sliders know whole degrees only, so a typed 22.5 becomes 23 after one step
// up from 22.
void CRoofPage::OnSlider(CNotify& notify) {
    const bool isTilt = notify.id == kTiltSlider;
    const CSliderCtrl& slider = isTilt ? *tiltSlider : *directionSlider;
    (isTilt ? tilt : direction) = static_cast<float>(slider.GetPos());
    SetIntText(slider.GetPos(), isTilt ? kTilt : kDirection);
    OnCtrlChanged();
}

void CRoofPage::EnableControls() {
    EnableConstruction();
    ShowFrames();
    ShowTabControls();
}

// Compares the page's current members, not the roof's stored values, with the roof that GetMeasure
// gives, so the frames follow edits not yet taken back. No element, an element of another class
// and a roof without such a counterpart all end in the empty difference list.
void CRoofPage::ShowFrames() {
    const CRoof* roof = dynamic_cast<const CRoof*>(GetElement());
    const auto* model = roof != nullptr ? dynamic_cast<const CRoof*>(roof->GetMeasure()) : nullptr;
    if (model == nullptr) {
        ShowDifferenceFrames(kFrames, {});
        return;
    }
    // Entry i belongs to kFrames[i], so the two orders must change together. CompareConstruction
    // fills the first four.
    bool differs[std::size(kFrames)] = {};
    CompareConstruction(*model, std::span<bool, 4>(differs, 4));
    // One frame stands for both horizons, so a difference in either is enough.
    differs[4] = HorizonDiffers(northCtrl, model->GetSky().GetNorthern()) ||
                 HorizonDiffers(southCtrl, model->GetSky().GetSouthern());
    differs[5] = CompareRounded(direction, model->GetDirection(), 1) != 0;
    differs[6] = CompareRounded(tilt, model->GetInclination(), 1) != 0;
    ShowDifferenceFrames(kFrames, differs);
}

// Lends the horizon cells as pointers, so the roof must outlive the page's use of them. A page of
// another class is left untouched.
void CRoof::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CRoofPage*>(&page);
    if (own == nullptr) {
        return;
    }
    own->CopyFrom(*this);
    own->direction = GetDirection();
    own->tilt = GetInclination();
    own->northCells = &GetSky().GetNorthern().GetCells();
    own->southCells = &GetSky().GetSouthern().GetCells();
    // Comes last, because the exchange writes whatever the members hold at this moment.
    page.SafeUpdateData(false);
}

// Returns 0 only when the exchange fails, before anything has been written to the roof. A page of
// another class gives 1, as there is nothing to take from it.
int CRoof::TakeFromPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CRoofPage*>(&page);
    if (own == nullptr) {
        return 1;
    }
    if (!page.SafeUpdateData(true)) {
        return 0;
    }
    bool changed = own->GiveBack(*this);
    // The comparison must precede the two setters, after which both sides would be equal and the
    // change would go unnoticed.
    changed = own->direction != GetDirection() || own->tilt != GetInclination() || changed;
    SetDirection(own->direction);
    SetInclination(own->tilt);
    // The call stands to the left of || so that it always runs. With changed first, a new area
    // would short-circuit the expression and an edited horizon would not be taken.
    changed = TakeHorizon(own->GetNorthCtrl(), GetSky().GetNorthern()) || changed;
    changed = TakeHorizon(own->GetSouthCtrl(), GetSky().GetSouthern()) || changed;
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
