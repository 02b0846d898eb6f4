// app/InputErrorText.cpp: an input-error record's message text and kind.
#include "app/InputErrorText.h"

#include "model/TERVAKError.h"
#include "model/ValidationMessages.h"

std::string GetInputErrorText(const CTERVAKError& record) {
    std::string text(GetValidationMessageText(record.GetMessageId()));
    if (const std::size_t at = text.find("%s"); at != std::string::npos) {
        text.replace(at, 2, record.GetElementName());
    }
    return text;
}

std::string GetInputErrorKind(const CTERVAKError& record) {
    return record.GetValue() == 0 ? "Feil:" : "Advarsel:";
}
