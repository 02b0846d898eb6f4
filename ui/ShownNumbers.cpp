// ui/ShownNumbers.cpp: keeping the numbers a fill wrote and finding them again.
#include "ui/ShownNumbers.h"

#include "ui/Wnd.h"

#include <utility>

// Keeps each number beside the text it was shown as, so that an untouched field gives back the
// unrounded value. RememberShownNumber stores the pair during a data exchange, and KeptNumber
// later looks it up with the field's current text.
void CShownNumbers::Remember(int id, std::string text, float value) {
    shown[id] = {std::move(text), value};
}

std::optional<float> CShownNumbers::Find(int id, std::string_view text) const {
    const auto found = shown.find(id);
    if (found == shown.end() || found->second.text != text) {
        return std::nullopt;
    }
    return found->second.value;
}

void RememberShownNumber(CWnd& window, int id, std::string text, float value) {
    if (window.IsExchangingData()) {
        window.ShownNumbers().Remember(id, std::move(text), value);
    } else {
        // Otherwise a handler writing the same text as an earlier fill would get that fill's
        // number back.
        window.ShownNumbers().Forget(id);
    }
}

std::optional<float> KeptNumber(const CWnd& window, int id) {
    const CShownNumbers* numbers = window.FindShownNumbers();
    const CWnd* field = window.GetDlgItem(id);
    if (numbers == nullptr || field == nullptr) {
        return std::nullopt;
    }
    return numbers->Find(id, field->GetWindowText());
}
