// The solar panel as an element: validation, copies and measures, its stored forms (project
// document, project XML, version-7 export, clipboard text) and its input table.
#include "ServicesTestSupport.h"

#include "model/ElementMakers.h"
#include "model/ElementXmlReaders.h"
#include "model/ValidationMessages.h"
#include "model/XmlFields.h"
#include "platform/Archive.h"
#include "results/Table.h"
#include "services/SolarPanel.h"
#include "xml/XmlAttr.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

using CAttributes = std::vector<std::pair<std::string, std::string>>;

// Pairs come out in document order, with each value fetched again by name through ReadXmlString,
// so comparing two lists checks the order of the attributes as well as their text.
CAttributes Attributes(const XmlElem& element) {
    CAttributes attributes;
    for (const auto& attribute : element.GetAttributes()) {
        attributes.emplace_back(attribute->GetName(), ReadXmlString(element, attribute->GetName()));
    }
    return attributes;
}

// The attributes of OwnValues' snow period, export and horizon, in their order.
const CAttributes kSnowAttributes{
    {"snow_cover", "no"}, {"start_date_snow_cover", "15.11"}, {"stop_date_snow_cover", "02.04"}};
const CAttributes kExportAttributes{{"exporting", "no"}, {"export_price", "0.60"}};
// Runs in the order of CPanelHorizon's indices: OwnValues gives index 0 the value 1.0 and that
// appears under the w name, while index 7 with 8.0 appears under sw. The sector names therefore
// start at west, not at north.
const CAttributes kHorizonAttributes{{"horizon_sector_w", "1.0"}, {"horizon_sector_nw", "2.0"},
                                     {"horizon_sector_n", "3.0"}, {"horizon_sector_ne", "4.4"},
                                     {"horizon_sector_e", "5.5"}, {"horizon_sector_se", "6.0"},
                                     {"horizon_sector_s", "7.0"}, {"horizon_sector_sw", "8.0"}};

