// The evaluation's settings and included zones: defaults, the project document with every older
// layout and the documentation texts of older files, project XML and clipboard text.
#include "EvaluationSimTestSupport.h"

#include "model/ElementMakers.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/Archive.h"
#include "platform/CountingAllocator.h"
#include "platform/Numbers.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace run_test;
using namespace evaluation_test;
using Bytes = std::vector<std::uint8_t>;

// Checks that the evaluation's settings and included zones survive three carriers: the binary
// project document, project XML and clipboard text. Store and Load drive the same Serialize, and
// the archive's construction, empty or from bytes, decides whether it writes or reads. Record
// builds the bytes of older layouts by hand, so their order must follow what Serialize reads.
// Zones come back in two steps: reading collects keys, and ResolveLinks or FinishXmlRead then
// turns them into included zones, so a test calls one of these before it looks at the section
// name.
Bytes Store(CEvaluationSim& run) {
    CArchive ar;
    run.Serialize(ar);
    return ar.GetBytes();
}

// The registry is local and empty. A refused record leaves here as a CArchiveException, which the
// tests for damaged files expect.
void Load(CEvaluationSim& run, const Bytes& bytes) {
    CClassRegistry registry;
    CArchive ar(bytes, registry);
    run.Serialize(ar);
}

// A stored evaluation of an older layout: the run base, `texts`, then `rest`.
Bytes Record(std::vector<std::string> texts, const std::function<void(CArchive&)>& rest) {
    // The pieces must be written in exactly this order, because the archive holds plain values
    // without names. A piece left out would shift everything that `rest` writes after it.
    CArchive ar;
    CInputPage base;
    base.Serialize(ar);
    std::vector<std::uint8_t> flags(17, 1);
    SerializeByteArray(ar, flags);
    ar << std::string("gammel.tvo");
    // The texts carry their own count here, so a list of 0, 3, 42 or 50 strings can stand in the
    // same place.
    SerializeStringArray(ar, texts, texts.size());
    rest(ar);
    return ar.GetBytes();
}

// Returns ReadXml's own answer: 1 when the element was taken, 0 when a value was refused.
int ReadInto(CRunFixture& f, CEvaluationSim& run, const XmlElem& element) {
    const CXmlReadContext context(f.test.Context());
    return run.ReadXml(element, context);
}

// Values go in as the text a file would hold, so a test can pass words and numbers that the run's
// own WriteXml would not produce.
std::unique_ptr<XmlElem> Element(std::initializer_list<std::pair<const char*, const char*>> attributes) {
    auto element = std::make_unique<XmlElem>(std::string("evalsim"));
    for (const auto& [name, value] : attributes) {
        WriteXmlString(*element, name, value);
    }
    return element;
}

