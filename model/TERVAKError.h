// model/TERVAKError.h: one finding of the input check: which element, which message, error or warning.
#pragma once

#include "platform/Object.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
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

// The document's list of input-error records of its last check, in the order they were found.
// Each check starts the list anew and counts it, so that whoever showed records of an earlier
// check can tell they are gone: a new record may take the address of an old one.
// An index by element, message and value finds the record that a finding repeats at once, so a
// check of a large project costs as much per finding however many there are. Owns the records.
// The records of an element that goes leave the index at once and the list the next time it is
// read or added to: elements that go one after another, as a closing project's do, cost one pass
// over the list in all, not one each.
class CErrorList {
public:
    using Records = std::vector<std::unique_ptr<CTERVAKError>>;

    Records::const_iterator begin() const { return Current().begin(); }
    Records::const_iterator end() const { return Current().end(); }
    std::size_t size() const { return Current().size(); }
    bool empty() const { return Current().empty(); }
    const std::unique_ptr<CTERVAKError>& operator[](std::size_t index) const { return Current()[index]; }
    const std::unique_ptr<CTERVAKError>& front() const { return Current().front(); }
    const std::unique_ptr<CTERVAKError>& back() const { return Current().back(); }

    // The record that counts as the same finding (CTERVAKError::IsSame), or null.
    CTERVAKError* FindSame(const CInputPage* element, int messageId, int value) const;
    void push_back(std::unique_ptr<CTERVAKError> record);
    void clear();
    void StartCheck() {
        clear();
        ++checks;
    }
    unsigned GetCheckCount() const { return checks; }
    // Removes the records of `element`.
    void RemoveRecordsOf(const CInputPage* element);

    // The check that a removal asks for, held back by batches (CInputCheckBatch).
    void HoldChecks() { ++holds; }
    // Ends a batch: true when it was the last open one and a removal within them asked for a check.
    bool ReleaseChecks();
    // A removal asks for a check: true when a batch holds it back for its end.
    bool OweCheck();

private:
    struct CKey {
        const CInputPage* element;
        int messageId;
        int value;
        bool operator==(const CKey&) const = default;
    };
    struct CKeyHash {
        std::size_t operator()(const CKey& key) const;
    };
    // The records without those of the elements gone since the list was last read.
    const Records& Current() const;

    // Reading drops the records of elements gone: the list is the same to any reader.
    mutable Records records;
    mutable std::unordered_set<const CTERVAKError*> gone; // records still in `records`
    // By the element, message and value each record had when it was added: a record whose element
    // is renamed is still found there, and IsSame then tells it apart.
    std::unordered_map<CKey, std::vector<CTERVAKError*>, CKeyHash> index;
    // The records of each element, so that an element without any leaves at no cost.
    std::unordered_map<const CInputPage*, std::vector<CTERVAKError*>> byElement;
    unsigned checks = 0;
    int holds = 0;          // batches open
    bool checkOwed = false; // a removal within them asked for a check
};
