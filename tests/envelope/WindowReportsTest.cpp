// The window in the reports: its input table, its key figures with the shading factor of the
// last run by the orientation of its wall, its certificate figures and its heat-loss sum.
#include "EnvelopeFixture.h"

#include "envelope/EnvelopeFigures.h"
#include "envelope/SurfaceIrradiance.h"
#include "model/CertificateRecord.h"
#include "results/MultilineTable.h"

#include "model/ZoneRunDoubles.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;
using zone_run::CTestZoneRun;

namespace {

// Each test builds a fresh fixture with a zone, a wall or roof and windows, edits a window's
// inputs and checks what the window adds to a report. The report calls add to containers the test
// owns, so a test starts from zeroed or cleared ones and compares whole tables or arrays, which
// also catches an extra entry. The shading factor is the exception to figures taken from inputs
// alone: it needs a run first, which leaves the shaded and unshaded irradiance sums in the window.
// Most windows are a group of two of 1.2 m × 1.4 m, hence the area 3.36 m² in the expected
// figures.
constexpr int kQ = 48;

// Edits a copy and hands the whole set back, so fields the edit does not touch keep their values,
// item links included. The edit is a plain function pointer, which a lambda converts to only when
// it captures nothing.
void Change(CWindow& window, void (*edit)(CWindowInputs&)) {
    CWindowInputs inputs = window.GetInputs();
    edit(inputs);
    window.SetInputs(inputs);
}

// One summer-day step of the zone at noon with the sun in the south, so that the window in a
// wall facing any way sees sky and ground.
void RunOneStep(CEnvelopeFixture& f) {
    // The zone is initialised before it is stepped, because the start of the run gives the window
    // the values its step works with. The sun is put at the same quarter hour as the run then
    // steps; with two different indices the step would not see it.
    CTestZoneRun run;
    run.kind = RunKind::SummerDay;
    f.zone.InitSummerRun(run);
    PutNoonSun(run.climate, kQ);
    run.quarterHour = kQ;
    f.zone.StepSummer(run);
}

TEST(WindowReports, TheInputTableShowsTheFrameHeatLossShadingAndProjectionsInUse) {
    CEnvelopeFixture f;
    CWall& wall = f.AddWall("1.etg");
    CWindow& window = f.AddWindow(wall, "Stue", 2, 1.2f, 1.4f);
    window.SetDatabaseItem(f.Item(14, "Persienne"));
    // Own values and item values are mixed on purpose: the pane is the user's own, while
    // ownVarShading stays unset, so the shading row must show the name and the factors 0,20 and
    // 0,60 of the item.
    Change(window, [](CWindowInputs& in) {
        in.size.frameWidthGiven = 1;
        in.size.frameWidth = 0.09f;
        in.glazing.ownWindowType = 1;
        in.glazing.uValuePane = 0.75f;
        in.shading.variable = 1;
        in.shading.automatic = 1;
        in.shading.autoFlux = 180.0f;
        // The order is the three flags for overhang, first fin and second fin, then depth and
        // distance of each. The first fin has the fields named Right, but its 0.8 and 0.4 appear
        // in the row for the left projection.
        in.projections = {1, 1, 1, 0.9f, 0.3f, 0.8f, 0.4f, 0.7f, 0.5f};
    });
    std::vector<std::unique_ptr<CGraphicsItem>> results;
    window.AddInputReport(results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->GetTitle(), "Inndata vinduselement");
    EXPECT_NE(dynamic_cast<const CMultilineTable*>(results[0].get()), nullptr);
    // The whole list is compared, so the order of the rows and the absence of others are checked
    // too. With the frame width given, no row for the frame factor may appear.
    EXPECT_EQ(
        RowsOf(*results[0]),
        (Rows{
            {"Navn:", "Stue (Vindu(er) på 1.etg)"},
            {"Antall vinduer", "2"},
            {"Høyde vindu(er)", "1,40 m"},
            {"Bredde vindu(er)", "1,20 m"},
            {"Bredde karm/ramme", "0,09 m"},
            {"Karm/rammekonstruksjon", "U-verdi: 1,10 W/m²K\nKuldebroverdi: 0,20 W/mK"},
            {"Vindustype", "Egendefinert\nUverdi: 0,75 W/m²K"},
            {"Variabel (regulerbar) solskjerming",
             "Persienne\nTotal solfaktor v. maks. skjerming: 0,20\nTotal solfaktor v. min. skjerming: 0,60"},
            {"Automatisk regulert avskjerming", "Ja, aktiveres ved 180,0 W solintensitet"},
            {"Overheng", "Dybde : 0,90 m\nAvstand fra vindu: 0,30 m"},
            {"Vertikalt utspring til venstre", "Dybde : 0,80 m\nAvstand fra vindu: 0,40 m"},
            {"Vertikalt utspring til høyre", "Dybde : 0,70 m\nAvstand fra vindu: 0,50 m"}}));

    // This edit builds on the first one. The total U-value replaces both the frame row and the
    // pane row, although ownWindowType is still 1. The automatic flag is also still 1, but its row
    // goes with the variable shading. Of the projections the second fin alone remains.
    Change(window, [](CWindowInputs& in) {
        in.size.frameWidthGiven = 0;
        in.glazing.totalUValueGiven = 1;
        in.glazing.uValue = 1.25f;
        in.shading.variable = 0;
        in.shading.ownConstShading = 1;
        in.shading.constFactor = 0.45f;
        in.projections.overhang = 0;
        in.projections.firstFin = 0;
    });
    // The report appends to the vector, so without clearing it index 0 would still be the table
    // from before the edit.
    results.clear();
    window.AddInputReport(results);
    EXPECT_EQ(RowsOf(*results[0]),
              (Rows{{"Navn:", "Stue (Vindu(er) på 1.etg)"},
                    {"Antall vinduer", "2"},
                    {"Høyde vindu(er)", "1,40 m"},
                    {"Bredde vindu(er)", "1,20 m"},
                    {"Karm-/ramme faktor", "0,20"},
                    {"Total U-verdi (rute+karm/rammekonstr.)", "1,25 W/m²K"},
                    {"Konstant (fast) solskjerming", "Egendefinert\nTotal solfaktor: 0,45"},
                    {"Vertikalt utspring til høyre", "Dybde : 0,70 m\nAvstand fra vindu: 0,50 m"}}));

    // The wall's table comes before its windows'.
    results.clear();
    wall.AddInputReport(results);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1]->GetTitle(), "Inndata vinduselement");
}

