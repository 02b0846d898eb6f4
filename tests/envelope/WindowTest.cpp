// The window as an element: its defaults and items, its areas and mean U-value, the values in
// force, validation, global change and measures.
#include "EnvelopeFixture.h"

#include "model/ElementType.h"
#include "model/ValidationMessages.h"
#include "reference/ConstShading.h"
#include "reference/DatabaseTestSupport.h"
#include "reference/VarShading.h"
#include "reference/WindowFrame.h"
#include "reference/WindowType.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// Flattens the records to (message id, value) pairs in the order they were added, so a whole error
// list can be compared with an expected one by ==. A missing, extra or reordered finding then
// fails the test.
std::vector<std::pair<int, int>> Findings(const CErrorList& errors) {
    std::vector<std::pair<int, int>> findings;
    for (const auto& record : errors) {
        findings.emplace_back(record->GetMessageId(), record->GetValue());
    }
    return findings;
}

// A window "Vindu" 1.2 m × 1.4 m in a wall of the fixture's zone.
CWindow& AddWindow(CEnvelopeFixture& f) {
    // The 1 is the number of windows. Each call also adds a new wall, which becomes the window's
    // parent.
    return f.AddWindow(f.AddWall("Vegg"), "Vindu", 1, 1.2f, 1.4f);
}

// Edits a copy and hands it back whole through SetInputs, the way these tests set flags and typed
// values directly. The edit is a plain function pointer, so the lambdas passed in cannot capture
// anything.
void Change(CWindow& window, void (*edit)(CWindowInputs&)) {
    CWindowInputs inputs = window.GetInputs();
    edit(inputs);
    window.SetInputs(inputs);
}

TEST(Window, ANewWindowTakesTheFirstItemOfEachListAndTheirValues) {
    CEnvelopeFixture f;
    const CWindow& window = AddWindow(f);
    const CWindowInputs& in = window.GetInputs();
    // In order: number, width, height, frame share, frameWidthGiven and frame width. With the flag
    // at 0 the share of 0.2 is in force, and the 0.08 m is held but unused.
    EXPECT_EQ(in.size, (CWindowSize{1, 1.2f, 1.4f, 0.2f, 0, 0.08f}));
    // Lists 11 to 14 hold window types, frames, constant shadings and variable shadings. The
    // inputs point at the database's own items, so addresses are compared, not contents.
    EXPECT_EQ(in.glazing.windowType, f.database->GetList(11).front().get());
    EXPECT_EQ(in.glazing.frame, f.database->GetList(12).front().get());
    EXPECT_EQ(in.shading.constShading, f.database->GetList(13).front().get());
    EXPECT_EQ(in.shading.varShading, f.database->GetList(14).front().get());
    // The typed values are filled from the chosen items at creation. They differ from the detached
    // window's defaults further down, which shows that they were really taken over.
    EXPECT_EQ(in.glazing.uValuePane, kStandardPaneU);
    EXPECT_EQ(in.glazing.uValueFrame, kStandardFrameU);
    EXPECT_EQ(in.glazing.thermalBridgeFrame, kStandardFramePsi);
    // The typed total U-value. It stays out of use until totalUValueGiven is set.
    EXPECT_EQ(in.glazing.uValue, 1.4f);
    EXPECT_EQ(in.shading.activeFactor, kStandardActiveFactor);
    EXPECT_EQ(in.shading.inactiveFactor, kStandardInactiveFactor);
    EXPECT_EQ(in.shading.constFactor, kStandardConstFactor);
    EXPECT_EQ(in.shading.autoFlux, 100.0f);
    EXPECT_EQ(in.projections, CWindowProjections{});
    EXPECT_EQ(in.projections.distanceExtensionLeft, 1.0f);
    EXPECT_EQ(window.GetWindowTypeName(), "Standard vindusrute");
    // Pointing at an item is not enough: the window must also be entered once in the user list of
    // each item it starts with.
    for (int list = 11; list <= 14; ++list) {
        EXPECT_EQ(f.database->GetList(list).front()->GetUserCount(), 1);
    }

    // Without a database the typed values are the window's own defaults.
    const CWindow detached;
    EXPECT_EQ(detached.GetInputs().glazing.windowType, nullptr);
    EXPECT_EQ(detached.GetInputs().glazing.uValuePane, 1.0f);
    EXPECT_EQ(detached.GetInputs().glazing.uValueFrame, 1.0f);
    EXPECT_EQ(detached.GetInputs().glazing.thermalBridgeFrame, 0.2f);
    EXPECT_EQ(detached.GetInputs().shading.activeFactor, 0.38f);
    EXPECT_EQ(detached.GetInputs().shading.inactiveFactor, 0.51f);
    EXPECT_EQ(detached.GetInputs().shading.constFactor, 0.5f);
    // The typed 1.0 is no fallback. Without an item and without the flag for an own value, the
    // value in force is 0; the same goes for the solar factor.
    EXPECT_EQ(detached.GetPaneUValue(), 0.0f);
    EXPECT_EQ(detached.GetSolarFactor(), 0.0f);
    EXPECT_EQ(detached.GetWindowTypeName(), "");
}

