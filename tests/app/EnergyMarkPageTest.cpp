// The energy label's page in the program on the example house: enabling, the measured years, the
// air-flow note, the values back to the label, and a label run started from the page.
#include "pages/EnergyMarkPage.h"
#include "evaluation/EnergyMark.h"
#include "evaluation/Municipality.h"
#include "model/ElementType.h"
#include "model/Zone.h"
#include "platform/Archive.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "ui/ItemsCtrl.h"
#include "ui/SliderCtrl.h"
#include "ui/TabCtrl.h"
#include "ventilation/CAV.h"

#include "EnergyMarkPageFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

using namespace EnergyMarkControl;
using namespace SimPageControl;
using namespace IncludedZoneControl;

// Each row writes its flags straight into the label, shows the label again so that the page reads
// them, and picks the project type by a click. The expected states are worked out from the row, so
// another control needs one entry in `expected` and nothing in `cases`.
TEST_F(EnergyMarkPageTest, TheChecksAndTheProjectTypeDecideWhatCanBeTyped) {
    struct Case {
        const char* name;
        bool building; // new building
        bool measured;
        bool incomplete;
        bool duty;
        bool installation; // the first one
        bool done;
    };
    // The rows add one dependency at a time. In "existing, measured, incomplete" `existing` and
    // `measured` are true and `allYears` is false, so the first year can be typed and the second
    // and third cannot.
    const Case cases[] = {
        {"existing, nothing", false, false, false, false, false, false},
        {"existing, measured", false, true, false, false, false, false},
        {"existing, measured, incomplete", false, true, true, false, false, false},
        {"new, measured", true, true, false, false, false, false},
        {"duty", false, false, false, true, false, false},
        {"duty, boiler", false, false, false, true, true, false},
        {"duty, boiler, done", false, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page is left before the label is written to, so that it cannot hand back the values
        // of the row before over the ones set here.
        ASSERT_TRUE(Leave());
        CEnergyMarkValues values = label->GetValues();
        values.measuredGiven = c.measured;
        values.measuredIncomplete = c.incomplete;
        values.techCheckGiven = c.duty;
        values.assessed[0] = c.installation;
        values.assessmentDone[0] = c.done;
        values.projectType = 0;
        label->SetValues(values);
        Choose(*label);
        User().SelectTab(kTabs, kInfoTab);
        User().Click(c.building ? kNew : kExisting);
        // Measured data goes with existing buildings: "new, measured" has the flag set and still
        // expects each measured field greyed. The second and third years also need complete data.
        const bool existing = !c.building;
        const bool measured = existing && c.measured;
        const bool allYears = measured && !c.incomplete;
        // `kAmounts` goes by row first and year second, so `kAmounts[3][1]` is a second-year
        // amount and needs `allYears`, while `kAmounts[6][0]` needs only `measured`. A done box
        // waits for the duty and its own installation, and a date for that done box as well:
        // "duty, boiler" expects `kDone[0]` enabled and `kDates[0]` greyed.
        const std::pair<int, bool> expected[] = {
            {kMeasured, existing},       {kIncomplete, measured},
            {kYears[0], measured},       {kYears[1], allYears},
            {kYears[2], allYears},       {kAmounts[0][0], measured},
            {kAmounts[6][0], measured},  {kAmounts[3][1], allYears},
            {kAmounts[6][2], allYears},  {kRowLabels[4], measured},
            {kMeasuredNote, measured},   {kYearBuilt, existing},
            {kYearBuiltText, existing},  {kRules, !existing},
            {2622, !existing},           {kInstallations[0], c.duty},
            {kInstallations[3], c.duty}, {kDone[0], c.duty && c.installation},
            {kDone[1], false},           {kDates[0], c.duty && c.installation && c.done},
        };
        for (const auto& [id, enabled] : expected) {
            EXPECT_EQ(Enabled(id), enabled) << id;
        }
    }
}

// Whether a box starts ticked is left open: the test notes the state, clicks once and expects the
// opposite for each dependent control. The first field speaks for its group, so a label out of
// step with its field fails too.
TEST_F(EnergyMarkPageTest, TheLightingCertificateAndLeakageBoxesEnableTheirFields) {
    const std::pair<int, std::vector<int>> boxes[] = {
        {kLighting, {kLightingPower, kLightingPowerLabel}},
        {kCertificate, {kCertificatePath, kSetCertificatePath}},
        {kLeakage, {kLeakageDate, kLeakageDateLabel}},
    };
    for (const auto& [box, fields] : boxes) {
        SCOPED_TRACE(box);
        User().SelectTab(kTabs, box == kLighting ? 3 : 6);
        const bool before = Enabled(fields.front());
        User().Click(box);
        for (int id : fields) {
            EXPECT_NE(Enabled(id), before) << id;
        }
    }
}

// Both ends belong to the range: 2000 and 2100 pass, 1999 and 2101 are refused. The last two rows
// switch to a new building after typing, which greys the year but does not exempt it from the
// check.
TEST_F(EnergyMarkPageTest, MeasuredYearsOutsideTheirRangeAreRefusedAlsoWhenGreyed) {
    struct Case {
        const char* year;
        bool accepted;
        bool building; // switched to "Nybygg" before leaving
    };
    const Case cases[] = {{"2000", true, false},  {"2100", true, false}, {"1999", false, false},
                          {"2101", false, false}, {"1999", false, true}, {"2100", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << (c.building ? " new" : ""));
        CEnergyMarkValues values = label->GetValues();
        values.measuredGiven = 1;
        values.projectType = 0;
        label->SetValues(values);
        Reopen();
        User().SelectTab(kTabs, 6);
        User().Type(kYears[0], c.year);
        if (c.building) {
            User().SelectTab(kTabs, kInfoTab);
            User().Click(kNew);
        }
        const std::size_t shown = test.Messages().size();
        EXPECT_EQ(Leave(), c.accepted);
        if (!c.accepted) {
            ASSERT_EQ(test.Messages().size(), shown + 1);
            EXPECT_NE(test.Messages().back().find("\"årstall for energimåling\""), std::string::npos);
            // A refused page stays open with the bad year in it. Going back to an existing
            // building enables the field again, and 2020 lets the page be left, so the next row
            // does not start inside this one's refusal.
            User().SelectTab(kTabs, kInfoTab);
            User().Click(kExisting);
            User().SelectTab(kTabs, 6);
            User().Type(kYears[0], "2020");
            ASSERT_TRUE(Leave());
        }
        Choose(*label);
    }
}

// A year greyed by the incomplete box is treated differently from one greyed by the project type:
// 1999 in the second year neither keeps the page from being left nor reaches the label. It is
// typed before the tick because the tick greys it.
TEST_F(EnergyMarkPageTest, WithIncompleteDataOnlyTheFirstYearIsValidated) {
    CEnergyMarkValues values = label->GetValues();
    values.measuredGiven = 1;
    label->SetValues(values);
    Reopen();
    User().SelectTab(kTabs, 6);
    User().Type(kYears[1], "1999");
    User().Click(kIncomplete);
    EXPECT_TRUE(Leave());
    EXPECT_EQ(label->GetValues().measuredIncomplete, 1);
    EXPECT_FLOAT_EQ(label->GetValues().measuredYears[1], values.measuredYears[1]) << "not taken either";
}

TEST_F(EnergyMarkPageTest, TheAirFlowNoteShowsOnTheZoneTabWhenTheFlowIsTooLow) {
    struct Case {
        int category;
        float area;
        float flow;
        bool shown;
    };
    // For category 0 at 100 m² the limit is 1.25, as the message further down states, so 1.2 shows
    // the note. Category 3 shows none even at 0.1, and a zone without floor area shows none at the
    // flow that fails in the first row.
    const Case cases[] = {{0, 100.0f, 1.2f, true},
                          {0, 120.0f, 1.3f, false},
                          {1, 100.0f, 1.2f, true},
                          {3, 100.0f, 0.1f, false},
                          {0, 0.0f, 1.2f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << " " << c.area << " " << c.flow);
        Project().SetBuildingType(c.category);
        SetZone(c.area, c.flow);
        Reopen();
        User().SelectTab(kTabs, kZoneTab);
        EXPECT_EQ(Visible(kAirflowNote), c.shown);
        User().SelectTab(kTabs, 6);
        EXPECT_FALSE(Visible(kAirflowNote));
    }
    Project().SetBuildingType(0);
    SetZone(100.0f, 1.2f);
    Reopen();
    User().SelectTab(kTabs, kZoneTab);
    EXPECT_EQ(Text(kAirflowNote),
              "Luftmengde i valgte soner er lavere enn minimum tillatt\nKrav: 1,25 m³/hm²; "
              "Gjennomsnittlig luftmengde: 1,20 m³/hm²");
    // The untick alone must hide the note; the page is not reopened in between.
    User().ToggleCheckListItem(kZones, 0);
    EXPECT_FALSE(Visible(kAirflowNote)) << "no included zone, nothing to check";
}

TEST_F(EnergyMarkPageTest, EveryValueOfThePageReachesTheLabelWhenThePageIsLeft) {
    const CTime day = CTime::FromLocal(2025, 5, 17, 0, 0, 0);
    User().Type(1111, "Merke 2");
    User().Type(kOutputPath, "merke.tvo");
    User().Type(kCertificatePath, "sertifikat.xml");
    User().Click(2402);
    User().SelectTab(kTabs, kInfoTab);
    User().Slide(kYearBuilt, 1960);
    EXPECT_EQ(Text(kYearBuiltText), "1960");
    User().SelectTab(kInfoTabs, 1);
    User().Choose(kSubtype, 6);
    User().Type(kUnheatedArea, "12,5");
    User().SelectTab(kInfoTabs, 2);
    User().Click(kDuty);
    // The second installation is used, so that a slip to the first index would show in both
    // arrays. Each click enables the next control: duty, installation, done, date.
    User().Click(kInstallations[1]);
    User().Click(kDone[1]);
    User().SetPicker(kDates[1], day);
    User().SelectTab(kTabs, 2);
    User().Type(kCompany, "Energi AS");
    User().Type(kPerson, "Ola");
    User().Type(1114, "Forutsetninger");
    User().SelectTab(kTabs, 3);
    User().Click(kLighting);
    User().Type(kLightingPower, "2,3");
    User().SelectTab(kTabs, 6);
    User().Click(kMeasured);
    // Each amount is a number of its own: year index 1 and row 3 give 1000 * 2 + 3 = 2003, in the
    // column headed 2021. Two swapped cells therefore cannot pass.
    for (std::size_t year = 0; year < kMeasuredYears; ++year) {
        User().Type(kYears[year], std::to_string(2020 + year));
        for (std::size_t row = 0; row < kMeasuredAmounts; ++row) {
            User().Type(kAmounts[row][year], std::to_string(1000 * (year + 1) + row));
        }
    }
    // The box may be ticked already, and a click would then untick it, so the state of the date
    // field decides.
    if (!Enabled(kLeakageDate)) {
        User().Click(kLeakage);
    }
    User().SetPicker(kLeakageDate, day);
    ASSERT_TRUE(Leave());

    const CEnergyMarkValues& v = label->GetValues();
    EXPECT_EQ(label->GetNameText(), "Merke 2");
    EXPECT_EQ(label->GetComment(), "Forutsetninger");
    EXPECT_EQ(label->GetOutputPath(), "merke.tvo");
    EXPECT_EQ(v.certificateFile, "sertifikat.xml");
    EXPECT_EQ(v.scale, 1);
    EXPECT_EQ(v.yearBuilt, 1960);
    EXPECT_EQ(v.buildingSubtype, 6);
    EXPECT_FLOAT_EQ(v.unheatedFloorArea, 12.5f);
    EXPECT_EQ(v.techCheckGiven, 1);
    EXPECT_EQ(v.assessed, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(v.assessmentDone, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(v.assessmentDates[1], day);
    EXPECT_EQ(v.company, "Energi AS");
    EXPECT_EQ(v.person, "Ola");
    EXPECT_EQ(v.lightingGiven, 1);
    EXPECT_FLOAT_EQ(v.lightingPower, 2.3f);
    EXPECT_EQ(v.measuredGiven, 1);
    for (std::size_t year = 0; year < kMeasuredYears; ++year) {
        EXPECT_FLOAT_EQ(v.measuredYears[year], static_cast<float>(2020 + year));
        for (std::size_t row = 0; row < kMeasuredAmounts; ++row) {
            // The label's array goes by year first and the page's ids by row first: what was typed
            // into `kAmounts[3][1]` is read back from `measuredAmounts[1][3]`.
            EXPECT_FLOAT_EQ(v.measuredAmounts[year][row], static_cast<float>(1000 * (year + 1) + row))
                << year << " " << row;
        }
    }
    EXPECT_EQ(v.airtightnessDateGiven, 1);
    EXPECT_EQ(v.airtightnessDate, day);
    EXPECT_EQ(v.municipalityNumber, 301) << "what the page has no control for passes through";
    EXPECT_TRUE(Document().IsModified());

    // The new building gets a visit of its own, because choosing it greys the year built and the
    // measured years that the first visit filled in.
    Choose(*label);
    User().SelectTab(kTabs, kInfoTab);
    // The inner tab chosen in the first visit is kept, so the first one has to be selected again.
    User().SelectTab(kInfoTabs, 0);
    User().Click(kNew);
    User().Click(2620);
    ASSERT_TRUE(Leave());
    EXPECT_EQ(label->GetValues().projectType, 1);
    EXPECT_EQ(label->GetValues().buildingCode, 1);
}

// Comparing the archived bytes also catches a change in a value the test does not name. Looking at
// tabs and reopening must alter none of them and must not mark the document.
TEST_F(EnergyMarkPageTest, AnUnchangedPageLeavesTheLabelAsItWasAndATickAloneIsTaken) {
    const std::vector<std::uint8_t> before = Archived();
    User().SelectTab(kTabs, 6);
    User().SelectTab(kTabs, kInfoTab);
    User().SelectTab(kInfoTabs, 2);
    Reopen();
    ASSERT_TRUE(Leave());
    EXPECT_EQ(Archived(), before);
    EXPECT_FALSE(Document().IsModified());

    Choose(*label);
    EXPECT_EQ(User().Find<CTabCtrl>(kInfoTabs).GetCurSel(), 2) << "the inner tab stays";
    User().SelectTab(kTabs, kZoneTab);
    User().ToggleCheckListItem(kZones, 0);
    ASSERT_TRUE(Leave());
    EXPECT_FALSE(label->IsZoneIncluded(*zone));
    EXPECT_TRUE(Document().IsModified());
}

TEST_F(EnergyMarkPageTest, TheInnerTabsShowTheirOwnControls) {
    User().SelectTab(kTabs, kInfoTab);
    const std::pair<int, int> shown[] = {{0, kYearBuilt}, {1, kSubtype}, {2, kDuty}};
    for (const auto& [tab, id] : shown) {
        SCOPED_TRACE(tab);
        User().SelectTab(kInfoTabs, tab);
        for (const auto& [other, otherId] : shown) {
            EXPECT_EQ(Visible(otherId), other == tab) << otherId;
        }
    }
    // The third inner tab is still the chosen one, yet its control has to hide when the outer tab
    // moves away from the building information.
    User().SelectTab(kTabs, kCadastreTab);
    EXPECT_FALSE(Visible(kDuty));
    EXPECT_TRUE(Visible(kCadastreTabs));
    EXPECT_EQ(User().Find<CTabCtrl>(kCadastreTabs).GetItemText(1), "Bygningsadresse");
}

TEST_F(EnergyMarkPageTest, TheSubtypesAreThoseOfTheProjectsCategory) {
    EXPECT_EQ(User().Find<CComboBox>(kSubtype).GetCount(), 8);
    EXPECT_EQ(User().Find<CComboBox>(kSubtype).GetCurSel(), 0);
    Project().SetBuildingType(10);
    Reopen();
    // The label's own table is the yardstick, so the test holds when a text is reworded; the entry
    // at index 2 checks the order beyond the count.
    const std::span<const std::string_view> shops = CEnergyMark::GetSubtypeTexts(10);
    ASSERT_EQ(User().Find<CComboBox>(kSubtype).GetCount(), static_cast<int>(shops.size()));
    EXPECT_EQ(User().Find<CComboBox>(kSubtype).GetLBText(2), shops[2]);
}

TEST_F(EnergyMarkPageTest, RemovingAllZonesThenStartingShowsTheZoneTab) {
    User().SelectTab(kTabs, kZoneTab);
    User().Click(kExcludeZones);
    EXPECT_EQ(User().Find<CCheckListBox>(kZones).GetCheck(0), 0);
    // The start is made from another tab, so that ending on the zone tab proves the switch.
    User().SelectTab(kTabs, 6);
    User().Click(kStart);
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(), "Feil: Minst en sone må være med i energimerkingen");
    EXPECT_EQ(User().Find<CTabCtrl>(kTabs).GetCurSel(), kZoneTab);
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
}

TEST_F(EnergyMarkPageTest, TheCertificateIsChosenInASaveDialog) {
    // The name answered has no extension, while the path shown at the end has ".XML" added to it.
    test.FileDialogs().Answer((test.Home() / "sertifikat").string());
    User().Click(kSetCertificatePath);
    const CFileDialogRequest& request = test.FileDialogs().GetRequests().back();
    EXPECT_FALSE(request.open);
    EXPECT_EQ(request.filter, "XML-filer|*.xml|Alle filer|*.*||");
    EXPECT_EQ(request.flags, OFN_OVERWRITEPROMPT);
    EXPECT_EQ(request.initialFileName, (test.Home() / "energimerke.xml").string()) << "where the run writes it";
    EXPECT_EQ(Text(kCertificatePath), (test.Home() / "sertifikat.XML").string());
}

// The whole run from the page, its messages answered as a user would: the result has the house's
// section and the certificate the municipality of Oslo.
TEST_F(EnergyMarkPageTest, ALabelStartedFromThePageWritesItsResultAndCertificate) {
    // The order counts: the lists are copied to where the program looks for its data files, then
    // read, then a municipality is chosen by number, and the page is reopened last to take up the
    // label as it now stands.
    for (const char* list : {"kommunenr.xml", "kommunenr2020.xml"}) {
        std::filesystem::copy_file(std::filesystem::path(TERVAK_SOURCE_DIR) / "data" / list,
                                   test.Paths().ResolveDataFile(list));
    }
    ReadMunicipalityLists(app->Context());
    label->ChooseMunicipality(301);
    Reopen();
    const std::filesystem::path result = test.Home() / "energimerke.tvo";
    const std::filesystem::path certificate = test.Home() / "energimerke.xml";
    User().Type(kOutputPath, result.string());
    User().Type(kCertificatePath, certificate.string());
    User().Click(kStart);
    ASSERT_EQ(app->GetRunningSimulation(), label) << (test.Messages().empty() ? "" : test.Messages().back());
    test.Ui().Loop().ResetIdle();
    // The run advances in the idle steps of the message loop, so the test drives them itself until
    // the program has no running simulation left.
    while (app->GetRunningSimulation() != nullptr) {
        test.Ui().Loop().RunIdle();
    }
    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    std::string error;
    const std::optional<CResultFile> file = LoadResultFile(result, registry, error);
    ASSERT_TRUE(file.has_value()) << error;
    ASSERT_EQ(file->sections.size(), 1u);
    EXPECT_EQ(file->sections[0].name, "Bolig; ");
    // The certificate is UTF-16; its tags and numbers are ASCII.
    std::ifstream in(certificate, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An ASCII character takes two bytes in UTF-16, one of them zero; without the zeros the tags
    // can be searched as plain text.
    std::erase(text, '\0');
    EXPECT_NE(text.find("<KommuneNr>0301</KommuneNr>"), std::string::npos);
    const std::vector<std::string> messages = test.Messages();
    EXPECT_NE(std::ranges::find(messages, "Data for energimerking er lagret i " + certificate.string()),
              messages.end());
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
