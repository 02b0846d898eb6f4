// ui/FloatExchange.cpp: DDX_Float.
#include "ui/FloatExchange.h"

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "ui/ShownNumbers.h"

// Loading 0.1234567 shows "0,123457" and remembers that text with the unrounded value, so a save
// can return an untouched field without loss of digits.
void DDX_Float(CDataExchange& dx, int id, float& value) {
    CWnd& control = dx.PrepareCtrl(id);
    if (!dx.saveAndValidate) {
        const std::string text = WithDecimalComma(FormatString("%.*g", 6, static_cast<double>(value)));
        RememberShownNumber(dx.window, id, text, value);
        control.SetWindowText(text);
        return;
    }
    SaveFloatField(dx, id, control, value);
}