TEST(EvaluationSimStorageTest, ANewEvaluationTakesItsDefaultsFromTheProject) {
    CRunFixture f;
    f.project.SetBuildingType(0);
    f.project.SetUnits(4.0f);
    f.AddZone("A");
    auto& run = f.AddRun<CEvaluationSim>();
    EXPECT_EQ(run.GetNameText(), "Evaluering");
    EXPECT_EQ(run.GetRuleSet(), RuleSet::kTek17);
    EXPECT_EQ(run.IsLightingPowerGiven(), 0);
    // With a project the lighting power follows from its building type and the rule set, here 2.9;
    // the evaluation made without a project further down has 8.0 instead.
    EXPECT_FLOAT_EQ(run.GetLightingPower(), 2.9f);
    EXPECT_EQ(run.IsAreaGiven(), 0);
    EXPECT_FLOAT_EQ(run.GetGivenArea(), 200.0f);
    EXPECT_FLOAT_EQ(run.GetUnits(), 4.0f);
    EXPECT_EQ(run.GetSectionName(), "A; ");
    EXPECT_EQ(run.Clone(nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(run.WriteXmlV7(), nullptr);
    EXPECT_EQ(run.UsesStandardValues(), 1);
    for (const auto& [rules, option] :
         {std::pair{RuleSet::kTek07, 0}, {RuleSet::kTek10, 1}, {RuleSet::kTek17, 1}}) {
        // The option flag is no setting of its own here: it changes with the rule set, 0 for
        // kTek07 and 1 for the two later ones.
        run.SetRuleSet(rules);
        EXPECT_EQ(run.GetOptionFlag(), option) << rules;
    }
    // The loop ended on kTek17, and an unknown number such as 3 leaves the run there.
    run.SetRuleSet(3);
    EXPECT_EQ(run.GetRuleSet(), RuleSet::kTek17);

    // Without a project there is nothing to take the units from, so they are 1 rather than the 4
    // above.
    const CEvaluationSim made;
    EXPECT_EQ(made.GetOutputPath(), "evaluering.tvo");
    EXPECT_FLOAT_EQ(made.GetLightingPower(), 8.0f);
    EXPECT_FLOAT_EQ(made.GetUnits(), 1.0f);
}

TEST(EvaluationSimStorageTest, TheDocumentKeepsEverySettingAndTheIncludedZones) {
    CRunFixture f;
    f.AddZone("A");
    CZone& b = f.AddZone("B");
    auto& run = f.AddRun<CEvaluationSim>();
    run.SetRuleSet(RuleSet::kTek10);
    run.SetLightingPower(1, 5.5f);
    run.SetGivenArea(1, 350.0f);
    run.SetUnits(12.0f);
    // Index 0 is zone A. Excluding it makes the result differ from that of a new run, which
    // includes both zones, so the section name below can only come from the stored keys.
    run.GetIncludedZones().SetIncluded(0, false);
    const Bytes bytes = Store(run);
    // A negative number in the place of the lighting power marks the layout; -4 is the one written
    // now. The search compares the float's raw bytes anywhere in the record, not at a fixed
    // offset.
    float marker = -4.0f;
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), reinterpret_cast<const std::uint8_t*>(&marker),
                          reinterpret_cast<const std::uint8_t*>(&marker) + sizeof marker),
              bytes.end());

    auto& loaded = f.AddRun<CEvaluationSim>();
    Load(loaded, bytes);
    // The loaded keys take effect only here. Before this call the run would still name the zones
    // it was given when it was added.
    loaded.ResolveLinks();
    EXPECT_EQ(loaded.GetRuleSet(), RuleSet::kTek10);
    EXPECT_EQ(loaded.IsLightingPowerGiven(), 1);
    EXPECT_FLOAT_EQ(loaded.GetLightingPower(), 5.5f);
    EXPECT_EQ(loaded.IsAreaGiven(), 1);
    EXPECT_FLOAT_EQ(loaded.GetGivenArea(), 350.0f);
    EXPECT_FLOAT_EQ(loaded.GetUnits(), 12.0f);
    EXPECT_EQ(loaded.GetSectionName(), b.GetNameText() + "; ");
}

