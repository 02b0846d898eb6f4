// The questions of a project load in a program that nobody watches: no dialog opens, each takes
// the first answer it offers and says in a message box what it asked and what it took.
#include "reference/AccLayer.h"
#include "reference/ClimateDialogs.h"
#include "reference/Construction.h"
#include "reference/Database.h"
#include "reference/DatabaseItemDialogs.h"
#include "reference/NewClimate.h"

#include "ui/UiTestContext.h"

#include "ClimateTestSupport.h"
#include "DatabaseTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace database_test;

// Runs each load question in unattended mode and checks both halves of its outcome: the returned
// answer equals the first choice, and exactly one information message states the question followed
// by that choice. The cases share one database, one location list and the same items, so they also
// show that answering one question does not disturb the next.
TEST(ReconciliationUnattended, EveryQuestionTakesItsFirstChoiceAndSaysSo) {
    CUiTestContext test;
    test.Ui().SetUnattended(true);
    WriteAll(test.App().Paths().GetDataFolder() / "TERVAK.dat", CDatabase::Store(DefaultLists()));
    CDatabase database(test.App());
    CDatabaseItemDialogs items(test.Ui(), test.App(), database);
    CClimateList& list = test.App().State<CClimateList>();
    // Only Oslo is in the list the dialogs work on. Tromsø is created below but not added to it.
    climate_test::Add(list, climate_test::Location("Oslo", 59.92f, 10.75f));
    CClimateDialogs locations(test.Ui(), list);
    CConstruction wall(0);
    wall.SetName("Tegl");
    auto tromso = climate_test::Location("Tromsø", 69.65f, 18.96f);
    CAccLayer wallLayer(0);
    wallLayer.SetName("Gipsplate på stenderverk");
    // Lists 3 and 4 must not be empty, because front() is called on both. This first floor layer
    // is the item the unattended answer is expected to pick.
    CDatabaseItem* firstFloorLayer = database.GetList(3).front().get();

    struct Case {
        const char* what;
        // Returns true when the answer was the first choice. What that looks like depends on the
        // question: false from AskForNewName means using the database's data, and a null pointer
        // from AskForReplacement means adding the item to the database.
        std::function<bool()> answersFirstChoice;
        std::string shown;
    };
    const Case cases[] = {
        {"an item that differs",
         [&] { return !items.AskForNewName(wall, *database.GetList(4).front(), "fasade konstruksjon", 4); },
         "Databaseelementet Tegl (fasade konstruksjon) er forandret etter at denne filen ble lagret, dette "
         "problemet kan løses på to måter: Valgt: Bruk elementet i databasen"},
        {"an item the database lacks",
         [&] { return items.AskForReplacement(wall, "fasade konstruksjon", 4, "Sørvegg") == nullptr; },
         "Databaseelementet Tegl (fasade konstruksjon) finnes ikke i databasen. Velg en av løsningene under: "
         "Valgt: Legg elementet inn i databasen"},
        {"a wall's layer the floor layers lack, which cannot be added to them",
         [&] {
             // Adding is not on offer for a wall's layer in the floor list, so the first choice
             // becomes picking another item. The answer is then a pointer to the list's first item
             // instead of null.
             return items.AskForReplacement(wallLayer, "akkumulerende sjikt gulv", 3, "Gulv") ==
                    firstFloorLayer;
         },
         "Databaseelementet Gipsplate på stenderverk (akkumulerende sjikt gulv) finnes ikke i databasen. "
         "Velg en av løsningene under: Valgt: Velg et annet element i databasen: Standard akkumulerende "
         "sjikt"},
        {"a location that differs", [&] { return !locations.AskForNewName(*tromso); },
         "Klimastedet Tromsø er forandret etter at denne filen ble lagret, det er to (aktuelle) løsninger på "
         "dette problemet: Valgt: Bruk klimadata som ligger i databasen"},
        {"a location the list lacks", [&] { return locations.AskForReplacement(*tromso) == nullptr; },
         "Klimastedet (Tromsø) i filen du åpner finnes ikke i databasen. Valgt: Legg klimastedet inn i "
         "databasen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log grows from case to case, so its size is taken before the question is asked.
        const std::size_t before = test.MessageBox().GetLog().size();
        EXPECT_TRUE(c.answersFirstChoice());
        // A fatal check, because the lines below read the last entry: without a new message they
        // would examine the previous case's text, or an empty log in the first case.
        ASSERT_EQ(test.MessageBox().GetLog().size(), before + 1);
        const CShownMessage& shown = test.MessageBox().GetLog().back();
        EXPECT_EQ(shown.text, c.shown);
        EXPECT_EQ(shown.icon, MessageIcon::Information);
    }
    // None of the first choices gives a new name, so the items asked about must keep theirs.
    EXPECT_EQ(wall.GetName(), "Tegl");
    EXPECT_EQ(tromso->GetName(), "Tromsø");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
