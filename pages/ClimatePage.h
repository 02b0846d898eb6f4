// pages/ClimatePage.h: the climate element's page: the project's climate location with its key
// figures, and a comment.
#pragma once

#include "pages/InputPropPage.h"

class CClimate;
class CClimateList;
class CComboBox;
class CNewClimate;

// The climate element is a root without a name of its own, so the page has no name field and
// no previous page. A chosen location reaches the element at once, not when the page is accepted.
class CClimatePage : public CInputPropPage {
public:
    CClimatePage(CUiContext& ui, IInputView& view);

    void OnClimateDatabaseChanged() override;
    void SetNormativeValues() override;

    // Filled by the climate element; the location shown and chosen (not owned).
    CNewClimate* location = nullptr;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnLocationChanged();
    // The selected entry becomes the page's and the element's location, with its figures and
    // note; false without a selection.
    bool ShowSelectedLocation();
    CClimate* Climate() const;
    // Points the element at the page's location when it points elsewhere.
    void TakeLocation();
    // The first location of the climate list that `choose` accepts, or null.
    template <class Choose> CNewClimate* FindLocation(Choose choose) const;
    // Empties the combo, lists every location of the climate list and selects `selected`.
    void ListLocations(const CNewClimate* selected);
    // The eight value texts of `shown`'s key figures; zeros without a location.
    void WriteKeyFigures(const CNewClimate* shown);
    // The note that evaluations use "Oslo" whatever is chosen, hidden when "Oslo" is chosen.
    void ShowOsloNote(bool show);

    CComboBox* locations = nullptr;
};
