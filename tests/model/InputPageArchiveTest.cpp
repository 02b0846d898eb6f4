// The base part of every element's archive: the current layout byte for byte, the 5.012 layout
// with its filter, the older layouts that are still read, and refusal of cut files.
#include "TestElements.h"

#include "model/ElementType.h"
#include "platform/Archive.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace testing_model;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes through WriteObject rather than Serialize, so that Load can recreate the root from its
// class. The root is not const because storing may refresh it, as with the measureId of a linked
// copy.
Bytes Store(CInputPage& root) {
    CArchive ar;
    ar.WriteObject(&root);
    return ar.GetBytes();
}

// Bytes left over fail the calling test, since they mean that reader and writer disagree on the
// layout. The cast is unchecked and relies on the class passed to ReadObject; release hands
// ownership straight to the returned pointer.
std::unique_ptr<CInputPage> Load(const Bytes& bytes, const CClassRegistry& registry) {
    CArchive ar(bytes, registry);
    std::unique_ptr<CObject> object = ar.ReadObject(&CInputPage::runtimeClass);
    EXPECT_EQ(ar.BytesLeft(), 0u);
    return std::unique_ptr<CInputPage>(static_cast<CInputPage*>(object.release()));
}

// Every element of the subtree, depth first.
void Collect(CInputPage& element, std::vector<CInputPage*>& all) {
    // The parent goes in before its children, so two equal trees give lists that can be compared
    // index by index. The pointers are borrowed and last only as long as the tree.
    all.push_back(&element);
    for (const auto& child : element.GetChildren()) {
        Collect(*child, all);
    }
}

TEST(InputPageArchive, CurrentLayoutIsByteExact) {
    CLoggingDocument document;
    // Uses up ids 0 to 11, so the zone gets 12 and its id is easy to spot in the expected bytes.
    for (int i = 0; i < 12; ++i) {
        document.NewElementId();
    }
    auto zone = MakeElement(ElementType::Zone, &document, nullptr);
    zone->SetName("Sone");
    zone->SetComment("a\nb");
    CArchive ar;
    // Serialize is called directly, so the bytes hold only the element's own fields and no class
    // information from WriteObject.
    zone->Serialize(ar);
    // In order: each text behind a length byte, the marker -3 as little-endian FD FF FF FF, id 12,
    // included 1, then eight zero bytes: one for the empty key, one for the empty measure key, two
    // for the child count and four for the float area.
    const Bytes expected{4,    'S',  'o',  'n',  'e', 3, 'a', 0x0A, 'b', 0xFD, 0xFF, 0xFF, 0xFF, 12, 0, 0, 0, 1, 0, 0, 0,
                         0,    0,    0,    0,    0,   0, 0,   0};
    EXPECT_EQ(ar.GetBytes(), expected);
}

TEST(InputPageArchive, RoundTripKeepsIdentitySubtreeAndTheModelKeyOfACopy) {
    CProjectDocument p;
    CInputPage& project = p.project;
    CInputPage& zone = AddElement(project, ElementType::Zone, "Sone Æ");
    CInputPage& wall = AddElement(zone, ElementType::Wall, "Vegg");
    AddElement(wall, ElementType::Window, "Vindu").SetIncluded(0);
    CInputPage& measure = AddElement(project, ElementType::Measure, "Tiltak");
    CInputPage& copy = AddElement(measure, ElementType::Wall, "Vegg (tiltak)");
    zone.MakeKey();
    zone.SetComment("linje 1\nlinje 2");
    static_cast<CTestElement&>(wall).area = 12.5f;
    copy.LinkToModel(&wall); // measureId is stale (empty) until the element is stored
    ASSERT_EQ(copy.GetMeasureId(), "");

    std::vector<CInputPage*> before;
    Collect(project, before);
    // Keys are noted before storing, so a key handed out by storing itself would show up as a
    // difference. Comparing with the original elements afterwards would miss it.
    std::vector<std::string> keysBefore;
    for (CInputPage* element : before) {
        keysBefore.push_back(element->GetStoredKey());
    }
    CLoggingDocument loadedDocument;
    // The tree is loaded on its own and then given to a second document, which each element must
    // report below instead of the one it was stored from.
    CInputPage& loaded = loadedDocument.SetProject(Load(Store(project), TestRegistry()));
    std::vector<CInputPage*> after;
    Collect(loaded, after);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(before[i]->GetNameText());
        EXPECT_EQ(after[i]->GetRuntimeClass(), before[i]->GetRuntimeClass());
        EXPECT_EQ(after[i]->GetType(), before[i]->GetType());
        EXPECT_EQ(after[i]->GetNameText(), before[i]->GetNameText());
        EXPECT_EQ(after[i]->GetComment(), before[i]->GetComment());
        EXPECT_EQ(after[i]->GetId(), before[i]->GetId());
        EXPECT_EQ(after[i]->IsIncluded(), before[i]->IsIncluded());
        EXPECT_EQ(after[i]->GetStoredKey(), keysBefore[i]);
        EXPECT_EQ(after[i]->GetDocument(), &loadedDocument);
        EXPECT_EQ(static_cast<CTestElement*>(after[i])->area, static_cast<CTestElement*>(before[i])->area);
        // Only the root may lack a parent.
        if (after[i] != &loaded) {
            EXPECT_NE(after[i]->GetParent(), nullptr);
        }
    }
    // Depth first the order is project, zone, wall, window, measure, copy, so index 2 is the wall
    // and the last entry its copy.
    CInputPage& loadedWall = *after[2];
    CInputPage& loadedCopy = *after.back();
    // The wall has id 2, after project 0 and zone 1, which gives "fasade#2". This text was still
    // empty before storing.
    EXPECT_EQ(loadedCopy.GetMeasureId(), "fasade#2");
    EXPECT_EQ(loadedCopy.GetMeasure(), nullptr); // links are resolved by the document afterwards
    loaded.ResolveMeasureLink();
    EXPECT_EQ(loadedCopy.GetMeasure(), &loadedWall);
}

