// ui/DataExchange.cpp: the exchange routines and their validation messages.
#include "ui/DataExchange.h"

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "ui/Button.h"
#include "ui/ControlLabel.h"
#include "ui/Edit.h"
#include "ui/MessageFormat.h"
#include "ui/NumberRefusal.h"
#include "ui/NumberText.h"
#include "ui/ShownNumbers.h"
#include "ui/UiContext.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

// Values move between a window's controls and the caller's variables, one routine call per field,
// in the direction `saveAndValidate` gives. PrepareCtrl records the field that Fail returns the
// focus to, so the DDX call for a field must come just before the DDV call that checks its value.
// A refused value shows a message and then Fail throws, which skips the remaining fields; values
// saved by earlier calls stay changed.
CWnd& CDataExchange::PrepareCtrl(int id) {
    CWnd* control = window.GetDlgItem(id);
    if (!control) {
        throw std::logic_error("no control " + std::to_string(id) + " to exchange data with");
    }
    lastControl = control;
    lastIsEdit = dynamic_cast<CEdit*>(control) != nullptr;
    return *control;
}

CEdit& CDataExchange::PrepareEditCtrl(int id) {
    auto* edit = dynamic_cast<CEdit*>(&PrepareCtrl(id));
    if (!edit) {
        throw std::logic_error("control " + std::to_string(id) + " is no edit");
    }
    return *edit;
}

void CDataExchange::Fail() {
    if (lastControl) {
        if (auto* edit = dynamic_cast<CEdit*>(lastControl); edit && lastIsEdit) {
            edit->SetSel(0, -1);
        }
        lastControl->SetFocus();
    }
    throw CDataExchangeFailure();
}

void CDataExchange::ShowMessage(std::string_view text) {
    window.Ui().ShowMessage(text, MessageButtons::Ok, MessageIcon::Warning);
}

void CDataExchange::FailNumber(std::string_view typed, bool whole, std::string_view otherwise) {
    const std::string fieldName = lastControl ? ControlLabel(*lastControl) : std::string();
    // The fallback serves a text that is one number of the right sort but still refused, such as a
    // whole number too large for an int.
    ShowMessage(NotANumberMessage(typed, fieldName, whole).value_or(std::string(otherwise)));
    Fail();
}

namespace {

[[noreturn]] void FailWith(CDataExchange& dx, std::string_view message) {
    dx.ShowMessage(message);
    dx.Fail();
}

} // namespace

void DDX_Text(CDataExchange& dx, int id, std::string& value) {
    CWnd& control = dx.PrepareCtrl(id);
    if (dx.saveAndValidate) {
        value = control.GetWindowText();
    } else {
        control.SetWindowText(value);
    }
}

void DDX_Text(CDataExchange& dx, int id, int& value) {
    CWnd& control = dx.PrepareCtrl(id);
    if (!dx.saveAndValidate) {
        control.SetWindowText(FormatString("%d", value));
        return;
    }
    const std::string_view typed = TypedNumberText(control.GetWindowText());
    const std::optional<std::int64_t> read = ReadOneInteger(typed);
    // Compared as 64 bits before the cast: 3000000000 exceeds 2147483647 and is refused instead of
    // being changed by the narrowing.
    if (!read || *read < std::numeric_limits<int>::min() || *read > std::numeric_limits<int>::max()) {
        dx.FailNumber(typed, true, kParseIntMessage);
    }
    value = static_cast<int>(*read);
}

void DDX_Text(CDataExchange& dx, int id, float& value) {
    CWnd& control = dx.PrepareCtrl(id);
    if (!dx.saveAndValidate) {
        const std::string text = FormatString("%.*g", FLT_DIG, static_cast<double>(value));
        // Keeps the unrounded value beside the text, since FLT_DIG allows six digits only:
        // 1234.567 is shown as "1234.57".
        RememberShownNumber(dx.window, id, text, value);
        control.SetWindowText(text);
        return;
    }
    SaveFloatField(dx, id, control, value);
}

