// The energy label's settings in project XML, in the project document with every older layout and
// the short layout of version 5.012, and in clipboard text.
#include "simulation/RunTestSupport.h"

#include "evaluation/EnergyMark.h"
#include "evaluation/Municipality.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/Archive.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

#include <functional>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace run_test;
using Bytes = std::vector<std::uint8_t>;

// Cut to 32 bits this number would become 5, because it is 2^32 + 5, so a store or read that
// narrows it shows up as a changed value.
constexpr std::int64_t kBeyond32Bits = 4'294'967'301; // above 2 147 483 647 and 4 294 967 295

// A project of small houses with two zones, the municipalities Oslo and Larvik, and a label.
struct CLabelFixture {
    // Both municipality lists are filled before a label is made, because a new label takes its
    // municipality from them. The older list pairs a name with a former number: 709 leads to the
    // name Larvik, and the current list gives Larvik as 3805.
    CLabelFixture() {
        f.project.SetBuildingType(0);
        f.test.Context().State<CMunicipalities>().current.Assign({{"Oslo", 301}, {"Larvik", 3805}});
        f.test.Context().State<CMunicipalities>().older.Assign({{"Larvik", 709}, {"Larvik", 712}});
        a = &f.AddZone("A");
        b = &f.AddZone("B");
    }
    // A second call gives a separate label in the same document and project. The tests use it as
    // the target of a read, where the zones' keys still lead to the same zones.
    CEnergyMark& AddLabel() { return CEnergyMark::Create(&f.document, f.project); }
    CXmlReadContext Reader() { return CXmlReadContext(f.test.Context()); }

    // The two pointers below refer to zones reached through f and are not freed here, so they are
    // good for as long as f lives.
    CRunFixture f;
    CZone* a = nullptr;
    CZone* b = nullptr;
};

// Every field away from its default.
CEnergyMarkValues Filled(const CEnergyMark& label) {
    // Starts from the label's own values, so fields not set below, such as the municipality, the
    // project type and the input mode, keep what the label had.
    CEnergyMarkValues v = label.GetValues();
    v.lightingGiven = 1;
    v.lightingPower = 4.25f;
    v.writeCertificate = 0;
    v.certificateFile = "attest.xml";
    // The subtype is an index into the list of the building type. Type 0 has eight subtypes, so 6
    // is in range, and the XML carries it as the text Rekkehus.
    v.buildingSubtype = 6;
    v.yearBuilt = 1987;
    // The ampersand and angle brackets are markup in XML and ø lies outside ASCII, so the name
    // shows whether text comes through unchanged.
    v.company = "Berg & Sønn <AS>";
    v.person = "Kari";
    v.measuredYears = {2027, 2028, 2029};
    // Gives the cells values that tell year and column apart: year index 1 with k = 2 holds
    // 2002.5. A swapped row or column then breaks the comparison, and the half is exact in a
    // float, so equality can be tested.
    for (std::size_t year = 0; year < kMeasuredYears; ++year) {
        for (std::size_t k = 0; k < kMeasuredAmounts; ++k) {
            v.measuredAmounts[year][k] = static_cast<float>(1000 * (year + 1) + k) + 0.5f;
        }
    }
    // Replaces the 3006.5 set by the loop. The number is large but exact in a float, so it has to
    // survive the way through text without loss of digits.
    v.measuredAmounts[2][6] = 500'000'000.0f;
    v.airtightnessDate = CTime::FromLocal(2024, 2, 28, 0, 0, 0);
    v.measuredGiven = 1;
    v.airtightnessDateGiven = 1;
    v.scale = 1;
    v.idInputGiven = 1;
    v.sectionDescription = "Seksjon 2";
    v.municipalityGiven = 1;
    v.gNumber = 207;
    v.bNumber = 31;
    v.sNumber = 4;
    v.fNumber = 2;
    v.buildingNumber = kBeyond32Bits;
    v.unitNumber = "H0101";
    v.address = "Storgata 1";
    v.postPlace = "Oslo";
    v.zipNumber = 150;
    v.unheatedFloorArea = 12.5f;
    v.techCheckGiven = 1;
    // Together the two arrays cover three states: 0 and 3 are assessed and done, 1 is assessed but
    // not done, 2 is neither. The last two are the ones whose dates the XML leaves out.
    v.assessed = {1, 1, 0, 1};
    v.assessmentDone = {1, 0, 0, 1};
    v.assessmentDates = {CTime::FromLocal(2025, 1, 2, 0, 0, 0), CTime::FromLocal(2025, 3, 4, 0, 0, 0),
                         CTime::FromLocal(2025, 5, 6, 0, 0, 0), CTime::FromLocal(2025, 7, 8, 0, 0, 0)};
    // One wide number among small ones shows that the identifiers are kept at full width as well,
    // and the differing values show that their order is kept.
    v.cadastreIds = {kBeyond32Bits, 2, 3, 4, 5};
    return v;
}

