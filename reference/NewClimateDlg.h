// reference/NewClimateDlg.h: dialog 380: the location editor: name, position, time zone, the
// location's days and the hourly year through tab-separated text files.
#pragma once

#include "reference/ClimateDimSummerDay.h"
#include "reference/ClimateDimWinterDay.h"
#include "reference/ClimateTextFile.h"
#include "reference/HourlySun.h"
#include "ui/HlpDlg.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CComboBox;
class CNewClimate;
class CSliderCtrl;

// Controls the tests and the database dialog address.
constexpr int kLocationNameId = 1111;
constexpr int kLocationProtectedId = 2079;
constexpr int kLatitudeDegreesId = 1945;
constexpr int kLatitudeMinutesId = 1149;
constexpr int kLongitudeDegreesId = 1946;
constexpr int kLongitudeMinutesId = 1151;
constexpr int kTimeZoneSliderId = 1944;
constexpr int kTimeZoneLabelId = 1943;
constexpr int kLocationMonthComboId = 1696;
constexpr int kLocationDayComboId = 1697;
constexpr int kSelectedDayButtonId = 1225;
constexpr int kMonthsButtonId = 1764;
constexpr int kSummerDayButtonId = 1686;
constexpr int kWinterDayButtonId = 1687;
constexpr int kTextFileNameId = 1474;
constexpr int kTextFileBrowseId = 1385;
constexpr int kTextImportId = 1692;
constexpr int kTextExportId = 1693;
// The ten column check boxes, in column order.
constexpr std::array<int, kClimateTextColumns> kTextColumnIds{1694, 1144, 1143, 1703, 1145,
                                                              1146, 1704, 1705, 1805, 1150};

// Whole degrees and minutes of a position: degrees rounded down, the remainder in minutes (0-59)
// rounded to the nearest (60 carries into the degrees), so that degrees + minutes / 60 gives the
// position back to the minute, west and south of whole degrees as well, also where the float sum
// lies just below the minute typed.
struct CDegreesMinutes {
    int degrees = 0;
    int minutes = 0;
};
CDegreesMinutes SplitPosition(float position);
float JoinPosition(int degrees, int minutes);
// "(GMT-5)", "(GMT)", "(GMT+1)".
std::string FormatTimeZone(int hours);

// Works on copies of a location's values; `others` is the list the name must not clash with
// (`edited` is skipped in it). OK checks the fields and the name; Cancel after changes asks. A
// position or time zone whose fields were left as they were keeps its value to the bit.
class CNewClimateDlg : public CHlpDlg {
public:
    CNewClimateDlg(CUiContext& ui, const std::vector<std::unique_ptr<CNewClimate>>& others,
                   const CNewClimate& edited, CWnd* parentWindow = nullptr);
    ~CNewClimateDlg() override;

    // The working values, filled from the location and read back after OK.
    std::string name;
    int isProtected = 0;
    float latitude = 0;  // [°]
    float longitude = 0; // [°]
    float timeZone = 0;  // [h]
    std::unique_ptr<CClimateYear> year;
    CClimateDimSummerDay summerDay;
    CClimateDimWinterDay winterDay;

    bool IsModified() const { return modified != 0; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnHScroll(CNotify& notify);
    void OnNameChanged();
    void OnMonthChanged();
    void OnSelectedDay();
    void OnMonths();
    void OnSummerDay();
    void OnWinterDay();
    void OnBrowse();
    void OnImportFile();
    void OnExportFile();
    void ShowTimeZone();
    // After an editor of a part of the location: marks the location changed when it changed it.
    void EditPart(bool changed);
    ClimateTextColumns SelectedColumns() const;
    // After a complete import: the sun columns it left out of a year without angles of its own,
    // computed from the position and time zone; the sentence that says so, empty when none was.
    std::string ComputeSun(CClimateYear& imported, const std::vector<SunColumn>& leftOut);
    bool CheckName();

    const std::vector<std::unique_ptr<CNewClimate>>& others;
    const CNewClimate& edited;
    CDegreesMinutes latitudeParts;
    CDegreesMinutes longitudeParts;
    std::string fileName;
    std::array<int, kClimateTextColumns> columns{};
    // Where the angles the year holds were computed, if the program computed them: the location's
    // place when the editor opened, then the place of the last import that computed them.
    CSunPlace sunComputedFor;
    int modified = 0;
    CSliderCtrl* slider = nullptr;
    CComboBox* months = nullptr;
    CComboBox* days = nullptr;
};
