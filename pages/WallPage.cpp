// pages/WallPage.cpp: the wall page's controls, exchange, picks and difference frames, and the
// wall's side of the exchange.
#include "pages/WallPage.h"

#include "envelope/Wall.h"
#include "model/Rounding.h"
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "ui/SliderCtrl.h"

#include <cmath>

namespace {

constexpr int kArea = 1064;
constexpr int kTabs = 1549;
constexpr int kConstructions = 1038;
constexpr int kOwnConstruction = 1194;
constexpr int kUValue = 1041;
constexpr int kUValueLabel = 1116;
constexpr int kSolar = 1195;
constexpr int kAbsorption = 1042;
constexpr int kAbsorptionLabel = 1118;
constexpr int kLayers = 1052;
constexpr int kOwnLayer = 1193;
constexpr int kCapacity = 1053;
constexpr int kCapacityLabel = 1117;
constexpr int kHorizon = 1315;
constexpr int kDirection = 1066;
constexpr int kDirectionLabel = 1187;
constexpr int kSlider = 1072;
constexpr int kHorizonNote = 1556;
constexpr int kConstructionGroup = 1178;
constexpr int kLayerGroup = 1553;
constexpr int kDirectionGroup = 1555;
constexpr int kSizeGroup = 3101; // group boxes of our own, which the frames surround
constexpr int kSolarGroup = 3102;
constexpr int kHorizonGroup = 3103;
constexpr int kSkyPicture = 227;
constexpr CSize kSkyPictureSize{246, 175};
constexpr int kLayerList = 1;        // heat-storing wall layers
constexpr int kConstructionList = 4; // facade constructions

constexpr int kConstructionTab[] = {kConstructionGroup, kConstructions, kOwnConstruction, kUValueLabel, kUValue,
                                    kLayerGroup, kLayers, kOwnLayer, kCapacityLabel, kCapacity, kSolar,
                                    kAbsorption, kAbsorptionLabel, kSolarGroup};
constexpr int kHorizonTab[] = {kHorizon, kDirectionGroup, kDirectionLabel, kDirection, kSlider, kHorizonNote,
                               kHorizonGroup};
constexpr int kCommentTab[] = {PageControl::kComment};
constexpr CPageTab kPageTabs[] = {
    {"Inndata konstruksjon", kConstructionTab},
    {"Himmelretning/horisont", kHorizonTab},
    {"Kommentar", kCommentTab},
};

// In the order the page checks them when it is left.
constexpr CFloatField<CWallPage> kFields[] = {
    {kArea, &CWallPage::area, 1, 0, 10000, 100, 0, 100000, "Areal"},
    {kDirection, &CWallPage::direction, 0, 0, 360, 180, 0, 360, "Himmelretning"},
    {kCapacity, &CWallPage::heatCapacity, 1, 0.1f, 200, 10, 0.1f, 200, "Varmekapasitet innv. sjikt"},
    {kUValue, &CWallPage::uValue, 2, 0.01f, 20, 0.18f, 0.01f, 20, "U-verdi"},
    {kAbsorption, &CWallPage::absorption, 2, 0, 1, 0.5f, 0, 1, "Utvendig absorpsjonskoeff."},
};

// Area, construction, solar part, heat-storing layer, direction, horizon.
constexpr CDifferenceFrame kFrames[] = {{2529, -1}, {2530, 0}, {2532, 0}, {2531, 0}, {2533, 1}, {2534, 1}};

constexpr auto kControls = WithNavigation({
    {kSizeGroup, ControlKind::GroupBox, ""},
    {PageControl::kName, ControlKind::Edit, "", 0, {}, -1, kSizeGroup},
    {IDC_STATIC, ControlKind::Static, "Totalt areal inkl. vinduer [m²]:", 0, {}, -1, kSizeGroup},
    {kArea, ControlKind::Edit, "", 0, {}, -1, kSizeGroup},
    {2529, ControlKind::Frame, "", kHidden, {}, -1, kSizeGroup},
    {kTabs, ControlKind::TabControl, ""},
    {kConstructionGroup, ControlKind::GroupBox, "Konstruksjon", 0, {}, 0},
    {kConstructions, ControlKind::ComboBox, "", kSorted, {}, 0, kConstructionGroup},
    {kOwnConstruction, ControlKind::CheckBox, "Egendefinert konstruksjon", 0, {}, 0, kConstructionGroup},
    {kUValueLabel, ControlKind::Static, "Uverdi [W/m²K]:", 0, {}, 0, kConstructionGroup},
    {kUValue, ControlKind::Edit, "", 0, {}, 0, kConstructionGroup},
    {2530, ControlKind::Frame, "", kHidden, {}, 0, kConstructionGroup},
    {kSolarGroup, ControlKind::GroupBox, "", 0, {}, 0},
    {kSolar, ControlKind::CheckBox, "Solutsatt fasade (tar hensyn til absorbert solvarme i fasaden)", 0, {}, 0,
     kSolarGroup},
    {kAbsorptionLabel, ControlKind::Static, "Utvendig absorpsjonskoeffisient:", 0, {}, 0, kSolarGroup},
    {kAbsorption, ControlKind::Edit, "", 0, {}, 0, kSolarGroup},
    {2532, ControlKind::Frame, "", kHidden, {}, 0, kSolarGroup},
    {kLayerGroup, ControlKind::GroupBox, "Varmelagring i innvendig sjikt", 0, {}, 0},
    {kLayers, ControlKind::ComboBox, "", kSorted, {}, 0, kLayerGroup},
    {kOwnLayer, ControlKind::CheckBox, "Egendefinert sjikt:", 0, {}, 0, kLayerGroup},
    {kCapacityLabel, ControlKind::Static, "Effektiv varmekapasitet [Wh/m²K]:", 0, {}, 0, kLayerGroup},
    {kCapacity, ControlKind::Edit, "", 0, {}, 0, kLayerGroup},
    {2531, ControlKind::Frame, "", kHidden, {}, 0, kLayerGroup},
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
});

constexpr CDialogTemplate kTemplate{131, "Facade", {345, 268}, kControls, kDialogChild};

bool Differs(float a, float b, int decimals) {
    return CompareRounded(a, b, decimals) != 0;
}

bool HorizonDiffers(const CHorizonCtrl& control, const CHorizonGrid& model, int firstCell) {
    for (int k = 0; k < CHorizonCtrl::kCells; ++k) {
        if (control.GetCell(k) != (model.IsObstructed(firstCell + k) ? 1 : 0)) {
            return true;
        }
    }
    return false;
}

} // namespace

