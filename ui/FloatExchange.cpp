// ui/FloatExchange.cpp: DDX_Float.
#include "ui/FloatExchange.h"

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "ui/NumberText.h"
#include "ui/ShownNumbers.h"

#include <optional>

void DDX_Float(CDataExchange& dx, int id, float& value) {
    CWnd& control = dx.PrepareCtrl(id);
    if (!dx.saveAndValidate) {
        const std::string text = WithDecimalComma(FormatString("%.*g", 6, static_cast<double>(value)));
        RememberShownNumber(dx.window, id, text, value);
        control.SetWindowText(text);
        return;
    }
    if (const std::optional<float> kept = KeptNumber(dx.window, id)) {
        value = *kept;
        return;
    }
    // Only the first 62 characters are read.
    const std::string readPart = Utf8Left(control.GetWindowText(), 62);
    const std::string_view typed = TypedNumberText(readPart);
    const std::optional<float> read = ReadOneFloat(typed);
    if (!read) {
        dx.FailNumber(typed, false, kParseRealMessage);
    }
    value = *read;
}
