// model/TERVAKError.cpp: input-error records and their equality rule.
#include "model/TERVAKError.h"

#include "model/InputPage.h"

CTERVAKError::CTERVAKError(int messageId, CInputPage* element, int value)
    : elementName(element != nullptr ? element->GetNameText() : std::string()), element(element), value(value),
      messageId(messageId) {}

bool CTERVAKError::IsSame(const CInputPage* other, int otherMessageId, int otherValue) const {
    return element != nullptr && element == other && messageId == otherMessageId && value == otherValue &&
           element->GetNameText() == elementName;
}

void CTERVAKError::ForgetElement(const CInputPage* forgotten) {
    if (element == forgotten) {
        element = nullptr;
    }
}
