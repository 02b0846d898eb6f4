// pages/InputPropPageNumbers.cpp: the pages' decimal-comma floats and their integer fields.
#include "pages/InputPropPage.h"

#include "platform/Numbers.h"
#include "ui/DecimalComma.h"
#include "ui/NumberText.h"
#include "ui/UiContext.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace {

// Message 1345.
constexpr const char* kIntRangeMessage = "Feil ved inntasting. Verdien \"%s\" må ligge i området %lld - %lld";

CWnd& Field(const CWnd& page, int id) {
    CWnd* control = page.GetDlgItem(id);
    if (control == nullptr) {
        throw std::logic_error("no control " + std::to_string(id) + " for a number");
    }
    return *control;
}

} // namespace

// Only the exchange fills; a handler's write is a change the page gives back. A fill that writes
// a field's filled text again keeps the value it was first written from: a page that reads its
// fields between two fills of one element (to compute what it shows) holds them rounded to their
// text, and the element holds them unrounded.
void CInputPropPage::SetFloat(int id, float value, int decimals) {
    SetFloatField(*this, id, value, decimals);
    if (!IsExchangingData()) {
        filledFloats.erase(id);
        return;
    }
    std::string text = Field(*this, id).GetWindowText();
    if (const auto filled = filledFloats.find(id); filled != filledFloats.end() && filled->second.text == text) {
        return;
    }
    filledFloats[id] = {std::move(text), value};
}

bool CInputPropPage::ShowsAsFilled(int id) const {
    const auto filled = filledFloats.find(id);
    return filled != filledFloats.end() && Field(*this, id).GetWindowText() == filled->second.text;
}

float CInputPropPage::GetFloat(int id, float minimum, float maximum, float fallback) const {
    return GetFloatField(*this, id, minimum, maximum, fallback);
}

int CInputPropPage::ValidateFloat(float& value, int id, float minimum, float maximum,
                                  std::string_view fieldName) {
    if (ShowsAsFilled(id)) {
        const float filled = filledFloats.at(id).value;
        if (modified != kValueChanged || (std::isfinite(filled) && filled >= minimum && filled <= maximum)) {
            value = filled;
            return 1;
        }
    }
    return ValidateFloatField(*this, value, id, minimum, maximum, fieldName) ? 1 : 0;
}

void CInputPropPage::SetIntText(int value, int id) {
    Field(*this, id).SetWindowText(FormatString("%d", value));
}

void CInputPropPage::SetDlgItemInt64(std::int64_t value, int id) {
    Field(*this, id).SetWindowText(FormatString("%lld", static_cast<long long>(value)));
}

int CInputPropPage::ValidateInt(int& value, int id, int minimum, int maximum, std::string_view fieldName) {
    std::int64_t wide = value;
    if (ValidateInt64(wide, id, minimum, maximum, fieldName) == 0) {
        return 0;
    }
    value = static_cast<int>(wide);
    return 1;
}

// A value beyond the integer type is no number, rather than one wrapped into the range; nor is a
// fraction.
int CInputPropPage::ValidateInt64(std::int64_t& value, int id, std::int64_t minimum, std::int64_t maximum,
                                  std::string_view fieldName) {
    CWnd& field = Field(*this, id);
    const std::optional<std::int64_t> read = ReadOneInteger(field.GetWindowText());
    if (read && *read >= minimum && *read <= maximum) {
        value = *read;
        return 1;
    }
    field.SetFocus();
    Ui().ShowMessage(FormatString(kIntRangeMessage, std::string(fieldName).c_str(),
                                  static_cast<long long>(minimum), static_cast<long long>(maximum)),
                     MessageButtons::Ok, MessageIcon::Warning);
    return 0;
}