CWallPage::CWallPage(CUiContext& ui, IInputView& view)
    : CElementPage(ui, kTemplate, view, "facade", kTabs, kPageTabs) {
    for (int id : {kArea, kCapacity, kUValue, kAbsorption}) {
        On(id, Notification::EditChange, &CWallPage::OnTyped);
    }
    On(kDirection, Notification::EditChange, &CWallPage::OnDirectionTyped);
    On(kSlider, Notification::Scroll, &CWallPage::OnSlider);
    On(kLayers, Notification::SelChange, &CWallPage::OnSelectLayer);
    On(kConstructions, Notification::SelChange, &CWallPage::OnSelectConstruction);
    On(kOwnLayer, Notification::Clicked, &CWallPage::OnOwnLayer);
    On(kOwnConstruction, Notification::Clicked, &CWallPage::OnOwnConstruction);
    On(kSolar, Notification::Clicked, &CWallPage::OnCtrlChanged);
}

CWall* CWallPage::Wall() const {
    return dynamic_cast<CWall*>(GetElement());
}

void CWallPage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    ExchangeTabs(dx);
    DDX_Control(dx, kSlider, slider);
    DDX_Control(dx, kLayers, layers);
    DDX_Control(dx, kConstructions, constructions);
    DDX_Check(dx, kOwnLayer, ownLayer);
    DDX_Check(dx, kOwnConstruction, ownConstruction);
    DDX_Check(dx, kSolar, solarExposed);
    if (dx.saveAndValidate) {
        ValidateFloats(dx, kFields);
        return;
    }
    WriteFloats(kFields);
    slider->SetRange(0, 360);
    slider->SetLineSize(1);
    slider->SetPageSize(15);
    slider->SetPos(static_cast<int>(direction));
    FillItemCombo(*layers, kLayerList, layer != nullptr ? layer->GetName() : std::string());
    FillItemCombo(*constructions, kConstructionList,
                  construction != nullptr ? construction->GetName() : std::string());
    horizonCtrl.Init(kHorizon, *this, horizonCells != nullptr ? *horizonCells : CHorizonGrid::Cells{});
    EnableControls();
}