// Of the summer months May to August when an item gives the factor.
TEST(WindowReports, TheKeyFiguresTakeTheSummerSolarFactorAndTheFrameShare) {
    // The two expected values are per square metre of window; the checks below multiply them by
    // the group's area.
    struct Case {
        const char* name;
        void (*edit)(CWindowInputs&);
        double solarFactor;
        double frameShare;
    };
    // Months count from 0, so 4 to 7 are May to August. The mean gives each month the same weight,
    // whatever its length.
    const double screen = (ScreenFactor(4) + ScreenFactor(5) + ScreenFactor(6) + ScreenFactor(7)) / 4.0;
    const double blind =
        (BlindActiveFactor(4) + BlindActiveFactor(5) + BlindActiveFactor(6) + BlindActiveFactor(7)) / 4.0;
    // A frame of 0.1 m takes 0.2 m off both width and height: 1.0 × 1.2 = 1.2 m² of glass in a
    // window of 1.68 m². The frame share is then 0.48 / 1.68, about 0.286.
    const double paneWithFrame = (1.2 - 0.2) * (1.4 - 0.2);
    const Case cases[] = {
        {"constant item", [](CWindowInputs&) {}, screen, 0.2},
        {"own constant factor",
         [](CWindowInputs& in) {
             in.shading.ownConstShading = 1;
             in.shading.constFactor = 0.45f;
         },
         0.45, 0.2},
        {"variable item", [](CWindowInputs& in) { in.shading.variable = 1; }, blind, 0.2},
        {"own variable factors, frame width",
         [](CWindowInputs& in) {
             // For a variable shading the key figure takes the active factor, that of the drawn
             // device, and not the inactive one.
             in.shading.variable = 1;
             in.shading.ownVarShading = 1;
             in.shading.activeFactor = 0.15f;
             in.size.frameWidthGiven = 1;
             in.size.frameWidth = 0.1f;
         },
         0.15, (1.68 - paneWithFrame) / 1.68},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEnvelopeFixture f;
        CWindow& window = f.AddWindow(f.AddWall("Vegg"), "Vindu", 2, 1.2f, 1.4f);
        // Both a constant and a variable item are linked in all four cases, so the flags in the
        // inputs alone decide which factor counts.
        window.SetDatabaseItem(f.Item(13, "Fast skjerm"));
        window.SetDatabaseItem(f.Item(14, "Persienne"));
        Change(window, c.edit);
        std::vector<float> keyFigures(kKeyFigureCount, 0.0f);
        window.AddKeyFigures(keyFigures, {}, 0);
        // The expected array starts at zero, so a figure not set here or singled out in the loop
        // must stay 0. That includes the orientation figures, since no run has been made.
        std::vector<float> expected(kKeyFigureCount, 0.0f);
        expected[KeyFigures::kWindowDoorArea] = window.GetArea();
        expected[KeyFigures::kWindowDoorU] = window.GetGroupUA();
        for (std::size_t i = 0; i < kKeyFigureCount; ++i) {
            SCOPED_TRACE(i);
            if (i == KeyFigures::kWindowSolarFactor) {
                // The figure is weighted by area so that several windows can be summed: the own
                // variable factor gives 3.36 × 0.15 = 0.504. The frame share is weighted likewise,
                // 3.36 × 0.48 / 1.68 = 0.96.
                EXPECT_NEAR(keyFigures[i], 3.36 * c.solarFactor, 1e-5);
            } else if (i == KeyFigures::kWindowFrameShare) {
                EXPECT_NEAR(keyFigures[i], 3.36 * c.frameShare, 1e-5);
            } else {
                EXPECT_EQ(keyFigures[i], expected[i]);
            }
        }
        // The expected value above came from GetGroupUA itself, so the method is tied to area
        // times mean U-value here.
        EXPECT_NEAR(window.GetGroupUA(), 3.36 * window.GetMeanUValue(), 1e-5);
    }
}

