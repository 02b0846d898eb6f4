// app/DoorDlg.h: dialog 1330, "Ytterdør": one door type for the doors chosen in the list-editing
// dialog.
#pragma once

#include "app/ListEditRecordDlg.h"
#include "envelope/Door.h"

// The door type comes from the door-type list or is a typed U-value.
class CDoorDlg : public CListEditRecordDlg<CDoorData> {
public:
    CDoorDlg(CUiContext& ui, const CDatabase* database, CWnd* parentWindow = nullptr);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnDoorTypeChosen();
    void EnableControls();
};