TEST(InputPageArchive, AnEmptyKeyStaysEmptyUntilFirstUse) {
    CProjectDocument p;
    CInputPage& project = p.project;
    AddElement(project, ElementType::Zone, "Sone");
    std::unique_ptr<CInputPage> loaded = Load(Store(project), TestRegistry());
    CInputPage& zone = *loaded->GetChildren().front();
    // The stored key must be checked before GetKey, which builds a key on first use: id 1 gives
    // "sone#1".
    EXPECT_EQ(zone.GetStoredKey(), "");
    EXPECT_EQ(zone.GetKey(), "sone#1");
}

// Version 5.012 knows no year runs, energy labels, measures or profitability runs; every
// element writes its own child list, so they are left out at any depth.
TEST(InputPageArchive, Version5012LayoutLeavesOutUnknownKindsAtAnyDepthAndHasNoMeasureKeys) {
    CProjectDocument p;
    CInputPage& project = p.project;
    CInputPage& zone = AddElement(project, ElementType::Zone, "Sone");
    CInputPage& wall = AddElement(zone, ElementType::Wall, "Vegg");
    AddElement(wall, ElementType::YearSim, "År under vegg");
    AddElement(zone, ElementType::ProfitSim, "Lønnsomhet under sone");
    CInputPage& otherZone = AddElement(project, ElementType::Zone, "Sone 2");
    // The copy is of a kind that 5.012 knows, so the element survives and only its link to the
    // wall is lost.
    AddElement(otherZone, ElementType::Wall, "Kopi").LinkToModel(&wall);
    AddElement(project, ElementType::SummerSim, "Sommer");
    for (const int dropped : {ElementType::YearSim, ElementType::EnergyMark, ElementType::Measure,
                              ElementType::ProfitSim}) {
        AddElement(project, dropped, "Bort");
    }
    // The flag matters only while storing. Load needs no such setting, because the layout is
    // recognised from the marker in the bytes.
    p.document.SetSavingVersion5012(true);
    const Bytes bytes = Store(project);
    p.document.SetSavingVersion5012(false);

    std::unique_ptr<CInputPage> loaded = Load(bytes, TestRegistry());
    std::vector<CInputPage*> all;
    Collect(*loaded, all);
    std::vector<std::string> names;
    for (CInputPage* element : all) {
        names.push_back(element->GetNameText());
        EXPECT_EQ(element->GetMeasureId(), "");
    }
    // The leading empty name is the project's own. The dropped kinds stood below a wall, a zone
    // and the project, and their neighbours must still be read in order.
    EXPECT_EQ(names, (std::vector<std::string>{"", "Sone", "Vegg", "Sone 2", "Kopi", "Sommer"}));
}

TEST(InputPageArchive, OlderLayoutsAreReadByTheirMarker) {
    // Each step down from -1 adds a field: -1 has id and included, -2 adds the key, -3 the measure
    // key. A marker of zero or more is itself the id, so the last case has 7 in both columns and
    // included falls back to 1.
    const struct {
        const char* what;
        std::int32_t marker;
        int id;
        int included;
        const char* key;
        const char* measureId;
    } cases[] = {
        {"current", -3, 9, 0, "sone#3", "sone#1"},
        {"5.012", -2, 9, 0, "sone#3", ""},
        {"without key", -1, 9, 0, "", ""},
        {"oldest: the marker is the id", 7, 7, 1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CArchive out;
        out << "Navn" << "Merknad" << c.marker;
        if (c.marker < 0) {
            out << std::int32_t{c.id} << std::int32_t{c.included};
        }
        if (c.marker <= -2) {
            out << c.key;
        }
        if (c.marker == -3) {
            out << c.measureId;
        }
        out.WriteCount(0);
        // The area follows the base part, so it comes out as 2.5 only if the base part consumed
        // exactly its own fields.
        out << 2.5f;
        const CClassRegistry registry = TestRegistry();
        CArchive in(out.GetBytes(), registry);
        CTestNode<ElementType::Zone> zone;
        zone.Serialize(in);
        EXPECT_EQ(in.BytesLeft(), 0u);
        EXPECT_EQ(zone.GetNameText(), "Navn");
        EXPECT_EQ(zone.GetComment(), "Merknad");
        EXPECT_EQ(zone.GetId(), c.id);
        EXPECT_EQ(zone.IsIncluded(), c.included);
        EXPECT_EQ(zone.GetStoredKey(), c.key);
        EXPECT_EQ(zone.GetMeasureId(), c.measureId);
        EXPECT_EQ(zone.area, 2.5f);
    }
}

TEST(InputPageArchive, ACutArchiveIsRefusedAtEveryLength) {
    CProjectDocument p;
    CInputPage& project = p.project;
    // The key is made on the wall, the innermost element, so some of the cuts fall inside a nested
    // element's key.
    AddElement(AddElement(project, ElementType::Zone, "Sone"), ElementType::Wall, "Vegg").MakeKey();
    const Bytes bytes = Store(project);
    const CClassRegistry registry = TestRegistry();
    // Starts with an empty archive and stops one byte short of the full one, which would load. A
    // cut must end in an exception, not in a partly filled tree.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        CArchive in(cut, registry);
        EXPECT_THROW(in.ReadObject(&CInputPage::runtimeClass), CArchiveException);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
