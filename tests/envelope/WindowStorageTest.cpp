// The window's stored forms: the archive with and without its layout marker, the older programs'
// window and glazed-door records, project XML, the version-7 export and the clipboard text.
#include "EnvelopeFixture.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/OlderProgramImport.h"
#include "reference/ConstShading.h"
#include "reference/VarShading.h"
#include "reference/WindowFrame.h"
#include "reference/WindowType.h"
#include "xml/XmlAttr.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// A window of two 1.2 m × 1.4 m windows with the triple pane, its own frame values beside the
// wooden frame, its own factors of the blind under automatic control, an overhang and the second
// fin, every value different.
CWindow& DistinctWindow(CEnvelopeFixture& f, CInputPage& parent) {
    // The helper takes the width before the height, while the archive and the XML put the height
    // first. Two different sizes make a swap show.
    CWindow& window = f.AddWindow(parent, "Stue", 2, 1.2f, 1.4f);
    window.SetComment("Sør");
    // The list numbers are 11 for window types, 12 for frames, 13 for constant shadings and 14 for
    // variable shadings.
    window.SetDatabaseItem(f.Item(11, "Trelags rute"));
    window.SetDatabaseItem(f.Item(12, "Trekarm"));
    window.SetDatabaseItem(f.Item(13, "Fast skjerm"));
    window.SetDatabaseItem(f.Item(14, "Persienne"));
    // The inputs are copied after the items are set, because the copy then holds their links. The
    // lines below put those links back into the new glazing and shading; a copy taken earlier
    // would drop them in SetInputs.
    CWindowInputs in = window.GetInputs();
    // The frame factor is set although the frame width is the one in use, so a form that stores
    // both can be told from one that stores what is in use.
    in.size.frameFactor = 0.25f;
    in.size.frameWidthGiven = 1;
    in.size.frameWidth = 0.09f;
    // In order: pane U-value, frame U-value, thermal bridge, the flag and value of the total
    // U-value, the own-pane flag, the own-frame flag and the two links. The total of 1.5 is thus
    // stored but not in use.
    in.glazing = {0.7f, 1.3f, 0.06f, 0, 1.5f, 0, 1, in.glazing.windowType, in.glazing.frame};
    // In order: the variable flag, the two links, the own-constant and own-variable flags, the
    // active, inactive and constant factors, then the automatic flag and its flux.
    in.shading = {1, in.shading.constShading, in.shading.varShading, 0, 1, 0.15f, 0.55f, 0.35f, 1, 180.0f};
    // The first fin is off but keeps its sizes 0.8 and 0.4, which shows whether a form writes
    // values that are not in use.
    in.projections = {1, 0, 1, 0.9f, 0.3f, 0.8f, 0.4f, 0.7f, 0.5f};
    window.SetInputs(in);
    return window;
}

// The inputs with the item links replaced by the items' names, to compare windows of two databases.
struct CNamedInputs {
    // The names are read through the window while it still has its links; the body then clears the
    // links in the copy alone, so the window itself is not changed.
    explicit CNamedInputs(const CWindow& window)
        : inputs(window.GetInputs()), names{window.GetWindowTypeName(), window.GetFrameName(),
                                            window.GetConstShadingName(), window.GetVarShadingName()} {
        // Two databases hold separate item objects, so the pointers would differ even when both
        // windows use the same item.
        inputs.glazing.windowType = nullptr;
        inputs.glazing.frame = nullptr;
        inputs.shading.constShading = nullptr;
        inputs.shading.varShading = nullptr;
    }
    // The defaulted comparison goes through the inputs and then the names, so a field added to the
    // inputs is compared without a change here.
    bool operator==(const CNamedInputs&) const = default;

    CWindowInputs inputs;
    std::array<std::string, 4> names;
};

// Reads `element` from `bytes` with the context of `f`, every byte used.
void LoadInto(CEnvelopeFixture& f, const Bytes& bytes, CObject& element) {
    // Serialize works in both directions: an archive made from bytes reads, one made without them
    // writes.
    const CClassRegistry registry = Registry();
    CArchive ar(bytes, registry);
    // The context is set before the reading, since the readers of older records find their import
    // state there.
    ar.SetContext(&f.test.Context());
    element.Serialize(ar);
    // A reader that takes one field too few could still fill the checked values correctly but
    // would leave the next element in a file out of step.
    EXPECT_EQ(ar.BytesLeft(), 0u);
}

