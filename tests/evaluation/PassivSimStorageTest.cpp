// The passive-house evaluation in the project document with its older layouts and version 5.012's,
// in project XML and in clipboard text.
#include "simulation/RunTestSupport.h"

#include "evaluation/PassivSim.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/Archive.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace run_test;
using Bytes = std::vector<std::uint8_t>;

// Every setting away from the defaults, zone B alone included.
void Fill(CPassivSim& run) {
    run.SetText(CPassivSim::kBuildingId, "0301-12/34");
    // This text and the area text hold one line feed each, the two that the clipboard test counts.
    run.SetText(CPassivSim::kConstruction, "Massivtre\nSørvendt");
    run.SetText(CPassivSim::kTechnical, "Balansert ventilasjon");
    run.SetText(CPassivSim::kZoning, "En sone");
    run.SetText(CPassivSim::kArea, "BRA\nmålt");
    run.SetLevel(1);
    // The default edition is 1, so 0 is the value that shows whether the edition was really
    // stored.
    run.SetEdition(0);
    run.SetRehabilitation(1);
    run.SetLightingPower(3.5f);
    run.SetUnits(4.0f);
    run.GetIncludedZones().SetIncluded(0, false);
}

// The included zones are compared through the section name, so a loaded run needs ResolveLinks
// before it is passed here.
void ExpectSameSettings(const CPassivSim& expected, const CPassivSim& actual) {
    for (const auto text : {CPassivSim::kBuildingId, CPassivSim::kConstruction, CPassivSim::kTechnical,
                            CPassivSim::kZoning, CPassivSim::kArea}) {
        EXPECT_EQ(actual.GetText(text), expected.GetText(text));
    }
    EXPECT_EQ(actual.GetLevel(), expected.GetLevel());
    EXPECT_EQ(actual.GetEdition(), expected.GetEdition());
    EXPECT_EQ(actual.GetRehabilitation(), expected.GetRehabilitation());
    EXPECT_EQ(actual.GetStoredFlag(), expected.GetStoredFlag());
    EXPECT_FLOAT_EQ(actual.GetLightingPower(), expected.GetLightingPower());
    EXPECT_FLOAT_EQ(actual.GetUnits(), expected.GetUnits());
    EXPECT_EQ(actual.GetSectionName(), expected.GetSectionName());
}

// A default-made archive writes, and one made from bytes reads. Serialize serves both directions,
// so the order of the fields cannot differ between Store and Load.
Bytes Store(CPassivSim& run) {
    CArchive ar;
    run.Serialize(ar);
    return ar.GetBytes();
}

void Load(CPassivSim& run, const Bytes& bytes) {
    // Left empty: a run reads its own fields and needs no registered class. An exception from a
    // refused value passes through to the caller.
    CClassRegistry registry;
    CArchive ar(bytes, registry);
    run.Serialize(ar);
}

// A fixture of two zones, A and B, with one passive-house run of the defaults.
struct CPassiveFixture {
    CRunFixture f;
    CZone& a = f.AddZone("A");
    CZone& b = f.AddZone("B");
    CPassivSim& run = f.AddRun<CPassivSim>();
};

TEST(PassivSimStorageTest, TheDocumentKeepsEverySettingAndTheIncludedZones) {
    CPassiveFixture x;
    Fill(x.run);
    const Bytes bytes = Store(x.run);
    CPassivSim& loaded = x.f.AddRun<CPassivSim>();
    Load(loaded, bytes);
    // The archive holds zone keys. This step ties them to the zones of the project, and the
    // section name depends on it.
    loaded.ResolveLinks();
    ExpectSameSettings(x.run, loaded);
    EXPECT_EQ(loaded.GetSectionName(), "B; ");

    x.f.document.SetSavingVersion5012(true);
    const Bytes old = Store(x.run);
    // The switch sits on the document and affects later saving, so it is set back as soon as the
    // old bytes are made.
    x.f.document.SetSavingVersion5012(false);
    CPassivSim& from5012 = x.f.AddRun<CPassivSim>();
    Load(from5012, old);
    from5012.ResolveLinks();
    EXPECT_EQ(from5012.GetLevel(), 1);
    EXPECT_EQ(from5012.GetSectionName(), "B; ") << "the plain level is followed by the keys";
    // Fill chose edition 0, so reading 1 here means that the value was not in the bytes and that
    // the default stayed.
    EXPECT_EQ(from5012.GetEdition(), 1) << "version 5.012 stores the level alone";
}

