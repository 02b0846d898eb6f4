// pages/ConstructionPage.cpp: the construction and layer picks, own values, solar exposure,
// refill and global change the construction elements' pages share.
#include "pages/ConstructionPage.h"

#include "envelope/ConstrPage.h"
#include "model/Rounding.h"
#include "pages/ShownValues.h"
#include "reference/AccLayer.h"
#include "reference/Construction.h"

// The solar box goes straight to OnCtrlChanged, as it has no picked item whose value must come
// back. Its handler is registered for templates without the box as well; HasSolarExposure tells
// the two apart later.
CConstructionPage::CConstructionPage(CUiContext& ui, const CDialogTemplate& dialogTemplate, IInputView& view,
                                     std::string_view helpTopic, std::span<const CPageTab> tabs, CLists lists)
    : CElementPage(ui, dialogTemplate, view, helpTopic, 1549, tabs), lists(lists) {
    On(kLayers, Notification::SelChange, &CConstructionPage::OnSelectLayer);
    On(kConstructions, Notification::SelChange, &CConstructionPage::OnSelectConstruction);
    On(kOwnLayer, Notification::Clicked, &CConstructionPage::OnOwnLayer);
    On(kOwnConstruction, Notification::Clicked, &CConstructionPage::OnOwnConstruction);
    On(kSolar, Notification::Clicked, &CConstructionPage::OnCtrlChanged);
}

void CConstructionPage::ExchangeConstruction(CDataExchange& dx) {
    DDX_Control(dx, kLayers, layers);
    DDX_Control(dx, kConstructions, constructions);
    DDX_Check(dx, kOwnLayer, ownLayer);
    DDX_Check(dx, kOwnConstruction, ownConstruction);
    if (HasSolarExposure()) {
        DDX_Check(dx, kSolar, solarExposed);
    }
    // When saving, the combos are not read: the select handlers have already put the picked items
    // in layer and construction. Only filling lists the items again and selects by name.
    if (dx.saveAndValidate) {
        return;
    }
    FillItemCombo(*layers, lists.layerList, layer != nullptr ? layer->GetName() : std::string());
    FillItemCombo(*constructions, lists.constructionList,
                  construction != nullptr ? construction->GetName() : std::string());
}

// Runs on a choice in the combo and again after a database change, which is how an edited item's
// new capacity gets into the field. Without an item the present capacity is kept and merely
// written again.
void CConstructionPage::OnSelectLayer() {
    if (!PickItem(*layers, ownLayer, layer)) {
        return;
    }
    heatCapacity = layer != nullptr ? layer->GetHeatCapacity() : heatCapacity;
    SetFloatValue(heatCapacity, kCapacity, pickedCapacityDecimals);
    OnCtrlChanged();
}

void CConstructionPage::OnSelectConstruction() {
    if (!PickItem(*constructions, ownConstruction, construction)) {
        return;
    }
    uValue = construction != nullptr ? construction->GetUValue() : uValue;
    SetFloatValue(uValue, kUValue, 2);
    OnCtrlChanged();
}

// Switched off, the item's value comes back; without an item the typed value stays.
void CConstructionPage::OnOwnLayer() {
    // The tick is read here because the member otherwise follows the box only at an exchange, and
    // EnableConstruction goes by the member. Ticking leaves the item's value in the field as the
    // starting point for typing.
    ownLayer = IsChecked(kOwnLayer);
    if (ownLayer == 0 && layer != nullptr) {
        heatCapacity = layer->GetHeatCapacity();
        SetFloatValue(heatCapacity, kCapacity, pickedCapacityDecimals);
    }
    OnCtrlChanged();
}

void CConstructionPage::OnOwnConstruction() {
    ownConstruction = IsChecked(kOwnConstruction);
    if (ownConstruction == 0 && construction != nullptr) {
        uValue = construction->GetUValue();
        SetFloatValue(uValue, kUValue, 2);
    }
    OnCtrlChanged();
}

