// pages/VentilationPage.h: the page of constant-air-volume ventilation: balanced, extract-only
// or natural.
#pragma once

#include "pages/AirUnitPage.h"
#include "ventilation/CavValues.h"

// Seven tabs: air flows, supply temperature, operating time, components, extract-air heat
// pump, night cooling, comment. Only a balanced system has a supply side: the other types
// disable it, and natural ventilation the heat pump too.
class CVentilationPage : public CAirUnitPage<CCavValues> {
public:
    CVentilationPage(CUiContext& ui, IInputView& view);

    void SetNormativeValues() override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void EnableControls() override;
    int PictureState() const override;
    bool DiffersFromNormSchedule() const override;

private:
    void OnType(CNotify& notify);
    void OnMode(CNotify& notify);
    void ShowFrames();
};
