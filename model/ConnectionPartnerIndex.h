// model/ConnectionPartnerIndex.h: the zone connections of a tree by their pairing numbers, so that a
// load pairs every connection without a walk of the tree per connection.
#pragma once

#include "model/ZoneChildren.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class CInputPage;
class CZoneConnection;

// Made once over a tree: every element below the root that answers IZoneConnectionPartner, under
// its own numbers, in tree order. The pairing rule stays with the connection
// (FindConnectionPartner): the index only narrows the candidates to those whose numbers mirror the
// asker's, in the order the tree walk of CInputPage::FindConnectionPartner meets them, so that the
// same connection answers. No connection may join the tree while the index is in use; one that
// leaves it is forgotten first.
class CConnectionPartnerIndex {
public:
    explicit CConnectionPartnerIndex(CInputPage& root);

    // The first connection in tree order whose numbers mirror `numbers`, those of `asker`, and
    // that takes `asker` as its twin; null when none does.
    CInputPage* PairWith(CZoneConnection& asker, CPairingNumbers numbers);
    // Takes `connection` out of the index, before it leaves the tree.
    void Forget(CInputPage& connection);

private:
    void Add(CInputPage& element);

    std::unordered_map<std::uint64_t, std::vector<CInputPage*>> byNumbers; // in tree order
};