// Takes the left list by value and grows that copy, so a chain such as expected + kSnowAttributes
// + kHorizonAttributes leaves the shared constants as they are for the other tests. The result
// keeps the operands' order, which the comparisons rely on.
CAttributes operator+(CAttributes first, const CAttributes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Values unlike the defaults in every field; the horizon differs in every sector.
CSolarPanelValues OwnValues() {
    CSolarPanelValues v;
    v.area = 42.25f;
    v.efficiency = 0.21f;
    v.direction = 135.5f;
    v.inverterFactor = 0.97f;
    v.panelFactor = 0.9f;
    v.tilt = 20.0f;
    // The fractions 4.4 and 5.5 survive the archive and the XML but not the clipboard text, where
    // they become 4 and 6. Whole numbers here would hide that difference between the stored forms.
    v.horizon = {1.0f, 2.0f, 3.0f, 4.4f, 5.5f, 6.0f, 7.0f, 8.0f};
    v.snowCover = 0;
    v.snowStart = CTime::FromLocal(2012, 11, 15, 0, 0, 0);
    // The stop date lies in the year after the start. The archive keeps both years, while the XML
    // and the text hold just day and month, so the expected dates after reading differ from form
    // to form.
    v.snowStop = CTime::FromLocal(2013, 4, 2, 0, 0, 0);
    v.exporting = 0;
    v.exportPrice = 0.6f;
    return v;
}

// A date without its year, for checks where the year is of no interest, such as the default snow
// period. The defaulted comparison lets EXPECT_EQ work on it directly.
struct CMonthDay {
    int month;
    int day;
    bool operator==(const CMonthDay&) const = default;
};
// Uses the local calendar fields, as the snow dates are built with FromLocal at midnight. Counted
// in UTC, midnight on 1 December in Central Europe would still be 30 November.
CMonthDay MonthDay(CTime time) {
    const CTimeFields fields = time.GetLocal();
    return {fields.month, fields.day};
}

TEST(SolarPanel, NewPanelHasTheDefaultsAndWarnsOnlyWithoutName) {
    CServicesFixture f;
    CSolarPanel& panel = CSolarPanel::Create(&f.document, f.project, -1);
    const CSolarPanelValues& v = panel.GetValues();
    EXPECT_EQ(v.area, 20.0f);
    EXPECT_EQ(v.direction, 180.0f);
    EXPECT_EQ(v.tilt, 36.0f);
    EXPECT_EQ(v.horizon, (CPanelHorizon{5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f}));
    EXPECT_EQ(MonthDay(v.snowStart), (CMonthDay{12, 1}));
    EXPECT_EQ(MonthDay(v.snowStop), (CMonthDay{3, 1}));
    EXPECT_EQ(panel.IsExporting(), 1);
    EXPECT_EQ(panel.GetExportPrice(), 0.45f);
    EXPECT_EQ(panel.GetKey(), "solcellepanel#" + std::to_string(panel.GetId()));

    CErrorList errors;
    // The return value goes with the list: 1 with the single missing-name message here, 0 with an
    // empty list once the panel has a name.
    EXPECT_EQ(panel.Validate(errors, 0), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front()->GetMessageId(), SolarPanelMessage::kNoName.id);
    EXPECT_EQ(errors.front()->GetValue(), 1);
    EXPECT_EQ(GetValidationMessageText(SolarPanelMessage::kNoName.id), "Solcellepanel uten navn.");
    // A second list is used because the first still holds the missing-name message, which would
    // make the empty check below fail.
    CErrorList none;
    panel.SetName("Tak sør");
    EXPECT_EQ(panel.Validate(none, 0), 0);
    EXPECT_TRUE(none.empty());
}

TEST(SolarPanel, CopiesAndMeasuresTakeEveryInput) {
    CServicesFixture f;
    CSolarPanel& panel = CSolarPanel::Create(&f.document, f.project, -1);
    panel.SetName("PV");
    panel.SetComment("Kommentar");
    panel.SetValues(OwnValues());
    // Both ways of copying must give the same result. Clone is called with a null first argument
    // and still puts its copy below the project of the original, while CloneInto is told the
    // parent outright.
    for (CInputPage* copy : {panel.Clone(nullptr, 0, 0, 0), panel.CloneInto(&f.document, &f.project, -1)}) {
        const auto* copied = dynamic_cast<const CSolarPanel*>(copy);
        ASSERT_NE(copied, nullptr);
        // The copy has to be another object; a method that handed back the panel itself would pass
        // the checks of name, comment and values.
        EXPECT_NE(copied, &panel);
        EXPECT_EQ(copied->GetParent(), &f.project);
        EXPECT_EQ(copied->GetNameText(), "PV");
        EXPECT_EQ(copied->GetComment(), "Kommentar");
        EXPECT_TRUE(copied->GetValues() == OwnValues());
    }
    // Two requests that give null instead of a copy: Clone with 1 as its second argument, and
    // CloneInto without a parent. Callers have to be ready for a null result.
    EXPECT_EQ(panel.Clone(nullptr, 1, 0, 0), nullptr);
    EXPECT_EQ(panel.CloneInto(&f.document, nullptr, -1), nullptr);

    CSolarPanel model;
    // Held by value, not by reference, because ApplyMeasure is about to replace the values inside
    // the model and the original ones are needed for the last check.
    const CSolarPanelValues own = model.GetValues();
    model.ApplyMeasure(panel);
    EXPECT_TRUE(model.GetValues() == OwnValues());
    model.ApplyMeasure(panel); // a second application keeps the element's own values
    // One undo is enough after two applications. If the second application had saved the current
    // values again, the undo would bring back those of OwnValues instead of the model's own.
    model.UndoMeasure();
    EXPECT_TRUE(model.GetValues() == own);
}

// After the element's base part: six floats, two flags, the price, the horizon, then both dates
// as 64-bit seconds since 1970 UTC, read back in the fixed Central European zone.
TEST(SolarPanelArchive, StoresFieldsInOrderAndDatesAsSeconds) {
    CServicesFixture f;
    CSolarPanel& panel = CSolarPanel::Create(&f.document, f.project, -1);
    panel.SetName("PV");
    panel.SetValues(OwnValues());
    const Bytes bytes = Store(panel);
    // Cuts off the last 84 bytes, so that the test need not know the length of the base part: 24
    // for six floats, 12 for two flags and the price, 32 for eight horizon floats and 16 for two
    // 64-bit dates. A field added to the stored form changes this sum, and the reads below must
    // follow it.
    const Bytes fields(bytes.end() - 24 - 12 - 32 - 16, bytes.end());
    CArchive tail(fields, Registry());
    EXPECT_EQ(tail.ReadFloat(), 42.25f); // area
    EXPECT_EQ(tail.ReadFloat(), 135.5f); // direction
    EXPECT_EQ(tail.ReadFloat(), 20.0f);  // tilt
    EXPECT_EQ(tail.ReadFloat(), 0.21f);  // efficiency
    EXPECT_EQ(tail.ReadFloat(), 0.97f);  // inverter
    EXPECT_EQ(tail.ReadFloat(), 0.9f);   // panel
    EXPECT_EQ(tail.ReadInt(), 0);        // snow cover
    EXPECT_EQ(tail.ReadInt(), 0);        // exporting
    EXPECT_EQ(tail.ReadFloat(), 0.6f);
    // The loop runs over a member of a temporary. Binding the range to that data member keeps the
    // whole temporary alive until the loop ends; going through a function that returned a
    // reference would not.
    for (const float angle : OwnValues().horizon) {
        EXPECT_EQ(tail.ReadFloat(), angle);
    }
    // Midnight in winter time is 23:00 UTC the day before, thus 1352937600 - 3600. The stop date
    // falls in summer time, so two hours are taken off there: 1364860800 - 7200.
    EXPECT_EQ(tail.ReadInt64(), 1352934000); // 2012-11-15 00:00 CET
    EXPECT_EQ(tail.ReadInt64(), 1364853600); // 2013-04-02 00:00 CEST

    // Loads the complete bytes, base part included, so the name is checked too. The dates return
    // with their years, and the values can be compared with OwnValues unchanged.
    const std::unique_ptr<CObject> loaded = Load(bytes, &f.test.Context());
    const auto* read = dynamic_cast<const CSolarPanel*>(loaded.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetNameText(), "PV");
    EXPECT_TRUE(read->GetValues() == OwnValues());
}

// Every attribute in its order; the horizon names go with the sector index, not the compass word.
TEST(SolarPanelXml, WritesEveryFieldAndReadsItBack) {
    CServicesFixture f;
    CSolarPanel& panel = CSolarPanel::Create(&f.document, f.project, -1);
    panel.SetName("PV");
    panel.SetValues(OwnValues());
    const std::unique_ptr<XmlElem> element = panel.WriteXml();
    EXPECT_EQ(element->GetName(), "solarpanel");
    const CAttributes expected{
        {"id", panel.GetKey()},
        {"name", "PV"},
        {"comment", ""},
        {"measure_id", ""},
        {"area", "42.25"},
        {"direction", "135.5"},
        {"incline_angle", "20.0"},
        {"efficiency", "0.21"},
        {"loss_factor_inverter", "0.97"},
        {"loss_factor_panel", "0.90"},
    };
    EXPECT_EQ(Attributes(*element), expected + kSnowAttributes + kExportAttributes + kHorizonAttributes);

    // The panel was written with an empty measure_id. Giving the element a text before reading
    // shows that the reader takes this attribute too, since a skipped one would look the same as
    // an empty one.
    element->FindAttribute("measure_id")->SetValue("solcellepanel#99");
    CXmlReadContext context = f.Reader();
    ASSERT_EQ(ReadXmlChild(f.project, *element, context), 1);
    // The element is read into the project that already holds the original, so the new panel is
    // the last child. The check against &panel makes sure that the original is not compared with
    // itself.
    const auto* read = dynamic_cast<const CSolarPanel*>(f.project.GetChildren().back().get());
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read, &panel);
    CSolarPanelValues expectedValues = OwnValues();
    expectedValues.area = 42.25f;
    expectedValues.snowStart = CTime::FromLocal(2012, 11, 15, 0, 0, 0);
    // The written text is "02.04" without a year, and the reader puts both dates in 2012. The stop
    // date therefore comes back as 2 April 2012 although 2013 was stored, and lies before the
    // start of 15 November 2012.
    expectedValues.snowStop = CTime::FromLocal(2012, 4, 2, 0, 0, 0);
    EXPECT_TRUE(read->GetValues() == expectedValues);
    EXPECT_EQ(read->GetMeasureId(), "solcellepanel#99");
}

