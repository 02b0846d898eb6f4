// The page header's lines and stored layout, and the energy-label scales.
#include "ResultFixtures.h"
#include "StreamBytes.h"

#include "results/EnergyMark2Chart.h"
#include "results/EnergyMarkChart.h"
#include "results/HeatingMarkBar.h"

#include "platform/Text.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace TERVAK_TEST_UNIT {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The first eight lines are drawn under the header's rule; the ninth, the product name joined to
// the title of report kind 0, goes to the foot of the page. The whole array is compared, so a
// changed order fails as well as a changed text.
TEST(Header, FillFormatsTheNineLines) {
    CHeader header(0);
    CHeaderSource source = SampleHeaderSource();
    header.Fill(source, "Sommerdag", "Kontorbygg", "Z1");
    const std::array<std::string, CHeader::kLineCount> expected{
        "Simuleringsnavn: Sommerdag",
        "Tid/dato simulering: 09:05 3/2-2025",
        "Programversjon: 7.050",
        "Simuleringsansvarlig: Kari Nordmann",
        "Firma: Bygg AS",
        "Inndatafil: /home/kari/prosjekt.tvi",
        "Prosjekt: Kontorbygg",
        "Sone: Z1",
        "TERVAK; Resultater sommersimulering",
    };
    EXPECT_EQ(header.GetLines(), expected);
}

// The clock is shown in Central European time whatever the host's zone: 07:30 UTC in July is
// 09:30 summer time.
TEST(Header, ShowsTheTimeInCentralEuropeanSummerTime) {
    CHeader header(1);
    CHeaderSource source;
    source.now = CTime(1751355000); // 2025-07-01 07:30 UTC
    header.Fill(source, "", "", "");
    // Hour and minute are padded to two digits, but day and month are not: 1 July shows as "1/7".
    EXPECT_EQ(header.GetLines()[1], "Tid/dato simulering: 09:30 1/7-2025");
}

TEST(Header, ReportKindsChooseTheReportTitle) {
    EXPECT_EQ(CHeader(2).GetReportTitle(), "Resultater årssimulering");
    EXPECT_EQ(CHeader(9).GetReportTitle(), "Evaluering Energiregler 2016");
    EXPECT_EQ(CHeader(8).GetReportTitle(), "Lønnsomhet tiltak");
    // The kind is checked at construction, before a title is asked for: 9 is accepted above, 10 is
    // already out of range.
    EXPECT_THROW(CHeader(10), std::out_of_range);
    EXPECT_THROW(CHeader(-1), std::out_of_range);
}

// A path of more than 80 characters keeps its first three, then "..." and the part from the last
// separator on, whichever slash it is. Without a separator the last 74 characters follow instead,
// which gives 3 + 3 + 74 = 80.
TEST(Header, LongInputPathsKeepTheirHeadAndFileName) {
    const std::string folder(70, 'd');
    // Eighty of these letters are 160 bytes, so a limit counted in bytes would shorten them, and a
    // cut after three bytes would split the second letter.
    std::string letters80;
    for (int i = 0; i < 80; ++i) {
        letters80 += "ø";
    }
    std::string letters74;
    for (int i = 0; i < 74; ++i) {
        letters74 += "ø";
    }
    struct Case {
        const char* what;
        std::string path;
        std::size_t characters;
        std::string shown;
    };
    const Case cases[] = {
        {"80 characters stay whole", "C:\\" + folder + "\\ab.tvi", 80, "C:\\" + folder + "\\ab.tvi"},
        {"81 characters with a backslash", "C:\\" + folder + "\\abc.tvi", 81, "C:\\...\\abc.tvi"},
        {"81 characters with a slash", "/h/" + folder + "/abc.tvi", 81, "/h/.../abc.tvi"},
        {"no separator keeps the last 74", "abc" + std::string(78, 'x'), 81, "abc..." + std::string(74, 'x')},
        {"80 two-byte characters stay whole", letters80, 80, letters80},
        {"81 two-byte characters are cut by character", letters80 + "ø", 81, "øøø..." + letters74},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases must lie exactly at the limit, 3 + 70 + 7 = 80 and 3 + 70 + 8 = 81, or they
        // would not show where shortening begins.
        ASSERT_EQ(Utf8Length(c.path), c.characters);
        EXPECT_EQ(ShortenInputPath(c.path), c.shown);
    }
}