void CWallPage::OnCtrlChanged() {
    CInputPropPage::OnCtrlChanged();
    EnableControls();
}

void CWallPage::OnTyped(CNotify& notify) {
    ReadTypedFloat(kFields, notify.id);
    OnCtrlChanged();
}

void CWallPage::OnDirectionTyped() {
    ReadTypedFloat(kFields, kDirection);
    slider->SetPos(static_cast<int>(direction));
    OnCtrlChanged();
}

void CWallPage::OnSlider() {
    direction = static_cast<float>(slider->GetPos());
    SetIntText(slider->GetPos(), kDirection);
    OnCtrlChanged();
}

void CWallPage::OnSelectLayer() {
    if (!PickItem(*layers, ownLayer, layer)) {
        return;
    }
    heatCapacity = layer != nullptr ? layer->GetHeatCapacity() : heatCapacity;
    SetFloatValue(heatCapacity, kCapacity, 1);
    OnCtrlChanged();
}

void CWallPage::OnSelectConstruction() {
    if (!PickItem(*constructions, ownConstruction, construction)) {
        return;
    }
    uValue = construction != nullptr ? construction->GetUValue() : uValue;
    SetFloatValue(uValue, kUValue, 2);
    OnCtrlChanged();
}

// Switched off, the item's value comes back; without an item the typed value stays.
void CWallPage::OnOwnLayer() {
    ownLayer = IsChecked(kOwnLayer);
    if (ownLayer == 0 && layer != nullptr) {
        heatCapacity = layer->GetHeatCapacity();
        SetFloatValue(heatCapacity, kCapacity, 1);
    }
    OnCtrlChanged();
}

void CWallPage::OnOwnConstruction() {
    ownConstruction = IsChecked(kOwnConstruction);
    if (ownConstruction == 0 && construction != nullptr) {
        uValue = construction->GetUValue();
        SetFloatValue(uValue, kUValue, 2);
    }
    OnCtrlChanged();
}

void CWallPage::EnableControls() {
    solarExposed = IsChecked(kSolar);
    layers->EnableWindow(ownLayer == 0);
    for (int id : {kCapacity, kCapacityLabel}) {
        GetDlgItem(id)->EnableWindow(ownLayer != 0);
    }
    constructions->EnableWindow(ownConstruction == 0);
    for (int id : {kUValue, kUValueLabel}) {
        GetDlgItem(id)->EnableWindow(ownConstruction != 0);
    }
    for (int id : {kAbsorption, kAbsorptionLabel}) {
        GetDlgItem(id)->EnableWindow(solarExposed != 0);
    }
    ShowFrames();
    ShowTabControls();
    layers->Invalidate();
    constructions->Invalidate();
}