// The shading factor of the last run goes to the figures of the wall's orientation.
TEST(WindowReports, WindowsInWallsAddTheirShadingFactorByOrientation) {
    struct Case {
        float direction; // [degrees]
        std::size_t orientation;
    };
    // Each quarter is 90 degrees wide and centred on its direction, with the lower limit belonging
    // to it: 44.9 is still 0, while 45.0 is 1. From 315.0 on the index wraps back to 0.
    const Case cases[] = {{0.0f, 0},   {44.9f, 0},  {45.0f, 1},  {134.9f, 1}, {135.0f, 2},
                          {224.9f, 2}, {225.0f, 3}, {314.9f, 3}, {315.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        CEnvelopeFixture f;
        CWall& wall = f.AddWall("Vegg");
        wall.SetDirection(c.direction);
        CWindow& window = f.AddWindow(wall, "Vindu", 2, 1.2f, 1.4f);
        // The overhang makes the shaded sum smaller than the unshaded one. Without it the factor
        // could be 1, and a report that left the ratio out would pass.
        Change(window, [](CWindowInputs& in) { in.projections.overhang = 1; });
        RunOneStep(f);
        const CWindowRunValues& values = window.GetRunValues();
        // The unshaded sum is the divisor below, so the test stops here if the step brought no
        // irradiance.
        ASSERT_GT(values.unshadedSum, 0.0f);
        EXPECT_LT(values.shadedSum, values.unshadedSum);
        std::vector<float> keyFigures(kKeyFigureCount, 0.0f);
        window.AddKeyFigures(keyFigures, {}, 0);
        for (std::size_t k = 0; k < 4; ++k) {
            const bool here = k == c.orientation;
            // All four directions are checked, so a factor that lands in a second quarter as well
            // fails. The factor is weighted by the area, which is added under the same direction,
            // so the one divided by the other gives the mean factor.
            EXPECT_FLOAT_EQ(keyFigures[KeyFigures::kWindowShadingNorth + k],
                            here ? 3.36f * values.shadedSum / values.unshadedSum : 0.0f);
            EXPECT_FLOAT_EQ(keyFigures[KeyFigures::kWindowAreaNorth + k], here ? 3.36f : 0.0f);
        }
        std::vector<float> numbers(91, 0.0f);
        std::vector<std::string> texts(91);
        window.AddCertificateFigures(f.Label(), numbers, texts);
        // The certificate has one shading field for the windows, so the same product goes there
        // whatever the direction.
        EXPECT_FLOAT_EQ(numbers[CertificateField::kWindowShading],
                        3.36f * values.shadedSum / values.unshadedSum);
    }
}

// A skylight, and a window before any run, add nothing to the orientation figures.
TEST(WindowReports, WithoutAWallOrAnIrradiatedRunNoShadingFactorIsAdded) {
    class CRoofDouble : public CInputPage, public IIrradiatedSurface {
    public:
        // Diffuse and unobstructed irradiance are equal, so the skylight's shading factor comes
        // out as exactly 1.
        CRoofDouble() : CInputPage(nullptr, nullptr, ElementType::Roof) {
            parts.diffuse = parts.unobstructed = 100.0f;
        }
        const CSurfaceIrradiance& GetSurfaceIrradiance() const override { return parts; }
        CSurfaceIrradiance parts;
    };
    CEnvelopeFixture f;
    CRoofDouble& roof = f.zone.AddChild(std::make_unique<CRoofDouble>(), -1);
    CWindow& skylight = f.AddWindow(roof, "Takvindu", 1, 1.0f, 1.0f);
    CTestZoneRun run;
    skylight.InitSummerRun(run);
    skylight.StepSummer(run);
    // Shows that the skylight did receive irradiance; the zeros below then come from its parent
    // not being a wall, not from an empty run.
    ASSERT_GT(skylight.GetRunValues().unshadedSum, 0.0f);
    CWindow& unrun = f.AddWindow(f.AddWall("Vegg"), "Vindu", 1, 1.0f, 1.0f);
    for (CWindow* window : {&skylight, &unrun}) {
        SCOPED_TRACE(window->GetNameText());
        std::vector<float> keyFigures(kKeyFigureCount, 0.0f);
        window->AddKeyFigures(keyFigures, {}, 0);
        const auto directions = keyFigures.begin() + KeyFigures::kWindowShadingNorth;
        // Four shading figures and four area figures are read as one range of eight.
        EXPECT_EQ(std::vector<float>(directions, directions + 2 * KeyFigures::kDirections),
                  std::vector<float>(8, 0.0f));
        // The area still counts in the total, so a window without an orientation is not dropped
        // from the key figures.
        EXPECT_EQ(keyFigures[KeyFigures::kWindowDoorArea], 1.0f);
    }
    std::vector<float> numbers(91, 0.0f);
    std::vector<std::string> texts(91);
    // Both windows add to the same array, so the order matters: the window without a run must
    // leave 0 before the skylight adds 1.0 m² × 1. Unlike the orientation figures, the certificate
    // does count the skylight.
    unrun.AddCertificateFigures(f.Label(), numbers, texts);
    EXPECT_EQ(numbers[CertificateField::kWindowShading], 0.0f);
    skylight.AddCertificateFigures(f.Label(), numbers, texts);
    EXPECT_FLOAT_EQ(numbers[CertificateField::kWindowShading], 1.0f);
}

TEST(WindowReports, TheCertificateTakesTheSameFiguresAndTheAutomaticControl) {
    struct Case {
        const char* name;
        int variable;
        int automatic;
        const char* control;
    };
    // The control text needs the variable flag to be exactly 1 and the automatic flag set. The
    // solar factor goes by the variable flag being non-zero, so the last case takes the factor 0.3
    // but keeps the manual text.
    const Case cases[] = {
        {"automatic variable shading", 1, 1, "AUTOMATISK"},
        {"manual variable shading", 1, 0, "MANUELL"},
        {"automatic flag of a constant shading", 0, 1, "MANUELL"},
        {"variable shading flag other than 1", 2, 1, "MANUELL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEnvelopeFixture f;
        CWindow& window = f.AddWindow(f.AddWall("Vegg"), "Vindu", 2, 1.2f, 1.4f);
        CWindowInputs in = window.GetInputs();
        in.shading.variable = c.variable;
        in.shading.automatic = c.automatic;
        in.shading.ownVarShading = 1;
        in.shading.activeFactor = 0.3f;
        window.SetInputs(in);
        std::vector<float> numbers(91, 0.0f);
        std::vector<std::string> texts(91);
        // The text is filled in beforehand because the window's part in the manual cases is to
        // leave it as MANUELL; what shows is a change to AUTOMATISK.
        texts[CertificateField::kShadingControl] = "MANUELL";
        window.AddCertificateFigures(f.Label(), numbers, texts);
        std::vector<float> expected(91, 0.0f);
        expected[CertificateField::kWindowDoorArea] = 3.36f;
        expected[CertificateField::kWindowDoorUA] = window.GetGroupUA();
        // With a variable shading this is 3.36 × 0.3 = 1.008, with the constant one 3.36 times the
        // standard factor.
        expected[CertificateField::kWindowSolarFactor] =
            3.36f * (c.variable != 0 ? 0.3f : kStandardConstFactor);
        expected[CertificateField::kWindowFrameShare] = 3.36f * 0.2f;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(numbers[i], expected[i]);
        }
        EXPECT_EQ(texts[CertificateField::kShadingControl], c.control);
    }
}

TEST(WindowReports, TheHeatLossSumTakesTheGroupsAreaTimesItsTotalUValue) {
    CEnvelopeFixture f;
    CWall& wall = f.AddWall("Vegg");
    wall.SetArea(20.0f);
    CWindow& window = f.AddWindow(wall, "Vindu", 2, 1.2f, 1.4f);
    std::array<float, 4> ua{};
    window.AddUA(ua);
    EXPECT_FLOAT_EQ(ua[HeatLossGroup::kWindowsAndDoors], 3.36f * window.GetMeanUValue());
    Change(window, [](CWindowInputs& in) {
        in.glazing.totalUValueGiven = 1;
        in.glazing.uValue = 1.1f;
    });
    // AddUA adds to what is there, so the sums are zeroed before the wall adds its own share and
    // its window's.
    ua = {};
    wall.AddUA(ua);
    // The given total U-value replaces the one found from pane and frame: 3.36 × 1.1 = 3.696 W/K.
    // The wall counts its area less the window group, 20 − 3.36 = 16.64 m², so the opening is not
    // counted twice.
    EXPECT_FLOAT_EQ(ua[HeatLossGroup::kWindowsAndDoors], 3.36f * 1.1f);
    EXPECT_FLOAT_EQ(ua[HeatLossGroup::kWalls], kStandardWallU * (20.0f - 3.36f));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