TEST(Header, StoresTheBasePartWithAnEmptyTitleThenItsLines) {
    CHeader header(0);
    header.Fill(SampleHeaderSource(), "S", "P", "Z1");
    CStreamBytes expected;
    expected.NewClass("CHeader").U8(0).I32(0).U32(0);
    // The lines come from the header itself, so this checks their order and encoding, not their
    // wording.
    for (const std::string& line : header.GetLines()) {
        expected.Str(line);
    }
    expected.Str("Resultater sommersimulering");
    EXPECT_EQ(StoredBytes(header), expected.Get());
    EXPECT_EQ(header.GetItemKind(), CGraphicsItem::kPageHeader);
}

// The newer scale gives a grade up to and including its limit, the older only below it. A figure
// of 75 stops at the limit 75 on the newer scale, grade B, but goes on to 100 on the older, grade
// C. Past the sixth limit both give G.
TEST(EnergyGrade, AFigureOnALimitTakesItsGradeOnlyOnTheNewerScale) {
    const CGradeLimits limits{50, 75, 100, 125, 150, 175};
    struct Case {
        float figure;
        const char* newer;
        const char* older;
    };
    const Case cases[] = {
        {75.0f, "B", "C"}, {100.0f, "C", "D"}, {100.01f, "D", "D"}, {10.0f, "A", "A"},
        {175.0f, "F", "G"}, {200.0f, "G", "G"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        CEnergyMark2Chart newer;
        newer.Set(c.figure, 50, limits);
        EXPECT_EQ(newer.GetGradeLetter(), c.newer);
        CEnergyMarkChart older;
        older.Set(c.figure, limits);
        EXPECT_EQ(older.GetGradeLetter(), c.older);
    }
}

TEST(EnergyGrade, ScalesStoreNumbersOnlyAfterTheirTags) {
    const CGradeLimits limits{50, 75, 100, 125, 150, 175};
    CEnergyMark2Chart newer;
    newer.Set(95.5f, 40, limits);
    CEnergyMarkChart older;
    older.Set(95.5f, limits);
    CHeatingMarkBar bar;
    bar.SetValue(35.5f);
    // Appends the six limits to the stream it is given. The chained calls below return that same
    // stream, so newerBytes and olderBytes themselves grow.
    const auto limitBytes = [&](CStreamBytes& b) -> CStreamBytes& {
        for (const float limit : limits) {
            b.F32(limit);
        }
        return b;
    };
    CStreamBytes newerBytes;
    limitBytes(newerBytes.NewClass("CEnergyMark2Chart").F32(95.5f).F32(40));
    CStreamBytes olderBytes;
    limitBytes(olderBytes.NewClass("CEnergyMarkChart").F32(95.5f));
    EXPECT_EQ(StoredBytes(newer), newerBytes.Get());
    EXPECT_EQ(StoredBytes(older), olderBytes.Get());
    EXPECT_EQ(StoredBytes(bar), CStreamBytes().NewClass("CHeatingMarkBar").F32(35.5f).Get());
    // A new class's tag is three 16-bit words and the name, here 17 letters. After it come eight
    // floats of four bytes; the older scale has one fewer.
    EXPECT_EQ(newerBytes.Get().size() - (6 + 17), 32u);
    EXPECT_EQ(olderBytes.Get().size() - (6 + 16), 28u);
}

// Labels are not in the stored bytes, so loading has to build them again from the limits.
TEST(EnergyGrade, LoadingTheNewerScaleMakesItsLabels) {
    CEnergyMark2Chart chart;
    chart.Set(95.5f, 40, {50, 75, 100, 125, 150, 175.5f});
    auto loaded = LoadObject(StoredBytes(chart));
    const auto& read = static_cast<const CEnergyMark2Chart&>(*loaded);
    EXPECT_EQ(read.GetTitle(), "ENERGIMERKE");
    EXPECT_EQ(read.GetRowLabels()[0], "A <= 50,00 kWh/m²");
    EXPECT_EQ(read.GetRowLabels()[5], "F <= 175,50 kWh/m²");
    // Seven grades share six limits: G repeats F's limit with ">".
    EXPECT_EQ(read.GetRowLabels()[6], "G > 175,50 kWh/m²");
    EXPECT_EQ(read.GetColumnLabels(), (std::array<std::string, 5>{">= 82,5 %", "< 82,5 %", "< 65,0 %", "< 47,5 %",
                                                                    "< 30,0 %"}));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
