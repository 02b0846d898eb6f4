// pages/WallPage.cpp: the wall page's controls, exchange, picks and difference frames, and the
// wall's side of the exchange.
#include "pages/WallPage.h"

#include "envelope/Wall.h"
#include "model/Rounding.h"
#include "ui/SliderCtrl.h"

namespace {

// Shows and edits one facade wall: its area, construction, direction and horizon. CWall::FillPage
// copies the wall to the page and starts the exchange that writes the controls. The edit and
// slider handlers update a member and then call OnCtrlChanged, which renews the enabling and the
// difference frames. CWall::TakeFromPage reads the page back once its check succeeds, and marks
// the document if something changed.
constexpr int kUValue = CConstructionPage::kUValue;
constexpr int kAbsorption = CConstructionPage::kAbsorption;
constexpr int kCapacity = CConstructionPage::kCapacity;
constexpr int kArea = 1064;
constexpr int kHorizon = 1315;
constexpr int kDirection = 1066;
constexpr int kDirectionLabel = 1187;
constexpr int kSlider = 1072;
constexpr int kHorizonNote = 1556;
constexpr int kDirectionGroup = 1555;
constexpr int kHorizonGroup = 3103;
constexpr int kSkyPicture = 227;
constexpr CSize kSkyPictureSize{246, 175};
// Heat-storing wall layers, facade constructions; walls are variant 0 of global changes.
constexpr CConstructionPage::CLists kLists{1, 4, 0};

constexpr int kHorizonTab[] = {kHorizon, kDirectionGroup, kDirectionLabel, kDirection, kSlider, kHorizonNote,
                               kHorizonGroup};
constexpr int kCommentTab[] = {PageControl::kComment};
constexpr CPageTab kPageTabs[] = {
    {"Inndata konstruksjon", kConstructionTabControls},
    {"Himmelretning/horisont", kHorizonTab},
    {"Kommentar", kCommentTab},
};

// In the order the page checks them when it is left.
constexpr CPageFloatField<CWallPage> kFields[] = {
    {kArea, &CWallPage::area, 1, 0, 10000, 100, 0, 100000, "Areal"},
    {kDirection, &CWallPage::direction, 0, 0, 360, 180, 0, 360, "Himmelretning"},
    {kCapacity, &CWallPage::heatCapacity, 1, 0.1f, 200, 10, 0.1f, 200, "Varmekapasitet innv. sjikt"},
    {kUValue, &CWallPage::uValue, 2, 0.01f, 20, 0.18f, 0.01f, 20, "U-verdi"},
    {kAbsorption, &CWallPage::absorption, 2, 0, 1, 0.5f, 0, 1, "Utvendig absorpsjonskoeff."},
};

// Area, construction, solar part, heat-storing layer, direction, horizon.
constexpr CDifferenceFrame kFrames[] = {{2529, -1}, {2530, 0}, {2532, 0}, {2531, 0}, {2533, 1}, {2534, 1}};

constexpr auto kControls = Joined(
    Joined(kNavigationControls,
           ConstructionControls({"Totalt areal inkl. vinduer [m²]:",
                                 "Solutsatt fasade (tar hensyn til absorbert solvarme i fasaden)",
                                 "Varmelagring i innvendig sjikt", "Egendefinert sjikt:", 2532, 2531})),
    std::to_array<CControlTemplate>({
        {kHorizonGroup, ControlKind::GroupBox, "", 0, {}, 1},
        {kHorizon, ControlKind::Bitmap, "", 0, {}, 1, kHorizonGroup, kSkyPicture, kSkyPictureSize},
        {kHorizonNote, ControlKind::Static,
         "Horisonten sett i fasadens retning settes ved å markere rutene i figuren til venstre. En enkelt rute "
         "markeres ved klikke i den, en hel rekke kan markeres ved å bruke knappen på siden.",
         0, {}, 1, kHorizonGroup},
        {2534, ControlKind::Frame, "", kHidden, {}, 1, kHorizonGroup},
        {kDirectionGroup, ControlKind::GroupBox, "Himmelretning", 0, {}, 1},
        {kDirectionLabel, ControlKind::Static, "[0=N, 90=Ø, 180=S,270=V]:", 0, {}, 1, kDirectionGroup},
        {kDirection, ControlKind::Edit, "", 0, {}, 1, kDirectionGroup},
        {kSlider, ControlKind::Slider, "", 0, {}, 1, kDirectionGroup},
        {2533, ControlKind::Frame, "", kHidden, {}, 1, kDirectionGroup},
        {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn, {}, 2},
        {PageControl::kHelp, ControlKind::PushButton, "Hjelp"},
    }));

constexpr CDialogTemplate kTemplate{131, "Facade", {345, 268}, kControls, kDialogChild};

} // namespace