// The pane's areas and its perimeter from the frame width in force, computed here in doubles.
TEST(Window, ThePaneAndTheMeanUValueFollowTheFrameAsItIsDescribed) {
    // One row for each way of describing the frame: by its width, or by the share of the window
    // area it takes.
    struct Case {
        const char* name;
        int frameWidthGiven;
        double frameWidth; // in force [m]
        double paneArea;   // [m²]
    };
    const double w = 1.2;
    const double h = 1.4;
    const double a = w * h;
    // The width a frame of 20 % of the area would have if spread along the outline: 1.68 × 0.2 /
    // 5.2 ≈ 0.0646 m. The corners are ignored, so this width only serves the perimeter; the pane's
    // area comes directly from the share.
    const double fe = a * 0.2 / (2.0 * (w + h));
    // By width the pane is 1.04 × 1.24 = 1.2896 m². By share it is 0.8 × 1.68 = 1.344 m², whereas
    // subtracting the equivalent width on all sides would give about 1.361 m².
    const Case cases[] = {
        {"frame width", 1, 0.08, (w - 0.16) * (h - 0.16)},
        {"frame factor", 0, fe, 0.8 * a},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEnvelopeFixture f;
        CWindow& window = AddWindow(f);
        CWindowInputs inputs = window.GetInputs();
        inputs.size.frameWidthGiven = c.frameWidthGiven;
        window.SetInputs(inputs);
        const CWindowPane pane = window.GetPane();
        // The pane's edge, inside the frame on both sides. For the 0.08 m frame this is 2 × 1.04 +
        // 2 × 1.24 = 4.56 m.
        const double perimeter = 2.0 * (w - 2.0 * c.frameWidth) + 2.0 * (h - 2.0 * c.frameWidth);
        EXPECT_NEAR(pane.area, a, 1e-6);
        EXPECT_NEAR(pane.paneArea, c.paneArea, 1e-6);
        EXPECT_NEAR(pane.glazedShare, c.paneArea / a, 1e-6);
        EXPECT_NEAR(pane.frameWidth, c.frameWidth, 1e-6);
        EXPECT_NEAR(pane.perimeter, perimeter, 1e-5);
        // Area-weighted pane and frame losses plus the linear loss along the pane's edge, divided
        // by the whole window's area.
        const double meanU = (kStandardPaneU * c.paneArea + kStandardFrameU * (a - c.paneArea) +
                              perimeter * static_cast<double>(kStandardFramePsi)) /
                             a;
        // The total equals the computed mean here because totalUValueGiven is still 0, even though
        // a typed 1.4 is present.
        EXPECT_NEAR(window.GetMeanUValue(), meanU, 1e-5);
        EXPECT_NEAR(window.GetTotalUValue(), meanU, 1e-5);

        // GetArea and GetGroupUA cover all the windows of the group, 3 × 1.68 = 5.04 m², while the
        // area in GetPane above is that of a single window.
        inputs.size.number = 3;
        window.SetInputs(inputs);
        EXPECT_NEAR(window.GetArea(), 3.0 * a, 1e-5);
        EXPECT_NEAR(window.GetGroupUA(), 3.0 * a * meanU, 1e-4);
        // The typed total now replaces the computed mean, also in the group's loss: 5.04 × 1.4 =
        // 7.056 W/K.
        inputs.glazing.totalUValueGiven = 1;
        window.SetInputs(inputs);
        EXPECT_EQ(window.GetTotalUValue(), 1.4f);
        EXPECT_NEAR(window.GetGroupUA(), 3.0 * a * 1.4, 1e-5);
    }
    // A window without area has no mean U-value rather than an infinite one.
    CEnvelopeFixture f;
    CWindow& flat = AddWindow(f);
    // With a width of 0 the glazed share cannot be found as pane area over area, which would be 0
    // / 0. It comes from the frame share instead, 1 − 0.2 = 0.8.
    Change(flat, [](CWindowInputs& in) { in.size.width = 0.0f; });
    EXPECT_EQ(flat.GetMeanUValue(), 0.0f);
    EXPECT_EQ(flat.GetPane().glazedShare, 0.8f);
}

