// The year run's settings in the project document with every older layout, in project XML and in
// clipboard text.
#include "RunTestSupport.h"

#include "model/XmlFields.h"
#include "platform/Archive.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace run_test;
using Bytes = std::vector<std::uint8_t>;
using Flags = std::vector<std::uint8_t>;

// The flags `on` set, the others off.
Flags FlagsOf(std::size_t count, std::initializer_list<std::size_t> on) {
    // The parentheses matter: braces would make a list of the two values count and 0 instead of
    // count zeros.
    Flags flags(count, 0);
    for (const std::size_t i : on) {
        // Each index in `on` must be below count, as nothing checks it here.
        flags[i] = 1;
    }
    return flags;
}

// Every setting away from the defaults.
void Fill(CYearSimulation& run) {
    // The name holds a letter outside ASCII, so the round trips also cover the text encoding.
    run.SetName("Referanseår");
    run.SetOutputPath("/tmp/ut/referanse.tvo");
    run.SetHourlyExport(1);
    run.SetHourlyTextPath("/tmp/ut/timer.txt");
    // Flags 0 and 16 are the two ends of the seventeen, so a list that loses or shifts an end
    // shows up.
    for (const int i : {0, 3, 12, 16}) {
        run.SetResultFlag(i, 0);
    }
    // Flags 9 and 13 lie past the first nine, the only ones the layout of version 5.012 can hold.
    for (const int i : {1, 9, 13}) {
        run.SetHourlyFlag(i, 0);
    }
}

// Compares field by field without stopping, so one run reports every setting that differs. It
// includes both paths, so it suits the document and the clipboard text but not the project XML,
// which leaves the paths out.
void ExpectSameSettings(const CYearSimulation& expected, const CYearSimulation& actual) {
    EXPECT_EQ(actual.GetNameText(), expected.GetNameText());
    EXPECT_EQ(actual.GetOutputPath(), expected.GetOutputPath());
    EXPECT_EQ(actual.GetResultFlags(), expected.GetResultFlags());
    EXPECT_EQ(actual.GetHourlyExport(), expected.GetHourlyExport());
    EXPECT_EQ(actual.GetHourlyTextPath(), expected.GetHourlyTextPath());
    EXPECT_EQ(actual.GetHourlyFlags(), expected.GetHourlyFlags());
}

// Serialize works in both directions and the archive decides which: one made without bytes
// collects what is written. The run is therefore not const, although storing is all that happens
// here.
Bytes Store(CYearSimulation& run) {
    CArchive ar;
    run.Serialize(ar);
    return ar.GetBytes();
}

// The counterpart of Store: an archive made over bytes makes the same Serialize read. The registry
// is declared first so that it outlives the archive that is given it.
void Load(CYearSimulation& run, const Bytes& bytes) {
    CClassRegistry registry;
    CArchive ar(bytes, registry);
    run.Serialize(ar);
}

// A stored run of an older layout: the base part, `resultFlags`, then `rest`.
Bytes OlderRecord(const Flags& resultFlags, const std::function<void(CArchive&)>& rest) {
    // Builds the record by hand instead of through a run, which could only write the layouts it
    // still supports. A plain CInputPage writes the base part.
    CArchive ar;
    CInputPage base;
    base.SetName("Gammel");
    base.Serialize(ar);
    // SerializeByteArray needs an array it may change, so it gets a copy of the const argument.
    Flags flags = resultFlags;
    SerializeByteArray(ar, flags);
    rest(ar);
    return ar.GetBytes();
}

TEST(YearSimulationStorageTest, TheDocumentKeepsEverySetting) {
    CRunFixture f;
    CYearSimulation& run = f.AddRun();
    Fill(run);
    const Bytes bytes = Store(run);
    CYearSimulation loaded;
    Load(loaded, bytes);
    ExpectSameSettings(run, loaded);
    // The string is built from the iterator range, so zero bytes in the record do not cut it short
    // and the search covers all of it.
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("Version 6.001 or later"), std::string::npos);
}