// The template decides: a page has solar exposure exactly when its dialog contains the box, so no
// separate flag has to be kept in step.
bool CConstructionPage::HasSolarExposure() const {
    return GetDlgItem(kSolar) != nullptr;
}

// A kind without solar exposure may use the absorption's ids for other values.
void CConstructionPage::EnableConstruction() {
    // Combo and value field are opposites: with ownLayer 1 the layer combo is off and the capacity
    // with its label on, with 0 the reverse. The construction and its U-value follow the same
    // rule.
    layers->EnableWindow(ownLayer == 0);
    for (int id : {kCapacity, kCapacityLabel}) {
        GetDlgItem(id)->EnableWindow(ownLayer != 0);
    }
    constructions->EnableWindow(ownConstruction == 0);
    for (int id : {kUValue, kUValueLabel}) {
        GetDlgItem(id)->EnableWindow(ownConstruction != 0);
    }
    if (HasSolarExposure()) {
        // The constructor gives the solar box no handler that stores its tick, so the member is
        // brought up to date here before the absorption field follows it.
        solarExposed = IsChecked(kSolar);
        for (int id : {kAbsorption, kAbsorptionLabel}) {
            GetDlgItem(id)->EnableWindow(solarExposed != 0);
        }
    }
    layers->Invalidate();
    constructions->Invalidate();
}

// The order of the four results is fixed for the caller: area, U-value, solar exposure with
// absorption, heat capacity. The stored data goes through ShownConstruction, as in CopyFrom, so
// both sides are compared in the form the page shows.
void CConstructionPage::CompareConstruction(const CConstrPage& model, std::span<bool, 4> differs) const {
    CConstructionData stored;
    model.GetConstructionData(stored);
    stored = ShownConstruction(stored);
    const bool modelExposed = model.IsSolarExposed() != 0;
    const bool bothExposed = solarExposed != 0 && modelExposed;
    const bool oneExposed = (solarExposed != 0) != modelExposed;
    differs[0] = CompareRounded(area, model.GetArea(), 1) != 0;
    differs[1] = CompareRounded(uValue, stored.uValue, 2) != 0;
    // Absorption counts only when both sides are exposed. Exposed here but not in the model
    // differs whatever the absorptions are; with both unexposed, 0.5 against 0.8 is no difference.
    differs[2] = oneExposed || (bothExposed && CompareRounded(absorption, model.GetAbsorption(), 2) != 0);
    differs[3] = CompareRounded(heatCapacity, stored.heatCapacity, 1) != 0;
}

// A page not shown forgets its items: its element may be gone; the next fill brings them back.
void CConstructionPage::OnDatabaseChanged() {
    const auto* element = dynamic_cast<const CConstrPage*>(GetElement());
    if (!IsShownWithElement() || element == nullptr) {
        layer = nullptr;
        construction = nullptr;
        return;
    }
    if (layers == nullptr) {
        return;
    }
    // The names come from the element and not from the page's own layer and construction, whose
    // objects the edit may have replaced. The select handlers run afterwards to bring the refilled
    // items' values into the fields.
    RefillItemCombo(*layers, lists.layerList, element->GetLayerName(), layer);
    RefillItemCombo(*constructions, lists.constructionList, element->GetConstructionName(), construction);
    OnSelectLayer();
    OnSelectConstruction();
}

// Handles a global change in two ways. If the page's construction is the item replaced, the new
// item takes its place, and its U-value too unless an own value is in use. Otherwise a field that
// holds the old value gets the new one.
void CConstructionPage::ReplaceValue(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                                     float oldValue, float newValue, float, float) {
    if (kind != 1 || field != lists.replaceVariant || constructions == nullptr) {
        return;
    }
    if (oldItem != nullptr && oldItem == construction) {
        // A null replacement, or one that is not a construction, leaves the page without an item,
        // and the U-value then stays as it was.
        construction = dynamic_cast<CConstruction*>(newItem);
        constructions->SelectString(-1, construction != nullptr ? construction->GetName() : std::string());
        if (ownConstruction == 0 && construction != nullptr) {
            uValue = construction->GetUValue();
            SetFloatValue(uValue, kUValue, 2);
            OnCtrlChanged();
        }
        // Leaving here keeps an own U-value from being changed by the comparison below just
        // because it happens to equal the old one.
        return;
    }
    if (GetFloat(kUValue, 0, 20, 0.2f) == oldValue) {
        SetFloatValue(newValue, kUValue, 2);
        OnCtrlChanged();
    }
}