// Serialize works in both directions. An archive made without bytes collects what is written; Load
// below makes one from bytes, and the same call then reads.
Bytes Store(CEnergyMark& label) {
    CArchive ar;
    label.Serialize(ar);
    return ar.GetBytes();
}

// The links are resolved after the record has been read in full, and the label must belong to its
// document by then. The registry is declared before the archive that is given it, so it outlives
// the archive.
void Load(CEnergyMark& label, const Bytes& bytes) {
    CClassRegistry registry;
    CArchive ar(bytes, registry);
    label.Serialize(ar);
    label.ResolveLinks();
}

TEST(EnergyMarkStorageTest, ProjectXmlKeepsEveryFieldAndTheIncludedZones) {
    CLabelFixture g;
    CEnergyMark& label = g.AddLabel();
    const CEnergyMarkValues v = Filled(label);
    label.SetValues(v);
    // Chosen after SetValues, because v still carries the municipality the label started with and
    // would bring it back if it were set later.
    label.ChooseMunicipality(3805);
    // Index 0 is zone A. Zones start as included, so B alone remains and the element gets a single
    // child.
    label.GetIncludedZones().SetIncluded(0, false);
    const std::unique_ptr<XmlElem> element = label.WriteXml();
    EXPECT_EQ(element->GetName(), "energymark");
    EXPECT_EQ(ReadXmlString(*element, "scale"), "new");
    EXPECT_EQ(ReadXmlString(*element, "built"), "1987");
    EXPECT_EQ(ReadXmlString(*element, "building_subtype"), "Rekkehus");
    // Dates are written as day, month and year with leading zeros: 28 February 2024 becomes
    // 28.02.2024.
    EXPECT_EQ(ReadXmlString(*element, "measured_date_n50"), "28.02.2024");
    EXPECT_EQ(ReadXmlString(*element, "building_number"), "4294967301");
    EXPECT_EQ(ReadXmlString(*element, "tech_check_heating"), "not_done");
    EXPECT_EQ(ReadXmlString(*element, "tech_check_cooling"), "") << "not assessed";
    // An assertion and not an expectation, because the next line goes through child 0 and needs it
    // to exist.
    ASSERT_EQ(element->GetChildCount(), 1);
    EXPECT_EQ(ReadXmlString(*element->GetChild(0), "id"), g.b->GetKey());

    // The target is a label of the same project, so that zone B is there to be found by the key in
    // the child element.
    CEnergyMark& read = g.AddLabel();
    CXmlReadContext context = g.Reader();
    ASSERT_EQ(read.ReadXml(*element, context), 1);
    EXPECT_EQ(read.FinishXmlRead(), 1);
    // What the XML does not carry is copied from the label just read, so that one comparison can
    // cover all the other fields. A new field that is kept out of the XML has to be added to these
    // exceptions.
    CEnergyMarkValues expected = label.GetValues();
    expected.writeCertificate = read.GetValues().writeCertificate; // not part of the file
    expected.certificateFile = read.GetValues().certificateFile;
    // The dates of assessments not done (or not part of the label) are not written.
    expected.assessmentDates[1] = read.GetValues().assessmentDates[1];
    expected.assessmentDates[2] = read.GetValues().assessmentDates[2];
    EXPECT_EQ(read.GetValues(), expected);
    // The section name is built from the included zones' names, with "; " after the last one too.
    EXPECT_EQ(read.GetSectionName(), "B; ");
    EXPECT_TRUE(g.f.test.MessageBox().GetLog().empty());
}