void SaveFloatField(CDataExchange& dx, int id, const CWnd& control, float& value) {
    // Must come before the text is read: parsing the rounded text of an untouched field would
    // change the value at each load and save.
    if (const std::optional<float> kept = KeptNumber(dx.window, id)) {
        value = *kept;
        return;
    }
    const std::string_view typed = TypedNumberText(control.GetWindowText());
    const std::optional<float> read = ReadOneFloat(typed);
    if (!read) {
        dx.FailNumber(typed, false, kParseRealMessage);
    }
    value = *read;
}

void DDV_MaxChars(CDataExchange& dx, const std::string& value, int maxChars) {
    // Counts characters, not bytes: "Høyde" has 5, though its UTF-8 form takes 6 bytes. A negative
    // limit becomes 0 before the cast, which would otherwise turn it into a huge unsigned number.
    if (dx.saveAndValidate && Utf8Length(value) > static_cast<std::size_t>(std::max(0, maxChars))) {
        FailWith(dx, FormatMessageText(kTextSizeMessage, {std::to_string(maxChars)}));
    }
    // Reached on load and after a save that passed. The last control may be no edit, and then only
    // the length check applies.
    if (auto* edit = dynamic_cast<CEdit*>(dx.GetLastControl())) {
        edit->LimitText(maxChars);
    }
}

void DDV_MinMaxInt(CDataExchange& dx, int value, int minimum, int maximum) {
    if (dx.saveAndValidate && (value < minimum || value > maximum)) {
        FailWith(dx, FormatMessageText(kIntRangeMessage, {std::to_string(minimum), std::to_string(maximum)}));
    }
}

void DDV_MinMaxFloat(CDataExchange& dx, float value, float minimum, float maximum) {
    // The isfinite test is needed for NaN, which compares false with both limits and would pass
    // the range test alone.
    if (dx.saveAndValidate && (!std::isfinite(value) || value < minimum || value > maximum)) {
        const std::string low = FormatString("%.*g", FLT_DIG, static_cast<double>(minimum));
        const std::string high = FormatString("%.*g", FLT_DIG, static_cast<double>(maximum));
        FailWith(dx, FormatMessageText(kRealRangeMessage, {low, high}));
    }
}

namespace {

CButton& PrepareButton(CDataExchange& dx, int id) {
    auto* button = dynamic_cast<CButton*>(&dx.PrepareCtrl(id));
    if (!button) {
        throw std::logic_error("control " + std::to_string(id) + " is no button");
    }
    return *button;
}

} // namespace

void DDX_Check(CDataExchange& dx, int id, int& value) {
    CButton& button = PrepareButton(dx, id);
    if (dx.saveAndValidate) {
        value = button.GetCheck();
    } else {
        // A value outside 0 to 2 is shown as unchecked; the variable itself keeps it until the
        // next save.
        button.SetCheck(value >= 0 && value <= 2 ? value : 0);
    }
}

void DDX_Radio(CDataExchange& dx, int id, int& value) {
    CButton& first = PrepareButton(dx, id);
    if (!first.IsGroupStart()) {
        throw std::logic_error("radio button " + std::to_string(id) + " does not start a group");
    }
    if (dx.saveAndValidate) {
        // Serves both as the result when no button is checked and as the mark that none has been
        // found yet, so the first checked button wins.
        value = -1;
    }
    int index = 0;
    for (CWnd* member : dx.window.GetGroupOf(first)) {
        auto* radio = dynamic_cast<CButton*>(member);
        if (!radio || radio->GetButtonKind() != ButtonKind::Radio) {
            // Skipped without using up an index: in a group of radio, edit, radio the second radio
            // button has index 1.
            continue;
        }
        if (!dx.saveAndValidate) {
            // A value of -1, or one past the last button, matches no index and clears the whole
            // group.
            radio->SetCheck(index == value ? 1 : 0);
        } else if (radio->GetCheck() && value < 0) {
            value = index;
        }
        ++index;
    }
}

void DDX_Control(CDataExchange& dx, int id, CWnd& control) {
    // The exchange runs many times, so a control whose parent is already this window is left
    // alone. PrepareCtrl is not called here, and the field remembered for a failure stays the
    // earlier one.
    if (control.GetParent() != &dx.window) {
        control.SubclassDlgItem(id, dx.window);
    }
}
