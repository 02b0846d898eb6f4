// model/TERVAKError.h: one finding of the input check: which element, which message, error or warning.
#pragma once

#include "platform/Object.h"

#include <memory>
#include <string>
#include <vector>

class CInputPage;

// An input error or warning that an element reported while it was validated. The document owns
// the records of its last check; a record only points to its element, and the element's
// destruction removes the records that name it. The shown message text is made from the
// message id by the input-error list of the run pages.
class CTERVAKError : public CObject {
public:
    // `value`: 0 an error (blocks a run), any other value a warning.
    CTERVAKError(int messageId, CInputPage* element, int value);

    // True when the record has this element, message id and value, and the element still has
    // the name recorded (a renamed element's old findings no longer count as the same).
    bool IsSame(const CInputPage* element, int messageId, int value) const;

    void SetFound(int flag) { found = flag; }
    int IsFound() const { return found; }
    CInputPage* GetElement() const { return element; }
    // Clears the element pointer when the record names that element.
    void ForgetElement(const CInputPage* forgotten);
    const std::string& GetElementName() const { return elementName; }
    int GetValue() const { return value; }
    int GetMessageId() const { return messageId; }

private:
    std::string elementName;         // the element's name when the record was made
    CInputPage* element = nullptr;   // link: the element found, not owned
    int value = 0;                   // 0 error, otherwise warning
    int messageId = 0;               // string resource of the message
    int found = 1;                   // set again when a later check finds the same
};

// The document's list of input-error records of its last check. Each check starts the list anew
// and counts it, so that whoever showed records of an earlier check can tell they are gone: a new
// record may take the address of an old one.
class CErrorList : public std::vector<std::unique_ptr<CTERVAKError>> {
public:
    void StartCheck() {
        clear();
        ++checks;
    }
    unsigned GetCheckCount() const { return checks; }

private:
    unsigned checks = 0;
};