TEST(EnergyMarkStorageTest, ProjectXmlReadsAbsentAndOutOfRangeAttributes) {
    struct CCase {
        const char* name;
        std::vector<std::pair<std::string_view, std::string_view>> attributes;
        int result;
        // Runs on the label's values whatever ReadXml returned, so a failing case can show how far
        // the read came before it stopped.
        std::function<void(const CEnergyMarkValues&)> check;
    };
    const CCase cases[] = {
        {"no project type: a new building",
         {{"building_code", "tek10"}},
         1,
         [](const CEnergyMarkValues& v) {
             EXPECT_EQ(v.projectType, 1);
             // The code comes from the text tek10. A new label has 3, so 2 proves that the
             // attribute was read although the project type is absent.
             EXPECT_EQ(v.buildingCode, 2);
             EXPECT_EQ(v.scale, 2) << "no scale keeps it";
             EXPECT_EQ(v.idInputGiven, 0);
         }},
        {"the program's own ranges",
         {{"energy_measure_year1", "2030"}, {"measured_total_year1", "800000000"}, {"power_lighting", "400"}},
         1,
         [](const CEnergyMarkValues& v) {
             // The case gives no flag of its own: a measured year and its total are enough to set
             // it, as the lighting power is for lightingGiven below.
             EXPECT_EQ(v.measuredGiven, 1);
             EXPECT_FLOAT_EQ(v.measuredYears[0], 2030);
             EXPECT_FLOAT_EQ(v.measuredAmounts[0][6], 8.0e8f);
             EXPECT_EQ(v.lightingGiven, 1);
         }},
        {"a renumbered municipality",
         {{"id_input_mode", "manual"}, {"municipality_no", "709"}, {"zip_number", "3256"}},
         1,
         [](const CEnergyMarkValues& v) {
             EXPECT_EQ(v.idInputGiven, 1);
             // The file holds the former number 709. It is looked up in the older list, and the
             // label ends with the current number of the municipality of that name.
             EXPECT_EQ(v.municipalityNumber, 3805);
             ASSERT_NE(v.municipality, nullptr);
             EXPECT_EQ(v.municipality->GetName(), "Larvik");
         }},
        {"built out of range stops the read",
         {{"project_type", "old_building"}, {"built", "1700"}, {"company", "Firma"}},
         0,
         [](const CEnergyMarkValues& v) {
             EXPECT_EQ(v.projectType, 0) << "read before the bad value";
             // The refused 1700 is not stored, so the year keeps the 2000 of a new label.
             EXPECT_EQ(v.yearBuilt, 2000);
             EXPECT_EQ(v.company, "") << "not read after it";
         }},
        {"a bad number of a later field keeps the earlier ones",
         {{"company", "Firma"}, {"g_number", "12"}, {"b_number", "-1"}},
         0,
         [](const CEnergyMarkValues& v) {
             EXPECT_EQ(v.company, "Firma");
             // Fields are set as they are read and are not rolled back: the 12 read before the bad
             // b_number stays, while the refused field keeps its 0.
             EXPECT_FLOAT_EQ(v.gNumber, 12);
             EXPECT_FLOAT_EQ(v.bNumber, 0);
         }},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for the case keeps the message log and the label free of what an earlier
        // case left.
        CLabelFixture g;
        XmlElem element("energymark");
        for (const auto& [name, value] : c.attributes) {
            WriteXmlString(element, name, value);
        }
        CEnergyMark& label = g.AddLabel();
        CXmlReadContext context = g.Reader();
        EXPECT_EQ(label.ReadXml(element, context), c.result);
        c.check(label.GetValues());
        // A refused value shows exactly one message and a good read shows none, so the user is not
        // told twice about the same element.
        EXPECT_EQ(g.f.test.MessageBox().GetLog().size(), c.result == 0 ? 1u : 0u);
        // The finishing step succeeds after a refused read as well, so it can be called without
        // looking at the first result.
        EXPECT_EQ(label.FinishXmlRead(), 1);
        EXPECT_FALSE(label.GetIncludedZones().HasIncludedZone()) << "no included_zone children: no zone";
    }
}

