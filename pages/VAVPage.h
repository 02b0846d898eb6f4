// pages/VAVPage.h: the page of variable-air-volume ventilation.
#pragma once

#include "pages/AirUnitPage.h"
#include "ventilation/VavValues.h"

// The tabs of the ventilation page, with the CO2 and room-temperature limits above them; always
// a balanced system, with a constant supply temperature and no part-year operation.
class CVAVPage : public CAirUnitPage<CVavValues> {
public:
    CVAVPage(CUiContext& ui, IInputView& view);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void EnableControls() override;

private:
    void ShowFrames();
};