TEST(EvaluationSimStorageTest, OlderLayoutsLoadWhatTheyHold) {
    CRunFixture f;
    CZone& a = f.AddZone("A");
    // Set before the runs are added: none of the layouts below holds the units, so each loaded run
    // must end with the project's 3.
    f.project.SetUnits(3.0f);
    const std::vector<std::string> keyOfA{a.GetKey()};
    struct CCase {
        float marker;
        std::function<void(CArchive&)> rest;
        int ruleSet;
        float lightingPower;
        float givenArea;
        float units;
        std::string section;
    };
    // Each layout adds to the one before. A plain 8.0 is the lighting power itself; -1 is followed
    // by the power and the rule set; -2 adds the zone keys; -3 puts the area flag and the area in
    // front of the keys. What a layout lacks keeps its default: rule set kTek17, area 200, units
    // 3. Without keys no zone is included, although the project has zone A.
    const CCase cases[] = {
        {-3.0f,
         [&](CArchive& ar) {
             std::vector<std::string> keys = keyOfA;
             ar << 6.0f << std::int32_t{0} << std::int32_t{1} << 250.0f;
             SerializeZoneKeys(ar, keys);
         },
         RuleSet::kTek07, 6.0f, 250.0f, 3.0f, "A; "},
        {-2.0f,
         [&](CArchive& ar) {
             std::vector<std::string> keys = keyOfA;
             ar << 6.0f << std::int32_t{1};
             SerializeZoneKeys(ar, keys);
         },
         RuleSet::kTek10, 6.0f, 200.0f, 3.0f, "A; "},
        {-1.0f, [](CArchive& ar) { ar << 6.0f << std::int32_t{1}; }, RuleSet::kTek10, 6.0f, 200.0f, 3.0f, ""},
        {8.0f, [](CArchive&) {}, RuleSet::kTek17, 8.0f, 200.0f, 3.0f, ""},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.marker);
        const Bytes bytes = Record({}, [&](CArchive& ar) {
            // The flag for a given lighting power precedes the marker in every layout, so it is
            // written once for all cases.
            ar << std::int32_t{1} << c.marker;
            c.rest(ar);
        });
        // A fresh run for each case, so that a value missing from one layout cannot be left over
        // from the case before.
        auto& loaded = f.AddRun<CEvaluationSim>();
        Load(loaded, bytes);
        loaded.ResolveLinks();
        EXPECT_EQ(loaded.GetRuleSet(), c.ruleSet);
        EXPECT_EQ(loaded.IsLightingPowerGiven(), 1);
        EXPECT_FLOAT_EQ(loaded.GetLightingPower(), c.lightingPower);
        EXPECT_FLOAT_EQ(loaded.GetGivenArea(), c.givenArea);
        EXPECT_FLOAT_EQ(loaded.GetUnits(), c.units);
        EXPECT_EQ(loaded.GetSectionName(), c.section) << "the keys alone include zones";
    }
    // Layout -1 with 7 in the place of the rule set. The load throws, and the run keeps the kTek17
    // it started with.
    const Bytes badRuleSet =
        Record({}, [](CArchive& ar) { ar << std::int32_t{0} << -1.0f << 6.0f << std::int32_t{7}; });
    auto& refused = f.AddRun<CEvaluationSim>();
    EXPECT_THROW(Load(refused, badRuleSet), CArchiveException);
    EXPECT_EQ(refused.GetRuleSet(), RuleSet::kTek17);
}

// Keys of included zones are at most one per zone a project file may hold: a crafted file of
// millions of empty keys is refused as damaged, within a small multiple of its size in memory.
TEST(EvaluationSimStorageTest, MillionsOfEmptyKeysAreRefusedWithinBoundedMemory) {
    constexpr std::size_t kKeys = 8'000'000;
    CRunFixture f;
    // Layout -4 up to the units, then the key count and one zero byte per key, the length of an
    // empty string. Eight million keys thus take only about 8 MB of file.
    const Bytes bytes = Record({}, [](CArchive& ar) {
        ar << std::int32_t{1} << -4.0f << 6.0f << std::int32_t{1} << std::int32_t{0} << 200.0f << 3.0f;
        ar.WriteCount(kKeys);
        ar.WriteRaw(std::string(kKeys, '\0').data(), kKeys);
    });
    auto& run = f.AddRun<CEvaluationSim>();
    // Differs from the 3 in the record, so the last check can tell a value kept from a value
    // taken.
    run.SetUnits(5.0f);
    // Opened after the record is built, so the bytes of the file itself do not count as a rise.
    const CPeakMemoryScope memory;
    CClassRegistry registry;
    CArchive ar(bytes, registry);
    // The budget follows from the file's size and must be set before Serialize starts to read.
    ar.SetObjectMemoryBudget(CProjectFileBounds().DocumentBudget(bytes.size()));
    EXPECT_THROW(run.Serialize(ar), CArchiveException);
    // About 64 million bytes plus 64 MiB, some 131 million in all. One std::string of 24 or 32
    // bytes per key would take 192 to 256 million and break the limit.
    EXPECT_LE(memory.Rise(), 8 * bytes.size() + (std::size_t{64} << 20));
    EXPECT_FLOAT_EQ(run.GetUnits(), 5.0f) << "nothing taken from the damaged record";
}