// Older layouts: the base part, the result flags and path, the texts, then `rest`.
TEST(PassivSimStorageTest, OlderLayoutsKeepTheDefaultsTheyLack) {
    struct Case {
        const char* name;
        // Writes the part that differs between the layouts. The key is that of zone B and is used
        // by layout 131, the one here that stores included zones.
        std::function<void(CArchive&, const std::string& key)> rest;
        int level, storedFlag, edition, rehabilitation;
        float lighting, units;
        const char* section;
    };
    // The first number of the tail is either a layout mark, 128 to 131 here, or in the plain
    // layout the level itself, so 1 reads as level 1. What a layout lacks stays at the default:
    // stored flag 1, edition 1, rehabilitation 0 and lighting power 4.0.
    const Case cases[] = {
        {"128", [](CArchive& ar, const std::string&) { ar << std::int32_t{128} << std::int32_t{1} << 2.5f; },
         1, 1, 1, 0, 2.5f, 1.0f, ""},
        {"129",
         [](CArchive& ar, const std::string&) {
             // After the mark come level 0, lighting power 2.5, edition 0 and rehabilitation 1.
             // The stored flag is not in this layout and stays 1.
             ar << std::int32_t{129} << std::int32_t{0} << 2.5f << std::int32_t{0} << std::int32_t{1};
         },
         0, 1, 0, 1, 2.5f, 1.0f, ""},
        {"130",
         [](CArchive& ar, const std::string&) {
             // The stored flag comes in between the level and the lighting power, so the numbers
             // read as level 1, flag 0, 2.5, edition 0 and rehabilitation 0.
             ar << std::int32_t{130} << std::int32_t{1} << std::int32_t{0} << 2.5f << std::int32_t{0}
                << std::int32_t{0};
         },
         1, 0, 0, 0, 2.5f, 1.0f, ""},
        {"131",
         [](CArchive& ar, const std::string& key) {
             ar << std::int32_t{131} << std::int32_t{1} << std::int32_t{0} << 2.5f << std::int32_t{0}
                << std::int32_t{0};
             // Adds the keys of the included zones after the fields of layout 130, which is what
             // lets the section name become "B; ".
             std::vector<std::string> keys{key};
             SerializeZoneKeys(ar, keys);
         },
         1, 0, 0, 0, 2.5f, 1.0f, "B; "},
        {"plain level", [](CArchive& ar, const std::string&) { ar << std::int32_t{1}; }, 1, 1, 1, 0, 4.0f,
         1.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPassiveFixture x;
        // Differs from the expected 1.0 in the cases, so a run that took its missing units from
        // the project would be noticed.
        x.f.project.SetUnits(3.0f);
        CArchive ar;
        // The parts are written by hand in the order in which Serialize reads them; a part left
        // out or moved would shift the values that follow.
        CInputPage base;
        base.SetName("Gammel");
        base.Serialize(ar);
        std::vector<std::uint8_t> flags(17, 1);
        SerializeByteArray(ar, flags);
        ar << "gammel.tvo";
        for (int i = 0; i < CPassivSim::kTextCount; ++i) {
            ar << "tekst";
        }
        c.rest(ar, x.b.GetKey());
        CPassivSim& loaded = x.f.AddRun<CPassivSim>();
        Load(loaded, ar.GetBytes());
        loaded.ResolveLinks();
        EXPECT_EQ(loaded.GetNameText(), "Gammel");
        EXPECT_EQ(loaded.GetText(CPassivSim::kArea), "tekst");
        EXPECT_EQ(loaded.GetLevel(), c.level);
        EXPECT_EQ(loaded.GetStoredFlag(), c.storedFlag);
        EXPECT_EQ(loaded.GetEdition(), c.edition);
        EXPECT_EQ(loaded.GetRehabilitation(), c.rehabilitation);
        EXPECT_FLOAT_EQ(loaded.GetLightingPower(), c.lighting);
        EXPECT_FLOAT_EQ(loaded.GetUnits(), c.units);
        EXPECT_EQ(loaded.GetSectionName(), c.section) << "layouts without keys include no zone";
    }
}

TEST(PassivSimStorageTest, AStoredLightingPowerThatIsNoNumberIsRefused) {
    CPassiveFixture x;
    // The setter and the writer let the value through, so ordinary saving can produce the bytes.
    // The check sits in the reading.
    x.run.SetLightingPower(std::numeric_limits<float>::quiet_NaN());
    const Bytes bytes = Store(x.run);
    CPassivSim loaded;
    EXPECT_THROW(Load(loaded, bytes), CArchiveException);
}

TEST(PassivSimStorageTest, ProjectXmlRoundTripsAndReadsChoicesLeniently) {
    CPassiveFixture x;
    ASSERT_TRUE(x.f.project.SetBuildingType(3));
    Fill(x.run);
    const std::unique_ptr<XmlElem> element = x.run.WriteXml();
    EXPECT_EQ(element->GetName(), "passivsim");
    EXPECT_EQ(ReadXmlString(*element, "type"), "lavenergi");
    EXPECT_EQ(ReadXmlString(*element, "power_lighting"), "3.50");
    EXPECT_EQ(ReadXmlString(*element, "units"), "4");
    EXPECT_EQ(ReadXmlString(*element, "rehab_project"), "yes");
    // Edition 0 is set but not written for an office, so it is lost on the way through the XML.
    EXPECT_EQ(ReadXmlString(*element, "using_standard"), "") << "an office is judged by NS 3701";
    EXPECT_EQ(x.run.WriteXmlV7(), nullptr);

    CXmlReadContext context(x.f.test.Context());
    CPassivSim& read = x.f.AddRun<CPassivSim>();
    ASSERT_EQ(read.ReadXml(*element, context), 1);
    EXPECT_EQ(read.FinishXmlRead(), 1);
    EXPECT_EQ(read.GetEdition(), 1) << "not written for an office: the 2013 default";
    // The source is brought to the edition that the reader ends with, so that the other settings
    // can be compared with the same helper. It is set back to 0 for the dwelling check below.
    x.run.SetEdition(1);
    ExpectSameSettings(x.run, read);
    x.run.SetEdition(0);

    ASSERT_TRUE(x.f.project.SetBuildingType(0));
    // For a dwelling the edition is written, and 0 becomes the 2010 standard.
    EXPECT_EQ(ReadXmlString(*x.run.WriteXml(), "using_standard"), "NS_3700:2010");
    XmlElem plain("passivsim");
    // Differs in case from what WriteXml produces, "lavenergi" and "yes", and has to be understood
    // all the same.
    WriteXmlString(plain, "type", "LavEnergi");
    WriteXmlString(plain, "rehab_project", "YES");
    CPassivSim& other = x.f.AddRun<CPassivSim>();
    ASSERT_EQ(other.ReadXml(plain, context), 1);
    EXPECT_EQ(other.GetLevel(), 1);
    EXPECT_EQ(other.GetEdition(), 1) << "absent: NS 3700:2013";
    EXPECT_EQ(other.GetRehabilitation(), 1);
    // The element has no lighting power, so the default remains.
    EXPECT_FLOAT_EQ(other.GetLightingPower(), 4.0f);
    WriteXmlString(plain, "units", "1001");
    // Units of 1001 are out of range, and the return value 0 reports the read as failed, where a
    // missing field is accepted.
    EXPECT_EQ(other.ReadXml(plain, context), 0);
}

TEST(PassivSimStorageTest, ClipboardTextCarriesLineFeedsAsOneByteAndNoZones) {
    CPassiveFixture x;
    Fill(x.run);
    const std::string text = x.run.GetClipboardText();
    // The text is split into lines, so a line feed inside a field has to be replaced. Fill sets
    // two of them.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\xFE'), 2);
    // In order: level 1, stored flag 1, lighting power, edition 0, rehabilitation 1 and units 4,
    // the order of layout 130 with the units added.
    EXPECT_NE(text.find("1\n1\n3.50\n0\n1\n4\n"), std::string::npos);

    CPassivSim& pasted = x.f.AddRun<CPassivSim>();
    // The view is shortened as lines are taken from it and points into text, which has to outlive
    // it.
    std::string_view view = text;
    std::string_view header;
    ASSERT_TRUE(CInputPage::TakeLine(view, header)); // the type, read by whoever creates the element
    ASSERT_TRUE(pasted.ReadText(view));
    EXPECT_TRUE(view.empty()) << "the child-count line is taken too";
    pasted.ResolveLinks();
    EXPECT_EQ(pasted.GetText(CPassivSim::kConstruction), "Massivtre\nSørvendt");
    EXPECT_EQ(pasted.GetLevel(), 1);
    EXPECT_FLOAT_EQ(pasted.GetLightingPower(), 3.5f);
    EXPECT_EQ(pasted.GetSectionName(), "") << "the text carries no included zones";
    // The zones are listed but none is included, which is why the section name is empty.
    EXPECT_EQ(pasted.GetIncludedZones().GetList().size(), 2u) << "one entry per zone";

    CPassivSim& cut = x.f.AddRun<CPassivSim>();
    // Cuts the end off the text, well after the level has been read.
    std::string_view shortened = std::string_view(text).substr(0, text.size() - 4);
    ASSERT_TRUE(CInputPage::TakeLine(shortened, header));
    EXPECT_FALSE(cut.ReadText(shortened));
    // The level in the text is 1, so 0 shows that the values are applied once the whole text has
    // been read and not line by line.
    EXPECT_EQ(cut.GetLevel(), 0) << "a text that ends early changes nothing";
}

} // namespace

} // namespace TERVAK_TEST_UNIT
