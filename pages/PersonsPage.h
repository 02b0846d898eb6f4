// pages/PersonsPage.h: the occupants' page: numbers of persons by month and their activity and clothing.
#pragma once

#include "pages/ElementPage.h"
#include "pages/OpHoursCtrl.h"
#include "services/Persons.h"

class CPerson;
class CTabCtrl;

// Three tabs: the numbers of persons with their working time (one month shown at a time when the
// months differ), the activity and clothing from a person type or typed, and the comment. Numbers
// are checked as typed numbers with their range when the page is left or the month changes. A
// picked person type reaches the element at once.
//
// Points to (not owned): the bound controls, the person type in the component database.
class CPersonsPage : public CElementPage {
public:
    CPersonsPage(CUiContext& ui, IInputView& view);

    void OnCtrlChanged() override;
    void OnDatabaseChanged() override;

    // The month (0-11) the numbers and the working time show; the page's.
    int GetShownMonth() const { return shownMonth; }

    // Filled and read by the persons element.
    CPersonsValues values;
    CPerson* personType = nullptr; // not owned

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    // Checks and reads the shown month's numbers alone; false after a refused value.
    bool TakeMonth();
    void ShowMonth();
    void OnMonthTab();
    void OnSelectPerson();
    void OnOwnValues();
    void OnSeparateMonths();
    void OnCopyToRemainingMonths();
    void EnableControls();

    int shownMonth = 0;
    int monthOnly = -1; // 0 while the shown month's numbers are exchanged alone
    int opHoursAttached = 0;
    CTabCtrl* monthTabs = nullptr;
    CComboBox* personTypes = nullptr;
    COpHoursCtrl opHours;
};