// Older files stored the documentation texts of the key figures with the evaluation.
TEST(EvaluationSimStorageTest, StoredDocumentationTextsReplaceTheProjectsOnes) {
    const auto texts = [](std::size_t count) {
        std::vector<std::string> list;
        for (std::size_t i = 0; i < count; ++i) {
            list.push_back(FormatString("t%zu", i));
        }
        return list;
    };
    // Every project text starts as "eget", so afterwards that word marks the places that the
    // stored texts did not reach.
    const auto load = [](CRunFixture& f, std::vector<std::string> stored) {
        for (int i = 0; i < kDocumentationTextCount; ++i) {
            f.project.SetDocumentationText(i, "eget");
        }
        auto& loaded = f.AddRun<CEvaluationSim>();
        Load(loaded, Record(std::move(stored), [](CArchive& ar) { ar << std::int32_t{0} << 8.0f; }));
        loaded.ResolveLinks();
    };
    {
        CRunFixture f;
        // A list of 42 lacks three places in the middle. Texts 0 to 24 keep their index, 25 to 27
        // become empty, and the rest move up by three: t25 goes to 28 and t41 to 44. Place 45 lies
        // past the end and keeps the project's text.
        load(f, texts(42));
        EXPECT_EQ(f.project.GetDocumentationText(24), "t24");
        for (int i = 25; i < 28; ++i) {
            EXPECT_EQ(f.project.GetDocumentationText(i), "") << i;
        }
        EXPECT_EQ(f.project.GetDocumentationText(28), "t25");
        EXPECT_EQ(f.project.GetDocumentationText(44), "t41");
        EXPECT_EQ(f.project.GetDocumentationText(45), "eget");
    }
    {
        CRunFixture f;
        // A list of 50 has no gap, so t44 stays at 44. Its texts from 45 on are not taken over.
        load(f, texts(50));
        EXPECT_EQ(f.project.GetDocumentationText(44), "t44");
        EXPECT_EQ(f.project.GetDocumentationText(45), "eget");
    }
    {
        CRunFixture f;
        load(f, texts(3));
        EXPECT_EQ(f.project.GetDocumentationText(2), "t2");
        EXPECT_EQ(f.project.GetDocumentationText(3), "eget") << "only the strings the file holds";
    }
}

TEST(EvaluationSimStorageTest, ProjectXmlReadsTheRuleSetAndRefusesNumbersOutOfRange) {
    CRunFixture f;
    CZone& a = f.AddZone("A");
    f.AddZone("B");
    auto& run = f.AddRun<CEvaluationSim>();
    // Not the default kTek17, so that the unknown word below visibly leaves the rule set as it
    // was.
    run.SetRuleSet(RuleSet::kTek07);
    // An unknown word for the rule set is passed over and the read goes on: the units are taken
    // and the answer is still 1. Only numbers out of range stop a read.
    EXPECT_EQ(ReadInto(f, run, *Element({{"type", "tek17"}, {"units", "1000"}})), 1);
    EXPECT_EQ(run.GetRuleSet(), RuleSet::kTek07) << "tek17 is no rule set's word";
    EXPECT_FLOAT_EQ(run.GetUnits(), 1000.0f);
    // Capital letters are accepted, though WriteXml writes the word in small ones. A power of 0 is
    // a valid value and also sets the flag that it is given.
    EXPECT_EQ(ReadInto(f, run, *Element({{"type", "TEK10"}, {"power_lighting", "0"}})), 1);
    EXPECT_EQ(run.GetRuleSet(), RuleSet::kTek10);
    EXPECT_EQ(run.IsLightingPowerGiven(), 1);
    EXPECT_FLOAT_EQ(run.GetLightingPower(), 0.0f);
    EXPECT_EQ(ReadInto(f, run, *Element({{"power_lighting", "500"}})), 1) << "the page's range";
    // Just above 1000, the highest units accepted here. After this refusal and that of the area,
    // the earlier units and the flag of the area still stand.
    EXPECT_EQ(ReadInto(f, run, *Element({{"units", "1000.5"}})), 0);
    EXPECT_EQ(ReadInto(f, run, *Element({{"total_bra", "0.5"}})), 0);
    EXPECT_EQ(run.IsAreaGiven(), 0);
    EXPECT_FLOAT_EQ(run.GetUnits(), 1000.0f);

    run.SetGivenArea(1, 420.0f);
    run.GetIncludedZones().SetIncluded(1, false);
    const std::unique_ptr<XmlElem> written = run.WriteXml();
    EXPECT_EQ(ReadXmlString(*written, "type"), "tek10");
    // The 500 read above, now with two decimals; the area is written with one and the units with
    // none.
    EXPECT_EQ(ReadXmlString(*written, "power_lighting"), "500.00");
    EXPECT_EQ(ReadXmlString(*written, "total_bra"), "420.0");
    EXPECT_EQ(ReadXmlString(*written, "units"), "1000");
    auto& read = f.AddRun<CEvaluationSim>();
    ASSERT_EQ(ReadInto(f, read, *written), 1);
    // Turns the keys read from the children into included zones; zone B was excluded before
    // writing, so only A comes back.
    EXPECT_EQ(read.FinishXmlRead(), 1);
    EXPECT_EQ(read.GetSectionName(), a.GetNameText() + "; ");
    EXPECT_FLOAT_EQ(read.GetGivenArea(), 420.0f);

    auto& bare = f.AddRun<CEvaluationSim>();
    ASSERT_EQ(ReadInto(f, bare, *Element({})), 1);
    bare.FinishXmlRead();
    EXPECT_EQ(bare.GetSectionName(), "") << "no included_zone children: no zone";
}