// The window's part of the archive from the int after the frame width on: the two flags, then
// fields 10 to 31.
void WriteTail(CArchive& ar, const CWindowInputs& in) {
    // Writing starts at the frame's U-value. The callers write the marker and the flags before it
    // themselves, because that is where the two layouts differ.
    const CWindowGlazing& g = in.glazing;
    const CWindowShading& s = in.shading;
    const CWindowProjections& p = in.projections;
    ar << g.uValueFrame << g.thermalBridgeFrame << g.uValuePane << s.constFactor << s.variable
       << s.ownConstShading << s.ownVarShading << s.activeFactor << s.inactiveFactor << s.automatic
       << g.totalUValueGiven << g.uValue << s.autoFlux;
    // All nine values are written whether or not a projection is in use. The first fin's sizes are
    // the fields named Right and come before those of the second.
    ar << p.overhang << p.firstFin << p.secondFin << p.depthOverhang << p.distanceOverhang
       << p.depthExtensionRight << p.distanceExtensionRight << p.depthExtensionLeft
       << p.distanceExtensionLeft;
}

TEST(WindowStorage, TheArchiveHoldsTheFieldsHeightBeforeWidthThenTheFourItems) {
    CEnvelopeFixture f;
    CWindow& window = DistinctWindow(f, f.AddWall("Vegg"));
    const CWindowInputs& in = window.GetInputs();
    CArchive ar;
    window.Serialize(ar);
    CArchive expected;
    // The qualified call writes just the part common to all pages, so this test fixes the window's
    // own fields and does not repeat the layout of the base class.
    window.CInputPage::Serialize(expected);
    // The order is number, height, width, frame factor, frame width flag and frame width. Then
    // comes the marker 128, followed by the own-pane flag 0 and the own-frame flag 1.
    expected << std::int32_t{2} << 1.4f << 1.2f << 0.25f << std::int32_t{1} << 0.09f << std::int32_t{128}
             << std::int32_t{0} << std::int32_t{1};
    WriteTail(expected, in);
    // Each item is stored in full by its own Serialize, not as a name or index, and the order of
    // the four is part of the format.
    f.Item(11, "Trelags rute")->Serialize(expected);
    f.Item(12, "Trekarm")->Serialize(expected);
    f.Item(13, "Fast skjerm")->Serialize(expected);
    f.Item(14, "Persienne")->Serialize(expected);
    EXPECT_EQ(ar.GetBytes(), expected.GetBytes());

    // A second fixture has its own database, so the reader must link the window to that database's
    // items and cannot reuse the pointers of the first.
    CEnvelopeFixture g;
    std::unique_ptr<CObject> object = Load(g, Store(window));
    const auto* stored = dynamic_cast<const CWindow*>(object.get());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetComment(), "Sør");
    EXPECT_EQ(CNamedInputs(*stored), CNamedInputs(window));
    // The loaded window counts as the one user of the item. Destroying it must give the link back,
    // or the item would count as in use with no window left. From the reset on, the pointer stored
    // is no longer valid.
    EXPECT_EQ(g.Item(11, "Trelags rute")->GetUserCount(), 1);
    object.reset();
    EXPECT_EQ(g.Item(11, "Trelags rute")->GetUserCount(), 0);

    // Without items the placeholder stands in their place and reads back as none.
    CWindow detached;
    const std::unique_ptr<CObject> bare = Load(g, Store(detached));
    EXPECT_EQ(dynamic_cast<const CWindow&>(*bare).GetWindowTypeName(), "");
    EXPECT_EQ(dynamic_cast<const CWindow&>(*bare).GetVarShadingName(), "");
}

TEST(WindowStorage, WithoutTheMarkerItsPlaceHoldsTheFrameFlagAndThePaneIsNotTheUsersOwn) {
    CEnvelopeFixture f;
    CWindow& window = DistinctWindow(f, f.AddWall("Vegg"));
    CWindowInputs in = window.GetInputs();
    CArchive older;
    window.CInputPage::Serialize(older);
    // The fields up to the frame width are the same as in the newer layout. The next int is then
    // the own-frame flag itself, here 1, where the newer layout has 128 and two flags after it. A
    // reader tells the layouts apart by that int.
    older << std::int32_t{2} << 1.4f << 1.2f << 0.25f << std::int32_t{1} << 0.09f << std::int32_t{1};
    WriteTail(older, in);
    // The reader expects four items after the fields, so a placeholder of the right type is
    // written for each, in the order of the links.
    CDatabase::WritePlaceholderItem(older, std::make_unique<CWindowType>());
    CDatabase::WritePlaceholderItem(older, std::make_unique<CWindowFrame>());
    CDatabase::WritePlaceholderItem(older, std::make_unique<CConstShading>());
    CDatabase::WritePlaceholderItem(older, std::make_unique<CVarShading>());
    CEnvelopeFixture g;
    CWindow loaded;
    LoadInto(g, older.GetBytes(), loaded);
    // This layout has no field for the own-pane flag, so the flag is 0 and the int in the marker's
    // place goes to the frame.
    EXPECT_EQ(loaded.GetInputs().glazing.ownWindowType, 0);
    EXPECT_EQ(loaded.GetInputs().glazing.ownFrame, 1);
    // The pane's U-value comes after the flags and the projections are the last fields before the
    // items. Both would be wrong if the reader skipped or took an int too many.
    EXPECT_EQ(loaded.GetInputs().glazing.uValuePane, 0.7f);
    EXPECT_EQ(loaded.GetInputs().projections, in.projections);
    EXPECT_EQ(loaded.GetWindowTypeName(), "");
}

