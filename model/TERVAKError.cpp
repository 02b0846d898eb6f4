// model/TERVAKError.cpp: input-error records and their equality rule.
#include "model/TERVAKError.h"

#include "model/InputPage.h"

// Keeps the findings of the input check and drops those of elements that go. The list owns each
// record and reaches it by two maps: by element, message and value to find a repeated finding, and
// by element alone for removal. A removal takes the records out of both maps at once but only
// marks their addresses; the next reading or adding destroys them. Separately, a count of open
// batches holds back the check a removal asks for.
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

std::size_t CErrorList::CKeyHash::operator()(const CKey& key) const {
    const std::size_t element = std::hash<const CInputPage*>()(key.element);
    // The value goes through unsigned so that a negative one fills just the low 32 bits;
    // sign-extended, it would flip the message id's half as well.
    const std::size_t message = std::hash<long long>()((static_cast<long long>(key.messageId) << 32) ^
                                                       static_cast<unsigned>(key.value));
    return element ^ (message + 0x9e3779b97f4a7c15ULL + (element << 6) + (element >> 2));
}

CTERVAKError* CErrorList::FindSame(const CInputPage* element, int messageId, int value) const {
    const auto found = index.find(CKey{element, messageId, value});
    if (found == index.end()) {
        return nullptr;
    }
    for (CTERVAKError* record : found->second) {
        if (record->IsSame(element, messageId, value)) {
            return record;
        }
    }
    return nullptr;
}

void CErrorList::push_back(std::unique_ptr<CTERVAKError> record) {
    Current();
    CTERVAKError* added = record.get();
    index[CKey{added->GetElement(), added->GetMessageId(), added->GetValue()}].push_back(added);
    byElement[added->GetElement()].push_back(added);
    records.push_back(std::move(record));
}

void CErrorList::clear() {
    index.clear();
    byElement.clear();
    gone.clear();
    records.clear();
}

const CErrorList::Records& CErrorList::Current() const {
    if (!gone.empty()) {
        std::erase_if(records, [this](const auto& record) { return gone.contains(record.get()); });
        // The marks are addresses of records just destroyed; a later record could be given the
        // same address and be dropped by mistake.
        gone.clear();
    }
    return records;
}

void CErrorList::RemoveRecordsOf(const CInputPage* element) {
    const auto held = byElement.find(element);
    if (held == byElement.end()) {
        return;
    }
    for (const CTERVAKError* record : held->second) {
        // The key takes the element passed in, not the record's own pointer, which ForgetElement
        // may have cleared since the record was added.
        const auto entry = index.find(CKey{element, record->GetMessageId(), record->GetValue()});
        if (entry != index.end()) {
            std::erase(entry->second, record);
            if (entry->second.empty()) {
                index.erase(entry);
            }
        }
        gone.insert(record);
    }
    byElement.erase(held);
}

bool CErrorList::ReleaseChecks() {
    if (holds > 0) {
        --holds;
    }
    if (holds > 0 || !checkOwed) {
        return false;
    }
    checkOwed = false;
    return true;
}

bool CErrorList::OweCheck() {
    // With two batches open, the first ReleaseChecks leaves one and returns false; the second
    // reaches 0 and returns true. Without a batch the flag stays as it was.
    checkOwed = checkOwed || holds > 0;
    return holds > 0;
}
