// import/IFCImportCompleteDlg.h: dialog 543, the inputs to check after an IFC import.
#pragma once

#include "ui/HlpDlg.h"

// Informative only: says which inputs the import set to standard values.
class CIFCImportCompleteDlg : public CHlpDlg {
public:
    explicit CIFCImportCompleteDlg(CUiContext& ui, CWnd* parentWindow = nullptr);
};
