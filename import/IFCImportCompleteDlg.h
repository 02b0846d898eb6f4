// import/IFCImportCompleteDlg.h: dialog 543, the inputs to check after an IFC import.
#pragma once

#include "ui/HlpDlg.h"

#include <string>
#include <vector>

// Informative only: says which inputs the import set to standard values, and lists the values the
// model gave neither by its quantities nor by its geometry, the values measured without a clipping,
// and the windows and openings the import left out, when there are any.
class CIFCImportCompleteDlg : public CHlpDlg {
public:
    static constexpr int kMissingLabel = 2078;
    static constexpr int kMissingList = 2079;

    // `missing` names each value or element the user must enter or check ("Areal for 'Vegg' (#30)",
    // "Vinduet 'Vindu' (#52)").
    CIFCImportCompleteDlg(CUiContext& ui, CWnd* parentWindow = nullptr, std::vector<std::string> missing = {});

protected:
    bool OnInitDialog() override;

private:
    std::vector<std::string> missing;
};
