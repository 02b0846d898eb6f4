// The window airing in project XML: its attributes and their formats, what reads back, and the
// attributes that are read only in pairs or stop the reading.
#include "WindowAiringTestSupport.h"

#include "model/ElementXmlReaders.h"
#include "model/XmlReadContext.h"
#include "xml/XmlAttr.h"
#include "xml/XmlDoc.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

#include <utility>

namespace TERVAK_TEST_UNIT {

using namespace airing_test;

namespace {

using CAttributes = std::vector<std::pair<std::string, std::string>>;

CAttributes Attributes(const XmlElem& element) {
    CAttributes attributes;
    for (const auto& attribute : element.GetAttributes()) {
        attributes.emplace_back(attribute->GetName(), attribute->GetValue());
    }
    return attributes;
}

// Reads `attributes` of a "window_airing" element below the fixture's zone with the reader the
// zone finds for it: the result. The new element is the zone's last child.
int ReadAiring(CAiringFixture& f, const std::string& attributes) {
    XmlDoc xml;
    xml.LoadText("<window_airing " + attributes + "/>");
    CXmlReadContext context(f.test.Context());
    return ReadXmlChild(f.zone, *xml.GetRoot(), context);
}

const CWindowAiring& LastRead(CAiringFixture& f) {
    return dynamic_cast<const CWindowAiring&>(*f.zone.GetChildren().back());
}

const CWindowAiring& RoundTrip(CAiringFixture& f) {
    const std::unique_ptr<XmlElem> element = f.airing.WriteXml();
    CXmlReadContext context(f.test.Context());
    EXPECT_EQ(ReadXmlChild(f.zone, *element, context), 1);
    return LastRead(f);
}

} // namespace

TEST(WindowAiringXml, AttributesAndFormats) {
    CAiringFixture f;
    FillInputs(f);
    const CAttributes written = Attributes(*f.airing.WriteXml());
    const CAttributes own(written.begin() + 4, written.end());
    EXPECT_EQ(written[0].first, "id");
    EXPECT_EQ(written[3].first, "measure_id");
    const CAttributes expected{
        {"opening_area", "0.75"},     {"opening_height", "1.25"}, {"number", "3"},
        {"top_swung_window", "true"}, {"opening_angle", "45.5"},  {"start_time", "22.00"},
        {"end_time", "6.00"},         {"first_month", "Oktober"}, {"last_month", "Februar"},
        {"input_mode", "temperatur"}, {"start_temp", "25.5"},     {"end_temp", "22.5"},
        {"freq_jan", "1.5"},          {"freq_feb", "2.5"},        {"freq_mar", "3.0"},
        {"freq_apr", "4.0"},          {"freq_may", "5.0"},        {"freq_jun", "6.0"},
        {"freq_jul", "7.0"},          {"freq_aug", "8.0"},        {"freq_sep", "9.0"},
        {"freq_oct", "10.0"},         {"freq_nov", "11.5"},       {"freq_dec", "12.0"}};
    EXPECT_EQ(own, expected);
    EXPECT_EQ(f.airing.WriteXmlV7(), nullptr);
}

// The other two modes' words, a window that is not hinged, and an empty schedule read back too.
TEST(WindowAiringXml, InputsReadBack) {
    struct Case {
        int mode;
        int hinged;
        float on;
        float off;
    };
    for (const Case& c :
         {Case{AiringMode::kTemperature, 1, 22.0f, 6.0f}, Case{AiringMode::kOutdoor, 0, 7.0f, 17.0f},
          Case{AiringMode::kFrequency, 1, 24.0f, 24.0f}}) {
        SCOPED_TRACE(c.mode);
        CAiringFixture f;
        FillInputs(f);
        f.Edit([&c](CWindowAiringValues& v) {
            v.inputMode = c.mode;
            v.hinged = c.hinged;
            FillXmlSchedule(v.schedule, c.on, c.off);
        });
        const CWindowAiring& read = RoundTrip(f);
        EXPECT_EQ(read.GetValues(), f.airing.GetValues());
        EXPECT_EQ(read.GetComment(), "første\nandre");
        EXPECT_EQ(read.GetNameText(), "Lufting");
        EXPECT_TRUE(f.Messages().empty());
    }
}

// Words in any letter case; the hours only as a pair, the months only as two names; an unknown
// mode word keeps the mode; a window is hinged only for "true"; the number is whole ("999,0") and
// may go up to 1000.
TEST(WindowAiringXml, PairsWordsAndTheNumber) {
    CAiringFixture f;
    ASSERT_EQ(ReadAiring(f, R"(input_mode="Temperatur" first_month="MARS" last_month="juni" )"
                            R"(top_swung_window="TRUE" number="999,0" start_time="9")"),
              1);
    const CWindowAiringValues& v = LastRead(f).GetValues();
    const CWindowAiringValues defaults = f.airing.GetValues();
    EXPECT_EQ(v.inputMode, AiringMode::kTemperature);
    EXPECT_EQ(v.firstMonth, 2);
    EXPECT_EQ(v.lastMonth, 5);
    EXPECT_EQ(v.hinged, 1);
    EXPECT_EQ(v.number, 999);
    EXPECT_EQ(v.schedule, defaults.schedule);

    ASSERT_EQ(ReadAiring(f, R"(input_mode="vind" first_month="Mars" top_swung_window="ja" end_time="9")"), 1);
    const CWindowAiringValues& w = LastRead(f).GetValues();
    EXPECT_EQ(w.inputMode, defaults.inputMode);
    EXPECT_EQ(w.firstMonth, defaults.firstMonth);
    EXPECT_EQ(w.hinged, 0);
    EXPECT_EQ(w.schedule, defaults.schedule);

    ASSERT_EQ(ReadAiring(f, R"(first_month="Vår" last_month="Mai")"), 1);
    EXPECT_EQ(LastRead(f).GetValues().firstMonth, 0);
    EXPECT_EQ(LastRead(f).GetValues().lastMonth, 4);
}

// A value out of its range stops the reading with the range message, one that is not one number
// (or for the number of openings not a whole one) with a message that quotes it; what was read
// before it stays.
TEST(WindowAiringXml, BadValueStopsTheReading) {
    struct Case {
        const char* attributes;
        const char* message;
    };
    const Case cases[] = {
        {R"(opening_area="1000.5")",
         "Tillatt intervall for variabelen 'opening_area' (window_airing) er: 0,00 - 1000,00"},
        {R"(opening_height="-0.1")",
         "Tillatt intervall for variabelen 'opening_height' (window_airing) er: 0,00 - 100,00"},
        {R"(number="1001")", "Tillatt intervall for variabelen 'number' (window_airing) er: 0,00 - 1000,00"},
        {R"(number="2,5")", "Verdien '2,5' for variabelen 'number' (window_airing) er ikke ett heltall"},
        {R"(number="2.9")", "Verdien '2.9' for variabelen 'number' (window_airing) er ikke ett heltall"},
        {R"(number="2 ½")", "Verdien '2 ½' for variabelen 'number' (window_airing) er ikke ett heltall"},
        {R"(opening_angle="91")",
         "Tillatt intervall for variabelen 'opening_angle' (window_airing) er: 0,00 - 90,00"},
        {R"(start_time="25" end_time="6")",
         "Tillatt intervall for variabelen 'start_time' (window_airing) er: 0,00 - 24,00"},
        {R"(freq_jul="100.5")",
         "Tillatt intervall for variabelen 'freq_jul' (window_airing) er: 0,00 - 100,00"},
        {R"(end_temp="mild")", "Verdien 'mild' for variabelen 'end_temp' (window_airing) er ikke ett tall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        CAiringFixture f;
        EXPECT_EQ(ReadAiring(f, c.attributes), 0);
        const std::vector<std::string> messages = f.Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], std::string("Feil ved lesing av xml-fil: ") + c.message);
    }
    CAiringFixture f;
    EXPECT_EQ(ReadAiring(f, R"(opening_area="2.5" opening_angle="95")"), 0);
    EXPECT_EQ(LastRead(f).GetValues().openingArea, 2.5f);
}

} // namespace TERVAK_TEST_UNIT
