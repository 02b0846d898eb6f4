// app/GlobalChangeDlg.h: dialog 572, "Globale endringer": one input value replaced in the whole project.
#pragma once

#include "ui/HlpDlg.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class CComboBox;
class CDatabaseItem;
class CTabCtrl;
class CTERVAKApp;
struct CNotify;

// Seven tabs, each for one group of values: the user picks what to change, gives the value
// before and after (numbers, database items or operating times) and presses "Utfør endring".
// The dialog counts the matches through the application, asks with the count, lets the
// application replace them (the shown page first, then the project tree) and tells how many it
// replaced. The last tab sets the normative values. Every confirmed change is in force at once;
// neither "Avslutt" nor Escape undoes one. "Avslutt" checks every number field first.
//
// Sources: GlobalChangeDlg.cpp (exchange, tabs, choices, lists, enabling), GlobalChangeDlgExecute.cpp
// (carrying out a change and the normative values), GlobalChangeTemplate.cpp (the controls);
// GlobalChangeTables.h holds the tables both use.
class CGlobalChangeDlg : public CHlpDlg {
public:
    enum Tab { kBuildingTab, kConstructionTab, kWindowTab, kShadingTab, kVentilationTab, kGainsTab, kNormativeTab };
    // What the radio groups and check boxes hold: the index of the chosen radio button, or 1
    // for a ticked box.
    enum Choice {
        kBuildingChoice,
        kConstructionType,
        kConstructionSource,
        kWindowChoice,
        kGlazingSource,
        kShadingType,
        kShadingSource,
        kVentilationChoice,
        kGainsChoice,
        kLightingTicked,
        kEquipmentTicked,
        kPersonsTicked,
    };
    static constexpr std::size_t kChoiceCount = kPersonsTicked + 1;
    static constexpr std::size_t kNumberCount = 34;
    static constexpr std::size_t kSliderCount = 12;

    // `app` counts and replaces, and reaches the database and the document.
    CGlobalChangeDlg(CUiContext& ui, CTERVAKApp& app, CWnd* parentWindow = nullptr);

    int GetCurrentTab() const { return currentTab; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    // GlobalChangeDlg.cpp
    void ShowNumbersAndTimes();
    void ExchangeTabs(CDataExchange& dx);
    void OnTabChanged();
    void OnRadioClicked(CNotify& notify);
    void OnCheckClicked(CNotify& notify);
    void OnSlider(CNotify& notify);
    // Shows the controls of the current tab only.
    void ShowTab();
    void EnableControls();
    void FillConstructionLists();
    void FillShadingLists();
    // Empties the two combos and lists database list `listIndex` in both, nothing selected.
    void FillItemLists(int beforeId, int afterId, int listIndex);

    // GlobalChangeDlgExecute.cpp
    struct CArguments;
    void OnExecute(CNotify& notify);
    void OnSetNormativeValues();
    // The arguments of the changes that the tab's choices select; false after a message when
    // the database choices do not allow a change.
    bool ReadArguments(int tab, std::vector<CArguments>& changes);
    // The typed number of field `id` within the range a change takes; false after the field's
    // message when the text is not one number or lies outside it.
    bool ReadNumber(int id, float& value);
    CDatabaseItem* SelectedItem(int comboId) const;
    std::string FormatQuestion(const CArguments& change) const;
    void ShowReplaced(int tab, int replaced);

    CTERVAKApp& app;
    int currentTab = 0;
    int tabsCreated = 0;
    std::array<int, kChoiceCount> choices{};
    std::array<float, kNumberCount> numbers{}; // as the number table orders them
    std::array<float, kSliderCount> hours{};   // as the slider table orders them [h]
    CTabCtrl* tabControl = nullptr;
};
