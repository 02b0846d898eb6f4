// The energy label's run: its two passes over the year, the section it writes, and the notices
// after the grade.
#include "simulation/RunTestSupport.h"

#include "evaluation/EnergyMark.h"
#include "model/CertificateRecord.h"
#include "platform/Object.h"
#include "reference/ClimateList.h"
#include "reference/NewClimate.h"
#include "reference/SyntheticOslo.h"
#include "results/EnergyMark2Chart.h"
#include "results/Header.h"
#include "results/MultilineTable.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "services/Energy.h"
#include "services/Heating.h"
#include "simulation/KeyFigures.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace run_test;

constexpr std::string_view kColdRoomWarning = "Advarsel: Romlufttemperaturen synker";

CEnergyMark& AddLabel(CRunFixture& f) {
    CEnergyMark& label = CEnergyMark::Create(&f.document, f.project);
    label.SetOutputPath(f.Output("energimerke.tvo").string());
    CEnergyMarkValues v = label.GetValues();
    v.certificateFile = f.Output("energimerke.xml").string();
    label.SetValues(v);
    return label;
}

CZone& AddHeatedZone(CRunFixture& f, const std::string& name) {
    CZone& zone = f.AddZone(name);
    CHeating::Create(&f.document, zone, -1);
    return zone;
}

// A project on the synthetic "Oslo" runs both passes on the same weather: the local and the
// normalised figure agree within the rounding of the normalised one.
TEST(EnergyMarkRunTest, TwoPassesWriteOneSectionOfTheIncludedZones) {
    CRunFixture f;
    CEnergy::Create(&f.document, f.project, -1);
    AddHeatedZone(f, "Stue");
    CZone& removed = AddHeatedZone(f, "Bod");
    CEnergyMark& label = AddLabel(f);
    CEnergyMarkValues v = label.GetValues();
    v.lightingGiven = 1;
    v.lightingPower = 5.5f;
    label.SetValues(v);
    AddHeatedZone(f, "Loft");
    removed.Delete();

    label.Start(f.host);
    EXPECT_EQ(f.host.StepToEnd(), 70081);
    const CEnergyMarkResults& results = label.GetResults();
    EXPECT_FLOAT_EQ(results.includedFloorArea, 50.0f);
    EXPECT_GT(results.deliveredTotal, 0.0f);
    EXPECT_NEAR(results.localSpecificDelivered, results.specificDelivered, 0.0051f);
    EXPECT_FLOAT_EQ(results.specificDelivered, CEnergyMark::RoundSpecific(results.deliveredTotal, 50.0f));
    EXPECT_FLOAT_EQ(results.deliveredByGroup[6], results.deliveredTotal);
    EXPECT_EQ(*std::max_element(f.host.shown.begin(), f.host.shown.end()), 100);
    const auto& keyFigures = f.test.Context().State<CKeyFigureBlock>().values;
    EXPECT_FLOAT_EQ(keyFigures[KeyFigures::kHeatedFloorArea], 50.0f) << "of the included zones";
    EXPECT_FLOAT_EQ(keyFigures[35], 5.5f) << "the label's lighting power";
    EXPECT_FLOAT_EQ(keyFigures[36], 5.5f);

    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    std::string error;
    const std::optional<CResultFile> file = LoadResultFile(f.Output("energimerke.tvo"), registry, error);
    ASSERT_TRUE(file.has_value()) << error;
    ASSERT_EQ(file->sections.size(), 1u);
    EXPECT_EQ(file->sections[0].name, "Stue; Loft; ");
    const auto& items = file->sections[0].items;
    ASSERT_EQ(items.size(), 8u);
    EXPECT_NE(dynamic_cast<const CHeader*>(items[0].get()), nullptr);
    const auto* chart = dynamic_cast<const CEnergyMark2Chart*>(items[1].get());
    ASSERT_NE(chart, nullptr);
    EXPECT_FLOAT_EQ(chart->GetFigure(), results.specificDelivered);
    EXPECT_EQ(GradeLetter(chart->GetFigure(), chart->GetLimits(), EGradeRule::LimitIncluded),
              label.GetGradeLetter());
    const auto* computed = dynamic_cast<const CTable*>(items[2].get());
    ASSERT_NE(computed, nullptr);
    EXPECT_EQ(computed->GetTitle(), "Beregnet levert energi");
    EXPECT_EQ(computed->GetCell(1, 0), "Energibruk normalisert klima");
    EXPECT_NE(computed->GetCell(1, 1).find(" kWh/m²"), std::string::npos);
    EXPECT_EQ(items[3]->GetTitle(), "Forventet levert energi");
    EXPECT_NE(dynamic_cast<const CMultilineTable*>(items[7].get()), nullptr) << "the project's input table";
}

