// The zone connection's test fixture.
#include "ZoneConnectionFixture.h"

#include "model/ElementType.h"
#include "reference/AccLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace envelope_test {

// Zone A is the base fixture's own zone, and B joins the same project, so a connection inserted in
// either has another zone for its twin. The view is attached last, after the renaming of A and the
// creation of B, so it records neither.
CConnectionFixture::CConnectionFixture() : a(zone), b(CZone::Create(&document, project, "B", 20.0f, 50.0f)) {
    a.SetName("A");
    document.SetSelectInputView(&view);
}

CConnectionFixture::~CConnectionFixture() {
    // The view is a member here and dies before the base fixture's document, which must not keep a
    // pointer to it while the project is torn down.
    document.SetSelectInputView(nullptr);
}

CZoneConnection& CConnectionFixture::Insert(const std::string& name, CZone* from) {
    CZoneConnection& connection = CZoneConnection::Insert(&document, from != nullptr ? *from : a, -1);
    connection.SetName(name);
    // Both sides get the name because ExpectPair compares them; a connection without a twin is
    // named alone.
    if (connection.GetTwin() != nullptr) {
        connection.GetTwin()->SetName(name);
    }
    return connection;
}

std::vector<CZoneConnection*> CConnectionFixture::ConnectionsOf(const CInputPage& zone) {
    // The pointers are a snapshot and own nothing, so a caller may delete connections from the
    // zone while it walks the list.
    std::vector<CZoneConnection*> list;
    for (const auto& child : zone.GetChildren()) {
        if (auto* connection = dynamic_cast<CZoneConnection*>(child.get())) {
            list.push_back(connection);
        }
    }
    return list;
}

void CConnectionFixture::AddLayer(int listIndex, int layerType, const char* name) {
    auto layer = std::make_unique<CAccLayer>(layerType);
    layer->SetName(name);
    // Appending leaves the indices of the items already in the list unchanged.
    database->GetList(listIndex).push_back(std::move(layer));
}

void LoadProject(CConnectionFixture& f, CConnectionFixture& g) {
    // The stored project may hold a CTestMeasure, which Registry() alone does not cover.
    const CClassRegistry registry = ConnectionRegistry();
    const Bytes bytes = Store(*f.document.GetProject());
    CArchive ar(bytes, registry);
    ar.SetContext(&g.test.Context());
    std::unique_ptr<CObject> loaded = ar.ReadObject(&CInputPage::runtimeClass);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    g.document.SetProject(std::unique_ptr<CInputPage>(static_cast<CInputPage*>(loaded.release())));
    // Links are resolved only once the document holds the project.
    g.document.GetProject()->ResolveLinks();
}

// The numbers follow the connection's base part in its record.
std::unique_ptr<CZoneConnection> Renumbered(CConnectionFixture& g, CZoneConnection& source, int pairing,
                                            int partner) {
    // The source is stored twice, whole and as its base part alone, because the length of the base
    // part is the offset of the two numbers. If the base takes 100 bytes, the copy below starts at
    // byte 100 and overwrites in place, so the record keeps its length.
    CArchive whole;
    source.Serialize(whole);
    CArchive base;
    // The qualified call bypasses the override and writes the base part only.
    source.CConstrPage::Serialize(base);
    CArchive numbers;
    numbers << std::int32_t{pairing} << std::int32_t{partner};
    Bytes bytes = whole.GetBytes();
    std::copy(numbers.GetBytes().begin(), numbers.GetBytes().end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(base.GetBytes().size()));
    const CClassRegistry registry = Registry();
    CArchive ar(bytes, registry);
    ar.SetContext(&g.test.Context());
    auto connection = std::make_unique<CZoneConnection>();
    connection->Serialize(ar);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    return connection;
}

const CRuntimeClass CTestMeasure::runtimeClass{"CTestMeasure", 1, &CInputPage::runtimeClass,
                                               &CreateObject<CTestMeasure>};

CTestMeasure::CTestMeasure(IElementDocument* document, CInputPage* parent)
    : CInputPage(document, parent, ElementType::Measure) {}

CClassRegistry ConnectionRegistry() {
    CClassRegistry registry = Registry();
    registry.Register(CTestMeasure::runtimeClass);
    return registry;
}

void ExpectPair(const CZoneConnection& one, const CZoneConnection& other) {
    // Indexed by one side's type, giving the type its twin must have: 0 and 1 map to themselves,
    // while 2 and 3 swap. The type must lie in 0 to 3.
    constexpr int kTwinType[] = {0, 1, 3, 2};
    // A failed ASSERT leaves only this function, before the null twin or zone is used further; the
    // calling test runs on.
    ASSERT_EQ(one.GetTwin(), &other);
    ASSERT_EQ(other.GetTwin(), &one);
    EXPECT_EQ(one.GetConnectedZone(), other.GetParent());
    EXPECT_EQ(other.GetConnectedZone(), one.GetParent());
    EXPECT_NE(one.GetParent(), other.GetParent());
    EXPECT_EQ(one.GetPartnerNumber(), other.GetPairingNumber());
    EXPECT_EQ(other.GetPartnerNumber(), one.GetPairingNumber());
    EXPECT_NE(one.GetPairingNumber(), other.GetPairingNumber());
    EXPECT_EQ(other.GetConnectionType(), kTwinType[one.GetConnectionType()]);
    EXPECT_EQ(one.GetConstructionType(), other.GetConstructionType());
    // This holds only for directions that add up to 1, such as 0 on one side and 1 on the other.
    EXPECT_EQ(one.GetAirflowDirection(), 1 - other.GetAirflowDirection());
    EXPECT_EQ(one.GetNameText(), other.GetNameText());
    EXPECT_EQ(one.GetArea(), other.GetArea());
    EXPECT_EQ(one.GetOpening().area, other.GetOpening().area);
    EXPECT_EQ(one.GetOpening().schedule, other.GetOpening().schedule);
    EXPECT_EQ(one.GetTransfer().infiltration, other.GetTransfer().infiltration);
    EXPECT_EQ(one.GetTransfer().schedule, other.GetTransfer().schedule);
    EXPECT_EQ(one.GetConstructionName(), other.GetConstructionName());
    EXPECT_EQ(one.GetWindowType(), other.GetWindowType());
}

// The order and width of the writes are the record's layout. The arguments change values only, so
// a wall's record carries the window fields at the end too.
Bytes LegacyConnection(int type, int layerKind, int constructionType) {
    CArchive ar;
    ar << "Gammel kobling" << std::int32_t{7};
    ar.WriteCount(0);
    ar << 12.0f << 0.0f << 15.0f << 0.8f << std::int32_t{0} << std::int32_t{0} << std::int32_t{layerKind}
       << std::int32_t{constructionType};
    ar << 0.0f << 0.0f << 0.0f;
    ar << "Lag" << 0.0f << 44.0f << std::int32_t{0};
    ar << "Konstruksjon" << 0.33f << 0.0f << 0.0f << 0.0f << std::int32_t{0};
    ar << std::int32_t{5} << std::int32_t{6} << std::int32_t{type} << 1.5f << 2.0f;
    ar << 8.0f << 16.0f << 40.0f << 30.0f;
    ar << std::int32_t{1} << std::int32_t{0} << 100.0f << 10.0f;
    ar << 5.0f << 7.0f << 17.0f << std::int32_t{0};
    ar << "Rute" << 1.1f << 0.0f << 0.0f << 0.0f;
    return ar.GetBytes();
}

} // namespace envelope_test
