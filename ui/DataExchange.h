// ui/DataExchange.h: exchanging member values with controls, with the framework's checks.
#pragma once

#include "ui/Wnd.h"

#include <exception>
#include <string>
#include <type_traits>

class CEdit;

// The framework's messages of the exchange routines.
inline constexpr std::string_view kParseIntMessage = "Inndatafeil : Du må legge inn et heltall.";
inline constexpr std::string_view kIntRangeMessage = "Inndatafeil: Legg inn et heltall mellom %1 og %2.";
inline constexpr std::string_view kParseRealMessage = "Inndatafeil: Du må legge inn et tall.";
inline constexpr std::string_view kRealRangeMessage = "Inndatafeil: Legg inn et tall mellom %1 og %2.";
inline constexpr std::string_view kTextSizeMessage = "Inndatafeil: Legg inn høyst %1 tegn.";

// Thrown by `CDataExchange::Fail`; `UpdateData` catches it and returns false.
class CDataExchangeFailure : public std::exception {
public:
    const char* what() const noexcept override { return "data exchange failed"; }
};

// One run of a window's data exchange. Save direction: controls to members, with validation;
// load direction: members to controls. Each routine names its control first (`PrepareCtrl`),
// so that a failure puts the focus back on that field.
class CDataExchange {
public:
    CDataExchange(CWnd& window, bool saveAndValidate) : window(window), saveAndValidate(saveAndValidate) {}

    CWnd& window;
    const bool saveAndValidate;

    // The window's control `id`, remembered as the field a failure goes back to. A missing
    // control is a programming error (std::logic_error).
    CWnd& PrepareCtrl(int id);
    CEdit& PrepareEditCtrl(int id);
    CWnd* GetLastControl() const { return lastControl; }
    // Focus to the last prepared control (its whole text selected when it is an edit), then
    // ends the exchange.
    [[noreturn]] void Fail();
    // Shows a framework message (OK, exclamation icon).
    void ShowMessage(std::string_view text);
    // Refuses the last prepared control's text `typed`: when it is not one number (or, for a
    // `whole`-number field, has a fraction) the message quotes it and names the field by its
    // label (ui/NumberRefusal.h, ui/ControlLabel.h); otherwise it shows `otherwise`. Then fails.
    [[noreturn]] void FailNumber(std::string_view typed, bool whole, std::string_view otherwise);

private:
    CWnd* lastControl = nullptr;
    bool lastIsEdit = false;
};

// Text with an edit or any control's caption.
void DDX_Text(CDataExchange& dx, int id, std::string& value);
// Integers: shown with "%d"; read by the one rule of typed numbers (ReadOneInteger: a unit
// after the number is ignored; several numbers, a fraction or a value beyond 32 bits is no
// integer). A text that is not one whole number is quoted with the field's name (FailNumber).
void DDX_Text(CDataExchange& dx, int id, int& value);
// Floats: shown with six significant digits ("%.*g"); read by the one rule of typed numbers
// (ReadOneNumber: a comma or a point, a unit after it). A value that is not finite as a float
// is no number; one that is not one number is quoted with the field's name (FailNumber). A field
// that still shows what the load wrote gives back the value it was written from, unrounded.
void DDX_Text(CDataExchange& dx, int id, float& value);
// The save of a float field, as DDX_Text's: the value a field left as loaded was written from,
// else the control's whole text read by the one rule, refused with FailNumber.
void SaveFloatField(CDataExchange& dx, int id, const CWnd& control, float& value);

// Save: refuses a text of more than `maxChars` characters. Load: limits the last edit's typing.
void DDV_MaxChars(CDataExchange& dx, const std::string& value, int maxChars);
// Save: refuses a value outside [minimum, maximum]; a float that is not finite is outside.
void DDV_MinMaxInt(CDataExchange& dx, int value, int minimum, int maximum);
void DDV_MinMaxFloat(CDataExchange& dx, float value, float minimum, float maximum);

// A check box's state (0, 1, 2), set without notification.
void DDX_Check(CDataExchange& dx, int id, int& value);
// The index of the checked radio button of the group that starts at `id`; -1 none.
void DDX_Radio(CDataExchange& dx, int id, int& value);

// Binds a pointer to the control `id` of the template (both directions); the control must
// be of kind T.
template <class T> void DDX_Control(CDataExchange& dx, int id, T*& control) {
    static_assert(std::is_base_of_v<CWnd, T>);
    CWnd& found = dx.PrepareCtrl(id);
    control = dynamic_cast<T*>(&found);
    if (!control) {
        throw std::logic_error("control " + std::to_string(id) + " is of another kind");
    }
}

// Puts an object owned by the caller (a custom control, a button class of its own) in the
// place of the template's control `id`, the first time only.
void DDX_Control(CDataExchange& dx, int id, CWnd& control);