// A refused value ends the read with its message; the attributes before it are taken.
TEST(SolarPanelXml, RefusedValueStopsTheRead) {
    CServicesFixture f;
    XmlElem element;
    element.SetName("solarpanel");
    element.AddAttributeNamed("area", "55");
    // 91 is just past the upper limit of 90. The valid attributes on either side show where the
    // reading ends: the area before it is taken and the sw sector after it is not.
    element.AddAttributeNamed("horizon_sector_w", "91");
    element.AddAttributeNamed("horizon_sector_sw", "12");
    CXmlReadContext context = f.Reader();
    EXPECT_EQ(ReadXmlChild(f.project, element, context), 0);
    // The failed read returns 0 but leaves the new panel in the project, with whatever it had
    // taken so far. A caller that wants no such remainder has to remove it.
    const auto& read = dynamic_cast<const CSolarPanel&>(*f.project.GetChildren().back());
    EXPECT_EQ(read.GetValues().area, 55.0f);
    // Index 7 is the sw sector, which still has the default 5 and not the 12 from the element.
    EXPECT_EQ(read.GetValues().horizon[7], 5.0f);
    EXPECT_EQ(f.Messages(),
              std::vector<std::string>{"Feil ved lesing av xml-fil: Tillatt intervall for variabelen "
                                       "'horizon_sector_w' (solarpanel) er: 0,00 - 90,00"});
}