// The older programs' window record after name, id and children, with two descriptions of
// glazing and shading, A and B.
struct CLegacyWindowRecord {
    // 1 takes the values of description A and 0 those of B. Glazing and shading are chosen
    // separately, so a window may mix the two.
    std::int32_t glazingFromA = 1;
    std::int32_t shadingFromA = 1;
    std::int32_t outsideShading = 1;
    // These two flags bring no value into the window; when set, they add a note to its comment.
    std::int32_t nightUValue = 0;
    std::int32_t winterShading = 0;

    // Writes the record field by field, as its order is the whole format. The nines stand in
    // fields the window does not take, so a nine in a checked value means that the reader is out
    // of step.
    Bytes Write() const {
        CArchive ar;
        ar << "Gammelt vindu" << std::int32_t{7};
        ar.WriteCount(0);
        // Number, height and width come first, then description A: U-value 2.4 and glazed share
        // 0.7. The pane's solar factor 0.6 and the shading's factors 0.5 and 0.9 follow after a
        // field that is passed over.
        ar << std::int32_t{3} << 1.5f << 1.1f << 2.4f << 0.7f << 9.0f << 0.6f << 0.5f << 0.9f << 9.0f << 9.0f;
        ar << glazingFromA << shadingFromA << std::int32_t{9} << std::int32_t{1} << 150.0f;
        // The first value decides whether the projections count. When it is 0, the overhang and
        // the first fin are read as off, but their sizes below are still kept.
        ar << outsideShading << std::int32_t{9} << std::int32_t{1} << std::int32_t{1} << std::int32_t{0}
           << 9.0f;
        // Depth and distance for the overhang, the first fin and the second fin, in the same order
        // as in CWindowProjections.
        ar << 0.5f << 0.2f << 0.6f << 0.3f << 0.7f << 0.4f;
        ar << nightUValue << 9.0f << 9.0f << 9.0f << winterShading;
        ar << std::int32_t{9} << std::int32_t{9} << std::int32_t{9} << std::int32_t{9} << 9.0f << 9.0f << 9.0f
           << 9.0f;
        // Description B has the U-value 1.8, the glazed share 0.8 and the pane's solar factor 0.4,
        // and its shading has the factors 0.25 and 0.75.
        ar << "Glass B" << 1.8f << 0.8f << 0.4f << 9.0f << "Skjerm B" << 0.25f << 0.75f << 9.0f << 9.0f;
        ar << std::int32_t{9} << "Annet" << 9.0f << 9.0f << 9.0f << 9.0f << std::int32_t{9};
        return ar.GetBytes();
    }
};

