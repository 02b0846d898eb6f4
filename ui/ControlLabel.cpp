// ui/ControlLabel.cpp: ControlLabel.
#include "ui/ControlLabel.h"

#include "platform/TrimText.h"
#include "ui/Wnd.h"

#include <algorithm>
#include <string_view>

namespace {

// "&x" shows x, "&&" shows '&', as a label is drawn.
std::string WithoutMnemonic(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips one '&' and copies whatever follows it, so "R&&D" gives "R&D"; an '&' at the very
        // end adds nothing.
        if (text[i] == '&') {
            ++i;
        }
        if (i < text.size()) {
            shown += text[i];
        }
    }
    return shown;
}

// The colon has to go before the unit, because the bracket test wants ']' as the last character:
// "&Lengde [m]:" becomes "Lengde [m]:", then "Lengde [m]", then "Lengde".
std::string FieldName(std::string_view labelText) {
    std::string name = TrimWhiteSpace(WithoutMnemonic(labelText));
    if (!name.empty() && name.back() == ':') {
        name = TrimWhiteSpace(std::string_view(name).substr(0, name.size() - 1));
    }
    // A text that is only a bracket, such as "[m]", is kept, since cutting at position 0 would
    // leave no name.
    if (const std::size_t open = name.rfind('['); open != std::string::npos && open > 0 && name.back() == ']') {
        name = TrimWhiteSpace(std::string_view(name).substr(0, open));
    }
    return name;
}

// A static text, or the check box or radio button before a field that turns it on.
bool IsLabelKind(ControlKind kind) {
    return kind == ControlKind::Static || kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

} // namespace

std::string ControlLabel(const CWnd& control) {
    const CWnd* parent = control.GetParent();
    if (parent == nullptr) {
        return {};
    }
    const std::vector<CWnd*>& siblings = parent->GetChildren();
    auto at = std::find(siblings.begin(), siblings.end(), &control);
    // The end check covers a control that is not among its parent's children.
    while (at != siblings.begin() && at != siblings.end()) {
        const CWnd& before = **(at - 1);
        if (IsLabelKind(before.GetKind())) {
            return FieldName(before.GetWindowText());
        }
        // Steps back only over fields marked sameRow: with a label, A and a sameRow B, asking for
        // B passes A and finds the label.
        if (!(*at)->GetLayoutHint().sameRow) {
            return {};
        }
        --at;
    }
    return {};
}

std::string RefusalName(const CWnd& control, std::string_view otherwise) {
    std::string label = ControlLabel(control);
    return label.empty() ? std::string(otherwise) : label;
}
