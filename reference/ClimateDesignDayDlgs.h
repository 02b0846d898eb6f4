// reference/ClimateDesignDayDlgs.h: dialogs 569 and 568: the design winter day and the design summer day.
#pragma once

#include "reference/ClimateDimSummerDay.h"
#include "reference/ClimateDimWinterDay.h"
#include "ui/FloatFields.h"
#include "ui/HlpDlg.h"

#include <span>
#include <vector>

// What a design-day dialog shows of its day: its number fields with the value each shows, and
// its time pickers ("HH':'mm") with the time each shows.
template <class Day> struct CDesignDayLayout {
    std::span<const CFloatField> fields;
    std::span<float& (*const)(Day&)> values; // one per field
    std::span<const int> pickers;
    std::span<CTime& (*const)(Day&)> times; // one per picker
};

// Works on a copy of the day. OK reads the fields in table order (the first refused keeps the
// dialog open), then each picker's time into its own field, and closes.
template <class Day> class CClimateDesignDayDlg : public CHlpDlg {
public:
    Day day;

protected:
    CClimateDesignDayDlg(CUiContext& ui, const CDialogTemplate& dialogTemplate,
                         const CDesignDayLayout<Day>& layout, CWnd* parentWindow);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    const CDesignDayLayout<Day>& layout;
    std::vector<float> values; // the fields' values while the dialog is open
};

class CClimateDimWinterDayDlg : public CClimateDesignDayDlg<CClimateDimWinterDay> {
public:
    explicit CClimateDimWinterDayDlg(CUiContext& ui, CWnd* parentWindow = nullptr);
};

class CClimateDimSummerDayDlg : public CClimateDesignDayDlg<CClimateDimSummerDay> {
public:
    explicit CClimateDimSummerDayDlg(CUiContext& ui, CWnd* parentWindow = nullptr);
};
