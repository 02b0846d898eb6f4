// pages/DoorPage.h: the door's page: area and U-value, from a door type or typed.
#pragma once

#include "pages/ElementPage.h"

class CDoorType;

// No tabs; the door type is picked from the component database, or the U-value typed when
// "Egendefinert dørtype" is ticked. A pick reaches the door at once, the typed values when the
// page is left.
class CDoorPage : public CElementPage {
public:
    CDoorPage(CUiContext& ui, IInputView& view);

    void OnCtrlChanged() override;
    void OnDatabaseChanged() override;

    // Filled and read by the door.
    float area = 0; // frame included [m²]
    int ownType = 0;
    float uValue = 0;                 // [W/(m²K)]
    CDoorType* doorType = nullptr;    // not owned

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnTyped(CNotify& notify);
    void OnSelectType();
    void OnOwnType();
    void EnableControls();

    CComboBox* types = nullptr;
};
