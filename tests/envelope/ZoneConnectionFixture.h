// Two zones A and B of one project with a tree view that records what it shows, for the zone
// connection's tests.
#pragma once

#include "EnvelopeFixture.h"

#include "envelope/ZoneConnection.h"
#include "model/SelectInputView.h"

#include <memory>
#include <string>
#include <vector>

namespace envelope_test {

// The lists of the heat-storing layers of walls (and windows), ceilings and floors.
inline constexpr int kWallLayers = 1;
inline constexpr int kCeilingLayers = 2;
inline constexpr int kFloorLayers = 3;

// Records the names of the elements inserted into and deleted from the tree.
class CRecordingView : public ISelectInputView {
public:
    void InsertElement(CInputPage& element, bool) override { inserted.push_back(element.GetNameText()); }
    void DeleteElement(CInputPage& element) override { deleted.push_back(element.GetNameText()); }
    void UpdateElementText(CInputPage&) override {}

    std::vector<std::string> inserted;
    std::vector<std::string> deleted;
};

struct CConnectionFixture : CEnvelopeFixture {
    CConnectionFixture();
    ~CConnectionFixture();

    // A connection named `name` inserted in `from`, its twin in the first other zone.
    CZoneConnection& Insert(const std::string& name, CZone* from = nullptr);
    // The zone connections among the zone's children.
    static std::vector<CZoneConnection*> ConnectionsOf(const CInputPage& zone);
    // A heat-storing layer of `layerType` named `name` appended to list `listIndex`.
    void AddLayer(int listIndex, int layerType, const char* name);

    CZone& a;
    CZone& b;
    CRecordingView view;
};

// Holds copies as a measure does, and is stored as itself.
class CTestMeasure : public CInputPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    CTestMeasure() : CTestMeasure(nullptr, nullptr) {}
    CTestMeasure(IElementDocument* document, CInputPage* parent);
};

// The project `f`'s document holds, measures included, stored and loaded as a whole into `g`'s
// document, its links resolved by the project.
void LoadProject(CConnectionFixture& f, CConnectionFixture& g);

// `source` stored on its own and read into a new connection for `g`, the pairing numbers
// `pairing` and `partner` stored in place of its own.
std::unique_ptr<CZoneConnection> Renumbered(CConnectionFixture& g, CZoneConnection& source, int pairing,
                                            int partner);

// The classes of Registry() and the test measure.
CClassRegistry ConnectionRegistry();

// The pair invariants: twins of each other, each facing the other's zone, numbers crossed,
// complementary types and directions, the shared values equal.
void ExpectPair(const CZoneConnection& one, const CZoneConnection& other);

// The older programs' record of a connection of `type` with the layer kind and construction type
// given: the common construction part, the numbers and the periods as hours, the window record
// last.
Bytes LegacyConnection(int type, int layerKind, int constructionType);

} // namespace envelope_test
