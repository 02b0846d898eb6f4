// pages/ElementPage.h: what the pages of zones and building parts share: their number fields as
// tables, their tabs, their database combos and the difference frames of a measure copy.
#pragma once

#include "model/InputPage.h"
#include "model/Rounding.h"
#include "pages/InputPropPage.h"
#include "ui/DataExchange.h"
#include "ui/ItemsCtrl.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

class CDatabase;
class CTabCtrl;

// A number field of a page of class `Page`: its edit, the page member it shows with `decimals`,
// the range it is read with while typing (a value outside it reads as `fallback`), and the range
// and value name it is checked against when the page is left.
template <class Page> struct CPageFloatField {
    int id;
    float Page::*value;
    int decimals;
    float typedMin;
    float typedMax;
    float fallback;
    float minimum;
    float maximum;
    std::string_view name;
};

// A month slider of a page, the month member (0-11) of `Owner` it sets, and the text that names
// the month from `names`.
template <class Owner> struct CMonthSlider {
    int id;
    int Owner::*month;
    int text;
    std::span<const std::string_view, 12> names;
};

// The name of a database item a page shows; empty without one.
template <class Item> std::string ItemName(const Item* item) {
    return item != nullptr ? item->GetName() : std::string();
}

// Whether two values differ as a page shows them, with `decimals` decimals: what the frames of a
// measure's differences compare.
inline bool Differs(float a, float b, int decimals) {
    return CompareRounded(a, b, decimals) != 0;
}

// A tab of a page: its caption and the controls shown only while it is selected.
struct CPageTab {
    std::string_view caption;
    std::span<const int> controls;
};

// A black frame shown around a value of a measure copy that differs from its model element:
// on its tab only, or on every tab (`tab` -1).
struct CDifferenceFrame {
    int id;
    int tab;
};

// The element's side of taking a page back: the page's name and comment and `values` into
// `element` (whose GetValues and SetValues hold them), its document marked modified when any of
// them changed.
template <class Element, class Values>
void TakeNamedValues(Element& element, const CInputPropPage& page, const Values& values) {
    const bool changed = page.name != element.GetNameText() || page.comment != element.GetComment() ||
                         !(values == element.GetValues());
    element.SetName(page.name);
    element.SetComment(page.comment);
    element.SetValues(values);
    if (changed) {
        element.MarkDocumentModified();
    }
}

// An element's whole TakeFromPage for a page of class `Page` that holds the element's values as
// `values`: 1 taken (or not its page), 0 when the page refuses its values.
template <class Page, class Element> int TakeValuesPage(Element& element, CInputPropPage& page) {
    auto* own = dynamic_cast<Page*>(&page);
    if (own == nullptr) {
        return 1;
    }
    if (!page.SafeUpdateData(true)) {
        return 0;
    }
    TakeNamedValues(element, page, own->values);
    return 1;
}

// The tabs are inserted at the first fill; the selected tab belongs to the page, so that it stays
// when the page shows the next element. A page without tabs passes none.
//
// Points to (not owned): the bound tab control.
class CElementPage : public CInputPropPage {
public:
    CElementPage(CUiContext& ui, const CDialogTemplate& dialogTemplate, IInputView& view,
                 std::string_view helpTopic, int tabControlId, std::span<const CPageTab> tabs);

    int GetCurrentTab() const { return currentTab; }

protected:
    // 1 when check box `id` is ticked.
    int IsChecked(int id) const;
    // Sets check box or radio button `id` from code, which raises no notification.
    void SetChecked(int id, int check);
    // Enables or disables each of the controls.
    void EnableAll(std::initializer_list<int> ids, bool enable) {
        EnableAll(std::span<const int>(ids.begin(), ids.size()), enable);
    }

