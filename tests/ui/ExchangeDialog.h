// A dialog for tests whose data exchange is a function the test gives.
#pragma once

#include "ui/DataExchange.h"
#include "ui/Dialog.h"
#include "ui/UiTestContext.h"

#include <functional>

// Gives tests a small dialog whose DoDataExchange hands over to a function passed to the
// constructor. The controls cover an edit pair, a check box, a list and a radio group. That group
// runs from 13 to 16 with a group box in between, and the kGroup on 17 ends it.
inline constexpr CControlTemplate kExchangeControls[] = {
    {10, ControlKind::Edit},
    {11, ControlKind::Edit},
    {12, ControlKind::CheckBox, "Egendefinert"},
    {13, ControlKind::RadioButton, "A", kGroup},
    {14, ControlKind::GroupBox, "ikke en radioknapp"},
    {15, ControlKind::RadioButton, "B"},
    {16, ControlKind::RadioButton, "C"},
    {17, ControlKind::ListView, "", kGroup},
    {IDOK, ControlKind::DefPushButton, "OK"},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
};
inline constexpr CDialogTemplate kExchangeTemplate{200, "Utveksling", {100, 100}, kExchangeControls};

class CExchangeDialog : public CDialog {
public:
    using Exchange = std::function<void(CDataExchange&)>;
    CExchangeDialog(CUiContext& ui, Exchange exchange)
        : CDialog(ui, kExchangeTemplate), exchange(std::move(exchange)) {}

    // The id must be one from the template, since the control is used without a null check.
    std::string Text(int id) const { return GetDlgItem(id)->GetWindowText(); }
    void SetText(int id, std::string_view text) { GetDlgItem(id)->SetWindowText(text); }

protected:
    void DoDataExchange(CDataExchange& dx) override {
        // Tests that need just an open dialog pass {}, which leaves the function empty; calling it
        // would throw.
        if (exchange) {
            exchange(dx);
        }
    }

private:
    Exchange exchange;
};