// A whole number of the label (a municipality's number, the year built) is taken only as written:
// a fraction or a text is refused, quoted with its tag and attribute, and never cut.
TEST(EnergyMarkStorageTest, ProjectXmlRefusesAWholeNumberWithAFractionOrAText) {
    struct CCase {
        std::string_view name;
        std::string_view text;
        int result;
        // Both expected numbers are checked in all cases. The one the case does not write must
        // stay at the new label's value, 301 or 2000.
        int municipality;
        int built;
    };
    // A fraction of zero passes, so "301,0" gives 301. "2,5" is refused and not cut to 2, and a
    // unit, a ½ or a digit of another script after a good number spoils the whole text.
    const CCase cases[] = {
        {"municipality_no", "3805", 1, 3805, 2000},
        {"municipality_no", "301,0", 1, 301, 2000},
        {"municipality_no", "2,5", 0, 301, 2000},
        {"municipality_no", ".5", 0, 301, 2000},
        {"municipality_no", "12,5 m2", 0, 301, 2000},
        {"municipality_no", "3805½", 0, 301, 2000},
        {"municipality_no", "abc", 0, 301, 2000},
        {"built", "1985", 1, 301, 1985},
        {"built", "1985,7", 0, 301, 2000},
        {"built", "1985 ٢", 0, 301, 2000},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + std::string(c.text));
        CLabelFixture g;
        XmlElem element("energymark");
        WriteXmlString(element, "project_type", "old_building");
        WriteXmlString(element, c.name, c.text);
        CEnergyMark& label = g.AddLabel();
        CXmlReadContext context = g.Reader();
        EXPECT_EQ(label.ReadXml(element, context), c.result);
        EXPECT_EQ(label.GetValues().municipalityNumber, c.municipality);
        EXPECT_EQ(label.GetValues().yearBuilt, c.built);
        const auto shown = g.f.test.MessageBox().GetLog();
        // Asserted, since shown[0] is read below when the case expects a refusal.
        ASSERT_EQ(shown.size(), c.result == 0 ? 1u : 0u);
        if (c.result == 0) {
            EXPECT_EQ(shown[0].text, "Feil ved lesing av xml-fil: Verdien '" + std::string(c.text) +
                                         "' for variabelen '" + std::string(c.name) +
                                         "' (energymark) er ikke ett heltall");
        }
    }
}

TEST(EnergyMarkStorageTest, TheDocumentKeepsEveryFieldAndTheIncludedZones) {
    CLabelFixture g;
    CEnergyMark& label = g.AddLabel();
    label.SetValues(Filled(label));
    label.ChooseMunicipality(301);
    // Index 1 is zone B, so A is the zone that must come back; the XML test leaves out the other
    // one.
    label.GetIncludedZones().SetIncluded(1, false);
    const Bytes bytes = Store(label);
    // Built directly with its document and project and not through Create, so the values and zones
    // compared below have to come from the bytes.
    CEnergyMark loaded(&g.f.document, &g.f.project);
    Load(loaded, bytes);
    // No exceptions are needed here, unlike in the XML test: the certificate fields and the dates
    // of assessments not done are part of the record.
    EXPECT_EQ(loaded.GetValues(), label.GetValues());
    EXPECT_EQ(loaded.GetSectionName(), "A; ");
}