// Version 5.012 knows nine hourly flags; loading brings the five it lacks back, on.
TEST(YearSimulationStorageTest, TheLayoutOfVersion5012KeepsNineHourlyFlags) {
    CRunFixture f;
    CYearSimulation& run = f.AddRun();
    Fill(run);
    // Replaces the hourly flags set by Fill: odd indices on, even ones off. The alternation makes
    // a shift by one place visible.
    for (int i = 0; i < CYearSimulation::kHourlyFlagCount; ++i) {
        run.SetHourlyFlag(i, i % 2);
    }
    // The setting belongs to the document and must be made before the run is stored. The run
    // loaded below stands in no document, so it has to recognise the layout from the record alone.
    f.document.SetSavingVersion5012(true);
    const Bytes bytes = Store(run);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("Version 5.012 or later"), std::string::npos);
    const std::size_t tail = 2 + 9; // the 16-bit count and nine flags end the record
    // The count comes low byte first, 9 then 0, followed by flags 0 to 8.
    EXPECT_EQ(Bytes(bytes.end() - tail, bytes.end()), (Bytes{9, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0}));

    CYearSimulation loaded;
    Load(loaded, bytes);
    // Flags 10 and 12 were off in the stored run but come back on, because the record has no place
    // for them.
    EXPECT_EQ(loaded.GetHourlyFlags(), (Flags{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(loaded.GetResultFlags(), run.GetResultFlags());
}

// All stored flags are off, so a flag that is on after loading is one the layout lacked. The
// missing result flags are not at the end: with 14 stored, 12 to 14 come on while 15 and 16 are
// off and must come from stored flags. With 15 stored only 13 and 14 come on, with 16 only 14.
// Hourly flags are missing from the end.
TEST(YearSimulationStorageTest, OlderLayoutsLoadWithTheFlagsTheyLackOn) {
    struct CCase {
        const char* version; // null: the oldest layout, the output path in its place
        std::size_t resultCount;
        int hourlyCount; // -1: none stored
        Flags resultFlags;
        Flags hourlyFlags;
    };
    const Flags allHourly(14, 1);
    const CCase cases[] = {
        {nullptr, 14, -1, FlagsOf(17, {12, 13, 14}), allHourly},
        {"Version 4.12 or later", 14, -1, FlagsOf(17, {12, 13, 14}), allHourly},
        {"Version 4.15 or later", 14, 9, FlagsOf(17, {12, 13, 14}), FlagsOf(14, {9, 10, 11, 12, 13})},
        {"Version 5.04 or later", 15, 9, FlagsOf(17, {13, 14}), FlagsOf(14, {9, 10, 11, 12, 13})},
        {"Version 5.009 or later", 16, 9, FlagsOf(17, {14}), FlagsOf(14, {9, 10, 11, 12, 13})},
        {"Version 5.012 or later", 17, 9, FlagsOf(17, {}), FlagsOf(14, {9, 10, 11, 12, 13})},
        {"Version 5.018 or later", 17, 10, FlagsOf(17, {}), FlagsOf(14, {10, 11, 12, 13})},
        {"Version 5.052 or later", 17, 13, FlagsOf(17, {}), FlagsOf(14, {13})},
        {"Version 6.001 or later", 17, 14, FlagsOf(17, {}), FlagsOf(14, {})},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.version != nullptr ? c.version : "oldest");
        const Bytes bytes = OlderRecord(Flags(c.resultCount, 0), [&c](CArchive& ar) {
            // In the oldest layout the output path follows the flags directly, where later ones
            // have the version text, so the reader can tell them apart only by the text itself.
            if (c.version == nullptr) {
                ar << "gammel.tvo";
                return;
            }
            ar << c.version << "gammel.tvo" << std::int32_t{1} << "gamle timer.txt";
            // The layout of 4.12 ends after the text path; reading it must not ask for hourly
            // flags that are not there.
            if (c.hourlyCount >= 0) {
                Flags hourly(static_cast<std::size_t>(c.hourlyCount), 0);
                SerializeByteArray(ar, hourly);
            }
        });
        CYearSimulation loaded;
        Load(loaded, bytes);
        EXPECT_EQ(loaded.GetNameText(), "Gammel");
        EXPECT_EQ(loaded.GetOutputPath(), "gammel.tvo");
        // The oldest record says nothing of the hourly export, so a new run's own values remain:
        // off, with the default file name.
        EXPECT_EQ(loaded.GetHourlyExport(), c.version != nullptr ? 1 : 0);
        EXPECT_EQ(loaded.GetHourlyTextPath(), c.version != nullptr ? "gamle timer.txt" : "timeverdier.txt");
        EXPECT_EQ(loaded.GetResultFlags(), c.resultFlags);
        EXPECT_EQ(loaded.GetHourlyFlags(), c.hourlyFlags);
    }
}

// Stored counts may come from anywhere: the run keeps its own counts, missing flags on.
TEST(YearSimulationStorageTest, StoredFlagsOfAnotherCountTakeTheRunsCount) {
    // No flags, too few and too many, under a version text that promises 17 and 14.
    for (const std::size_t count : {std::size_t{0}, std::size_t{3}, std::size_t{40}}) {
        SCOPED_TRACE(count);
        const Bytes bytes = OlderRecord(Flags(count, 0), [count](CArchive& ar) {
            ar << "Version 6.001 or later"
               << "a.tvo" << std::int32_t{0} << "t.txt";
            Flags hourly(count, 0);
            SerializeByteArray(ar, hourly);
        });
        CYearSimulation loaded;
        Load(loaded, bytes);
        // These stop the test on a wrong size, since back() on an empty list is undefined.
        ASSERT_EQ(loaded.GetResultFlags().size(), 17u);
        ASSERT_EQ(loaded.GetHourlyFlags().size(), 14u);
        // The last flag is read only if the stored count reaches it. Of the three counts only 40
        // does; with 0 or 3 it is missing and comes on.
        EXPECT_EQ(loaded.GetResultFlags().back(), count >= 17 ? 0 : 1);
        EXPECT_EQ(loaded.GetHourlyFlags().back(), count >= 14 ? 0 : 1);
    }
}

TEST(YearSimulationStorageTest, ProjectXmlWritesTheFlagsButNotThePaths) {
    CRunFixture f;
    CYearSimulation& run = f.AddRun();
    Fill(run);
    const std::unique_ptr<XmlElem> element = run.WriteXml();
    EXPECT_EQ(element->GetName(), "yearsim");
    EXPECT_EQ(ReadXmlString(*element, "hour_val_room_temp"), "false");
    EXPECT_EQ(ReadXmlString(*element, "hour_val_fans"), "true");
    EXPECT_EQ(ReadXmlString(*element, "result_net_energy_table"), "false");
    EXPECT_EQ(ReadXmlString(*element, "result_input_doc_table"), "true");
    // With the hourly export on, 4 + 14 + 17 = 35 attributes. With it off, the check at the end
    // finds 21: the fourteen hourly ones are left out.
    EXPECT_EQ(element->GetAttributeCount(), 4 + 14 + 17);
    EXPECT_EQ(run.WriteXmlV7(), nullptr);

    CYearSimulation& read = f.AddRun();
    EXPECT_EQ(read.ReadXml(*element), 1);
    EXPECT_EQ(read.GetNameText(), run.GetNameText());
    EXPECT_EQ(read.GetResultFlags(), run.GetResultFlags());
    EXPECT_EQ(read.GetHourlyFlags(), run.GetHourlyFlags());
    EXPECT_EQ(read.GetHourlyExport(), 1);
    // The element carries no path, so the run read from it has the default name in the project's
    // output folder, not the path set by Fill.
    EXPECT_EQ(read.GetHourlyTextPath(), f.Output("timeverdier.txt").string());

    run.SetHourlyExport(0);
    EXPECT_EQ(run.WriteXml()->GetAttributeCount(), 4 + 17);
}

// An hourly flag that reads as on also switches the hourly export on. The attribute alone is not
// enough: "ja" is present, yet both stay off.
TEST(YearSimulationStorageTest, ProjectXmlReadsOnlyTrueAsOn) {
    struct CCase {
        const char* extTemp; // null: no hourly attribute at all
        int hourlyExport;
        int firstHourlyFlag;
    };
    for (const CCase& c : {CCase{nullptr, 0, 0}, {"TRUE", 1, 1}, {"ja", 0, 0}, {"True", 1, 1}}) {
        SCOPED_TRACE(c.extTemp != nullptr ? c.extTemp : "none");
        CRunFixture f;
        XmlElem element("yearsim");
        WriteXmlString(element, "name", "Fra fil");
        WriteXmlString(element, "result_co2_table", "TRUE");
        if (c.extTemp != nullptr) {
            WriteXmlString(element, "hour_val_ext_temp", c.extTemp);
        }
        CYearSimulation& run = f.AddRun();
        EXPECT_EQ(run.ReadXml(element), 1);
        EXPECT_EQ(run.GetNameText(), "Fra fil");
        EXPECT_EQ(run.GetHourlyExport(), c.hourlyExport);
        // Flags without an attribute read as off here, whereas flags missing from a document
        // record come on.
        EXPECT_EQ(run.GetHourlyFlags(), c.firstHourlyFlag != 0 ? FlagsOf(14, {0}) : FlagsOf(14, {}));
        EXPECT_EQ(run.GetResultFlags(), FlagsOf(17, {2}));
    }
}

// The text of a run ends with the child count, which the run takes along.
TEST(YearSimulationStorageTest, TheClipboardTextReadsBackWholeWithTheChildCount) {
    CRunFixture f;
    CYearSimulation& run = f.AddRun();
    Fill(run);
    // Kept in a named string because the views below point into it.
    const std::string text = run.GetClipboardText();
    std::string_view view(text);
    std::string_view typeLine;
    // TakeLine also moves the view past the line; ReadText expects the text after the type line.
    ASSERT_TRUE(CInputPage::TakeLine(view, typeLine));
    EXPECT_EQ(typeLine, "21");
    CYearSimulation& pasted = f.AddRun();
    ASSERT_TRUE(pasted.ReadText(view));
    EXPECT_TRUE(view.empty());
    ExpectSameSettings(run, pasted);
}

// Counts from the text are held to the run's: surplus flags are read and dropped, and a text
// that breaks off or counts below zero is refused, the hourly settings as they were.
TEST(YearSimulationStorageTest, ClipboardCountsAreHeldToTheRunsFlags) {
    // Three lines, the name and two empty ones, come before the count of result flags.
    const std::string head = "Navn\n\n\n";
    // In order: export on, a count of two flags, the text path, the two flags, and the child count
    // 0.
    const std::string hourly = "1\n2\ntimer.txt\n0\n0\n0\n";
    std::string manyResults = "20\n";
    for (int i = 0; i < 20; ++i) {
        manyResults += "0\n";
    }
    struct CCase {
        std::string text;
        bool accepted;
    };
    // The first text has 20 result flags, of which 17 are kept; the other three must still be
    // read, or "0" would be taken for the output path. The refused ones fail on a negative result
    // count, an "x" in place of a flag, a negative hourly count, and two hourly flags announced
    // with one given.
    const CCase cases[] = {
        {head + manyResults + "ut.tvo\n" + hourly, true},
        {head + "2\n0\n0\nut.tvo\n" + hourly, true},
        {head + "-1\nut.tvo\n" + hourly, false},
        {head + "2\n0\nx\nut.tvo\n" + hourly, false},
        {head + "2\n0\n0\nut.tvo\n1\n-2\ntimer.txt\n0\n", false},
        {head + "2\n0\n0\nut.tvo\n1\n2\ntimer.txt\n0\n", false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.text);
        CRunFixture f;
        CYearSimulation& run = f.AddRun();
        std::string_view view(c.text);
        EXPECT_EQ(run.ReadText(view), c.accepted);
        if (!c.accepted) {
            // The last two refused texts fail after their export line, a 1, has been read. That
            // the export is still 0 shows the hourly settings are taken over only once they have
            // been read whole.
            EXPECT_EQ(run.GetHourlyExport(), 0);
            EXPECT_EQ(run.GetHourlyFlags(), Flags(14, 1));
            continue;
        }
        EXPECT_EQ(run.GetResultFlags()[0], 0);
        EXPECT_EQ(run.GetResultFlags()[1], 0);
        // Only the first text has "20" right after the head, at position 7, and so stores flag 16
        // as off. The second stores two flags and leaves it on.
        EXPECT_EQ(run.GetResultFlags()[16], c.text.find("20\n") == head.size() ? 0 : 1);
        EXPECT_EQ(run.GetOutputPath(), "ut.tvo");
        EXPECT_EQ(run.GetHourlyExport(), 1);
        EXPECT_EQ(run.GetHourlyFlags(), FlagsOf(14, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
        EXPECT_TRUE(view.empty());
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