    // Number fields: the members of `owner` (the page itself, or a value set the page holds).
    template <class Page, std::size_t N> void WriteFloats(const CPageFloatField<Page> (&fields)[N]) {
        WriteFloats(static_cast<Page&>(*this), fields);
    }
    template <class Owner>
    void WriteFloats(const Owner& owner, std::span<const CPageFloatField<Owner>> fields) {
        for (const CPageFloatField<Owner>& field : fields) {
            SetFloatValue(owner.*field.value, field.id, field.decimals);
        }
    }
    template <class Owner, std::size_t N>
    void WriteFloats(const Owner& owner, const CPageFloatField<Owner> (&fields)[N]) {
        WriteFloats(owner, std::span<const CPageFloatField<Owner>>(fields));
    }
    // The member of field `id` shown in its edit with the field's decimals, as the fill shows it;
    // false when no field has that id.
    template <class Page, std::size_t N> bool WriteFloat(const CPageFloatField<Page> (&fields)[N], int id) {
        for (const CPageFloatField<Page>& field : fields) {
            if (field.id == id) {
                SetFloatValue(static_cast<Page&>(*this).*field.value, field.id, field.decimals);
                return true;
            }
        }
        return false;
    }
    // The member of field `id` read from its edit while typing; false when no field has that id.
    template <class Page, std::size_t N>
    bool ReadTypedFloat(const CPageFloatField<Page> (&fields)[N], int id) {
        return ReadTypedFloat(static_cast<Page&>(*this), fields, id);
    }
    template <class Owner>
    bool ReadTypedFloat(Owner& owner, std::span<const CPageFloatField<Owner>> fields, int id) {
        for (const CPageFloatField<Owner>& field : fields) {
            if (field.id == id) {
                owner.*field.value = GetFloat(field.id, field.typedMin, field.typedMax, field.fallback);
                return true;
            }
        }
        return false;
    }
    template <class Owner, std::size_t N>
    bool ReadTypedFloat(Owner& owner, const CPageFloatField<Owner> (&fields)[N], int id) {
        return ReadTypedFloat(owner, std::span<const CPageFloatField<Owner>>(fields), id);
    }
    // Every field in table order, hidden or disabled ones too; the first failure ends the exchange.
    template <class Page, std::size_t N>
    void ValidateFloats(CDataExchange& dx, const CPageFloatField<Page> (&fields)[N]) {
        ValidateFloats(dx, static_cast<Page&>(*this), fields);
    }
    template <class Owner>
    void ValidateFloats(CDataExchange& dx, Owner& owner, std::span<const CPageFloatField<Owner>> fields) {
        for (const CPageFloatField<Owner>& field : fields) {
            dx.PrepareEditCtrl(field.id);
            if (ValidateFloat(owner.*field.value, field.id, field.minimum, field.maximum, field.name) == 0) {
                dx.Fail();
            }
        }
    }
    template <class Owner, std::size_t N>
    void ValidateFloats(CDataExchange& dx, Owner& owner, const CPageFloatField<Owner> (&fields)[N]) {
        ValidateFloats(dx, owner, std::span<const CPageFloatField<Owner>>(fields));
    }

    // Controls by the list
    void EnableAll(std::span<const int> ids, bool enable);
    void ShowAll(std::span<const int> ids, bool show);

    // Month sliders: 0 (January) to 11, line size 1, page size 3, each at its month and named.
    template <class Owner>
    void SetupMonthSliders(const Owner& owner, std::span<const CMonthSlider<Owner>> sliders) {
        for (const CMonthSlider<Owner>& slider : sliders) {
            SetupMonthSlider(slider.id, owner.*slider.month);
            WriteMonthText(slider.text, slider.names, owner.*slider.month);
        }
    }
    template <class Owner, std::size_t N>
    void SetupMonthSliders(const Owner& owner, const CMonthSlider<Owner> (&sliders)[N]) {
        SetupMonthSliders(owner, std::span<const CMonthSlider<Owner>>(sliders));
    }
    // The moved slider `id` sets its month and names it; false when no slider has that id.
    template <class Owner>
    bool ReadMonthSlider(Owner& owner, std::span<const CMonthSlider<Owner>> sliders, int id) {
        for (const CMonthSlider<Owner>& slider : sliders) {
            if (slider.id == id) {
                owner.*slider.month = SliderPos(id);
                WriteMonthText(slider.text, slider.names, owner.*slider.month);
                return true;
            }
        }
        return false;
    }
    template <class Owner, std::size_t N>
    bool ReadMonthSlider(Owner& owner, const CMonthSlider<Owner> (&sliders)[N], int id) {
        return ReadMonthSlider(owner, std::span<const CMonthSlider<Owner>>(sliders), id);
    }
    // The floor area of the shown element's zone, for a measure copy its model element's [m²].
    float ShownZoneFloorArea() const;
    // Power per floor area [W/m²] over the shown zone, into `id`: "%.1f kW" above 5000 W, else
    // "%.0f W", with a decimal comma.
    void ShowPowerForArea(int id, float perArea);