// The short layout of version 5.012 holds the settings, measured use and airtightness date alone,
// with no marker.
TEST(EnergyMarkStorageTest, TheLayoutOfVersion5012KeepsTheSettingsAndMeasuredUseAlone) {
    CLabelFixture g;
    CEnergyMark& label = g.AddLabel();
    label.SetValues(Filled(label));
    // The switch sits on the document and must be set before Store, because Serialize chooses the
    // layout while it writes.
    g.f.document.SetSavingVersion5012(true);
    const Bytes bytes = Store(label);
    CClassRegistry registry;
    CArchive ar(bytes, registry);
    // The record is read field by field and not by a label, so that the order and types in the
    // bytes are tested themselves. The qualified call runs CSimPage's own Serialize and leaves the
    // archive at the label's first field.
    CYearSimulation base;
    base.CSimPage::Serialize(ar); // the run-base part
    EXPECT_FLOAT_EQ(ar.ReadFloat(), 4.25f);
    EXPECT_EQ(ar.ReadInt(), 0);
    EXPECT_EQ(ar.ReadString(), "attest.xml");
    EXPECT_EQ(ar.ReadInt(), 6);
    EXPECT_EQ(ar.ReadInt(), 1987);
    EXPECT_EQ(ar.ReadString(), "Berg & Sønn <AS>");
    EXPECT_EQ(ar.ReadString(), "Kari");
    EXPECT_EQ(ar.ReadInt(), 0);
    // Three years of eight floats, the year and its seven amounts as in WriteMeasured below. They
    // are stepped over without comparison to reach the fields behind them.
    for (int k = 0; k < 3 * 8; ++k) {
        ar.ReadFloat();
    }
    EXPECT_EQ(ar.ReadInt(), 1);
    EXPECT_EQ(ar.ReadInt(), 1);
    CTime date;
    SerializeTime(ar, date);
    EXPECT_EQ(date, label.GetValues().airtightnessDate);
    // With no bytes left, nothing of the identification or the assessments was written, although
    // Filled had set them.
    EXPECT_EQ(ar.BytesLeft(), 0u);
}

// A record of an older layout: the run-base part, then `layout`.
Bytes OlderRecord(const std::function<void(CArchive&)>& layout) {
    CArchive ar;
    CYearSimulation base;
    base.CSimPage::Serialize(ar);
    layout(ar);
    // These fields follow the layout's own part in all the older records. The record stops at the
    // person's name; the caller appends the measured use and the airtightness date.
    ar << 4.5f << std::int32_t{1} << std::string("gammel.xml") << std::int32_t{8} << std::int32_t{1975}
       << std::string("Firma") << std::string("Per");
    return ar.GetBytes();
}

void WriteIdentification(CArchive& ar, bool buildingAsFloat) {
    ar << std::int32_t{1} << std::int32_t{1} << 10.0f;             // scale, lighting, area
    ar << std::int32_t{1} << std::int32_t{0} << std::int32_t{709}; // id input, mode, chosen
    ar << 207.0f << 31.0f << 4.0f << 2.0f;                         // g b s f
    // The building number is a float in one layout and a 32-bit integer in the others. 123456 is
    // below 2^24, so the float holds it exactly and both forms must load as the same number.
    if (buildingAsFloat) {
        ar << 123456.0f;
    } else {
        ar << std::int32_t{123456};
    }
    ar << std::string("H0101") << 150.0f << std::string("Storgata 1") << std::string("Oslo")
       << std::string("Seksjon");
    // The identifiers are 32 bits wide here, although the label now holds wider ones; a reader
    // that took them at full width would lose its place in the record.
    for (std::int32_t id = 1; id <= 5; ++id) {
        ar << id;
    }
}

void WriteAssessments(CArchive& ar) {
    ar << std::int32_t{1} << std::int32_t{3} << std::int32_t{1};
    // The flags alternate, beginning with 0. The last one, k = 7, is 1, which is the
    // assessmentDone[3] the test expects.
    for (int k = 0; k < 8; ++k) {
        ar << std::int32_t{k % 2};
    }
    // The first days of January to April 2020. SerializeTime takes the date by reference because
    // it also reads, so it needs a variable and not a temporary.
    for (int k = 0; k < 4; ++k) {
        CTime date = CTime::FromLocal(2020, 1 + k, 1, 0, 0, 0);
        SerializeTime(ar, date);
    }
}