// Runs the same getters through three states: values from items, the user's own values, and
// neither of them.
TEST(Window, TheValuesInForceAreTheItemsUnlessTheUsersOwn) {
    CEnvelopeFixture f;
    CWindow& window = AddWindow(f);
    // The one setter serves all four lists; the kind of item decides which of the window's
    // references is replaced.
    window.SetDatabaseItem(f.Item(11, "Trelags rute"));
    window.SetDatabaseItem(f.Item(12, "Trekarm"));
    window.SetDatabaseItem(f.Item(13, "Fast skjerm"));
    window.SetDatabaseItem(f.Item(14, "Persienne"));
    EXPECT_EQ(window.GetPaneUValue(), kTriplePaneU);
    EXPECT_EQ(window.GetFrameUValue(), kWoodFrameU);
    EXPECT_EQ(window.GetEdgePsi(), kWoodFramePsi);
    EXPECT_EQ(window.GetConstFactor(6), ScreenFactor(6));
    EXPECT_EQ(window.GetActiveFactor(6), BlindActiveFactor(6));
    EXPECT_EQ(window.GetInactiveFactor(6), BlindInactiveFactor(6));
    // Constant shading is in use by default, so the solar factor is the screen's factor at index
    // 0.
    EXPECT_EQ(window.GetSolarFactor(), ScreenFactor(0));
    // The typed values stay the ones last taken from the items.
    EXPECT_EQ(window.GetInputs().glazing.uValuePane, kStandardPaneU);

    // Each own flag brings the typed value into force for its item, while the item stays assigned.
    // The variable flag is separate: it chooses which of the two shadings gives the solar factor.
    Change(window, [](CWindowInputs& in) {
        in.glazing.ownWindowType = 1;
        in.glazing.ownFrame = 1;
        in.shading.ownConstShading = 1;
        in.shading.ownVarShading = 1;
        in.shading.variable = 1;
    });
    // These are the standard items' values, still held as typed values although other items were
    // assigned above.
    EXPECT_EQ(window.GetPaneUValue(), kStandardPaneU);
    EXPECT_EQ(window.GetFrameUValue(), kStandardFrameU);
    EXPECT_EQ(window.GetEdgePsi(), kStandardFramePsi);
    EXPECT_EQ(window.GetConstFactor(6), kStandardConstFactor);
    EXPECT_EQ(window.GetActiveFactor(6), kStandardActiveFactor);
    EXPECT_EQ(window.GetInactiveFactor(6), kStandardInactiveFactor);
    // With variable shading in use the solar factor is the active factor, no longer the constant
    // one.
    EXPECT_EQ(window.GetSolarFactor(), kStandardActiveFactor);

    // Variable shading stays in use but has neither an item nor own values. The result is 0, not
    // the constant shading's factor or the typed active factor.
    Change(window, [](CWindowInputs& in) {
        in.shading.ownVarShading = 0;
        in.shading.varShading = nullptr;
    });
    EXPECT_EQ(window.GetSolarFactor(), 0.0f);
    EXPECT_EQ(window.GetVarShadingName(), "");
}

