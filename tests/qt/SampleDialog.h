// tests/qt/SampleDialog.h: a dialog with a control of every kind, that logs what it is told.
#pragma once

#include "ui/CustomCtrl.h"
#include "ui/Dialog.h"

#include <string>
#include <vector>

namespace sample {

enum Id {
    kTitle = 1000,
    kName = 1001,
    kArea = 1002,
    kCategory = 1003,
    kStart = 1004,
    kSetPoint = 1005,
    kHeating = 1010,
    kElectric = 1011,
    kPanels = 1012,
    kFloor = 1013,
    kDifference = 1014,
    kTabs = 1020,
    kZones = 1021,
    kCarriers = 1022,
    kMonths = 1023,
    kTree = 1024,
    kNote = 1025,
    kIcon = 1030,
    kLogo = 1031,
    kClock = 1032,
    kProgress = 1040,
    kCompute = 1050,
    kHelp = 1767,
};

// A control that draws itself: a dial whose hand follows the clicks.
class CDial : public CCustomCtrl {
public:
    void OnPaint(CCanvas& canvas) override;
    void OnLButtonDown(CPoint point, unsigned flags) override;

    std::vector<CPoint> clicks;
};

class CSampleDialog : public CDialog {
public:
    explicit CSampleDialog(CUiContext& ui, CWnd* parentWindow = nullptr);

    // Every notification, as "id code".
    std::vector<std::string> log;
    CDial dial;

protected:
    bool OnInitDialog() override;

private:
    void Note(CNotify& notify);
};

// The ids of the template's controls, in template order.
std::vector<int> TemplateIds();

} // namespace sample