// Fills only the members; the controls show them after the next exchange. Because of
// ShownConstruction these are the values as displayed, which is why GiveBack does not simply write
// them back.
void CConstructionPage::CopyFrom(const CConstrPage& element) {
    CConstructionData data;
    element.GetConstructionData(data);
    data = ShownConstruction(data);
    name = element.GetNameText();
    comment = element.GetComment();
    area = element.GetArea();
    heatCapacity = data.heatCapacity;
    uValue = data.uValue;
    ownLayer = data.ownLayer;
    ownConstruction = data.ownConstruction;
    solarExposed = element.IsSolarExposed();
    absorption = element.GetAbsorption();
    layer = data.layer;
    construction = data.construction;
}

// The items are not taken back: the element took them when they were picked.
bool CConstructionPage::GiveBack(CConstrPage& element) const {
    CConstructionData data;
    // Starting from the element's own data lets everything the page does not set, the two items
    // included, pass through SetConstructionData unchanged. The copy in before is what the result
    // is measured against.
    element.GetConstructionData(data);
    const CConstructionData before = data;
    // TakenValue gets the stored value along with the page's, and its result, not the page's
    // member, is what is compared and stored.
    data.heatCapacity =
        TakenValue(*this, kCapacity, ItemInForce(ownLayer, layer), heatCapacity, data.heatCapacity);
    data.uValue = TakenValue(*this, kUValue, ItemInForce(ownConstruction, construction), uValue, data.uValue);
    data.ownLayer = ownLayer;
    data.ownConstruction = ownConstruction;
    // This must be worked out before the setters run, since they overwrite the element's values it
    // compares with. Unlike CompareConstruction it compares exactly, without rounding. The setters
    // run even when nothing changed; the result only tells the caller.
    const bool changed = name != element.GetNameText() || comment != element.GetComment() ||
                         area != element.GetArea() || data.heatCapacity != before.heatCapacity ||
                         data.uValue != before.uValue || data.ownLayer != before.ownLayer ||
                         data.ownConstruction != before.ownConstruction ||
                         solarExposed != element.IsSolarExposed() || absorption != element.GetAbsorption();
    element.SetName(name);
    element.SetComment(comment);
    element.SetArea(area);
    element.SetConstructionData(data);
    element.SetSolarExposure(solarExposed, absorption);
    return changed;
}

bool HorizonDiffers(const CHorizonCtrl& control, const CHorizonGrid& grid) {
    for (int k = 0; k < CHorizonCtrl::kCells; ++k) {
        // The control holds a cell as a number and the grid answers yes or no, so the grid's
        // answer is turned into 1 or 0 first. The grid must cover all kCells cells.
        if (control.GetCell(k) != (grid.IsObstructed(k) ? 1 : 0)) {
            return true;
        }
    }
    return false;
}

// Uses the same comparison as HorizonDiffers but goes through all cells, as each differing one
// must be copied. With 1 in the control and a free cell in the grid, 0 differs from 1, so the cell
// is set to 1 and the result is true. Equal cells are not written.
bool TakeHorizon(const CHorizonCtrl& control, CHorizonGrid& grid) {
    bool changed = false;
    for (int k = 0; k < CHorizonCtrl::kCells; ++k) {
        const int cell = control.GetCell(k);
        if ((grid.IsObstructed(k) ? 1 : 0) != cell) {
            grid.SetCell(k, cell);
            changed = true;
        }
    }
    return changed;
}