// Follows the user counts through assigning, cloning, rebinding and removal. Each step builds on
// the counts left by the one before, so the order matters.
TEST(Window, TheItemsUserListsFollowTheWindow) {
    CEnvelopeFixture f;
    CDatabaseItem* standardPane = f.database->GetList(11).front().get();
    CDatabaseItem* triple = f.Item(11, "Trelags rute");
    CDatabaseItem* blind = f.Item(14, "Persienne");
    CWindow& window = AddWindow(f);
    // Cleared after the set-up, so that the flag checked below can only come from SetDatabaseItem.
    f.document.SetModifiedFlag(false);
    window.SetDatabaseItem(triple);
    EXPECT_TRUE(f.document.IsModified());
    EXPECT_EQ(standardPane->GetUserCount(), 0);
    EXPECT_EQ(triple->GetUserCount(), 1);
    window.SetDatabaseItem(blind);
    f.document.SetModifiedFlag(false);
    // An item from list 10 fits none of the window's four references. The window keeps its items,
    // yet the document is still marked as modified.
    window.SetDatabaseItem(f.Item(10, "Tett dør"));
    EXPECT_TRUE(f.document.IsModified());
    EXPECT_EQ(window.GetWindowTypeName(), "Trelags rute");
    EXPECT_EQ(window.GetVarShadingName(), "Persienne");

    // The clone joins the same parent and enters itself in the user lists of the items it shares,
    // which is why the counts rise from 1 to 2.
    CInputPage* copy = window.Clone(nullptr, 0, 0, 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), window.GetParent());
    EXPECT_EQ(dynamic_cast<CWindow&>(*copy).GetInputs(), window.GetInputs());
    EXPECT_EQ(triple->GetUserCount(), 2);
    EXPECT_EQ(blind->GetUserCount(), 2);
    // Removing the clone takes it out of the lists again; the pointer is not used after this.
    window.GetParent()->RemoveChild(copy);
    EXPECT_EQ(triple->GetUserCount(), 1);
    // With 1 as the second argument no clone is made.
    EXPECT_EQ(window.Clone(nullptr, 1, 0, 0), nullptr);

    // The first item is the replacement and the second the one being replaced. The window is
    // returned when it rebinds its reference.
    EXPECT_EQ(database_test::OfferReplacement(window, *standardPane, *triple), &window);
    EXPECT_EQ(window.GetWindowTypeName(), "Standard vindusrute");
    EXPECT_EQ(triple->GetUserCount(), 1); // rebinding keeps the lists as they are
    // A door cannot stand in for a window type, so the offer is declined with a null result.
    EXPECT_EQ(database_test::OfferReplacement(window, *f.Item(10, "Tett dør"), *standardPane), nullptr);
    // Rebinds to the triple pane, whose list still holds the window, so that reference and list
    // agree again before the window is removed.
    database_test::OfferReplacement(window, *triple, *standardPane);
    window.GetParent()->RemoveChild(&window);
    EXPECT_EQ(triple->GetUserCount(), 0);
    EXPECT_EQ(blind->GetUserCount(), 0);
    EXPECT_EQ(f.database->GetList(12).front()->GetUserCount(), 0);
}

