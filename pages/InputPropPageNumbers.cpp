// pages/InputPropPageNumbers.cpp: the pages' decimal-comma floats and their integer fields.
#include "pages/InputPropPage.h"

#include "platform/Numbers.h"
#include "ui/DecimalComma.h"
#include "ui/NumberText.h"
#include "ui/ShownNumbers.h"
#include "ui/UiContext.h"

#include <optional>
#include <string>

namespace {

// Message 1345.
constexpr const char* kIntRangeMessage = "Feil ved inntasting. Verdien \"%s\" må ligge i området %lld - %lld";

struct CTypedInteger {
    std::int64_t value = 0;
    bool valid = false; // a number that fits 64 bits
};

// The integer at the start of the field after its blanks and tabs; text after it is ignored. A
// value that reads as 0 counts only when the text begins with '0' or '-'.
CTypedInteger ReadIntegerField(const CWnd& field) {
    const std::string_view text = SkipBlanks(field.GetWindowText());
    const CLeadingInteger read = ReadLeadingInteger(text);
    const bool isNumber = read.value != 0 || (!text.empty() && (text[0] == '0' || text[0] == '-'));
    return {read.value, isNumber && !read.overflow};
}

CWnd& Field(const CWnd& page, int id) {
    CWnd* control = page.GetDlgItem(id);
    if (control == nullptr) {
        throw std::logic_error("no control " + std::to_string(id) + " for a number");
    }
    return *control;
}

} // namespace

void CInputPropPage::SetFloat(int id, float value, int decimals) {
    SetFloatField(*this, id, value, decimals);
}

bool CInputPropPage::ShowsAsFilled(int id) const {
    return KeptNumber(*this, id).has_value();
}

float CInputPropPage::GetFloat(int id, float minimum, float maximum, float fallback) const {
    return GetFloatField(*this, id, minimum, maximum, fallback);
}

int CInputPropPage::ValidateFloat(float& value, int id, float minimum, float maximum,
                                  std::string_view fieldName) {
    // A page only looked at refuses nothing it was filled with.
    if (const std::optional<float> kept = KeptNumber(*this, id); kept && modified != kValueChanged) {
        value = *kept;
        return 1;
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

// A value beyond the integer type is no number, rather than one wrapped into the range.
int CInputPropPage::ValidateInt64(std::int64_t& value, int id, std::int64_t minimum, std::int64_t maximum,
                                  std::string_view fieldName) {
    CWnd& field = Field(*this, id);
    const CTypedInteger read = ReadIntegerField(field);
    if (read.valid && read.value >= minimum && read.value <= maximum) {
        value = read.value;
        return 1;
    }
    field.SetFocus();
    Ui().ShowMessage(FormatString(kIntRangeMessage, std::string(fieldName).c_str(),
                                  static_cast<long long>(minimum), static_cast<long long>(maximum)),
                     MessageButtons::Ok, MessageIcon::Warning);
    return 0;
}
