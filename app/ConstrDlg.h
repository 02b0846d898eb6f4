// app/ConstrDlg.h: dialog 1092, "Konstruksjonsdata": one construction and heat-storing layer for
// the facades, roofs or floors chosen in the list-editing dialog.
#pragma once

#include "app/ListEditRecordDlg.h"
#include "envelope/ConstrPage.h"

// The construction comes from the construction list or is a typed U-value; the layer from the
// layer list or a typed heat capacity. The caller fills the record from the first element and
// names the two lists; after OK each element takes what the user changed.
class CConstrDlg : public CListEditRecordDlg<CConstructionData> {
public:
    CConstrDlg(CUiContext& ui, const CDatabase* database, int constructionList, int layerList,
               CWnd* parentWindow = nullptr);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnConstructionChosen();
    void OnLayerChosen();
    void OnOwnLayer();
    void EnableControls();

    int constructionList;
    int layerList;
};
