// pages/InputPropPageNumbers.cpp: the pages' decimal-comma floats and their integer fields.
#include "pages/InputPropPage.h"

#include "platform/Numbers.h"
#include "ui/ControlLabel.h"
#include "ui/DecimalComma.h"
#include "ui/NumberRefusal.h"
#include "ui/NumberText.h"
#include "ui/ShownNumbers.h"
#include "ui/UiContext.h"

#include <cmath>
#include <optional>
#include <string>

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

// A value beyond the integer type is no number, rather than one wrapped into the range; nor is a
// fraction.
int CInputPropPage::ValidateInt64(std::int64_t& value, int id, std::int64_t minimum, std::int64_t maximum,
                                  std::string_view fieldName) {
    const std::optional<std::int64_t> read = ReadWholeField(id, minimum, maximum, fieldName);
    if (!read) {
        return 0;
    }
    value = *read;
    return 1;
}

// A value that a file gave with a fraction stays while the field still shows what the fill wrote:
// only a typed value must be whole. Its range is checked as a float field's is.
int CInputPropPage::ValidateWholeFloat(float& value, int id, std::int64_t minimum, std::int64_t maximum,
                                       std::string_view fieldName) {
    const std::optional<float> kept = KeptNumber(*this, id);
    if (kept && (modified != kValueChanged ||
                 (*kept >= static_cast<float>(minimum) && *kept <= static_cast<float>(maximum)))) {
        value = *kept;
        return 1;
    }
    const std::optional<std::int64_t> read = ReadWholeField(id, minimum, maximum, fieldName);
    if (!read) {
        return 0;
    }
    value = static_cast<float>(*read);
    return 1;
}

std::optional<std::int64_t> CInputPropPage::ReadWholeField(int id, std::int64_t minimum, std::int64_t maximum,
                                                           std::string_view fieldName) {
    CWnd& field = Field(*this, id);
    const std::string_view typed = TypedNumberText(field.GetWindowText());
    const std::optional<std::int64_t> read = ReadOneInteger(typed);
    if (read && *read >= minimum && *read <= maximum) {
        return read;
    }
    // A text that is not one number is named by the field's label; the range keeps the page's name.
    const std::string message =
        NotANumberMessage(typed, RefusalName(field, fieldName), true)
            .value_or(FormatString(kIntRangeMessage, std::string(fieldName).c_str(),
                                   static_cast<long long>(minimum), static_cast<long long>(maximum)));
    field.SetFocus();
    Ui().ShowMessage(message, MessageButtons::Ok, MessageIcon::Warning);
    return std::nullopt;
}
