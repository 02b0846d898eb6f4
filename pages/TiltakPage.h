// pages/TiltakPage.h: the measure's page: the elements it changes, ticked in a list, and what the
// change costs.
#pragma once

#include "pages/ElementPage.h"

#include <memory>
#include <string>

class CImageList;
class CListCtrl;
class CProject;
class CTiltak;

// The list shows every element a measure may change, ticked where the measure holds a copy. A
// tick gives the measure its copy at once and an untick removes it, independent of Apply; a row
// changes copies only when its tick and the copies disagree, so that neither the page's own fill
// nor a selection adds or removes one. While a run is registered the ticks are refused: the run
// has the measures applied and puts their copies' values back at its end. The costs pass through
// the exchange, except while a run is registered: the page then gives nothing back. A tab change
// marks nothing.
//
// Owns: the list's element pictures. Points to (not owned): its controls; each row's element.
class CTiltakPage : public CElementPage {
public:
    static constexpr int kTabs = 1549;
    static constexpr int kElements = 2600;
    static constexpr int kInvestment = 2598;
    static constexpr int kMaintenance = 2602;
    static constexpr int kLifespan = 2604;

    CTiltakPage(CUiContext& ui, IInputView& view);
    ~CTiltakPage() override;

    // The row of a measure target: its name alone for a zone, the energy supply or a solar
    // panel; a window or a door with its zone and its wall or roof; anything else with its
    // parent.
    static std::string RowText(const CInputPage& element);

    // Filled and read by the measure.
    float investment = 0;  // [kr]
    float maintenance = 0; // change of the yearly maintenance cost [kr/year]
    float lifespan = 0;    // economic lifespan [years]

protected:
    void DoDataExchange(CDataExchange& dx) override;
    // Also the list, whose ticks say why they are refused while a run is registered.
    bool IsUsableWhileBlocked(const CWnd& control) const override;

private:
    void SetUpList();
    void FillList();
    void OnTab();
    void OnRowChanged(CNotify& notify);
    CTiltak* Measure() const;
    CProject* Project() const;
    // The row's element while the project still lists it among the measure targets.
    CInputPage* TargetOf(int row) const;

    CListCtrl* elements = nullptr;
    std::unique_ptr<CImageList> images;
    int listSetUp = 0;
};