void CWallPage::ShowFrames() {
    const CWall* wall = Wall();
    const auto* model = wall != nullptr ? dynamic_cast<const CWall*>(wall->GetMeasure()) : nullptr;
    if (model == nullptr) {
        ShowDifferenceFrames(kFrames, {});
        return;
    }
    CConstructionData stored;
    model->GetConstructionData(stored);
    const bool bothExposed = solarExposed != 0 && model->IsSolarExposed() != 0;
    const bool oneExposed = (solarExposed != 0) != (model->IsSolarExposed() != 0);
    const bool differs[] = {
        Differs(area, model->GetArea(), 1),
        Differs(uValue, stored.uValue, 2),
        oneExposed || (bothExposed && Differs(absorption, model->GetAbsorption(), 2)),
        Differs(heatCapacity, stored.heatCapacity, 1),
        Differs(direction, model->GetDirection(), 1),
        HorizonDiffers(horizonCtrl, model->GetHorizon(), 0),
    };
    ShowDifferenceFrames(kFrames, differs);
}

// A page not shown forgets its items: its wall may be gone; the next fill brings them back.
void CWallPage::OnDatabaseChanged() {
    if (!IsShownWithElement()) {
        layer = nullptr;
        construction = nullptr;
        return;
    }
    if (layers == nullptr) {
        return;
    }
    const CWall* wall = Wall();
    RefillItemCombo(*layers, kLayerList, wall->GetLayerName(), layer);
    RefillItemCombo(*constructions, kConstructionList, wall->GetConstructionName(), construction);
    OnSelectLayer();
    OnSelectConstruction();
}

void CWallPage::ReplaceValue(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                             float newValue, float, float) {
    if (kind != 1 || field != 0 || constructions == nullptr) {
        return;
    }
    if (oldItem != nullptr && oldItem == construction) {
        construction = dynamic_cast<CConstruction*>(newItem);
        constructions->SelectString(-1, construction != nullptr ? construction->GetName() : std::string());
        if (ownConstruction == 0 && construction != nullptr) {
            uValue = construction->GetUValue();
            SetFloatValue(uValue, kUValue, 2);
            OnCtrlChanged();
        }
        return;
    }
    if (GetFloat(kUValue, 0, 20, 0.2f) == oldValue) {
        SetFloatValue(newValue, kUValue, 2);
        OnCtrlChanged();
    }
}

void CWall::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CWallPage*>(&page);
    if (own == nullptr) {
        return;
    }
    CConstructionData data;
    GetConstructionData(data);
    own->name = GetNameText();
    own->comment = GetComment();
    own->area = GetArea();
    own->direction = direction;
    own->heatCapacity = data.heatCapacity;
    own->uValue = data.uValue;
    own->ownLayer = data.ownLayer;
    own->ownConstruction = data.ownConstruction;
    own->solarExposed = IsSolarExposed();
    own->absorption = GetAbsorption();
    own->layer = data.layer;
    own->construction = data.construction;
    own->horizonCells = &horizon.GetCells();
    page.SafeUpdateData(false);
}

int CWall::TakeFromPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CWallPage*>(&page);
    if (own == nullptr) {
        return 1;
    }
    if (!page.SafeUpdateData(true)) {
        return 0;
    }
    CConstructionData data;
    GetConstructionData(data);
    const CConstructionData before = data;
    data.heatCapacity = own->heatCapacity;
    data.uValue = own->uValue;
    data.ownLayer = own->ownLayer;
    data.ownConstruction = own->ownConstruction;
    bool changed = own->name != GetNameText() || own->comment != GetComment() || own->area != GetArea() ||
                   own->direction != direction || data.heatCapacity != before.heatCapacity ||
                   data.uValue != before.uValue || data.ownLayer != before.ownLayer ||
                   data.ownConstruction != before.ownConstruction || own->solarExposed != IsSolarExposed() ||
                   own->absorption != GetAbsorption();
    SetName(own->name);
    SetComment(own->comment);
    SetArea(own->area);
    direction = own->direction;
    SetConstructionData(data);
    SetSolarExposure(own->solarExposed, own->absorption);
    for (int k = 0; k < CHorizonGrid::kCells; ++k) {
        const int cell = own->GetHorizonCtrl().GetCell(k);
        if ((horizon.IsObstructed(k) ? 1 : 0) != cell) {
            horizon.SetCell(k, cell);
            changed = true;
        }
    }
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