    // Tabs: binds the tab control, inserts the tabs the first time and selects the current one.
    void ExchangeTabs(CDataExchange& dx);
    // The selected tab becomes the current one; marks the page modified as a look (OnTabSwitched).
    void OnTabChanged();
    // The selected tab becomes the current one, for pages whose tab switch marks nothing; false
    // when no tab is selected.
    bool TakeSelectedTab();
    // Shows the controls of the current tab and hides those of the others.
    void ShowTabControls();

    // Difference frames: each shown where `differs` says so and its tab is selected; all hidden
    // when `differs` is empty (the element is no measure copy).
    void ShowDifferenceFrames(std::span<const CDifferenceFrame> frames, std::span<const bool> differs);

    // Database combos
    // The program's component database, reached through the bound element's document; null
    // without one.
    CDatabase* GetDatabase() const;
    // Empties the combo and lists the items of list `listIndex`, selecting the one named `name`.
    void FillItemCombo(CComboBox& combo, int listIndex, const std::string& name) const;
    // The first item of list `listIndex` in database order; null for an empty list.
    CDatabaseItem* FirstItem(int listIndex) const;
    // The item of the selected entry; null without a selection.
    static CDatabaseItem* SelectedItem(const CComboBox& combo);
    // A pick: unless the value is the user's own, `item` becomes the selected entry's and the
    // element takes it at once. False when nothing was picked.
    template <class Item> bool PickItem(const CComboBox& combo, int own, Item*& item) {
        if (own != 0 || combo.GetCurSel() < 0) {
            return false;
        }
        item = static_cast<Item*>(SelectedItem(combo));
        if (GetElement() != nullptr) {
            GetElement()->SetDatabaseItem(item);
        }
        return true;
    }
    // After a database edit: the combo lists the new items and the page holds the item it
    // selects (none when `name` is gone), whatever the own-value flag says, so that the page
    // never keeps an item the edit deleted.
    template <class Item>
    void RefillItemCombo(CComboBox& combo, int listIndex, const std::string& name, Item*& item) {
        FillItemCombo(combo, listIndex, name);
        item = static_cast<Item*>(SelectedItem(combo));
    }
    // True while the page view shows this page with its element. A page that is not shown is
    // bound to no element.
    bool IsShownWithElement() const;

private:
    void SetupMonthSlider(int id, int month);
    int SliderPos(int id) const;
    // `month`'s name; nothing for a month outside 0-11.
    void WriteMonthText(int id, std::span<const std::string_view, 12> names, int month);

    int tabControlId;
    std::span<const CPageTab> tabs;
    CTabCtrl* tabControl = nullptr;
    int currentTab = 0;
    int tabsCreated = 0;
};

// The exchange of an element with a page that holds a copy of its values (`Page::values`), its
// name and comment. `fillMore` copies what else the page shows before the controls are filled.
template <class Page, class Element, class FillMore>
void FillValuesPage(const Element& element, CInputPropPage& page, FillMore fillMore) {
    auto* own = dynamic_cast<Page*>(&page);
    if (own == nullptr) {
        return;
    }
    own->name = element.GetNameText();
    own->comment = element.GetComment();
    own->values = element.GetValues();
    fillMore(*own);
    page.SafeUpdateData(false);
}

// Takes the page's values back after checking them: 0 when the page refuses them. `takeMore`
// adjusts the values taken and takes what else the page holds; it returns true when that
// changed the element. The document is marked modified when anything changed.
template <class Page, class Element, class TakeMore>
int TakeValuesPage(Element& element, CInputPropPage& page, TakeMore takeMore) {
    auto* own = dynamic_cast<Page*>(&page);
    if (own == nullptr) {
        return 1;
    }
    if (!page.SafeUpdateData(true)) {
        return 0;
    }
    auto taken = own->values;
    bool changed = takeMore(*own, taken);
    changed = own->name != element.GetNameText() || own->comment != element.GetComment() ||
              !(taken == element.GetValues()) || changed;
    element.SetName(own->name);
    element.SetComment(own->comment);
    element.SetValues(taken);
    if (changed) {
        element.MarkDocumentModified();
    }
    return 1;
}
