// ui/DecimalComma.h: float fields shown with a decimal comma and read with a comma or a point,
// as the property pages and the dialogs with help show and check their numbers.
#pragma once

#include "ui/Wnd.h"

#include <string>
#include <string_view>

// Message 609; '.' of the whole formatted message then turns into ','.
inline constexpr const char* kFloatRangeMessage =
    "Feil ved inntasting. Verdien \"%s\" må ligge i området %.3f - %.3f";

// "%.*f" with `decimals`, every '.' replaced by ','.
std::string FormatFloatComma(float value, int decimals);

// Writes the value into the control `id` of `dialog` (a code change: an edit notifies). Written
// by the dialog's data exchange, the value is kept with its text (ui/ShownNumbers.h).
void SetFloatField(CWnd& dialog, int id, float value, int decimals);

// The reading routines below give the value the data exchange wrote, unrounded, while the control
// still shows its text and the value lies in [minimum, maximum]; otherwise they read the text.

// The control's number, read by the one rule of typed numbers (ReadNumberText: a comma or a
// point, a unit after it; a text without a number reads as 0), or `fallback` when the text holds
// several numbers, or one that lies outside [minimum, maximum] or is not finite. Silent.
float GetFloatField(const CWnd& dialog, int id, float minimum, float maximum, float fallback);

// Checks the control's number, read by the one rule of typed numbers (ReadOneNumber): a text
// that holds no number or several is refused; the value must be finite and lie in [minimum,
// maximum]. Valid: stores it, returns true. Invalid: the focus goes to the control, a message
// quotes a text that is not one number (NotANumberMessage), else message 609 names the field and
// the bounds; `value` is kept, returns false.
bool ValidateFloatField(CWnd& dialog, float& value, int id, float minimum, float maximum,
                        std::string_view fieldName);
