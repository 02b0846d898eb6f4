// pages/ProjectPage.h: the project's page: building name, who ran the simulations, building
// category with its standard values, dwelling units and comment.
#pragma once

#include "pages/InputPropPage.h"

class CComboBox;

// The category list is filled the first time the page is shown; choosing a category shows the
// category's standard values and resets the energy labels' category-dependent choice at once.
class CProjectPage : public CInputPropPage {
public:
    CProjectPage(CUiContext& ui, IInputView& view);

    // Writes the value texts of the current category and enables the dwelling-unit controls.
    void ShowCategoryValues();

    // Filled and read by the project.
    std::string person;
    float units = 1;  // dwelling units
    int category = 0; // building category 0-12

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnCategoryChanged();

    CComboBox* categories = nullptr;
    int comboFilled = 0;
};
