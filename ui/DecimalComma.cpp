// ui/DecimalComma.cpp: decimal-comma float fields.
#include "ui/DecimalComma.h"

#include "platform/Numbers.h"
#include "ui/ControlLabel.h"
#include "ui/NumberRefusal.h"
#include "ui/NumberText.h"
#include "ui/ShownNumbers.h"
#include "ui/UiContext.h"

#include <cmath>
#include <optional>

namespace {

CWnd& Field(const CWnd& dialog, int id) {
    CWnd* control = dialog.GetDlgItem(id);
    if (!control) {
        throw std::logic_error("no control " + std::to_string(id) + " for a number");
    }
    return *control;
}

bool InRange(float value, float minimum, float maximum) {
    return std::isfinite(value) && value >= minimum && value <= maximum;
}

// The number a fill wrote into a field that still shows it, when it lies in the range: the field's
// value unrounded. One outside the range is read from the text, as typed.
std::optional<float> KeptInRange(const CWnd& dialog, int id, float minimum, float maximum) {
    const std::optional<float> kept = KeptNumber(dialog, id);
    return kept && InRange(*kept, minimum, maximum) ? kept : std::nullopt;
}

} // namespace

std::string FormatFloatComma(float value, int decimals) {
    return WithDecimalComma(FormatString("%.*f", decimals, static_cast<double>(value)));
}

void SetFloatField(CWnd& dialog, int id, float value, int decimals) {
    CWnd& field = Field(dialog, id);
    const std::string text = FormatFloatComma(value, decimals);
    RememberShownNumber(dialog, id, text, value);
    field.SetWindowText(text);
}

float GetFloatField(const CWnd& dialog, int id, float minimum, float maximum, float fallback) {
    if (const std::optional<float> kept = KeptInRange(dialog, id, minimum, maximum)) {
        return *kept;
    }
    const CNumberText number = ReadNumberText(Field(dialog, id).GetWindowText());
    const float value = NarrowToFloat(number.value);
    return number.kind != NumberTextKind::Several && InRange(value, minimum, maximum) ? value : fallback;
}

bool ValidateFloatField(CWnd& dialog, float& value, int id, float minimum, float maximum,
                        std::string_view fieldName) {
    if (const std::optional<float> kept = KeptInRange(dialog, id, minimum, maximum)) {
        value = *kept;
        return true;
    }
    CWnd& control = Field(dialog, id);
    const std::string_view typed = TypedNumberText(control.GetWindowText());
    const std::optional<float> read = ReadOneFloat(typed);
    if (read && InRange(*read, minimum, maximum)) {
        value = *read;
        return true;
    }
    // The message first: the focus move lets the field's handlers run, which may change its text.
    // A text that is not one number is named by the field's label; the range keeps the given name.
    const std::string message =
        NotANumberMessage(typed, RefusalName(control, fieldName), false)
            .value_or(
                WithDecimalComma(FormatString(kFloatRangeMessage, std::string(fieldName).c_str(),
                                              static_cast<double>(minimum), static_cast<double>(maximum))));
    control.SetFocus();
    dialog.Ui().ShowMessage(message, MessageButtons::Ok, MessageIcon::Warning);
    return false;
}