// The house's labels with the climate element on `location`: "Oslo", or "Bergen", Oslo's
// synthetic year 8 K colder. The list holds "Oslo" either way.
CEnergyMarkResults LabelResultsIn(const std::string& location) {
    CRunFixture f;
    if (location != kStandardLocationName) {
        std::unique_ptr<CNewClimate> elsewhere = MakeSyntheticOslo(1);
        elsewhere->SetName(location);
        for (int d = 0; d < kDaysPerYear; ++d) {
            for (CClimateHour& hour : elsewhere->GetYear().Day(d).hours) {
                hour.temperature -= 8.0f;
            }
        }
        auto& locations = f.test.Context().State<CClimateList>().GetLocations();
        locations.push_back(std::move(elsewhere));
        f.climate.SetLocation(locations.back().get());
    }
    CEnergy::Create(&f.document, f.project, -1);
    AddHeatedZone(f, "Stue");
    CEnergyMark& label = AddLabel(f);
    label.Start(f.host);
    f.host.StepToEnd();
    return label.GetResults();
}

// The normalised figure is the figure of the same house in Oslo, wherever it stands: a house in
// a colder place needs more locally, and as much as in Oslo once normalised.
TEST(EnergyMarkRunTest, TheNormalisedFigureIsTheHousesFigureInOslo) {
    const CEnergyMarkResults oslo = LabelResultsIn("Oslo");
    const CEnergyMarkResults bergen = LabelResultsIn("Bergen");
    EXPECT_FLOAT_EQ(bergen.specificDelivered, oslo.specificDelivered);
    EXPECT_NEAR(bergen.specificDelivered, oslo.localSpecificDelivered, 0.0051f);
    EXPECT_GT(bergen.localSpecificDelivered, bergen.specificDelivered + 5.0f);
}

TEST(EnergyMarkRunTest, ACancelledRunStartsAgainWithTheFirstPass) {
    CRunFixture f;
    f.AddZone("A");
    CEnergyMark& label = AddLabel(f);
    f.host.cancelAt = 50;
    label.Start(f.host);
    EXPECT_EQ(f.host.StepToEnd(), 1 + 35040 / 2);
    EXPECT_FALSE(std::filesystem::exists(f.Output("energimerke.tvo")));
    f.host.cancelAt = -1;
    label.Start(f.host);
    EXPECT_EQ(f.host.StepToEnd(), 70081);
    EXPECT_TRUE(std::filesystem::exists(f.Output("energimerke.tvo")));
}

// The program's stop just before the second pass's last quarter hour: no step more, no result file,
// no certificate, no viewer.
TEST(EnergyMarkRunTest, AStopBeforeTheLastStepWritesNothing) {
    CRunFixture f;
    f.AddZone("A");
    CEnergyMark& label = AddLabel(f);
    CEnergyMarkValues v = label.GetValues();
    v.writeCertificate = 1;
    label.SetValues(v);
    label.Start(f.host);
    for (int call = 1; call < 70081; ++call) {
        ASSERT_EQ(label.Step(1), 1) << call;
    }
    label.Cancel();
    EXPECT_EQ(label.Step(1), 0);
    EXPECT_FALSE(std::filesystem::exists(f.Output("energimerke.tvo")));
    EXPECT_FALSE(std::filesystem::exists(f.Output("energimerke.xml")));
    EXPECT_TRUE(f.test.Launcher().GetLaunches().empty());
}

TEST(EnergyMarkRunTest, ALabelWithoutAnIncludedZoneDoesNotStart) {
    CRunFixture f;
    f.AddZone("A");
    CEnergyMark& label = AddLabel(f);
    label.GetIncludedZones().SetIncluded(0, false);
    label.Start(f.host);
    EXPECT_EQ(f.host.running, nullptr);
    EXPECT_EQ(f.host.messages, std::vector<std::string>{std::string(kNoIncludedZoneText)});
}

// Relative paths go beside the project: the certificate's message names its full path and comes
// before the viewer starts, so that it is not hidden behind the viewer's window.
TEST(EnergyMarkRunTest, TheCertificateGoesBesideTheProjectAndIsToldBeforeTheViewerStarts) {
    CRunFixture f;
    f.AddZone("A");
    CEnergyMark& label = AddLabel(f);
    label.SetOutputPath("energimerke.tvo");
    CEnergyMarkValues v = label.GetValues();
    v.certificateFile = "sertifikat/energimerke.xml";
    label.SetValues(v);
    std::filesystem::create_directories(f.Output("sertifikat"));
    f.host.resultFolder = f.folder;
    std::vector<std::size_t> launchesAtMessages;
    f.host.onMessage = [&](const std::string&) { launchesAtMessages.push_back(f.test.Launcher().GetLaunches().size()); };
    label.Start(f.host);
    ASSERT_TRUE(label.WriteResultFile());
    const std::string certificate = f.Output("sertifikat/energimerke.xml").string();
    EXPECT_TRUE(std::filesystem::exists(certificate));
    EXPECT_EQ(f.host.messages, std::vector<std::string>{"Data for energimerking er lagret i " + certificate});
    EXPECT_EQ(launchesAtMessages, std::vector<std::size_t>{0}) << "the viewer started first";
    ASSERT_EQ(f.test.Launcher().GetLaunches().size(), 1u);
    EXPECT_EQ(f.test.Launcher().GetLaunches()[0].arguments,
              std::vector<std::string>{f.Output("energimerke.tvo").string()});
}

