// The records an element's validation added, as message id and kind, for comparing in the tests.
#pragma once

#include "model/TERVAKError.h"

#include <vector>

struct CFinding {
    int id;
    int value; // 0 error, 1 warning

    bool operator==(const CFinding&) const = default;
};

inline std::vector<CFinding> Findings(const CErrorList& errors) {
    std::vector<CFinding> findings;
    for (const auto& record : errors) {
        findings.push_back({record->GetMessageId(), record->GetValue()});
    }
    return findings;
}