TEST(SolarPanelXml, Version7FormLeavesOutDirectionTiltAndExport) {
    CSolarPanel panel;
    panel.SetValues(OwnValues());
    const std::unique_ptr<XmlElem> element = panel.WriteXmlV7();
    EXPECT_EQ(element->GetName(), "solar_panel");
    CAttributes attributes = Attributes(*element);
    // Drops the four leading attributes, since the id differs from panel to panel. This needs them
    // to come first and to be four in number; another attribute in front would shift the
    // comparison.
    attributes.erase(attributes.begin(), attributes.begin() + 4); // id, name, comment, measure_id
    const CAttributes expected{
        {"input", "forenklet"},        {"area", "42.25"},
        {"efficiency", "0.21"},        {"loss_factor_inverter", "0.97"},
        {"loss_factor_panel", "0.90"},
    };
    EXPECT_EQ(attributes, expected + kSnowAttributes + kHorizonAttributes);
}

// The lines of the panel's own part, then a paste through the maker of type code 27: the horizon
// comes back in whole degrees and the dates in 2013.
TEST(SolarPanelText, PastesBackWithTheHorizonInWholeDegrees) {
    CServicesFixture f;
    CSolarPanel& panel = CSolarPanel::Create(&f.document, f.project, -1);
    panel.SetName("PV");
    CSolarPanelValues v = OwnValues();
    v.horizon[0] = 5.4f;
    panel.SetValues(v);
    std::string own;
    panel.WriteText(own);
    EXPECT_EQ(own,
              "42.25\n135.5\n20.0\n0.21\n0.97\n0.90\n0\n11\n15\n4\n2\n0\n0.60\n5\n2\n3\n4\n6\n6\n7\n8\n");

    const std::string text = panel.GetClipboardText();
    // A view into text, which has to outlive it. TakeLine moves the view past the type code, so
    // ReadText starts at the element's own lines and has to use up all that remain.
    std::string_view rest = text;
    std::string_view typeLine;
    ASSERT_TRUE(CInputPage::TakeLine(rest, typeLine));
    EXPECT_EQ(typeLine, "27");
    CInputPage* pasted = f.test.Context().State<CElementMakers>().Make(ElementType::SolarPanel, f.project);
    ASSERT_NE(pasted, nullptr);
    ASSERT_TRUE(pasted->ReadText(rest));
    EXPECT_TRUE(rest.empty());
    const CSolarPanelValues& read = dynamic_cast<const CSolarPanel&>(*pasted).GetValues();
    EXPECT_EQ(read.horizon, (CPanelHorizon{5.0f, 2.0f, 3.0f, 4.0f, 6.0f, 6.0f, 7.0f, 8.0f}));
    EXPECT_EQ(read.area, 42.25f);
    EXPECT_EQ(read.snowStart, CTime::FromLocal(2013, 11, 15, 0, 0, 0));
    EXPECT_EQ(read.snowStop, CTime::FromLocal(2013, 4, 2, 0, 0, 0));
}