CWallPage::CWallPage(CUiContext& ui, IInputView& view)
    : CConstructionPage(ui, kTemplate, view, "facade", kPageTabs, kLists) {
    for (int id : {kArea, kCapacity, kUValue, kAbsorption}) {
        On(id, Notification::EditChange, &CWallPage::OnTyped);
    }
    // Bound apart from the other edits, as this handler must move the slider as well as read the
    // number.
    On(kDirection, Notification::EditChange, &CWallPage::OnDirectionTyped);
    On(kSlider, Notification::Scroll, &CWallPage::OnSlider);
}

// The slider has to be attached before it is used below. Saving ends after the check of the
// fields, so the controls are rewritten only when the page is shown.
void CWallPage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    ExchangeTabs(dx);
    DDX_Control(dx, kSlider, slider);
    ExchangeConstruction(dx);
    if (dx.saveAndValidate) {
        ValidateFloats(dx, kFields);
        return;
    }
    WriteFloats(kFields);
    // The range comes first so that a position such as 270 lies within it. The cast below drops a
    // fraction for the slider only; direction keeps it.
    slider->SetRange(0, 360);
    slider->SetLineSize(1);
    slider->SetPageSize(15);
    slider->SetPos(static_cast<int>(direction));
    // horizonCells is null until a wall fills the page; a default grid stands in until then.
    horizonCtrl.Init(kHorizon, *this, horizonCells != nullptr ? *horizonCells : CHorizonGrid::Cells{});
    EnableControls();
}

void CWallPage::OnCtrlChanged() {
    CInputPropPage::OnCtrlChanged();
    EnableControls();
}

// The number is read into its member first, so that the frames renewed by OnCtrlChanged are judged
// by what was just typed.
void CWallPage::OnTyped(CNotify& notify) {
    ReadTypedFloat(kFields, notify.id);
    OnCtrlChanged();
}

void CWallPage::OnDirectionTyped() {
    ReadTypedFloat(kFields, kDirection);
    slider->SetPos(static_cast<int>(direction));
    OnCtrlChanged();
}

// The reverse of OnDirectionTyped: the slider sets direction, and the edit follows in whole
// degrees.
void CWallPage::OnSlider() {
    direction = static_cast<float>(slider->GetPos());
    SetIntText(slider->GetPos(), kDirection);
    OnCtrlChanged();
}

void CWallPage::EnableControls() {
    EnableConstruction();
    ShowFrames();
    ShowTabControls();
}

void CWallPage::ShowFrames() {
    const CWall* wall = dynamic_cast<const CWall*>(GetElement());
    // With no wall on the page, or no CWall from GetMeasure, there is nothing to compare with, and
    // an empty list is passed.
    const auto* model = wall != nullptr ? dynamic_cast<const CWall*>(wall->GetMeasure()) : nullptr;
    if (model == nullptr) {
        ShowDifferenceFrames(kFrames, {});
        return;
    }
    bool differs[std::size(kFrames)] = {};
    // Fills entries 0 to 3, the area and construction frames; direction and horizon follow as 4
    // and 5, in the order of kFrames.
    CompareConstruction(*model, std::span<bool, 4>(differs, 4));
    differs[4] = CompareRounded(direction, model->GetDirection(), 1) != 0;
    differs[5] = HorizonDiffers(horizonCtrl, model->GetHorizon());
    ShowDifferenceFrames(kFrames, differs);
}

void CWall::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CWallPage*>(&page);
    if (own == nullptr) {
        return;
    }
    own->CopyFrom(*this);
    own->direction = direction;
    // A pointer to the wall's own cells, not a copy, so they must still exist when the exchange
    // started below reads them.
    own->horizonCells = &horizon.GetCells();
    page.SafeUpdateData(false);
}

// Returns 0 only when the page's check fails, before anything is taken into the wall; a page of
// another class gives 1 with nothing taken.
int CWall::TakeFromPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CWallPage*>(&page);
    if (own == nullptr) {
        return 1;
    }
    if (!page.SafeUpdateData(true)) {
        return 0;
    }
    bool changed = own->GiveBack(*this);
    changed = own->direction != direction || changed;
    direction = own->direction;
    // The call stands to the left of || so that it runs even when changed is already true; the
    // other way round, a changed direction would keep the new horizon from being taken.
    changed = TakeHorizon(own->GetHorizonCtrl(), horizon) || changed;
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
