// reference/PersonDlg.h: dialog 175: a person's heat gain, water vapour, clothing and activity, summer and
// winter.
#pragma once

#include "reference/DatabaseItemDlg.h"
#include "reference/Person.h"

// Its numbers are shown with six significant digits and read with the framework's float
// exchange and range check, unlike the other item dialogs.
class CPersonDlg : public CDatabaseItemDlg {
public:
    CPersonDlg(CUiContext& ui, CAppContext& context, const CDatabaseItem& item, CWnd* parentWindow = nullptr);

    CPersonValues summer;
    CPersonValues winter;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
