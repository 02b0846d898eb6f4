// Climate text lines: the export format, the import's number reading, ranges and line errors.
#include "reference/ClimateTextFile.h"

#include "platform/ScriptedMessageBox.h"
#include "platform/TemporaryFolder.h"
#include "ui/CheckedFixtureFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include <cmath>
#include <memory>

namespace TERVAK_TEST_UNIT {

namespace {

// The value-initialised array has all columns off, and the enumerator's number is the index of its
// column. With one column on, a line consists of a single field.
ClimateTextColumns Only(ClimateTextColumn column) {
    ClimateTextColumns columns{};
    columns[static_cast<int>(column)] = true;
    return columns;
}

TEST(ClimateTextFile, FormatsWithCommaAndATabAfterEveryValue) {
    CClimateHour hour;
    hour.temperature = -3.26f;
    hour.relativeHumidity = 84.4f;
    // The nearest float to 3.05 lies slightly below it, which is why one decimal gives "3,0" and
    // not "3,1".
    hour.windSpeed = 3.05f;
    hour.windDirection = 359.6f;
    hour.globalIlluminance = 12345.4f;
    hour.diffuseIlluminance = 0.0f;
    // 512.5 is exact as a float and so a true tie. It is written as the even neighbour, "512".
    hour.directNormal = 512.5f;
    hour.diffuseHorizontal = 97.49f;
    hour.solarAltitude = 12.6f;
    hour.solarAzimuth = -41.7f;
    // The column decides the number of decimals: temperature and wind speed get one, the others
    // are written as whole numbers. The tab also follows the last value, and with no column on the
    // line is empty.
    EXPECT_EQ(CClimateTextFile(Only(ClimateTextColumn::Temperature)).FormatLine(hour), "-3,3\t");
    EXPECT_EQ(CClimateTextFile(Only(ClimateTextColumn::SolarAltitude)).FormatLine(hour), "13\t");
    EXPECT_EQ(CClimateTextFile(kAllClimateTextColumns).FormatLine(hour),
              "-3,3\t84\t3,0\t360\t12345\t0\t512\t97\t13\t-42\t");
    EXPECT_EQ(CClimateTextFile(ClimateTextColumns{}).FormatLine(hour), "");
}

// A value of several numbers fails its line rather than giving the first of them, and so does a
// quote within a value: `1"2` is no 12.
TEST(ClimateTextFile, ReadsNumbersTheWayTheFilesWriteThem) {
    struct Case {
        const char* field;
        bool ok;
        float value;
    };
    // Comma and point both serve as decimal sign, but not together or twice. Text after a number
    // is accepted if it is a unit such as "7 kg", not if it is another number as in "1 2".
    // Hexadecimal, "inf" and "nan" are refused, although the C library's number functions read
    // them. "80,1" is well formed but lies outside -80 to 80.
    const Case cases[] = {
        {"12,5", true, 12.5f},   {"\"12,5\"", true, 12.5f}, {"12.5", true, 12.5f},    {"12,5,3", false, 0},
        {"  -7\t", true, -7.0f}, {"+4", true, 4.0f},        {".5", true, 0.5f},       {"80", true, 80.0f},
        {"1e1", true, 10.0f},    {"7 kg", true, 7.0f},      {"", false, 0},           {"abc", false, 0},
        {"80,1", false, 0},      {"-80.5", false, 0},       {"0x10", false, 0},       {"inf", false, 0},
        {"nan", false, 0},       {"1e999", false, 0},       {"-", false, 0},          {".", false, 0},
        {"1 2", false, 0},       {"1.2,5", false, 0},       {"12,5 °C", true, 12.5f},
        // A pair of quotes around the whole field is no part of it; any other quote is.
        {" \"7\" \t", true, 7.0f}, {"1\"2", false, 0},        {"\"1\"2\"", false, 0},    {"12\"", false, 0},
        {"\"12", false, 0},       {"\"\"", false, 0},         {"\"", false, 0},
    };
    const CClimateTextFile file(Only(ClimateTextColumn::Temperature));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        CClimateHour hour;
        // 99 is outside the temperature range, so no accepted field can produce it. Finding it
        // afterwards proves that a refused field does not touch the hour.
        hour.temperature = 99.0f;
        EXPECT_EQ(file.ParseLine(c.field, hour), c.ok);
        EXPECT_EQ(hour.temperature, c.ok ? c.value : 99.0f);
    }
}

TEST(ClimateTextFile, EachColumnHasItsRange) {
    struct Case {
        ClimateTextColumn column;
        const char* inside;
        const char* outside;
    };
    // Limits belong to the range: 100, 50, 360, 200000, -90 and -180 are themselves accepted. The
    // second text of each row lies just beyond one of the two ends.
    const Case cases[] = {
        {ClimateTextColumn::RelativeHumidity, "100", "100,5"},
        {ClimateTextColumn::WindSpeed, "50", "-0,1"},
        {ClimateTextColumn::WindDirection, "360", "361"},
        {ClimateTextColumn::DirectNormal, "200000", "200001"},
        {ClimateTextColumn::SolarAltitude, "-90", "-91"},
        {ClimateTextColumn::SolarAzimuth, "-180", "180,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.column));
        const CClimateTextFile file(Only(c.column));
        CClimateHour hour;
        EXPECT_TRUE(file.ParseLine(c.inside, hour));
        EXPECT_FALSE(file.ParseLine(c.outside, hour));
    }
}

// Fields are read from the left and stored one by one, with no rollback. "Nord" fails as wind
// direction, so the three values before it are already in the hour and the direction keeps its 0.
TEST(ClimateTextFile, FailingColumnKeepsTheColumnsReadBeforeIt) {
    CClimateHour hour;
    EXPECT_FALSE(CClimateTextFile(kAllClimateTextColumns).ParseLine("5\t60\t3\tNord\t0\t", hour));
    EXPECT_EQ(hour.temperature, 5.0f);
    EXPECT_EQ(hour.relativeHumidity, 60.0f);
    EXPECT_EQ(hour.windSpeed, 3.0f);
    EXPECT_EQ(hour.windDirection, 0.0f);
}

// Builds a year whose values vary from hour to hour, have more digits than the export writes and
// stay within the import's ranges, so that it can be exported and read back. Temperature, for
// example, stays between about -12.4 and 7.7, and wind speed between about 3.0 and 5.1.
std::unique_ptr<CClimateYear> SampleYear() {
    auto year = std::make_unique<CClimateYear>();
    for (int d = 0; d < kDaysPerYear; ++d) {
        for (int h = 0; h < kHoursPerDay; ++h) {
            CClimateHour& hour = year->Day(d).hours[h];
            // The hour of the year, from 0 to 8759.
            const float x = static_cast<float>(d * 24 + h);
            hour.temperature = 10.0f * std::sin(x / 500.0f) - 2.37f;
            hour.relativeHumidity = 50.0f + 40.0f * std::cos(x / 77.0f);
            hour.windSpeed = 4.04f + std::sin(x);
            // Stays below 360 before rounding. A value such as 359.6 is exported as 360, which the
            // import still accepts.
            hour.windDirection = std::fmod(x * 7.3f, 360.0f);
            hour.globalIlluminance = 30000.0f * std::fabs(std::sin(x / 24.0f));
            hour.diffuseIlluminance = 0.4f * hour.globalIlluminance;
            hour.directNormal = 700.0f * std::fabs(std::sin(x / 24.0f));
            hour.diffuseHorizontal = 120.3f;
            hour.solarAltitude = 45.0f * std::sin(x / 3.8f);
            hour.solarAzimuth = 170.0f * std::sin(x / 5.1f);
        }
    }
    return year;
}

// Rounding loses at most half a unit of the last written digit: 0.05 with one decimal and 0.5 for
// whole numbers. The small extra terms allow for float precision, which is coarser for
// illuminances near 30000 than for temperatures.
TEST(ClimateTextFile, ExportReimportsWithinItsRounding) {
    const auto year = SampleYear();
    const CClimateTextFile file(kAllClimateTextColumns);
    const std::string text = file.ExportLines(*year);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    auto imported = std::make_unique<CClimateYear>();
    // ImportLines answers 0 on success, otherwise the number of the line it stopped at, counted
    // from 1.
    ASSERT_EQ(file.ImportLines(text, *imported), 0);
    // Steps of 13 days take 29 days, including the first and the last, since 28 times 13 is 364.
    // The two diffuse columns are not compared here; the comparison of the whole text at the end
    // covers them.
    for (int d = 0; d < kDaysPerYear; d += 13) {
        for (int h = 0; h < kHoursPerDay; ++h) {
            SCOPED_TRACE(d * 24 + h);
            const CClimateHour& a = year->Day(d).hours[h];
            const CClimateHour& b = imported->Day(d).hours[h];
            EXPECT_NEAR(a.temperature, b.temperature, 0.05f + 1e-5f);
            EXPECT_NEAR(a.windSpeed, b.windSpeed, 0.05f + 1e-5f);
            EXPECT_NEAR(a.relativeHumidity, b.relativeHumidity, 0.5f + 1e-4f);
            EXPECT_NEAR(a.windDirection, b.windDirection, 0.5f + 1e-4f);
            EXPECT_NEAR(a.globalIlluminance, b.globalIlluminance, 0.5f + 1e-2f);
            EXPECT_NEAR(a.directNormal, b.directNormal, 0.5f + 1e-4f);
            EXPECT_NEAR(a.solarAltitude, b.solarAltitude, 0.5f + 1e-4f);
            EXPECT_NEAR(a.solarAzimuth, b.solarAzimuth, 0.5f + 1e-4f);
        }
    }
    // Exporting what was imported gives the same text again.
    EXPECT_EQ(file.ExportLines(*imported), text);
}

TEST(ClimateTextFile, BadOrMissingLineStopsTheImportAtItsNumber) {
    const CClimateTextFile file(Only(ClimateTextColumn::Temperature));
    std::string text;
    // A complete file has 365 times 24, or 8760, lines, one for each hour.
    for (int line = 1; line <= 8760; ++line) {
        text += line == 4000 ? "x\n" : "1,5\n";
    }
    auto year = std::make_unique<CClimateYear>();
    EXPECT_EQ(file.ImportLines(text, *year), 4000);
    EXPECT_EQ(year->Day(166).hours[14].temperature, 1.5f); // line 3999
    EXPECT_EQ(year->Day(166).hours[15].temperature, 0.0f); // line 4000 and after untouched

    // Text that ends too early fails at the first line it lacks, here 4. LF and CRLF may be mixed,
    // and the last line needs no line end: its 3 is read.
    EXPECT_EQ(file.ImportLines("1\n2\r\n3", *year), 4);
    EXPECT_EQ(year->Day(0).hours[1].temperature, 2.0f);
    EXPECT_EQ(year->Day(0).hours[2].temperature, 3.0f);
}

TEST(ClimateTextFile, NoColumnSelectedReadsAndWritesEmptyLines) {
    const CClimateTextFile file(ClimateTextColumns{});
    const auto year = SampleYear();
    auto copy = std::make_unique<CClimateYear>(*year);
    // With no column selected there is no field to fail, so even an empty text counts as complete
    // and the year is left as it was.
    EXPECT_EQ(file.ImportLines("", *copy), 0);
    EXPECT_FALSE(copy->IsDifferent(*year));
    const std::string text = file.ExportLines(*year);
    // All 8760 lines are still written, each consisting of CR and LF alone, which gives 17520
    // bytes.
    EXPECT_EQ(text.size(), 2u * 8760u);
}

std::string ReadText(const std::filesystem::path& path) {
    // Binary mode keeps the CR characters on Windows, so the content can be compared byte for byte
    // with ExportLines.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each successful operation shows one message, so the log has two entries in the order of the
// calls. The file must hold exactly what ExportLines gives, and the import must lead back to the
// same text.
TEST(ClimateTextFile, FileExportAndImportSayHowTheyWent) {
    CTemporaryFolder folder;
    const std::filesystem::path path = folder.GetPath() / "år.txt";
    const auto year = SampleYear();
    const CClimateTextFile file(kAllClimateTextColumns);
    CScriptedMessageBox messages;
    ASSERT_TRUE(file.Export(CheckedFixtureFile(path), *year, messages));
    EXPECT_EQ(ReadText(path), file.ExportLines(*year));
    auto imported = std::make_unique<CClimateYear>();
    ASSERT_TRUE(file.Import(path, *imported, messages));
    ASSERT_EQ(messages.GetLog().size(), 2u);
    EXPECT_EQ(messages.GetLog()[0].text, "Eksportering av klimadata er utført.");
    EXPECT_EQ(messages.GetLog()[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages.GetLog()[1].text, "Importering av klimadata er utført.");
    EXPECT_EQ(file.ExportLines(*imported), file.ExportLines(*year));
}

TEST(ClimateTextFile, FileFaultsAreReportedWithPathOrLine) {
    CTemporaryFolder folder;
    const CClimateTextFile file(Only(ClimateTextColumn::Temperature));
    auto year = std::make_unique<CClimateYear>();
    CScriptedMessageBox messages;

    const std::filesystem::path missing = folder.GetPath() / "mangler.txt";
    EXPECT_FALSE(file.Import(missing, *year, messages));
    const std::filesystem::path shortFile = folder.GetPath() / "kort.txt";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the import opens it.
    std::ofstream(shortFile) << "1\n2\n3\n";
    EXPECT_FALSE(file.Import(shortFile, *year, messages));
    EXPECT_EQ(year->Day(0).hours[2].temperature, 3.0f);
    // The folder "ingen" is never created, so the file cannot be opened for writing.
    const std::filesystem::path noFolder = folder.GetPath() / "ingen" / "ut.txt";
    EXPECT_FALSE(file.Export(CheckedFixtureFile(noFolder), *year, messages));

    ASSERT_EQ(messages.GetLog().size(), 3u);
    EXPECT_EQ(messages.GetLog()[0].text, "Kan ikke importere fra (" + missing.string() + ")");
    EXPECT_EQ(messages.GetLog()[1].text,
              "En feil oppsto ved lesing av linje 4 i importfilen: Verdien '' for "
              "\"Temperatur [°C]\" er ikke ett tall i området -80 - 80\n\nTimene før "
              "linje 4 er hentet fra filen, resten av året er som før. \"Avbryt\" lar "
              "klimastedet være som det var.");
    EXPECT_EQ(messages.GetLog()[2].text, "Kan ikke åpne eksportfilen (" + noFolder.string() + ")");
}

// The stop names the line, the column, the text it held and its range, so that a user finds the
// value to correct; the hours before it are read.
TEST(ClimateTextFile, AStopNamesTheLineTheColumnItsTextAndItsRange) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The value is quoted without the pair of quotes around the field: "1 200" appears bare, and 3
    // with two quotes behind it keeps one. A number outside its range, such as 101, gets the same
    // wording as text that is no number. The bytes E6 and F8 are "æ" and "ø" in Latin-1 but not
    // valid UTF-8, and the message must still show the letters.
    const Case cases[] = {
        {"5\t8'2\t3\t",
         "linje 2 i importfilen: Verdien '8'2' for \"Relativ luftfuktighet [%]\" er ikke ett tall i "
         "området 0 - 100"},
        {"5\t60\t3_5\t",
         "linje 2 i importfilen: Verdien '3_5' for \"Vindhastighet [m/s]\" er ikke ett tall i "
         "området 0 - 50"},
        {"5\t101\t3\t",
         "linje 2 i importfilen: Verdien '101' for \"Relativ luftfuktighet [%]\" er ikke ett tall i "
         "området 0 - 100"},
        {"\"1 200\"\t60\t3\t",
         "linje 2 i importfilen: Verdien '1 200' for \"Temperatur [°C]\" er ikke ett tall i "
         "området -80 - 80"},
        {"5\t1\"2\t3\t",
         "linje 2 i importfilen: Verdien '1\"2' for \"Relativ luftfuktighet [%]\" er ikke ett tall i "
         "området 0 - 100"},
        {"5\t60\t\"3\"\"\t",
         "linje 2 i importfilen: Verdien '3\"' for \"Vindhastighet [m/s]\" er ikke ett tall i "
         "området 0 - 50"},
        {"5\t\xE6\xF8\t3\t",
         "linje 2 i importfilen: Verdien 'æø' for \"Relativ luftfuktighet [%]\" er ikke ett tall "
         "i området 0 - 100"},
    };
    CTemporaryFolder folder;
    ClimateTextColumns columns{};
    // Temperature, relative humidity and wind speed, the first three columns, matching the three
    // fields of the test lines.
    columns[0] = columns[1] = columns[2] = true;
    const CClimateTextFile file(columns);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::filesystem::path path = folder.GetPath() / "klima.txt";
        std::ofstream(path, std::ios::binary) << "1\t50\t2\t\r\n" << c.line << "\r\n";
        auto year = std::make_unique<CClimateYear>();
        CScriptedMessageBox messages;
        EXPECT_FALSE(file.Import(path, *year, messages));
        ASSERT_EQ(messages.GetLog().size(), 1u);
        EXPECT_EQ(messages.GetLog()[0].text,
                  std::string("En feil oppsto ved lesing av ") + c.message +
                      "\n\nTimene før linje 2 er hentet fra filen, resten av året er "
                      "som før. \"Avbryt\" lar klimastedet være som det var.");
        EXPECT_EQ(year->Day(0).hours[0].relativeHumidity, 50.0f);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