TEST(WindowStorage, TheOlderProgramsRecordBecomesATotalUValueAndATypedVariableShading) {
    struct Case {
        const char* name;
        CLegacyWindowRecord record;
        float uValue;
        float frameFactor;
        float active;
        float inactive;
        int projections; // overhang and first fin
        const char* comment;
    };
    // The pane's solar factor is multiplied into the factors of the shading, so this note is
    // expected in every case. The strings are named variables because the cases keep pointers into
    // them, which must stay valid through the loop.
    const std::string merged = "\r\n<Importmelding: Solskjermingsfaktor for vindusrute er slått sammen med "
                               "kunstig solskjerming.>\r\n";
    const std::string night = "\r\n<Importmelding: Annen U-verdi på natten støttes ikke i TERVAK>";
    const std::string winter =
        "\r\n<Importmelding: Annen solskjerming i vintermåneder støttes ikke i TERVAK>";
    // The notes are joined in this fixed order: the merged factors, the night U-value, then the
    // winter shading.
    const std::string both = merged + night + winter;
    // The frame factor is what the glazed share leaves, so 0.7 gives 0.3. With glazing B and
    // shading A the active factor is 0.4 × 0.5 = 0.2 and the inactive one 0.4 × 0.9 = 0.36.
    const Case cases[] = {
        {"A", {1, 1, 1, 0, 0}, 2.4f, 0.3f, 0.6f * 0.5f, 0.6f * 0.9f, 1, merged.c_str()},
        {"glazing B, shading A", {0, 1, 1, 0, 0}, 1.8f, 0.2f, 0.4f * 0.5f, 0.4f * 0.9f, 1, merged.c_str()},
        {"glazing A, shading B", {1, 0, 1, 0, 0}, 2.4f, 0.3f, 0.6f * 0.25f, 0.6f * 0.75f, 1, merged.c_str()},
        {"no outside shading, notes", {1, 1, 0, 1, 1}, 2.4f, 0.3f, 0.6f * 0.5f, 0.6f * 0.9f, 0, both.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEnvelopeFixture f;
        // The flag must be set before the reading starts, because it tells the window to read the
        // older record instead of its own archive layout.
        f.test.Context().State<COlderProgramImport>().kliFile = 1;
        CWindow window;
        LoadInto(f, c.record.Write(), window);
        const CWindowInputs& in = window.GetInputs();
        EXPECT_EQ(window.GetNameText(), "Gammelt vindu");
        EXPECT_EQ(window.GetId(), 7);
        EXPECT_EQ(in.size.number, 3);
        EXPECT_EQ(in.size.height, 1.5f);
        EXPECT_EQ(in.size.width, 1.1f);
        EXPECT_EQ(in.size.frameWidthGiven, 0);
        // The frame factor and the shading factors are calculated on import, so they are compared
        // with a float tolerance. Values taken over unchanged are compared exactly.
        EXPECT_FLOAT_EQ(in.size.frameFactor, c.frameFactor);
        EXPECT_EQ(in.glazing.totalUValueGiven, 1);
        EXPECT_EQ(in.glazing.uValue, c.uValue);
        EXPECT_EQ(in.shading.variable, 1);
        EXPECT_EQ(in.shading.ownVarShading, 1);
        EXPECT_FLOAT_EQ(in.shading.activeFactor, c.active);
        EXPECT_FLOAT_EQ(in.shading.inactiveFactor, c.inactive);
        EXPECT_EQ(in.shading.automatic, 1);
        EXPECT_EQ(in.shading.autoFlux, 150.0f);
        EXPECT_EQ(in.projections,
                  (CWindowProjections{c.projections, c.projections, 0, 0.5f, 0.2f, 0.6f, 0.3f, 0.7f, 0.4f}));
        EXPECT_EQ(window.GetComment(), c.comment);
        // The items are the first of their lists, so that the window passes the input check.
        EXPECT_EQ(window.GetWindowTypeName(), "Standard vindusrute");
        EXPECT_EQ(window.GetFrameName(), "Standard karm/ramme vindu");
    }
}

TEST(WindowStorage, AGlazedDoorOfAnOlderFileBecomesAWindowInItsPlace) {
    struct Case {
        const char* name;
        std::int32_t ownUValue;
        std::int32_t outsideShading;
        float uValue;
        float frameFactor;
        float solarFactor;
    };
    // The door's glazed share 0.3 gives a frame factor of 0.7, and its type's share 0.4 gives 0.6.
    // The own-value flag chooses between the two sets as a whole: U-value, share and solar factor.
    const Case cases[] = {
        {"typed values", 1, 1, 1.6f, 0.7f, 0.7f},
        {"the door type's values", 0, 1, 2.0f, 0.6f, 0.8f},
        {"no outside shading", 1, 0, 1.6f, 0.7f, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEnvelopeFixture f;
        // A reference, not a copy, since the reader puts its result into this same state.
        auto& import = f.test.Context().State<COlderProgramImport>();
        import.briFile = 1;
        CLegacyDoorWriter record;
        record.ownUValue = c.ownUValue;
        record.glazedShare = 0.3f;
        record.typeGlazedShare = 0.4f;
        record.outsideShading = c.outsideShading;
        CArchive out;
        record.Serialize(out);
        CWall& wall = f.AddWall("Vegg");
        // The record is read as a door, and an object cannot change its class while it reads
        // itself. The reader therefore leaves a finished window in the replacements for the caller
        // to put in the door's place.
        LoadInto(f, out.GetBytes(), CDoor::Create(&f.document, wall, -1));
        ASSERT_EQ(import.replacements.size(), 1u);
        // Takes over the ownership before the list is cleared; clearing it first would destroy the
        // window.
        std::unique_ptr<CInputPage> element = std::move(import.replacements.front());
        import.replacements.clear();
        auto* window = dynamic_cast<CWindow*>(element.get());
        ASSERT_NE(window, nullptr);
        const CWindowInputs& inputs = window->GetInputs();
        EXPECT_EQ(window->GetNameText(), "Gammel dør");
        EXPECT_EQ(window->GetId(), 4);
        EXPECT_EQ(window->GetComment(),
                  "\r\n<Importmelding: Ytterdører med glassinnslag behandles som vinduer i TERVAK>");
        EXPECT_EQ(inputs.size.number, 2);
        EXPECT_EQ(inputs.size.height, 2.1f);
        EXPECT_EQ(inputs.size.width, 1.0f);
        EXPECT_EQ(inputs.size.frameWidthGiven, 0);
        EXPECT_FLOAT_EQ(inputs.size.frameFactor, c.frameFactor);
        EXPECT_EQ(inputs.glazing.totalUValueGiven, 1);
        EXPECT_EQ(inputs.glazing.uValue, c.uValue);
        EXPECT_EQ(inputs.shading.variable, 0);
        // A door has one solar factor, so it becomes the user's own constant shading and not a
        // variable one.
        EXPECT_EQ(inputs.shading.ownConstShading, 1);
        EXPECT_EQ(inputs.shading.constFactor, c.solarFactor);
        const int on = c.outsideShading;
        // The door's side projections map to the overhang and the second fin, while the window
        // record above gave the overhang and the first. The sizes are kept when the flags are off.
        EXPECT_EQ(inputs.projections, (CWindowProjections{on, 0, on, 0.5f, 0.2f, 0.6f, 0.3f, 0.7f, 0.4f}));
        EXPECT_EQ(window->GetWindowTypeName(), "Standard vindusrute");

        // The wall takes over the window and drops the door, so it still has one child. The
        // comparison of pointers shows that the same object was moved in, so the raw pointer
        // remains valid.
        ASSERT_EQ(wall.ReplaceChild(std::move(element)), 1);
        ASSERT_EQ(wall.GetChildren().size(), 1u);
        EXPECT_EQ(wall.GetChildren().front().get(), window);
    }
}

TEST(WindowStorage, TheProjectXmlHoldsWhatIsInUseAndReadsItBack) {
    CEnvelopeFixture f;
    CWall& wall = f.AddWall("Vegg");
    CWindow& window = DistinctWindow(f, wall);
    // Values not in use are left out: the frame factor, the total U-value, the constant factor
    // 0.35 and the sizes of the first fin. The frame is written as egendefinert although it is
    // linked to an item, because its values are the user's own. The second fin goes under the
    // names ending in left.
    EXPECT_EQ(OwnXmlAttributes(*window.WriteXml()), (XmlAttributes{{"number", "2"},
                                                                   {"height", "1.40"},
                                                                   {"width", "1.20"},
                                                                   {"frame_width", "0.09"},
                                                                   {"uvalue_pane", "0.70"},
                                                                   {"uvalue_frame", "1.30"},
                                                                   {"thermal_bridge_frame", "0.06"},
                                                                   {"pane_type", "Trelags rute"},
                                                                   {"frame_type", "egendefinert"},
                                                                   {"solar_factor", "0.55"},
                                                                   {"solar_factor_shaded", "0.15"},
                                                                   {"auto_shading_flux", "180"},
                                                                   {"sun_shading", "egendefinert"},
                                                                   {"depth_overhang", "0.90"},
                                                                   {"distance_overhang", "0.30"},
                                                                   {"depth_extension_left", "0.70"},
                                                                   {"distance_extension_left", "0.50"}}));

    CWindow& plain = f.AddWindow(wall, "Enkelt", 1, 1.2f, 1.4f);
    // With a constant shading, solar_factor is the constant factor and there is no shaded one. In
    // the window above it was the inactive factor of the variable shading.
    EXPECT_EQ(OwnXmlAttributes(*plain.WriteXml()),
              (XmlAttributes{{"number", "1"},
                             {"height", "1.40"},
                             {"width", "1.20"},
                             {"frame_factor", "0.20"},
                             {"uvalue_pane", "1.20"},
                             {"uvalue_frame", "1.10"},
                             {"thermal_bridge_frame", "0.20"},
                             {"pane_type", "Standard vindusrute"},
                             {"frame_type", "Standard karm/ramme vindu"},
                             {"solar_factor", "0.75"},
                             {"sun_shading", "Standard konstant solskjerming"}}));

    // Written, read into a new window and written again: the same attributes.
    CWindow& total = f.AddWindow(wall, "Total", 1, 1.2f, 1.4f);
    // This window covers what the other two do not: a total U-value, an item's variable shading
    // and a first fin at distance 0, a value that must not be taken for a missing one.
    CWindowInputs in = total.GetInputs();
    in.glazing.totalUValueGiven = 1;
    in.shading.variable = 1;
    in.projections.firstFin = 1;
    in.projections.distanceExtensionRight = 0.0f;
    total.SetInputs(in);
    for (CWindow* written : {&window, &plain, &total}) {
        SCOPED_TRACE(written->GetNameText());
        CEnvelopeFixture g;
        CWall& target = g.AddWall("Vegg");
        // A new fixture is used for each window, so what is read back cannot come from the first
        // database or from an earlier turn of the loop.
        ASSERT_EQ(ReadXmlChildText(g, target, XmlText(written->WriteXml())), 1);
        auto& read = dynamic_cast<CWindow&>(*target.GetChildren().back());
        // The comparison is between attributes and not inputs, since a value that is not in use is
        // not written and cannot come back.
        EXPECT_EQ(OwnXmlAttributes(*read.WriteXml()), OwnXmlAttributes(*written->WriteXml()));
        EXPECT_EQ(read.GetNameText(), written->GetNameText());
        EXPECT_TRUE(g.Messages().empty());
    }
}

TEST(WindowStorage, TheXmlReaderSetsTheFlagsOfWhatItReads) {
    struct Case {
        const char* text;
        void (*check)(const CWindow&);
    };
    const Case cases[] = {
        {R"(<window solar_factor="0.6"/>)",
         [](const CWindow& w) {
             // A solar factor alone sets the constant factor, but the window keeps its standard
             // item and the own-value flag stays 0.
             EXPECT_EQ(w.GetInputs().shading.constFactor, 0.6f);
             EXPECT_EQ(w.GetInputs().shading.ownConstShading, 0);
             EXPECT_EQ(w.GetConstShadingName(), "Standard konstant solskjerming");
         }},
        {R"(<window solar_factor="0,6" solar_factor_shaded="0.2" sun_shading="Persienne"/>)",
         [](const CWindow& w) {
             // The shaded factor is what makes the shading variable. The plain factor then serves
             // as the inactive factor and is also stored as the constant one. The value is written
             // with a decimal comma, which is accepted as well as a point.
             const CWindowShading& s = w.GetInputs().shading;
             EXPECT_EQ(s.variable, 1);
             EXPECT_EQ(s.activeFactor, 0.2f);
             EXPECT_EQ(s.inactiveFactor, 0.6f);
             EXPECT_EQ(s.constFactor, 0.6f);
             EXPECT_EQ(s.ownConstShading, 1);
             // The name was found among the variable shadings, so the factors do not count as the
             // user's own, even though the text gave them.
             EXPECT_EQ(s.ownVarShading, 0);
             EXPECT_EQ(s.automatic, 0);
             EXPECT_EQ(w.GetVarShadingName(), "Persienne");
         }},
        {R"(<window sun_shading="Fast skjerm" pane_type="egendefinert" frame_type="Ukjent"/>)",
         [](const CWindow& w) {
             // Without a shaded factor, the name is looked up among the constant shadings. The
             // word egendefinert sets the own-value flag, while an unknown name, here for the
             // frame, leaves the standard item in place without a message.
             EXPECT_EQ(w.GetConstShadingName(), "Fast skjerm");
             EXPECT_EQ(w.GetInputs().glazing.ownWindowType, 1);
             EXPECT_EQ(w.GetInputs().glazing.ownFrame, 0);
             EXPECT_EQ(w.GetFrameName(), "Standard karm/ramme vindu");
         }},
        {R"(<window number="3.0" frame_factor="0.3" frame_width="0.1" uvalue="1.1"/>)",
         [](const CWindow& w) {
             // 3.0 is a whole number and is accepted. When both frame values are given, the width
             // is the one in use and the factor is still stored.
             EXPECT_EQ(w.GetInputs().size.number, 3);
             EXPECT_EQ(w.GetInputs().size.frameWidthGiven, 1);
             EXPECT_EQ(w.GetInputs().size.frameFactor, 0.3f);
             EXPECT_EQ(w.GetInputs().glazing.totalUValueGiven, 1);
         }},
        {R"(<window depth_extension_right="0.5" distance_extension_right="0" depth_extension_left="0.4"/>)",
         [](const CWindow& w) {
             // The presence of a depth switches a fin on, as XML has no flag for it. Names ending
             // in right belong to the first fin, those ending in left to the second. A distance of
             // 0 is valid.
             const CWindowProjections& p = w.GetInputs().projections;
             EXPECT_EQ(p.firstFin, 1);
             EXPECT_EQ(p.secondFin, 1);
             EXPECT_EQ(p.overhang, 0);
             EXPECT_EQ(p.distanceExtensionRight, 0.0f);
             EXPECT_EQ(p.depthExtensionLeft, 0.4f);
         }},
        // What the page accepts reads back.
        {R"(<window width="1000" height="0.01" uvalue_pane="0.01" uvalue_frame="0.01"/>)",
         [](const CWindow& w) {
             EXPECT_EQ(w.GetInputs().size.width, 1000.0f);
             EXPECT_EQ(w.GetInputs().glazing.uValuePane, 0.01f);
             EXPECT_EQ(w.GetInputs().glazing.uValueFrame, 0.01f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CEnvelopeFixture f;
        CWall& wall = f.AddWall("Vegg");
        ASSERT_EQ(ReadXmlChildText(f, wall, c.text), 1);
        c.check(dynamic_cast<const CWindow&>(*wall.GetChildren().front()));
        EXPECT_TRUE(f.Messages().empty());
    }
    // A count with a fraction is refused as the tab import and the page refuse it, not cut.
    for (const char* number : {"3.9", "2,5", "1.0001"}) {
        SCOPED_TRACE(number);
        CEnvelopeFixture f;
        CWall& wall = f.AddWall("Vegg");
        // The value is joined into the text, so the message can be checked to quote it as written,
        // with its comma or point.
        EXPECT_EQ(ReadXmlChildText(f, wall, std::string("<window number=\"") + number + "\"/>"), 0);
        EXPECT_EQ(f.Messages(),
                  std::vector<std::string>{"Feil ved lesing av xml-fil: Verdien '" + std::string(number) +
                                           "' for variabelen 'number' (window) er ikke ett heltall"});
    }
    // A bad value stops the reader; what it read before keeps its new value.
    CEnvelopeFixture f;
    CWall& wall = f.AddWall("Vegg");
    // The reader goes by its own order, not that of the text: the number is read first and
    // refused, so the height of 2 is not taken and stays 1.4.
    EXPECT_EQ(ReadXmlChildText(f, wall, R"(<window height="2" number="0" pane_type="egendefinert"/>)"), 0);
    EXPECT_EQ(
        ReadXmlChildText(f, wall, R"(<window width="3" uvalue_frame="0.001" pane_type="egendefinert"/>)"), 0);
    // A refused window remains in the wall with the values read up to the error; the return value
    // 0 does not mean that it was removed.
    ASSERT_EQ(wall.GetChildren().size(), 2u);
    const auto& first = dynamic_cast<const CWindow&>(*wall.GetChildren().front());
    EXPECT_EQ(first.GetInputs().size.height, 1.4f);
    const auto& second = dynamic_cast<const CWindow&>(*wall.GetChildren().back());
    // The width comes before the frame's U-value in the reading order, so 3 is kept. The refused
    // 0.001 leaves the standard value, and the pane type after it is not reached.
    EXPECT_EQ(second.GetInputs().size.width, 3.0f);
    EXPECT_EQ(second.GetInputs().glazing.uValueFrame, kStandardFrameU);
    EXPECT_EQ(second.GetInputs().glazing.ownWindowType, 0);
    // Messages collect over both calls, and their limits are formatted with a decimal comma and
    // two decimals.
    EXPECT_EQ(
        f.Messages(),
        (std::vector<std::string>{
            "Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'number' (window) er: 1,00 - "
            "10000,00",
            "Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'uvalue_frame' (window) er: 0,01 - "
            "20,00"}));
    // Windows read below measures and roofs too.
    CInputPage& measure =
        f.project.AddChild(std::make_unique<CInputPage>(&f.document, &f.project, ElementType::Measure), -1);
    EXPECT_EQ(ReadXmlChildText(f, measure, R"(<window number="2"/>)"), 1);
    CInputPage& roof =
        f.zone.AddChild(std::make_unique<CInputPage>(&f.document, &f.zone, ElementType::Roof), -1);
    EXPECT_EQ(ReadXmlChildText(f, roof, R"(<window number="2"/>)"), 1);
}

TEST(WindowStorage, TheVersion7ExportWritesEveryValueWithTheFinNamingOfTheProjectXml) {
    CEnvelopeFixture f;
    CWindow& window = DistinctWindow(f, f.AddWall("Vegg"));
    // Unlike the project XML, this form writes values that are not in use too: the frame factor,
    // the total U-value 1.50 and both shadings. The first fin's flag is vert_extension_left, here
    // no, while its sizes 0.80 and 0.40 are named right. For the second fin it is the other way
    // round. A change to one pair of names must keep this crossing.
    EXPECT_EQ(OwnXmlAttributes(*window.WriteXmlV7()), (XmlAttributes{{"number", "2"},
                                                                     {"height", "1.40"},
                                                                     {"width", "1.20"},
                                                                     {"given_frame_width", "yes"},
                                                                     {"frame_width", "0.09"},
                                                                     {"frame_factor", "0.25"},
                                                                     {"total_uvalue", "no"},
                                                                     {"uvalue", "1.50"},
                                                                     {"uvalue_pane", "0.70"},
                                                                     {"uvalue_frame", "1.30"},
                                                                     {"thermal_bridge_frame", "0.06"},
                                                                     {"pane_type", "Trelags rute"},
                                                                     {"frame_type", "egendefinert"},
                                                                     {"shading_type", "variabel"},
                                                                     {"const_solar_factor", "0.35"},
                                                                     {"const_sun_shading", "Fast skjerm"},
                                                                     {"var_solar_factor", "0.55"},
                                                                     {"var_solar_factor_shaded", "0.15"},
                                                                     {"auto_shading", "yes"},
                                                                     {"auto_shading_flux", "180"},
                                                                     {"var_sun_shading", "egendefinert"},
                                                                     {"overhang", "yes"},
                                                                     {"depth_overhang", "0.90"},
                                                                     {"distance_overhang", "0.30"},
                                                                     {"vert_extension_left", "no"},
                                                                     {"depth_extension_right", "0.80"},
                                                                     {"distance_extension_right", "0.40"},
                                                                     {"vert_extension_right", "yes"},
                                                                     {"depth_extension_left", "0.70"},
                                                                     {"distance_extension_left", "0.50"}}));
}

TEST(WindowStorage, TheClipboardTextHasWidthBeforeHeightAndReadsBack) {
    CEnvelopeFixture f;
    CWindow& window = DistinctWindow(f, f.AddWall("Vegg"));
    std::string text;
    window.WriteText(text);
    // A flag comes before each group it controls, and the values follow whether or not it is set.
    // Item names are written even where the user's own values count, so Trekarm stands after its
    // flag 1. The variable shading has the active factor 0.15 before the inactive 0.55, and the
    // flux has one decimal.
    EXPECT_EQ(text, "2\n1.20\n1.40\n"
                    "1\n0.09\n0.25\n"
                    "0\n1.50\n"
                    "0\nTrelags rute\n0.70\n"
                    "1\nTrekarm\n1.30\n0.06\n"
                    "1\n0\nFast skjerm\n0.35\n"
                    "1\nPersienne\n0.15\n0.55\n"
                    "1\n180.0\n"
                    "1\n0.90\n0.30\n"
                    "0\n0.80\n0.40\n"
                    "1\n0.70\n0.50\n");

    CEnvelopeFixture g;
    CWall& wall = g.AddWall("Vegg");
    // The text is kept in a named variable because the views below point into it and do not own
    // it.
    const std::string clipboard = window.GetClipboardText();
    std::string_view rest = clipboard;
    std::string_view typeLine;
    // TakeLine cuts the first line off the rest. That line is the element type, which the caller
    // needs before it can make the element that reads what follows.
    ASSERT_TRUE(CInputPage::TakeLine(rest, typeLine));
    EXPECT_EQ(typeLine, "9");
    // The element is made by its type through the registered makers, as for a paste, and is added
    // below the wall.
    CInputPage* made = g.test.Context().State<CElementMakers>().Make(ElementType::Window, wall);
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->ReadText(rest));
    // An empty rest shows that the window took all its lines. Anything left would be read as the
    // next element.
    EXPECT_TRUE(rest.empty());
    const auto& pasted = dynamic_cast<const CWindow&>(*made);
    EXPECT_EQ(CNamedInputs(pasted), CNamedInputs(window));
    EXPECT_EQ(g.Item(11, "Trelags rute")->GetUserCount(), 1);
    // The window has moved its link to the named item, and the first item of the list must not be
    // left counting a user.
    EXPECT_EQ(g.database->GetList(11).front()->GetUserCount(), 0);

    // A name no item has leaves the window without that item; a window has no children.
    std::string unknown = "Vindu\n\n\n" + text + "0\n";
    // Replaces the seven letters of Trekarm before the view is made, since changing the string
    // afterwards could leave the view pointing at freed memory.
    unknown.replace(unknown.find("Trekarm"), 7, "Ukjent");
    std::string_view unknownText = unknown;
    CWindow& other = CWindow::Create(&g.document, wall, -1);
    ASSERT_TRUE(other.ReadText(unknownText));
    // Here an unknown name clears the link, whereas the XML reader keeps the standard item. The
    // reading still succeeds, and the other items are linked as usual.
    EXPECT_EQ(other.GetFrameName(), "");
    EXPECT_EQ(other.GetWindowTypeName(), "Trelags rute");
    // A child count of 1 followed by a type line makes the reading fail, although all the window's
    // own fields are correct.
    std::string withChild = "Vindu\n\n\n" + text + "1\n9\n";
    std::string_view withChildText = withChild;
    EXPECT_FALSE(CWindow::Create(&g.document, wall, -1).ReadText(withChildText));
    // The first 40 characters end after Trelags, in the middle of the pane's name, so the fields
    // from the pane's U-value on are absent and the reading must fail instead of filling them in.
    std::string cut = "Vindu\n\n\n" + text.substr(0, 40);
    std::string_view cutText = cut;
    EXPECT_FALSE(CWindow::Create(&g.document, wall, -1).ReadText(cutText));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
