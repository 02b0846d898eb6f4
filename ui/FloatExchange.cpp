// ui/FloatExchange.cpp: DDX_Float and its parser.
#include "ui/FloatExchange.h"

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "ui/NumberText.h"
#include "ui/ShownNumbers.h"

#include <cmath>
#include <optional>

bool ParseFloatText(std::string_view text, double& value) {
    std::string copy(text);
    if (const std::size_t comma = copy.find(','); comma != std::string::npos) {
        copy[comma] = '.';
    }
    const std::string_view start = SkipBlanks(copy);
    value = ReadLeadingDecimal(start).value;
    if (value == 0 && (start.empty() || start.front() != '0')) {
        return false;
    }
    return std::isfinite(value);
}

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
    double read = 0;
    if (!ParseFloatText(Utf8Left(control.GetWindowText(), 62), read) ||
        !std::isfinite(static_cast<float>(read))) {
        dx.ShowMessage(kParseRealMessage);
        dx.Fail();
    }
    value = static_cast<float>(read);
}
