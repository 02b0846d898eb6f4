// pages/ConstructionPage.h: what the pages of a zone's construction elements share: area,
// construction, heat-storing layer and solar exposure.
#pragma once

#include "envelope/HorizonGrid.h"
#include "pages/ElementPage.h"
#include "pages/HorizonCtrl.h"

#include <array>
#include <string_view>

class CAccLayer;
class CConstrPage;
class CConstruction;

// The captions and difference frames in which the kinds' construction tabs differ.
struct CConstructionTabTexts {
    std::string_view areaLabel;
    std::string_view solar;
    std::string_view layerGroup;
    std::string_view ownLayer;
    int solarFrame;
    int layerFrame;
};

inline constexpr int kConstructionTabControls[] = {1178, 1038, 1194, 1116, 1041, 1553, 1052,
                                                   1193, 1117, 1053, 1195, 1042, 1118, 3102};

// The head of a construction element's page (name and area in a group with frame 2529, the tab
// control 1549) and its tab 0 "Inndata konstruksjon": construction, solar part and layer, each
// in a group with its frame.
constexpr std::array<CControlTemplate, 24> ConstructionControls(const CConstructionTabTexts& texts) {
    constexpr int size = 3101; // group boxes of our own, which the frames surround
    constexpr int solar = 3102;
    constexpr int construction = 1178;
    constexpr int layer = 1553;
    return {{
        {size, ControlKind::GroupBox, ""},
        {IDC_STATIC, ControlKind::Static, "Navn:", 0, {}, -1, size},
        {PageControl::kName, ControlKind::Edit, "", 0, {}, -1, size},
        {IDC_STATIC, ControlKind::Static, texts.areaLabel, 0, {}, -1, size},
        {1064, ControlKind::Edit, "", 0, {}, -1, size},
        {2529, ControlKind::Frame, "", kHidden, {}, -1, size},
        {1549, ControlKind::TabControl, ""},
        {construction, ControlKind::GroupBox, "Konstruksjon", 0, {}, 0},
        {1038, ControlKind::ComboBox, "", kSorted, {}, 0, construction},
        {1194, ControlKind::CheckBox, "Egendefinert konstruksjon", 0, {}, 0, construction},
        {1116, ControlKind::Static, "Uverdi [W/m²K]:", 0, {}, 0, construction},
        {1041, ControlKind::Edit, "", 0, {}, 0, construction},
        {2530, ControlKind::Frame, "", kHidden, {}, 0, construction},
        {solar, ControlKind::GroupBox, "", 0, {}, 0},
        {1195, ControlKind::CheckBox, texts.solar, 0, {}, 0, solar},
        {1118, ControlKind::Static, "Utvendig absorpsjonskoeffisient:", 0, {}, 0, solar},
        {1042, ControlKind::Edit, "", 0, {}, 0, solar},
        {texts.solarFrame, ControlKind::Frame, "", kHidden, {}, 0, solar},
        {layer, ControlKind::GroupBox, texts.layerGroup, 0, {}, 0},
        {1052, ControlKind::ComboBox, "", kSorted, {}, 0, layer},
        {1193, ControlKind::CheckBox, texts.ownLayer, 0, {}, 0, layer},
        {1117, ControlKind::Static, "Effektiv varmekapasitet [Wh/m²K]:", 0, {}, 0, layer},
        {1053, ControlKind::Edit, "", 0, {}, 0, layer},
        {texts.layerFrame, ControlKind::Frame, "", kHidden, {}, 0, layer},
    }};
}

// The construction and the layer are picked from the component database, or their values typed
// when "Egendefinert" is ticked; a pick reaches the element at once, the typed values when the
// page is left. The kinds add their own controls and number tables.
class CConstructionPage : public CElementPage {
public:
    // Every control id the kinds share.
    static constexpr int kConstructions = 1038;
    static constexpr int kOwnConstruction = 1194;
    static constexpr int kUValue = 1041;
    static constexpr int kUValueLabel = 1116;
    static constexpr int kSolar = 1195;
    static constexpr int kAbsorption = 1042;
    static constexpr int kAbsorptionLabel = 1118;
    static constexpr int kLayers = 1052;
    static constexpr int kOwnLayer = 1193;
    static constexpr int kCapacity = 1053;
    static constexpr int kCapacityLabel = 1117;

    // The items come from lists `layerList` and `constructionList`; a global change of U-values
    // (kind 1) reaches the page for `replaceVariant`.
    struct CLists {
        int layerList;
        int constructionList;
        int replaceVariant;
    };
    CConstructionPage(CUiContext& ui, const CDialogTemplate& dialogTemplate, IInputView& view,
                      std::string_view helpTopic, std::span<const CPageTab> tabs, CLists lists);

    void OnDatabaseChanged() override;
    void ReplaceValue(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                      float newValue, float oldValue2, float newValue2) override;

    // The element side of the shared values: name, comment, area, construction data (the values
    // of the items in force) and solar exposure copied from the element, and given back; true
    // when any of them changed.
    void CopyFrom(const CConstrPage& element);
    bool GiveBack(CConstrPage& element) const;

    // Filled and read by the element.
    float area = 0;          // [m²]
    int ownLayer = 0;        // heat capacity typed
    int ownConstruction = 0; // U-value typed
    float heatCapacity = 0;  // [Wh/(m²K)]
    float uValue = 0;        // [W/(m²K)]
    int solarExposed = 0;
    float absorption = 0;                  // [-]
    CAccLayer* layer = nullptr;            // not owned
    CConstruction* construction = nullptr; // not owned

protected:
    // Binds the combos and exchanges the three check boxes; towards the controls also fills the
    // combos.
    void ExchangeConstruction(CDataExchange& dx);
    // Enables the combos and the typed values by their check boxes, and the absorption when solar
    // exposed.
    void EnableConstruction();
    // Area (1 decimal), U-value (2), solar part, heat capacity (1) of the page against `model`'s
    // as its page would show them: the first four entries of a kind's difference table.
    void CompareConstruction(const CConstrPage& model, std::span<bool, 4> differs) const;
    // The decimals of a heat capacity that a layer pick or the own-layer switch writes.
    void SetPickedCapacityDecimals(int decimals) { pickedCapacityDecimals = decimals; }
    // Whether the template holds the solar-exposure check box.
    bool HasSolarExposure() const;

private:
    void OnSelectLayer();
    void OnSelectConstruction();
    void OnOwnLayer();
    void OnOwnConstruction();

    CLists lists;
    int pickedCapacityDecimals = 1;
    CComboBox* layers = nullptr;
    CComboBox* constructions = nullptr;
};

// True when any cell of the control is set where the grid is clear or the other way round.
bool HorizonDiffers(const CHorizonCtrl& control, const CHorizonGrid& grid);
// Every cell of the control that differs goes into the grid; true when any did.
bool TakeHorizon(const CHorizonCtrl& control, CHorizonGrid& grid);