TEST(EvaluationSimStorageTest, ClipboardTextHoldsSixLinesAndAPasteIncludesEveryZone) {
    CRunFixture f;
    f.AddZone("A");
    f.AddZone("B");
    auto& run = f.AddRun<CEvaluationSim>();
    run.SetRuleSet(RuleSet::kTek07);
    run.SetLightingPower(1, 4.25f);
    run.SetGivenArea(1, 180.5f);
    run.SetUnits(6.0f);
    // The exclusion is not part of the text, which is why the pasted evaluation names both zones
    // below.
    run.GetIncludedZones().SetIncluded(0, false);
    const std::string text = run.GetClipboardText();
    // After the output file come the six lines: rule set, flag and lighting power, flag and area,
    // and units.
    EXPECT_NE(text.find("aar.tvo\n0\n1\n4.25\n1\n180.5\n6\n"), std::string::npos) << text;
    std::string_view view(text);
    std::string_view typeLine;
    // Takes the type line off the view, because ReadText expects the text to begin after it.
    ASSERT_TRUE(CInputPage::TakeLine(view, typeLine));
    EXPECT_EQ(typeLine, "22");

    CElementMakers makers;
    CEvaluationSim::RegisterMaker(makers);
    auto* pasted = dynamic_cast<CEvaluationSim*>(makers.Make(ElementType::EvaluationSim, f.project));
    ASSERT_NE(pasted, nullptr);
    ASSERT_TRUE(pasted->ReadText(view));
    // ReadText moves the view past what it reads, so an empty view means that no line was left
    // over.
    EXPECT_TRUE(view.empty());
    pasted->ResolveLinks();
    EXPECT_EQ(pasted->GetRuleSet(), RuleSet::kTek07);
    EXPECT_FLOAT_EQ(pasted->GetLightingPower(), 4.25f);
    EXPECT_FLOAT_EQ(pasted->GetGivenArea(), 180.5f);
    EXPECT_FLOAT_EQ(pasted->GetUnits(), 6.0f);
    EXPECT_EQ(pasted->GetSectionName(), "A; B; ");
    // The 5 follows the output file, where the rule set belongs, and makes the whole paste fail.
    std::string_view bad = "Navn\n\n\n1\n1\nut.tvo\n5\n0\n1\n1\n1\n1\n0\n";
    EXPECT_FALSE(pasted->ReadText(bad)) << "rule set 5";
}

} // namespace

} // namespace TERVAK_TEST_UNIT
