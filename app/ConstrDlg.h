// app/ConstrDlg.h: dialog 1092, "Konstruksjonsdata": one construction and heat-storing layer for
// the facades, roofs or floors chosen in the list-editing dialog.
#pragma once

#include "app/ListEditItemDlg.h"
#include "envelope/ConstrPage.h"

// The construction comes from the construction list or is a typed U-value; the layer from the
// layer list or a typed heat capacity. The caller fills the record from the first element and
// names the two lists; after OK it hands the record to every element.
class CConstrDlg : public CListEditItemDlg {
public:
    CConstrDlg(CUiContext& ui, const CDatabase* database, int constructionList, int layerList,
               CWnd* parentWindow = nullptr);

    CConstructionData& Data() { return data; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnConstructionChosen();
    void OnLayerChosen();
    void OnOwnConstruction();
    void OnOwnLayer();
    void EnableControls();

    CConstructionData data;
    int constructionList;
    int layerList;
};