void WriteMeasured(CArchive& ar) {
    ar << std::int32_t{0};
    for (int year = 0; year < 3; ++year) {
        ar << static_cast<float>(2016 + year);
        // Year index 1 with k = 2 gives 102. The total of the first year, k = 6, is 6, which tells
        // this form from the one without years, where the same cell is 7.
        for (int k = 0; k < 7; ++k) {
            ar << static_cast<float>(100 * year + k);
        }
    }
}

TEST(EnergyMarkStorageTest, OlderLayoutsLoadWithWhatTheyLack) {
    struct CCase {
        std::int32_t layout;
        // The five flags say which blocks the record is given, and they steer both the writing and
        // the expected values. The last two members are expected results alone.
        bool identification;
        bool assessments;
        bool municipalityGiven;
        bool keys;
        bool measuredYears;
        std::int64_t buildingNumber;
        std::string sectionName;
    };
    // Layouts 129 and 63 carry the same blocks and differ in the type of the building number.
    // Where no zone keys are stored, both zones are expected as included.
    const CCase cases[] = {
        {60, true, true, true, true, true, 123456, "B; "},
        {61, true, true, false, true, true, 123456, "B; "},
        {62, true, true, false, false, true, 123456, "A; B; "},
        {129, true, false, false, false, false, 123456, "A; B; "},
        {63, true, false, false, false, false, 123456, "A; B; "},
        {64, false, false, false, false, false, 0, "A; B; "},
        {128, false, false, false, false, false, 0, "A; B; "},
        {1, false, false, false, false, false, 0, "A; B; "},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.layout);
        CLabelFixture g;
        const std::string keyB = g.b->GetKey();
        const Bytes bytes = OlderRecord([&](CArchive& ar) {
            // Layout 1 has no marker in front. The first number its reader meets is already the
            // lighting flag, which is 1 here.
            if (c.layout != 1) {
                ar << c.layout;
            }
            if (c.identification) {
                WriteIdentification(ar, c.layout == 63);
            } else if (c.layout == 64) {
                // The same first three fields as in WriteIdentification: scale, lighting flag and
                // area. Layout 128 below has them without the area.
                ar << std::int32_t{1} << std::int32_t{1} << 10.0f;
            } else if (c.layout == 128) {
                ar << std::int32_t{1} << std::int32_t{1};
            } else {
                ar << std::int32_t{1}; // the lighting-given flag alone
            }
            if (c.assessments) {
                WriteAssessments(ar);
            }
            if (c.municipalityGiven) {
                // Layout 60 thus holds two municipalities, the 709 of its identification and this
                // 301, and the test expects the first to win.
                ar << std::int32_t{1} << std::int32_t{301};
            }
            if (c.keys) {
                std::vector<std::string> keys{keyB};
                SerializeZoneKeys(ar, keys);
            }
        });
        Bytes record = bytes;
        CArchive rest;
        if (c.measuredYears) {
            WriteMeasured(rest);
        } else {
            // Without years a single set of amounts is stored, 1 to 7. It lands in the first year,
            // and the label is marked as measured incompletely.
            for (int k = 0; k < 7; ++k) {
                rest << static_cast<float>(k + 1);
            }
        }
        rest << std::int32_t{1} << std::int32_t{1};
        CTime date = CTime::FromLocal(2019, 6, 1, 0, 0, 0);
        SerializeTime(rest, date);
        // Both iterators must come from one buffer, so GetBytes has to hand out a reference here
        // and not a new copy on each call.
        record.insert(record.end(), rest.GetBytes().begin(), rest.GetBytes().end());

        // As a project document reads it: into no document, which it joins before its links are
        // resolved; the years and dates a layout lacks are those a new label takes.
        g.f.test.Clock().SetNow(CTime::FromLocal(2027, 5, 3, 10, 0, 0));
        CEnergyMark loaded(nullptr, &g.f.project);
        CClassRegistry registry;
        CArchive ar(record, registry);
        loaded.Serialize(ar);
        loaded.SetDocument(&g.f.document);
        loaded.ResolveLinks();
        const CEnergyMarkValues& v = loaded.GetValues();
        // Without stored years the label takes the three before the clock's 2027, which are 2024,
        // 2025 and 2026.
        EXPECT_EQ(v.measuredYears, (c.measuredYears ? std::array<float, kMeasuredYears>{2016, 2017, 2018}
                                                    : std::array<float, kMeasuredYears>{2024, 2025, 2026}));
        EXPECT_EQ(v.assessmentDates[0],
                  c.assessments ? CTime::FromLocal(2020, 1, 1, 0, 0, 0) : g.f.test.Clock().Now());
        EXPECT_EQ(v.lightingGiven, 1);
        EXPECT_FLOAT_EQ(v.lightingPower, 4.5f);
        EXPECT_EQ(v.buildingSubtype, 7) << "subtype 8 is now 7";
        EXPECT_EQ(v.yearBuilt, 1975);
        EXPECT_EQ(v.buildingNumber, c.buildingNumber);
        EXPECT_EQ(v.cadastreIds[4], c.identification ? 5 : 0);
        EXPECT_EQ(v.idInputGiven, c.identification ? 1 : 0);
        EXPECT_EQ(v.projectType, c.assessments ? 1 : 0);
        EXPECT_EQ(v.assessmentDone[3], c.assessments ? 1 : 0);
        EXPECT_EQ(v.measuredIncomplete, c.measuredYears ? 0 : 1);
        EXPECT_FLOAT_EQ(v.measuredAmounts[0][6], c.measuredYears ? 6.0f : 7.0f);
        EXPECT_EQ(v.airtightnessDate, date);
        // With the identification, 709 leads by way of Larvik to 3805. Without it, the number is
        // that of a new label, Oslo's 301.
        EXPECT_EQ(v.municipalityNumber, c.identification ? 3805 : 301) << "the chosen one, renumbered, first";
        EXPECT_EQ(loaded.GetSectionName(), c.sectionName);
    }
}

