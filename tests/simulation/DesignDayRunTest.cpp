// The design winter and summer days from their start to their result file: the defaults, the own
// temperature curve, the month of the day, stepping one zone per call with the passes over
// connected zones, and the order of the file's sections.
#include "DesignDayTestSupport.h"

#include "model/XmlFields.h"
#include "platform/Numbers.h"
#include "xml/XmlElem.h"

namespace TERVAK_TEST_UNIT {

namespace {

using namespace design_test;

// A measure that counts the design days' preparations.
class CDesignMeasure : public CInputPage, public IRestorableMeasure {
public:
    CDesignMeasure() : CInputPage(nullptr, nullptr, ElementType::Measure) {}
    // The overrides count and leave the zone run alone, so the measure cannot change the results
    // of the run it watches.
    void InitWinterRun(IZoneRun&) override { ++winter; }
    void InitSummerRun(IZoneRun&) override { ++summer; }
    void RestoreModelObjects() override { ++restored; }
    int winter = 0;
    int summer = 0;
    int restored = 0;
};

// Day numbers count from 1 but months from 0, so 16.01 is day 16 in month 0. The summer run's
// month is 5 although 20.07 lies in month 6, because a new run's month is not derived from its day
// until Init.
TEST(DesignDayRunTest, NewRunsHaveTheirDefaults) {
    CRunFixture f;
    CWinterSim& winter = CWinterSim::Create(&f.document, f.project);
    CSummerSim& summer = CSummerSim::Create(&f.document, f.project);
    EXPECT_EQ(winter.GetNameText(), "Vintersimulering");
    EXPECT_EQ(winter.GetOutputPath(), "vintersimulering.tvo");
    // The lengths, 13 for winter and 11 for summer, are part of the stored layouts too, so
    // changing them affects files as well as this test.
    EXPECT_EQ(winter.GetResultFlags(), std::vector<std::uint8_t>(13, 1));
    EXPECT_EQ(winter.GetRunMonth(), 0);
    EXPECT_EQ(winter.GetDesignDayNumber(), 16);
    EXPECT_EQ(winter.GetNumberOfDays(), 3);
    EXPECT_EQ(ReadXmlString(*winter.WriteXml(), "sim_date"), "16.01");
    EXPECT_EQ(summer.GetNameText(), "Sommersimulering");
    EXPECT_EQ(summer.GetOutputPath(), "sommersimulering.tvo");
    EXPECT_EQ(summer.GetResultFlags(), std::vector<std::uint8_t>(11, 1));
    EXPECT_EQ(summer.GetRunMonth(), 5);
    EXPECT_EQ(summer.GetNumberOfDays(), 5);
    EXPECT_EQ(ReadXmlString(*summer.WriteXml(), "sim_date"), "20.07");

    CErrorList errors;
    EXPECT_EQ(winter.Validate(errors, 0), 0);
    EXPECT_EQ(winter.WriteXmlV7(), nullptr);
    EXPECT_EQ(summer.WriteXmlV7(), nullptr);
}

// The setter and the getter for power limits have opposite senses: SetNoPowerLimit(1) makes
// IsPowerLimited answer 0. The summer run answers 0 for constant gains and for running without
// sun, two settings that it does not write to XML either.
TEST(DesignDayRunTest, OptionsAnswerTheElements) {
    CRunFixture f;
    CWinterSim& winter = CWinterSim::Create(&f.document, f.project);
    CSummerSim& summer = CSummerSim::Create(&f.document, f.project);
    EXPECT_EQ(winter.IsPowerLimited(), 1);
    winter.SetNoPowerLimit(1);
    winter.SetConstantGains(1, 6.5f);
    winter.SetNoSun(1);
    EXPECT_EQ(winter.IsPowerLimited(), 0);
    EXPECT_EQ(winter.UsesConstantInternalGains(), 1);
    EXPECT_EQ(winter.GetConstantInternalGain(), 6.5f);
    EXPECT_EQ(winter.IsWithoutSun(), 1);
    summer.SetNoPowerLimit(1);
    EXPECT_EQ(summer.IsPowerLimited(), 0);
    EXPECT_EQ(summer.UsesConstantInternalGains(), 0);
    EXPECT_EQ(summer.IsWithoutSun(), 0);
}

TEST(DesignDayRunTest, OwnTemperatureCurvePeaksAtTheTimeOfMaximum) {
    CRunFixture f;
    CWinterSim& winter = CWinterSim::Create(&f.document, f.project);
    CSummerSim& summer = CSummerSim::Create(&f.document, f.project);
    struct Case {
        CDesignDaySim* run;
        float low, high; // summer only
        int hour, minute;
        float at, expected;
    };
    // The curve is a cosine with a period of 24 hours around the mean of the extremes. For 12 and
    // 28 with the peak at 15:00, the mean is 20 and the amplitude 8. At 11:00, four hours or 60
    // degrees before the peak, that gives 20 + 8 × 0.5 = 24. Twelve hours from the peak gives the
    // minimum, six hours the mean.
    const Case cases[] = {
        {&winter, 0, 0, 13, 30, 13.5f, -17.5f},  {&winter, 0, 0, 13, 30, 1.5f, -22.5f},
        {&winter, 0, 0, 13, 30, 7.5f, -20.0f},   {&summer, 12, 28, 15, 0, 15.0f, 28.0f},
        {&summer, 12, 28, 15, 0, 3.0f, 12.0f},   {&summer, 12, 28, 15, 0, 11.0f, 24.0f},
        {&summer, 15, 25, 14, 30, 14.5f, 25.0f}, {&summer, 15, 25, 14, 30, 2.5f, 15.0f},
        {&summer, 15, 25, 14, 30, 8.5f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.run->GetNameText() << " at " << c.at);
        // This touches the summer run alone, so the zeros in the winter cases have no effect on
        // the winter curve.
        summer.SetTemperatures(c.low, c.high);
        c.run->SetMaxTemperatureTime(c.hour, c.minute);
        EXPECT_NEAR(c.run->GetDesignOutdoorTemp(c.at), c.expected, 1e-4f);
    }
    // The winter run has no extremes of its own but derives them from a mean of -20 and an
    // amplitude of 2.5.
    EXPECT_EQ(winter.GetOwnMinTemp(), -22.5f);
    EXPECT_EQ(winter.GetOwnMaxTemp(), -17.5f);
}

TEST(DesignDayRunTest, InitTakesTheMonthOfTheDay) {
    CRunFixture f;
    f.AddZone("Stue");
    CSummerSim& run = AddDesignRun<CSummerSim>(f);
    // Days count from 0 in a year of 365 days. January and February take 31 + 28 = 59 days, so 58
    // is 28 February and 59 is 1 March. The last case goes back to January on the same run, so
    // Init must work the month out afresh instead of moving it forward.
    for (const auto& [day, month] : {std::pair{58, 1}, {59, 2}, {200, 6}, {364, 11}, {0, 0}}) {
        SCOPED_TRACE(day);
        run.SetDayOfYear(day);
        ASSERT_TRUE(run.Init());
        EXPECT_EQ(run.GetRunMonth(), month);
        EXPECT_EQ(run.GetTotalSteps(), 5 * 96);
    }
}

// One zone per call: the first call prepares, a quarter hour of three zones takes three calls,
// and the call that completes the last one writes the file.
TEST(DesignDayRunTest, StepsOneZonePerCallAndWritesTheFileInTheLastCall) {
    CRunFixture f;
    std::vector<CRecordingChild*> children;
    for (const char* name : {"A", "B", "C"}) {
        children.push_back(&f.AddToZone<CRecordingChild>(f.AddZone(name)));
    }
    CDesignMeasure& measure = f.AddToProject<CDesignMeasure>();
    CWinterSim& run = AddDesignRun<CWinterSim>(f);
    run.Start(f.host);
    int calls = 0;
    // The loop is written out here instead of using StepToEnd, so that the file's absence can be
    // checked before each call, the last one included.
    while (f.host.running != nullptr) {
        ++calls;
        EXPECT_EQ(std::filesystem::exists(f.Output("dim.tvo")), false) << "before call " << calls;
        if (run.Step(1) == 0) {
            // The test plays the host's part: a return of 0 means the run is finished, and
            // clearing the pointer ends the loop.
            f.host.running = nullptr;
        }
    }
    // One call to prepare, then 3 days × 96 quarter hours × 3 zones = 864, which makes 865.
    // Writing the file takes no call of its own.
    EXPECT_EQ(calls, 1 + 3 * 96 * 3);
    EXPECT_TRUE(std::filesystem::exists(f.Output("dim.tvo")));
    EXPECT_EQ(std::vector<int>(f.host.shown.begin(), f.host.shown.begin() + 4),
              (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(f.host.shown.back(), 100);
    // Three days of 96 quarter hours. Without connected zones each quarter hour is computed once
    // per zone.
    EXPECT_EQ(children[0]->steps, 288);
    EXPECT_EQ(run.GetCurrentZone()->GetNameText(), "C");
    // The measure is prepared and restored once for the whole run, not once for each zone or day.
    EXPECT_EQ(measure.winter, 1);
    EXPECT_EQ(measure.restored, 1);
    EXPECT_TRUE(f.host.messages.empty());
}

TEST(DesignDayRunTest, ConnectedZonesRepeatAQuarterHourAtMostThirtyTimes) {
    CRunFixture f;
    CZone& zone = f.AddZone("Stue");
    CSwingingConnection& connection = f.AddToZone<CSwingingConnection>(zone);
    // A swing this large keeps the zone from settling, so the limit on the number of passes is
    // what ends each quarter hour.
    connection.swing = 5000.0f;
    CSummerSim& run = AddDesignRun<CSummerSim>(f);
    run.SetNumberOfDays(1);
    run.Start(f.host);
    // The first call prepares and computes nothing, so the 31 calls counted below are all passes
    // over the first quarter hour.
    ASSERT_EQ(run.Step(1), 1);
    EXPECT_EQ(run.HasZoneConnection(), 1);
    // One computation and thirty repeats. The step count is read before each call and must still
    // be 0 ahead of the 31st, which then completes the quarter hour and sets the iteration back to
    // 0 for the next.
    for (int call = 0; call < 31; ++call) {
        EXPECT_EQ(run.GetDoneSteps(), 0);
        run.Step(1);
    }
    EXPECT_EQ(run.GetDoneSteps(), 1) << "the 31st computation moves on";
    EXPECT_EQ(run.GetIteration(), 0);
    f.host.StepToEnd();
    // Repeated passes do not count as steps, so one day ends at 96 however many calls it took.
    EXPECT_EQ(run.GetDoneSteps(), 96);
}

TEST(DesignDayRunTest, AZoneWithoutMovementTakesOnePass) {
    CRunFixture f;
    CZone& zone = f.AddZone("Stue");
    CRecordingChild& child = f.AddToZone<CRecordingChild>(zone);
    // The connection is needed for the run to repeat quarter hours at all. Its swing keeps the
    // default here, unlike the 5000 in the test above.
    f.AddToZone<CSwingingConnection>(zone);
    CSummerSim& run = AddDesignRun<CSummerSim>(f);
    run.SetNumberOfDays(1);
    run.Start(f.host);
    f.host.StepToEnd();
    // The recording child is stepped on each pass, so 192 steps would mean two passes on average.
    // The strict bound demands that some quarter hours settle without a repeat.
    EXPECT_LT(child.steps, 2 * 96) << "a settled zone repeats a quarter hour at most once";
}

TEST(DesignDayRunTest, ARunWithoutLocationEndsWithTheMessage) {
    CRunFixture f(false);
    f.AddZone("Stue");
    CWinterSim& run = AddDesignRun<CWinterSim>(f);
    run.Start(f.host);
    // The missing location is found in the preparing call, which returns 0 at once, so no quarter
    // hour is computed and the user gets a single message.
    EXPECT_EQ(run.Step(1), 0);
    EXPECT_EQ(f.host.messages, std::vector<std::string>{std::string(kNoClimateLocationText)});
}

TEST(DesignDayRunTest, OneZoneWritesItsSectionAlone) {
    CRunFixture f;
    f.AddZone("Stue");
    CWinterSim& run = AddDesignRun<CWinterSim>(f);
    run.SetNumberOfDays(1);
    run.Start(f.host);
    f.host.StepToEnd();
    const CResultFile file = ReadBack(f.Output("dim.tvo"));
    EXPECT_EQ(file.zoneCount, 1);
    // With a single zone there is no "Alle soner" section, so the zone's own section has to carry
    // the design values and the settings table.
    ASSERT_EQ(SectionNames(file), std::vector<std::string>{"Stue"});
    EXPECT_NE(FindItem<CTable>(file.sections[0], "Dimensjonerende verdier"), nullptr);
    EXPECT_NE(FindItem<CTable>(file.sections[0], "Inndata simulering av dimensjonerende vinterforhold"),
              nullptr);
}

// The building's heat-gain chart sums the coil curves that the zones' sections computed.
TEST(DesignDayRunTest, SeveralZonesWriteTheBuildingFirstWithTheZonesCoils) {
    CRunFixture f;
    for (const auto& [name, power] : {std::pair{"A", 500.0f}, {"B", 300.0f}}) {
        auto& ventilation = f.AddToZone<zone_run::CVentilationDouble>(f.AddZone(name));
        // Both switches are set so that the coil's power counts as heating and shows up in the
        // "Varmebatteri" curve.
        ventilation.coil = ventilation.heatingCoil = 1;
        ventilation.coilPower = power;
    }
    CSummerSim& run = AddDesignRun<CSummerSim>(f);
    run.SetNumberOfDays(1);
    run.Start(f.host);
    f.host.StepToEnd();
    const CResultFile file = ReadBack(f.Output("dim.tvo"));
    EXPECT_EQ(file.zoneCount, 2);
    // The building stands first in the file although its sums need the zones' coil curves, so
    // those must be computed before the building's charts are built.
    ASSERT_EQ(SectionNames(file), (std::vector<std::string>{"Alle soner", "A", "B"}));
    const CGraph* gains = FindItem<CGraph>(file.sections[0], "Varmetilskudd/kjøling");
    ASSERT_NE(gains, nullptr);
    ASSERT_EQ(gains->GetCurves().size(), 6u);
    EXPECT_EQ(gains->GetCurves()[2]->GetName(), "Varmebatteri");
    // 500 + 300 = 800 W in each of the 96 quarter hours. Building the chart too early would lose a
    // zone's share.
    EXPECT_EQ(gains->GetCurves()[2]->GetY(), std::vector<float>(96, 800.0f));
    // The design values are left out of a zone's section when there are several zones, in contrast
    // to the run with one zone above.
    EXPECT_EQ(FindItem<CTable>(file.sections[1], "Dimensjonerende verdier"), nullptr);
}

// The simultaneous peak lies between the larger zone peak and the sum of both.
TEST(DesignDayRunTest, SimultaneousRoomHeatingLiesBetweenTheZonesPeaksAndTheirSum) {
    CRunFixture f;
    std::vector<CZone*> zones{&f.AddZone("A"), &f.AddZone("B")};
    // Different set points give the zones different power curves, so that the two bounds below are
    // not met by two equal zones.
    f.AddToZone<zone_run::CHeatingDouble>(*zones[0]).setPoint = 22.0f;
    f.AddToZone<zone_run::CHeatingDouble>(*zones[1]).setPoint = 19.0f;
    CWinterSim& run = AddDesignRun<CWinterSim>(f);
    run.SetNumberOfDays(1);
    run.Start(f.host);
    f.host.StepToEnd();
    const float a = zones[0]->GetDayMaxHeatingPower().value;
    const float b = zones[1]->GetDayMaxHeatingPower().value;
    // The test finds the peak itself by adding the zones at the same quarter hour and keeping the
    // highest sum. Adding a and b instead could combine two different times.
    float building = 0.0f;
    for (int i = 0; i < 96; ++i) {
        building =
            std::max(building, zones[0]->GetStepArrays().heatingPower[static_cast<std::size_t>(i)] +
                                   zones[1]->GetStepArrays().heatingPower[static_cast<std::size_t>(i)]);
    }
    // Heating power is not negative, so at the time of the larger zone peak the sum is at least
    // that peak. No quarter hour can exceed both zones' peaks together.
    EXPECT_GE(building, std::max(a, b));
    EXPECT_LE(building, a + b);
    const std::string text =
        RowOf(*run.BuildDesignResultTable(), "Maks. samtidig effekt romoppvarming:").first;
    // The number before " W" is compared in whole watts. This works while the peak stays below 10
    // kW, because from there the table shows kW and the text would no longer be cut after the
    // number.
    EXPECT_EQ(text.substr(0, text.find(" W")), FormatNumber("%.0f", building));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
