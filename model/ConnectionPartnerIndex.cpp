// model/ConnectionPartnerIndex.cpp: the zone connections by their pairing numbers.
#include "model/ConnectionPartnerIndex.h"

#include "model/InputPage.h"

namespace {

// Own number in the upper 32 bits, partner in the lower: {3, 7} gives 3 × 2^32 + 7, its mirror {7,
// 3} another key. The casts to 32 bits keep a negative partner from spreading its sign over the
// upper half.
std::uint64_t KeyOf(CPairingNumbers numbers) {
    return std::uint64_t{static_cast<std::uint32_t>(numbers.own)} << 32 | static_cast<std::uint32_t>(numbers.partner);
}

const IZoneConnectionPartner* AsConnection(const CInputPage& element) {
    return dynamic_cast<const IZoneConnectionPartner*>(&element);
}

} // namespace

CConnectionPartnerIndex::CConnectionPartnerIndex(CInputPage& root) {
    Add(root);
}

// Enters the element before its children, so that each list under a key is in tree order.
void CConnectionPartnerIndex::Add(CInputPage& element) {
    if (const IZoneConnectionPartner* connection = AsConnection(element)) {
        byNumbers[KeyOf(connection->GetPairingNumbers())].push_back(&element);
    }
    for (const auto& child : element.GetChildren()) {
        Add(*child);
    }
}

// The asker's twin holds the asker's numbers crosswise.
CInputPage* CConnectionPartnerIndex::PairWith(CZoneConnection& asker, CPairingNumbers numbers) {
    const auto mirrors = byNumbers.find(KeyOf({numbers.partner, numbers.own}));
    if (mirrors == byNumbers.end()) {
        return nullptr;
    }
    for (CInputPage* candidate : mirrors->second) {
        if (CInputPage* partner = candidate->FindConnectionPartner(asker)) {
            return partner;
        }
    }
    return nullptr;
}

void CConnectionPartnerIndex::Forget(CInputPage& connection) {
    // The list is found by the numbers the connection holds now, so they must still be those it
    // was indexed under. An element without an entry changes nothing.
    const IZoneConnectionPartner* numbered = AsConnection(connection);
    const auto holders = numbered != nullptr ? byNumbers.find(KeyOf(numbered->GetPairingNumbers())) : byNumbers.end();
    if (holders != byNumbers.end()) {
        std::erase(holders->second, &connection);
    }
}
