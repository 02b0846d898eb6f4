// The input check of the document, the records' texts, and making a record's element current.
#include "app/InputErrorText.h"
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "envelope/Door.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "model/ValidationMessages.h"
#include "model/Zone.h"

#include "AppTestContext.h"
#include "FakeViews.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;

// "<kind> <text>" of every record.
std::vector<std::string> Listed(const CErrorList& errors) {
    std::vector<std::string> lines;
    for (const auto& record : errors) {
        // GetInputErrorKind brings its own colon ("Feil:"), so one space is enough to give "Feil:
        // Gulvareal må ...". The lines keep the order of the records, so comparing two results
        // also compares the number and order of the findings.
        lines.push_back(GetInputErrorKind(*record) + " " + GetInputErrorText(*record));
    }
    return lines;
}

class InputErrorsTest : public ::testing::Test {
protected:
    InputErrorsTest() {
        test.WriteDataFiles();
        app = StartApp(test);
    }
    CTERVAKDoc& Document() { return DocumentOf(*app); }

    // Declared before app, so it is destroyed after it: the application is started on this
    // context, which has to outlive it.
    CAppTestContext test;
    std::unique_ptr<CTERVAKApp> app;
};

TEST_F(InputErrorsTest, EachCheckReplacesTheRecordsOfTheLastAndADeletedElementTakesItsRecordsAlong) {
    CTERVAKDoc& document = Document();
    EXPECT_EQ(Listed(document.CheckInput(0)),
              std::vector<std::string>{"Feil: Det er ikke definert noen rom/soner"});

    // With one zone the finding about missing zones no longer applies. The new zone has no floor
    // area yet, which gives the check something to report about "Loft".
    CZone& zone = CZone::Create(&document, *document.GetProject(), "Loft", 0, 0);
    const std::vector<std::string> first = Listed(document.CheckInput(0));
    const CTERVAKError* firstRecord = document.GetInputErrors().front().get();
    ASSERT_FALSE(first.empty());
    EXPECT_NE(std::find(first.begin(), first.end(), "Feil: Gulvareal må være større enn 0 i: Loft"),
              first.end());
    // Nothing has changed since the last check, so the texts must be equal. A check that appended
    // to the old list would return each finding twice.
    EXPECT_EQ(Listed(document.CheckInput(0)), first);
    // Equal texts can't tell a new list from the old one left in place, so the address of the
    // first record is compared too.
    EXPECT_NE(document.GetInputErrors().front().get(), firstRecord);

    // No check runs between the deletion and the loop, so it is the deletion itself that has to
    // drop the zone's records. The loop also passes on an empty list.
    zone.Delete();
    for (const auto& record : document.GetInputErrors()) {
        EXPECT_NE(record->GetElement(), &zone);
    }
}

TEST_F(InputErrorsTest, ARecordKeepsItsTextWhenItsElementIsForgottenOrRenamed) {
    CTERVAKDoc& document = Document();
    CZone& zone = CZone::Create(&document, *document.GetProject(), "Loft", 0, 0);
    // The last argument decides the kind: 1 reads "Advarsel", while CheckInput(0) reports the same
    // message as "Feil".
    CTERVAKError record(ZoneMessage::kNoFloorArea.id, &zone, 1);
    CTERVAKError withoutName(ZoneMessage::kNoBuildingBody.id, &zone, 0);
    EXPECT_EQ(GetInputErrorKind(record) + " " + GetInputErrorText(record),
              "Advarsel: Gulvareal må være større enn 0 i: Loft");
    // This message has no place for a name, so its text alone doesn't tell which zone is meant;
    // the record keeps the name separately.
    EXPECT_EQ(GetInputErrorText(withoutName), "Sonen har ikke bygningskropp (gulv, tak, vegg)");
    EXPECT_EQ(withoutName.GetElementName(), "Loft");

    zone.SetName("Kvist");
    // Element, message and value are those the record was made with, so only the new name can make
    // the answer false: a record from before a rename doesn't count as the same finding
    // afterwards.
    EXPECT_FALSE(record.IsSame(&zone, ZoneMessage::kNoFloorArea.id, 1));
    record.ForgetElement(&zone);
    EXPECT_EQ(record.GetElement(), nullptr);
    // Still "Loft", neither "Kvist" nor empty: the text uses the name stored when the record was
    // made, not the element's present one.
    EXPECT_EQ(GetInputErrorText(record), "Gulvareal må være større enn 0 i: Loft");
}