// Each row breaks one rule, or comes close to it, on an otherwise valid window and lists the exact
// findings expected.
TEST(Window, ValidationAsksForItemsAndASizeThatLeavesAPane) {
    struct Case {
        const char* name;
        void (*edit)(CWindowInputs&);
        std::vector<std::pair<int, int>> findings;
    };
    const Case cases[] = {
        {"valid", [](CWindowInputs&) {}, {}},
        {"no window type",
         [](CWindowInputs& in) { in.glazing.windowType = nullptr; },
         {{EnvelopeMessage::kNoWindowType.id, 0}}},
        {"own pane without item",
         [](CWindowInputs& in) {
             // An own pane value makes the item unnecessary, so its absence is not reported.
             in.glazing.windowType = nullptr;
             in.glazing.ownWindowType = 1;
         },
         {}},
        {"no frame",
         [](CWindowInputs& in) { in.glazing.frame = nullptr; },
         {{EnvelopeMessage::kNoWindowFrame.id, 0}}},
        {"no width",
         [](CWindowInputs& in) { in.size.width = 0.0f; },
         {{EnvelopeMessage::kNoWindowSize.id, 0}}},
        {"negative height",
         [](CWindowInputs& in) { in.size.height = -1.0f; },
         {{EnvelopeMessage::kNoWindowSize.id, 0}}},
        {"no window",
         [](CWindowInputs& in) { in.size.number = 0; },
         {{EnvelopeMessage::kNoWindowNumber.id, 0}}},
        {"frame as wide as half the width",
         [](CWindowInputs& in) {
             // The frame takes its width on both sides: 2 × 0.6 m uses up the whole 1.2 m, so the
             // limit itself is already too wide.
             in.size.frameWidthGiven = 1;
             in.size.frameWidth = 0.6f;
         },
         {{EnvelopeMessage::kFrameTooWide.id, 0}}},
        {"frame narrower than half the width",
         [](CWindowInputs& in) {
             // 2 × 0.59 = 1.18 m leaves a pane 0.02 m wide, which is accepted. The flag is needed
             // for the check to apply: in the next row even 0.9 m passes, as the frame share is in
             // force there.
             in.size.frameWidthGiven = 1;
             in.size.frameWidth = 0.59f;
         },
         {}},
        {"a frame width not in use", [](CWindowInputs& in) { in.size.frameWidth = 0.9f; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEnvelopeFixture f;
        CWindow& window = AddWindow(f);
        // SetInputs takes the invalid values as they are; they are only reported by Validate.
        Change(window, c.edit);
        CErrorList errors;
        EXPECT_EQ(window.Validate(errors, 0), c.findings.empty() ? 0 : 1);
        EXPECT_EQ(Findings(errors), c.findings);
    }
    CEnvelopeFixture f;
    CWindow& unnamed = AddWindow(f);
    // The missing name is tested apart from the table because its finding carries the value 1,
    // where those in the table carry 0.
    unnamed.SetName("");
    CErrorList errors;
    EXPECT_EQ(unnamed.Validate(errors, 0), 1);
    EXPECT_EQ(Findings(errors), (std::vector<std::pair<int, int>>{{EnvelopeMessage::kNoWindowName.id, 1}}));
    // The texts are returned as templates, with the %s still in place.
    EXPECT_EQ(GetValidationMessageText(EnvelopeMessage::kNoWindowType.id), "Velg en vindustype i:  %s");
    EXPECT_EQ(GetValidationMessageText(EnvelopeMessage::kNoWindowFrame.id), "Velg vinduskarm/ramme i:  %s");
    EXPECT_EQ(GetValidationMessageText(EnvelopeMessage::kNoWindowSize.id),
              "Bredde og høyde må være større enn 0 i:  %s");
    EXPECT_EQ(GetValidationMessageText(EnvelopeMessage::kNoWindowNumber.id),
              "Antall vinduer må være minst 1 i:  %s");
    EXPECT_EQ(GetValidationMessageText(EnvelopeMessage::kFrameTooWide.id),
              "Karmbredden er for stor for vindusstørrelsen i:  %s");
    // The wall passes the check on to its windows.
    errors.clear();
    // The expected list holds the window's finding alone, so the wall must add none of its own.
    dynamic_cast<CWall&>(*unnamed.GetParent()).Validate(errors, 0);
    EXPECT_EQ(Findings(errors), (std::vector<std::pair<int, int>>{{EnvelopeMessage::kNoWindowName.id, 1}}));
}

// Each row: the change (kind, selector, old and new item by list and name, four values), what
// the window holds before, whether it counts, and what it holds after.
TEST(Window, AGlobalChangeReplacesItemsOrTypedValues) {
    // Describes one change and its outcome. Kind 2 is the window's U-values, with selector 0 for
    // the total and 1 for the window type; kind 3 is shading, with 0 for constant and 1 for
    // variable.
    struct Case {
        const char* name;
        int kind;
        int selector;
        int list;            // of the old and new items; -1: by typed values
        const char* oldItem; // name in `list`
        const char* newItem;
        std::array<float, 4> values; // old 1, new 1, old 2, new 2
        void (*before)(CWindowInputs&);
        int counted;
        // Turns the inputs before the change into those expected after it; null means nothing
        // changes. The fixture is passed in because the items belong to a database created anew
        // for each row.
        void (*after)(CWindowInputs&, CEnvelopeFixture&);
    };
    const auto none = [](CWindowInputs&) {};
    const Case cases[] = {
        {"total U-value",
         2,
         0,
         -1,
         "",
         "",
         {1.4f, 1.1f, 0.0f, 0.0f},
         [](CWindowInputs& in) { in.glazing.totalUValueGiven = 1; },
         1,
         [](CWindowInputs& in, CEnvelopeFixture&) {
             // The old value 1.4 is the default typed total. It only counts while it is in use, as
             // the next row shows with the same numbers and the flag off.
             in.glazing.totalUValueGiven = 1;
             in.glazing.uValue = 1.1f;
         }},
        {"total U-value not in use", 2, 0, -1, "", "", {1.4f, 1.1f, 0.0f, 0.0f}, none, 0, nullptr},
        {"window type by item",
         2,
         1,
         11,
         "Standard vindusrute",
         "Trelags rute",
         {},
         none,
         1,
         [](CWindowInputs& in, CEnvelopeFixture& f) {
             // A replacement by item also refills the typed pane value, unlike SetDatabaseItem,
             // which leaves the typed values alone.
             in.glazing.windowType = static_cast<CWindowType*>(f.Item(11, "Trelags rute"));
             in.glazing.uValuePane = kTriplePaneU;
         }},
        {"window type by item, own pane value",
         2,
         1,
         11,
         "Standard vindusrute",
         "Trelags rute",
         {},
         [](CWindowInputs& in) { in.glazing.ownWindowType = 1; },
         1,
         [](CWindowInputs& in, CEnvelopeFixture& f) {
             // The item is swapped here too, but the user's own pane value is in force and must
             // survive, so uValuePane is not expected to change.
             in.glazing.ownWindowType = 1;
             in.glazing.windowType = static_cast<CWindowType*>(f.Item(11, "Trelags rute"));
         }},
        {"another window type", 2, 1, 11, "Trelags rute", "Standard vindusrute", {}, none, 0, nullptr},
        {"typed pane value",
         2,
         1,
         -1,
         "",
         "",
         {1.2f, 0.9f, 0.0f, 0.0f},
         [](CWindowInputs& in) { in.glazing.ownWindowType = 1; },
         1,
         [](CWindowInputs& in, CEnvelopeFixture&) {
             // A typed value is matched only when the own flag puts it in force. In the next row
             // the same 1.2 belongs to the item and is left alone.
             in.glazing.ownWindowType = 1;
             in.glazing.uValuePane = 0.9f;
         }},
        {"pane value of an item", 2, 1, -1, "", "", {1.2f, 0.9f, 0.0f, 0.0f}, none, 0, nullptr},
        {"constant shading by item, in variable use",
         3,
         0,
         13,
         "Standard konstant solskjerming",
         "Fast skjerm",
         {},
         [](CWindowInputs& in) { in.shading.variable = 1; },
         1,
         [](CWindowInputs& in, CEnvelopeFixture& f) {
             // The constant shading is replaced even while the variable one is in use: matching by
             // item does not look at the variable flag.
             in.shading.variable = 1;
             in.shading.constShading = static_cast<CConstShading*>(f.Item(13, "Fast skjerm"));
             in.shading.constFactor = ScreenFactor(0);
         }},
        {"typed constant factor",
         3,
         0,
         -1,
         "",
         "",
         {0.75f, 0.4f, 0.0f, 0.0f},
         [](CWindowInputs& in) { in.shading.ownConstShading = 1; },
         1,
         [](CWindowInputs& in, CEnvelopeFixture&) {
             in.shading.ownConstShading = 1;
             in.shading.constFactor = 0.4f;
         }},
        {"variable shading by item",
         3,
         1,
         14,
         "Standard variabel solskjerming",
         "Persienne",
         {},
         none,
         1,
         [](CWindowInputs& in, CEnvelopeFixture& f) {
             // Both typed factors are refilled from the new item, with its values at index 0.
             in.shading.varShading = static_cast<CVarShading*>(f.Item(14, "Persienne"));
             in.shading.activeFactor = BlindActiveFactor(0);
             in.shading.inactiveFactor = BlindInactiveFactor(0);
         }},
        {"typed variable factors",
         3,
         1,
         -1,
         "",
         "",
         {0.75f, 0.7f, 0.5f, 0.3f},
         [](CWindowInputs& in) { in.shading.ownVarShading = 1; },
         1,
         [](CWindowInputs& in, CEnvelopeFixture&) {
             // The first pair of values is the inactive factor, 0.75 to 0.7, and the second the
             // active one, 0.5 to 0.3. Both old values must match: in the next row 0.4 is not 0.5,
             // so neither factor is changed.
             in.shading.ownVarShading = 1;
             in.shading.inactiveFactor = 0.7f;
             in.shading.activeFactor = 0.3f;
         }},
        {"typed variable factors, one differs",
         3,
         1,
         -1,
         "",
         "",
         {0.75f, 0.7f, 0.4f, 0.3f},
         [](CWindowInputs& in) { in.shading.ownVarShading = 1; },
         0,
         nullptr},
        {"a kind of constructions",
         1,
         0,
         -1,
         "",
         "",
         {1.4f, 1.1f, 0.0f, 0.0f},
         [](CWindowInputs& in) { in.glazing.totalUValueGiven = 1; },
         0,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEnvelopeFixture f;
        CWindow& window = AddWindow(f);
        Change(window, c.before);
        // Starts from the inputs as they stand, so each row's after function only has to name the
        // differences, and every other field is checked to be untouched.
        CWindowInputs expected = window.GetInputs();
        if (c.after != nullptr) {
            c.after(expected, f);
        }
        // Null items make the change go by typed values; a list of -1 has no name to look up.
        CDatabaseItem* oldItem = c.list < 0 ? nullptr : f.Item(c.list, c.oldItem);
        CDatabaseItem* newItem = c.list < 0 ? nullptr : f.Item(c.list, c.newItem);
        const auto [old1, new1, old2, new2] = c.values;
        // Counting comes before replacing, because a replacement removes the very value that is
        // searched for. The project's count on the next line also shows that the window's count
        // altered nothing.
        EXPECT_EQ(window.CountValue(c.kind, c.selector, oldItem, newItem, old1, new1, old2, new2), c.counted);
        EXPECT_EQ(f.project.CountValue(c.kind, c.selector, oldItem, newItem, old1, new1, old2, new2),
                  c.counted);
        EXPECT_EQ(window.ReplaceValue(c.kind, c.selector, oldItem, newItem, old1, new1, old2, new2),
                  c.counted);
        EXPECT_EQ(window.GetInputs(), expected);
        // The window is the only user in this fresh fixture, so a replacement must move it from
        // the old item's list to the new one's.
        if (newItem != nullptr && c.counted != 0) {
            EXPECT_EQ(newItem->GetUserCount(), 1);
            EXPECT_EQ(oldItem->GetUserCount(), 0);
        }
    }
}

// A measure lends the window another window's inputs. The window's own inputs are kept aside, and
// the user lists go on following those, not the borrowed ones.
TEST(Window, AMeasureSwapsEveryInputForARunAndGivesThemBack) {
    CEnvelopeFixture f;
    CWindow& window = AddWindow(f);
    const CWindowInputs own = window.GetInputs();
    // The window holding the measure's values has no parent. It is declared after the fixture and
    // so destroyed before it, while the document and the items still exist.
    CWindow copy(&f.document, nullptr);
    copy.SetDatabaseItem(f.Item(11, "Trelags rute"));
    copy.SetDatabaseItem(f.Item(14, "Persienne"));
    // Size, glazing, shading and projections are all altered, so a group left out of the swap
    // would show in the comparisons below.
    Change(copy, [](CWindowInputs& in) {
        in.size = {4, 0.8f, 2.0f, 0.3f, 1, 0.1f};
        in.glazing.ownFrame = 1;
        in.glazing.uValueFrame = 1.7f;
        in.shading.variable = 1;
        in.shading.automatic = 1;
        in.projections = {1, 1, 1, 0.4f, 0.1f, 0.5f, 0.2f, 0.6f, 0.3f};
    });
    window.ApplyMeasure(copy);
    EXPECT_EQ(window.GetInputs(), copy.GetInputs());
    EXPECT_EQ(window.GetPaneUValue(), kTriplePaneU);
    // The lists keep the window's own items.
    EXPECT_EQ(f.Item(11, "Trelags rute")->GetUserCount(), 1);
    EXPECT_EQ(f.database->GetList(11).front()->GetUserCount(), 1);
    // Applied a second time without an undo between. The inputs first set aside must not be
    // overwritten by the measure's, so one undo still restores the window's own.
    window.ApplyMeasure(copy);
    window.UndoMeasure();
    EXPECT_EQ(window.GetInputs(), own);
    // Checked against literal defaults as well, in addition to the comparison with the saved
    // inputs.
    EXPECT_EQ(window.GetInputs().projections.depthExtensionLeft, 1.2f);
    EXPECT_EQ(window.GetInputs().projections.distanceExtensionLeft, 1.0f);

    // A window destroyed under a measure leaves its own items' lists.
    window.ApplyMeasure(copy);
    // At this moment the inputs point at the copy's items. The window must leave the lists of the
    // items set aside, otherwise its own would keep a user that is gone and the copy's would lose
    // one.
    window.GetParent()->RemoveChild(&window);
    EXPECT_EQ(f.database->GetList(11).front()->GetUserCount(), 0);
    EXPECT_EQ(f.Item(11, "Trelags rute")->GetUserCount(), 1); // the copy's
}

} // namespace

} // namespace TERVAK_TEST_UNIT