// Snow dates that no month has are refused before they could index past the month table, and so
// are texts cut short or giving the panel children; the panel keeps its values.
TEST(SolarPanelText, RefusesInvalidSnowDatesAndMalformedTexts) {
    const std::string common = "PV\n\n\n";
    // Seven lines from the area to the snow-cover flag. Each case puts its four date lines after
    // them, start month and day and then stop month and day, and the tail goes on with export,
    // price, eight horizon angles and a child count of 0.
    const std::string head = "20.00\n180.0\n36.0\n0.18\n0.95\n0.89\n1\n";
    const std::string tail = "1\n0.45\n5\n5\n5\n5\n5\n5\n5\n5\n0\n";
    struct Case {
        const char* name;
        std::string text;
    };
    // The bad month is in the start date in one case and in the stop date in another, so both
    // dates have to be checked. The last two cases have valid dates and fail for their length and
    // their child count of 1.
    const Case cases[] = {
        {"month 0", common + head + "0\n1\n3\n1\n" + tail},
        {"month 13", common + head + "12\n1\n13\n1\n" + tail},
        {"30 February", common + head + "2\n30\n3\n1\n" + tail},
        {"day 0", common + head + "12\n0\n3\n1\n" + tail},
        {"cut short", common + head + "12\n1\n3\n1\n1\n0.45\n5\n"},
        {"children", common + head + "12\n1\n3\n1\n1\n0.45\n5\n5\n5\n5\n5\n5\n5\n5\n1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSolarPanel panel;
        // Values unlike those in the texts are set first. A reader that stored the area or tilt
        // before it met the bad line would leave 20 or 36 behind and fail the comparison.
        panel.SetValues(OwnValues());
        std::string_view text = c.text;
        EXPECT_FALSE(panel.ReadText(text));
        EXPECT_TRUE(panel.GetValues() == OwnValues());
    }
    CSolarPanel panel;
    // The last days of December and February are accepted, so the check of the day must not stop
    // one short of the month's length.
    const std::string good = common + head + "12\n31\n2\n28\n" + tail;
    std::string_view text = good;
    EXPECT_TRUE(panel.ReadText(text));
    EXPECT_EQ(MonthDay(panel.GetValues().snowStop), (CMonthDay{2, 28}));
}

TEST(SolarPanelReport, InputTableShowsSnowPeriodAndPriceOnlyWhenTheyApply) {
    CSolarPanel panel;
    panel.SetName("PV");
    const CRows defaults{{"Navn:", "PV"},
                         {"Effektivt areal", "20,0 m²"},
                         {"Retning (0=Nord, 180=Sør)", "180 °"},
                         {"Takvinkel", "36 °"},
                         {"Nominell virkningsgrad", "0,18"},
                         {"Tapsfaktor panel", "0,89"},
                         {"Tapsfaktor inverter", "0,95"},
                         {"Panelet er dekket av snø", "Fra 01.12 til 01.03"},
                         {"Eksporterer overskudd til nett", "Ja"},
                         {"Pris eksportert energi", "0,45 kr/kWh"},
                         {"Horisont",
                          "N-NØ: 5 °\nNØ-Ø: 5 °\nØ-SØ: 5 °\nSØ-S: 5 °\nS-SV: 5 °\nSV-V: 5 °\nV-NV: 5 °\n"
                          "NV-N: 5 °"}};
    const std::unique_ptr<CTable> table = panel.CreateInputTable();
    EXPECT_EQ(table->GetTitle(), "Inndata solcellepanel");
    // The horizon goes into one cell as eight lines, and the table is expected to be of the
    // multi-line class.
    EXPECT_STREQ(table->GetRuntimeClass()->className, "CMultilineTable");
    EXPECT_EQ(TableRows(*table), defaults);

    panel.SetValues(OwnValues());
    const CRows rows = TableRows(*panel.CreateInputTable());
    // Eleven default rows less the snow period and the price. With the snow row gone, the export
    // row moves up from index 8 to index 7.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[7], (std::pair<std::string, std::string>{"Eksporterer overskudd til nett", "Nei"}));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
