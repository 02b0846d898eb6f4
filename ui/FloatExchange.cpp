// ui/FloatExchange.cpp: DDX_Float.
#include "ui/FloatExchange.h"

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "ui/NumberText.h"

#include <optional>

void DDX_Float(CDataExchange& dx, int id, float& value) {
    CWnd& control = dx.PrepareCtrl(id);
    if (!dx.saveAndValidate) {
        control.SetWindowText(WithDecimalComma(FormatString("%.*g", 6, static_cast<double>(value))));
        return;
    }
    const std::optional<float> read = ReadOneFloat(Utf8Left(control.GetWindowText(), 62));
    if (!read) {
        dx.ShowMessage(kParseRealMessage);
        dx.Fail();
    }
    value = *read;
}
