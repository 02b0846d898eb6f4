// app/ImportNoticeDlg.h: dialog 567, the notice after an import of an older program's input file.
#pragma once

#include "ui/HlpDlg.h"

// Tells the user to go through the imported elements, whose comments hold the import notes.
// "OK" closes it; "Hjelp" opens the help page on imports.
class CImportNoticeDlg : public CHlpDlg {
public:
    explicit CImportNoticeDlg(CUiContext& ui, CWnd* parentWindow = nullptr);
};