TEST_F(InputErrorsTest, ChoosingARecordShowsItsElementUnlessTheShownPageRefuses) {
    CTERVAKDoc& document = Document();
    CFakeInputView input;
    CFakeTreeView tree;
    document.AddView(input);
    document.AddView(tree);
    document.ConnectViews(true);
    CZone& zone = CZone::Create(&document, *document.GetProject(), "Loft", 0, 0);
    document.CheckInput(0);
    const CTERVAKError* onZone = nullptr;
    // Keeps the last record that points to the zone. Which of them it is doesn't matter, as the
    // expectations below concern only the element.
    for (const auto& record : document.GetInputErrors()) {
        onZone = record->GetElement() == &zone ? record.get() : onZone;
    }
    ASSERT_NE(onZone, nullptr);

    input.refusing = true;
    document.SelectElement(*onZone);
    // The refused choice must leave no half-done change: neither the shown page nor the current id
    // has moved to the zone.
    EXPECT_EQ(input.shown, document.GetClimate());
    EXPECT_EQ(document.GetCurrentElementId(), 0);

    input.refusing = false;
    // Emptied so that the exact comparison below sees only what this one choice sends to the tree:
    // a single select.
    tree.log.clear();
    document.SelectElement(*onZone);
    EXPECT_EQ(input.shown, &zone);
    EXPECT_EQ(document.GetCurrentElementId(), zone.GetId());
    EXPECT_EQ(tree.log, std::vector<std::string>{"select Rom/sone#" + std::to_string(zone.GetId())});

    document.SelectProject();
    EXPECT_EQ(input.shown, document.GetProject());
    EXPECT_TRUE(document.AcceptCurrentPage());
    EXPECT_EQ(document.GetCurrentElementId(), 1);
    // The views are locals of this test while the document belongs to the fixture's application,
    // so they are taken out before they go out of scope.
    document.RemoveView(input);
    document.RemoveView(tree);
}

