// The internal gains' part of the clipboard text: its lines, a paste of a zone holding them, and
// texts that are not of the element's own making.
#include "ServicesTestSupport.h"

#include "model/ElementMakers.h"
#include "services/IntGain.h"
#include "services/Persons.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

// Values with at most two decimals, as the text carries them, different in every month.
CIntGainValues TextValues() {
    CIntGain gains;
    CIntGainValues v = gains.GetValues();
    v.used = {1, 0, 1, 1};
    v.perMonth = {0, 1, 0, 1};
    for (std::size_t m = 0; m < 12; ++m) {
        const float x = static_cast<float>(m);
        v.lightingOff[m] = 0.25f * x;
        v.equipmentShareHoliday[m] = 50.5f + x;
        v.vapourOff[m] = 1000.75f + x;
        v.personsOn[m] = 3.5f + x;
        v.equipmentSchedule[m].day = Period(x, 20.0f);
        v.personsSchedule[m].extra = 1;
    }
    return v;
}

// 8 flag lines, then per month 21 values in operating-time-first order and 97 × 3 schedule lines.
TEST(IntGainText, OwnPartHasFlagsThenEachMonthsValuesAndSchedules) {
    CIntGain gains;
    gains.SetValues(TextValues());
    std::string text;
    gains.WriteText(text);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 8u + 12u * (21u + 291u));
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8),
              (std::vector<std::string>{"1", "0", "1", "1", "0", "1", "0", "1"}));
    const std::size_t march = 8 + 2 * 312;
    EXPECT_EQ(lines[march + 0], "8.00");           // lighting in operating time
    EXPECT_EQ(lines[march + 1], "0.50");           // outside operating time
    EXPECT_EQ(lines[march + 11], "52.50");         // equipment share on non-operating days
    EXPECT_EQ(lines[march + 17], "1002.75");       // vapour on non-operating days
    EXPECT_EQ(lines[march + 18], "5.50");          // persons in operating time
    EXPECT_EQ(lines[march + 21 + 3 * 8 + 1], "1"); // equipment at 02:00
    EXPECT_EQ(lines[march + 21 + 3 * 7 + 1], "0");
    EXPECT_EQ(lines[march + 21 + 3 * 96 + 2], "1"); // the persons' 97th entry
}

// A zone copied with its internal gains pastes back with the same values.
TEST(IntGainText, ZoneWithInternalGainsPastesBack) {
    CServicesFixture f;
    CZone& zone = f.AddZone("Kontor", 30.0f);
    zone.RemoveChild(zone.GetChildren().front().get()); // the construction double has no text reader
    CIntGain& gains = CIntGain::Create(&f.document, zone, -1);
    gains.SetName("Internlast");
    gains.SetValues(TextValues());
    const std::string text = zone.GetClipboardText();

    std::string_view rest = text;
    std::string_view typeLine;
    ASSERT_TRUE(CInputPage::TakeLine(rest, typeLine));
    CInputPage* pasted = f.test.Context().State<CElementMakers>().Make(ElementType::Zone, f.project);
    ASSERT_NE(pasted, nullptr);
    ASSERT_TRUE(pasted->ReadText(rest));
    EXPECT_TRUE(rest.empty());
    ASSERT_EQ(pasted->GetChildren().size(), 1u);
    const auto* read = dynamic_cast<const CIntGain*>(pasted->GetChildren().front().get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetNameText(), "Internlast");
    EXPECT_TRUE(read->GetValues() == TextValues());
}

// The common part, the own part and the child count of an element.
std::string ElementText(const std::function<void(std::string&)>& edit) {
    CIntGain gains;
    std::string own;
    gains.WriteText(own);
    edit(own);
    return "Navn\nKommentar\n\n" + own + "0\n";
}

// A text cut short, a value that is no number, or children: the paste is refused and the element
// keeps its values.
TEST(IntGainText, TextsNotOfItsOwnMakingAreRefused) {
    struct CCase {
        const char* name;
        std::function<void(std::string&)> edit;
        std::string tail;
        bool read;
    };
    const CCase cases[] = {
        {"own text", [](std::string&) {}, "", true},
        {"cut short", [](std::string& own) { own.resize(own.size() / 2); }, "", false},
        {"no number", [](std::string& own) { own.replace(own.find("8.00"), 4, "åtte"); }, "", false},
        {"children", [](std::string&) {}, "1\n13\n", false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = ElementText(c.edit);
        if (!c.tail.empty()) {
            text.replace(text.size() - 2, 2, c.tail);
        }
        CIntGain target;
        CIntGainValues before = TextValues();
        target.SetValues(before);
        std::string_view view = text;
        EXPECT_EQ(target.ReadText(view), c.read);
        if (c.read) {
            EXPECT_TRUE(target.GetValues() == CIntGain().GetValues());
        } else {
            EXPECT_TRUE(target.GetValues() == before);
        }
    }
}

// Occupants have the common part only; pasting makes no element of them.
TEST(IntGainText, OccupantsHaveNoOwnLinesAndPasteNothing) {
    CServicesFixture f;
    CZone& zone = f.AddZone("Sone", 10.0f);
    CPersons& persons = zone.AddChild(std::make_unique<CPersons>(&f.document, &zone), -1);
    persons.SetName("P");
    EXPECT_EQ(persons.GetClipboardText(), "14\nP\n\n\n0\n");
    EXPECT_EQ(f.test.Context().State<CElementMakers>().Make(ElementType::Persons, zone), nullptr);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
