// app/InputErrorText.cpp: an input-error record's message text and kind.
#include "app/InputErrorText.h"

#include "model/ElementType.h"
#include "model/InputPage.h"
#include "model/TERVAKError.h"
#include "model/ValidationMessages.h"

#include <string_view>

// Turns one input-error record into the texts shown for it. The line function joins kind, message
// and element, and each part can also be asked for alone. The element is described through the
// record's link to it, with the recorded name as the fallback when that link is null.
std::string GetInputErrorText(const CTERVAKError& record) {
    std::string text(GetValidationMessageText(record.GetMessageId()));
    // Only the first "%s" is replaced; an empty element name simply removes it.
    if (const std::size_t at = text.find("%s"); at != std::string::npos) {
        text.replace(at, 2, record.GetElementName());
    }
    return text;
}

std::string GetInputErrorKind(const CTERVAKError& record) {
    return record.GetValue() == 0 ? "Feil:" : "Advarsel:";
}

std::string GetInputErrorElement(const CTERVAKError& record) {
    const CInputPage* element = record.GetElement();
    if (element == nullptr) {
        return record.GetElementName();
    }
    const CInputPage* parent = element->GetParent();
    if (parent != nullptr &&
        (parent->GetType() == ElementType::Zone || parent->GetType() == ElementType::Wall)) {
        return element->GetShownName() + " i " + parent->GetShownName();
    }
    // Reached only outside zones and facades, for example by a window in a roof. Without this case
    // an unnamed element would read as a bare " (type title)".
    if (element->GetNameText().empty()) {
        return element->GetShownName();
    }
    return element->GetNameText() + " (" + std::string(element->GetTypeTitle()) + ")";
}

std::string GetInputErrorLine(const CTERVAKError& record) {
    const std::string line = GetInputErrorKind(record) + " " + GetInputErrorText(record);
    const std::string element = GetInputErrorElement(record);
    return element.empty() ? line : line + " – " + element;
}