TEST(EnergyMarkStorageTest, TheClipboardTextKeepsWideNumbersAndRefusesABrokenText) {
    CLabelFixture g;
    CEnergyMark& label = g.AddLabel();
    label.SetValues(Filled(label));
    label.ChooseMunicipality(3805);
    const std::string text = label.GetClipboardText();
    std::string_view view(text);
    std::string_view typeLine;
    // TakeLine cuts the type line off the front of the view. ReadText expects the text without it,
    // and both work on views into text, which must stay alive and unchanged meanwhile.
    ASSERT_TRUE(CInputPage::TakeLine(view, typeLine));
    EXPECT_EQ(typeLine, "23");
    CEnergyMark& pasted = g.AddLabel();
    ASSERT_TRUE(pasted.ReadText(view));
    // The reader must use up its own part exactly, so that whatever follows in a longer text would
    // begin at the right line.
    EXPECT_TRUE(view.empty());
    EXPECT_EQ(pasted.GetValues(), label.GetValues());

    // One number gets a letter behind it and one date gets month 13. The line breaks around the
    // searched text make it match whole lines, and a search without a hit would make replace
    // throw.
    for (const auto& [from, to] : std::initializer_list<std::pair<std::string, std::string>>{
             {"\n4294967301\n", "\n4294967301x\n"}, {"\n2024\n2\n28\n", "\n2024\n13\n28\n"}}) {
        SCOPED_TRACE(to);
        std::string broken = text;
        broken.replace(broken.find(from), from.size(), to);
        std::string_view brokenView(broken);
        CInputPage::TakeLine(brokenView, typeLine);
        CEnergyMark& refused = g.AddLabel();
        const CEnergyMarkValues before = refused.GetValues();
        EXPECT_FALSE(refused.ReadText(brokenView));
        // The text is taken whole or not at all: a refused one leaves the label as it was, whereas
        // a refused XML read keeps the fields before the bad one.
        EXPECT_EQ(refused.GetValues(), before);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