// A finding in one line, as tervak-run prints it, names the element as the run pages' list does:
// whatever the message says, the reader can tell which zone or which of its elements it is about.
TEST_F(InputErrorsTest, AFindingInOneLineNamesItsElement) {
    CTERVAKDoc& document = Document();
    CZone& zone = CZone::Create(&document, *document.GetProject(), "Loft", 0, 0);
    CWall& wall = CWall::Create(&document, zone, "Sørvegg", 10.0f, 180.0f);
    CWindow& window = CWindow::Create(&document, wall, -1);
    window.SetName("Vindu");
    document.GetProject()->SetName("Hus");
    struct Case {
        CInputPage* element;
        const CValidationMessage& message;
        int value;
        const char* line;
    };
    // A line is kind, text, " – " and the element. For the floor area case, value 1 gives
    // "Advarsel:", the text already ends in "Loft", and "Loft (Rom/sone)" follows, so the name
    // appears twice. A zone or the project is followed by its kind in parentheses, a wall or
    // window by " i " and the name of what it belongs to.
    const Case cases[] = {
        {&zone, ZoneMessage::kNoBuildingBody, 0,
         "Feil: Sonen har ikke bygningskropp (gulv, tak, vegg) – Loft (Rom/sone)"},
        {&zone, ZoneMessage::kNoFloorArea, 1,
         "Advarsel: Gulvareal må være større enn 0 i: Loft – Loft (Rom/sone)"},
        {&wall, EnvelopeMessage::kNoConstruction, 0,
         "Feil: Velg en konstruksjon i: Sørvegg – Sørvegg i Loft"},
        {&window, EnvelopeMessage::kNoWindowType, 0, "Feil: Velg en vindustype i:  Vindu – Vindu i Sørvegg"},
        {document.GetProject(), kNoZonesMessage, 0,
         "Feil: Det er ikke definert noen rom/soner – Hus (Bygning)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(GetInputErrorLine(CTERVAKError(c.message.id, c.element, c.value)), c.line);
    }
    // An element that is gone is named as it was recorded.
    CTERVAKError forgotten(ZoneMessage::kNoBuildingBody.id, &zone, 0);
    forgotten.ForgetElement(&zone);
    // Without the element the kind in parentheses is lost too, so the line ends in "Loft" and not
    // "Loft (Rom/sone)".
    EXPECT_EQ(GetInputErrorLine(forgotten), "Feil: Sonen har ikke bygningskropp (gulv, tak, vegg) – Loft");
}

// An element without a name, or one whose zone or facade has none, is shown by its kind's title,
// of one element ("Vindu", not "Vindu(er)"), where the list would show nothing before " i " or
// after it; a record of a gone element whose name was empty leaves no dangling " – ".
TEST_F(InputErrorsTest, AnElementWithoutANameIsShownByItsKind) {
    CTERVAKDoc& document = Document();
    CZone& named = CZone::Create(&document, *document.GetProject(), "Kontor", 0, 0);
    CZone& unnamed = CZone::Create(&document, *document.GetProject(), "", 0, 0);
    CWall& wall = CWall::Create(&document, named, "Sørvegg", 10.0f, 180.0f);
    CWall& unnamedWall = CWall::Create(&document, unnamed, "", 10.0f, 180.0f);
    CWindow& window = CWindow::Create(&document, wall, -1);
    window.SetName("");
    CWindow& windowOfUnnamed = CWindow::Create(&document, unnamedWall, -1);
    windowOfUnnamed.SetName("Vindu 1");
    CDoor& door = CDoor::Create(&document, named, "", 2.0f);
    // Each case uses this same message and value 0, whatever its element is, so the lines differ
    // only after the " – ".
    constexpr const char* kBody = "Feil: Sonen har ikke bygningskropp (gulv, tak, vegg)";
    struct Case {
        const char* what;
        CInputPage& element;
        const char* shown;
    };
    // Each side of " i " falls back on its own: the unnamed window in "Sørvegg" gives "Vindu i
    // Sørvegg", the unnamed facade in the unnamed zone "Fasade i Rom/sone". The door hangs
    // directly on the zone, so the zone's name follows. A zone without a name shows its kind once,
    // with no parentheses.
    const Case cases[] = {
        {"a window without a name in a facade", window, "Vindu i Sørvegg"},
        {"a window in a facade without a name", windowOfUnnamed, "Vindu 1 i Fasade"},
        {"a facade without a name in a zone without one", unnamedWall, "Fasade i Rom/sone"},
        {"a door without a name in a zone", door, "Ytterdør i Kontor"},
        {"a zone without a name", unnamed, "Rom/sone"},
        {"a zone with a name", named, "Kontor (Rom/sone)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CTERVAKError record(ZoneMessage::kNoBuildingBody.id, &c.element, 0);
        EXPECT_EQ(GetInputErrorElement(record), c.shown);
        EXPECT_EQ(GetInputErrorLine(record), kBody + std::string(" – ") + c.shown);
    }
    // Once forgotten, this record has neither a stored name nor an element to take the kind from,
    // so the line stops after the message.
    CTERVAKError gone(ZoneMessage::kNoBuildingBody.id, &unnamedWall, 0);
    gone.ForgetElement(&unnamedWall);
    EXPECT_EQ(GetInputErrorLine(gone), kBody);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