// A label that takes the project's zones and energy supply as a run's start does, so that a test
// can give the zones their year by hand.
class CLabelOfSetYear : public CEnergyMark {
public:
    using CEnergyMark::CEnergyMark;
    void TakeProject() {
        TakeDocumentValues();
        CollectZones();
    }
};

// An office of 25 m² that used 2250 kWh of electricity for lighting, all on the year's last day
// (93 750 W through 96 quarter hours): 90 kWh/m², exactly the A limit of an office of 500 m² of
// heated area on the current scale. The limit belongs to A; the notice on the airtightness test shows only
// without its date.
TEST(EnergyMarkRunTest, AFigureOnTheALimitIsGradedA) {
    for (const int tested : {0, 1}) {
        SCOPED_TRACE(tested);
        CRunFixture f;
        f.project.SetBuildingType(3); // office
        CEnergy::Create(&f.document, f.project, -1);
        CZone& zone = f.AddZone("Kontor");
        CLabelOfSetYear& label = f.AddRun<CLabelOfSetYear>();
        CEnergyMarkValues v = label.GetValues();
        v.scale = 2;
        v.airtightnessDateGiven = tested;
        label.SetValues(v);
        zone_run::CTestZoneRun run;
        run.kind = RunKind::Year;
        zone.InitYearRun(run, 0);
        run.yearDay = kDaysPerYear - 1; // the last day turns the sums into kWh
        run.month = 11;
        run.day = 30;
        for (CGainCategories& categories : zone.GetStepArrays().gainCategory) {
            categories[GainCategory::kLightingPower] = 93750.0f;
        }
        zone.AccumulateDay(run);
        label.TakeProject();
        label.ComputeResults();
        ASSERT_FLOAT_EQ(label.GetResults().specificDelivered, 90.0f);
        label.GetCertificateNumbers()[CertificateField::kArea] = 500.0f;
        ASSERT_FLOAT_EQ(CEnergyMark::ComputeThresholds(3, 2, 500.0f)[0], 90.0f);
        CResultList items;
        label.ComputeGrade(items, "Kontor; ");
        EXPECT_EQ(label.GetGradeLetter(), "A");
        const std::vector<std::string>& messages = f.document.GetMessages();
        EXPECT_EQ(std::count(messages.begin(), messages.end(), std::string(kGradeANotice)), 1 - tested);
    }
}

// The grade of a label never run is A (its figure is 0); the zones' air never rose above 0 °C,
// which the room-temperature warning reports first.
TEST(EnergyMarkRunTest, TheNoticesFollowTheRoomTemperatureWarningsInTheirOrder) {
    struct CCase {
        const char* name;
        std::function<void(CEnergyMarkValues&, std::span<float>, CProject&)> change;
        std::vector<std::string_view> notices;
    };
    const auto quiet = [](CEnergyMarkValues& v, std::span<float>, CProject& project) {
        v.airtightnessDateGiven = 1;
        project.SetBuildingType(0);
    };
    const CCase cases[] = {
        {"every notice",
         [](CEnergyMarkValues&, std::span<float> record, CProject&) {
             record[28] = 350.0f;
             record[76] = 0.99f;
         },
         {kGradeANotice, kMeasuredUseNotice, kCoolingFactorNotice, kEfficiencyNotice, kAirFlowNotice}},
        {"tested, a dwelling", quiet, {kAirFlowNotice}},
        {"limits just kept",
         [&](CEnergyMarkValues& v, std::span<float> record, CProject& project) {
             quiet(v, record, project);
             record[28] = 300.9f;
             record[59] = 0.989f;
             record[64] = 1.5f; // oil takes no part
         },
         {kAirFlowNotice}},
        {"built 2009",
         [](CEnergyMarkValues& v, std::span<float>, CProject&) {
             v.airtightnessDateGiven = 1;
             v.yearBuilt = 2009;
         },
         {kAirFlowNotice}},
        {"measured use given",
         [](CEnergyMarkValues& v, std::span<float>, CProject&) {
             v.airtightnessDateGiven = 1;
             v.measuredGiven = 1;
         },
         {kAirFlowNotice}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRunFixture f;
        f.project.SetBuildingType(3);
        f.AddZone("A");
        CEnergyMark& label = AddLabel(f);
        CEnergyMarkValues v = label.GetValues();
        c.change(v, label.GetCertificateNumbers(), f.project);
        label.SetValues(v);
        CResultList items;
        label.ComputeGrade(items, "A; ");
        EXPECT_EQ(label.GetGradeLetter(), "A");
        const std::vector<std::string>& messages = f.document.GetMessages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front().rfind(kColdRoomWarning, 0), 0u);
        EXPECT_EQ(std::vector<std::string>(messages.begin() + 1, messages.end()),
                  std::vector<std::string>(c.notices.begin(), c.notices.end()));
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
