// A construction element that takes its U-value and heat capacity from its component-database
// items stores the items' values: after the project XML import, a database edit of the item and a
// reopen, and in the XML it exports. List editing's four item dialogs, opened on the example house
// and closed with OK without an edit, leave the project unchanged and its saved file byte for byte.
#include "app/ListEditTables.h"
#include "envelope/ConstrPage.h"
#include "envelope/Door.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "model/ElementType.h"
#include "model/FindItemByName.h"
#include "reference/AccLayer.h"
#include "reference/ConstShading.h"
#include "reference/Database.h"
#include "reference/Construction.h"
#include "reference/DoorType.h"
#include "shell/CommandIds.h"
#include "ui/ListCtrl.h"

#include "DatabaseSessionFixture.h"

#include <fstream>
#include <iterator>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

using namespace ListEdit;

constexpr int kFacadeList = 1370;
constexpr int kUValueField = 1166;
constexpr const char* kNoShading = "Ingen fast solskjerming, 2-lags glass, lavemisjon";

class ConstructionItemValuesTest : public DatabaseSessionTest {
protected:
    CWall& Facade(const std::string& name) {
        for (CWall* wall : ElementsOf<CWall>(ElementType::Wall)) {
            if (wall->GetNameText() == name) {
                return *wall;
            }
        }
        throw std::logic_error("no facade " + name);
    }
    // What the element stores, and what its items hold.
    static void ExpectStoredAsItsItems(const CConstrPage& element) {
        CConstructionData data;
        element.GetConstructionData(data);
        ASSERT_EQ(data.ownConstruction, 0);
        ASSERT_EQ(data.ownLayer, 0);
        ASSERT_NE(data.construction, nullptr);
        ASSERT_NE(data.layer, nullptr);
        EXPECT_EQ(data.uValue, data.construction->GetUValue()) << data.construction->GetName();
        EXPECT_EQ(data.heatCapacity, data.layer->GetHeatCapacity()) << data.layer->GetName();
    }
    Bytes Saved() {
        const std::filesystem::path path = test.Home() / "enebolig.tvi";
        EXPECT_TRUE(Document().DoSave(path.string()));
        return ReadAll(path);
    }
    // The row of the element named `name` in the list-editing table.
    static int RowOf(CUserDriver& user, const std::string& name) {
        auto& table = dynamic_cast<CListCtrl&>(user.Find(kTable));
        for (int row = 0; row < table.GetItemCount(); ++row) {
            if (table.GetItemText(row, 0).starts_with(name)) { // openings add their kind
                return row;
            }
        }
        throw std::logic_error("no row " + name);
    }
};

// The example's walls name "Yttervegg 200 mm isolasjon" (0,18) and "Betong 150 mm" (60), neither
// of them the first item of its list.
TEST_F(ConstructionItemValuesTest, AnImportedWallStoresItsItemsValuesThroughEditAndReopen) {
    ImportExample("enebolig.xml");
    for (CWall* wall : ElementsOf<CWall>(ElementType::Wall)) {
        SCOPED_TRACE(wall->GetNameText());
        ExpectStoredAsItsItems(*wall);
    }
    CConstructionData data;
    Facade("Sørvegg").GetConstructionData(data);
    EXPECT_EQ(data.uValue, 0.18f);

    EditComponentItem(
        kFacadeList, "Yttervegg 200 mm isolasjon", [](CUserDriver& item) { item.Type(kUValueField, "0,21"); },
        MessageAnswer::Yes);
    Facade("Sørvegg").GetConstructionData(data);
    EXPECT_EQ(data.uValue, 0.21f);
    ExpectStoredAsItsItems(Facade("Nordvegg"));

    const std::filesystem::path path = test.Home() / "enebolig.tvi";
    ASSERT_TRUE(Document().DoSave(path.string()));
    app->ExitInstance();
    app = StartApp(test, path.string());
    ExpectStoredAsItsItems(Facade("Sørvegg"));
    const std::filesystem::path exported = test.Home() / "enebolig-ut.xml";
    ASSERT_TRUE(Document().ExportXml(exported.string()));
    std::ifstream in(exported);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(xml.find("uvalue=\"0.21\""), std::string::npos);
}

TEST_F(ConstructionItemValuesTest, ListEditingsDialogsClosedWithOkWithoutAnEditChangeNothing) {
    ImportExample("enebolig.xml");
    struct Case {
        const char* what;
        int radio;
        const char* element;
        const char* dialog;
    };
    const Case cases[] = {
        {"a facade's construction", kFacadesRadio, "Sørvegg", "Konstruksjonsdata"},
        {"a window's glazing", kOpeningsRadio, "Sørvinduer", ""},
        {"a door's type", kOpeningsRadio, "Inngangsdør", ""},
        {"a window's shading", kShadingRadio, "Sørvinduer", ""},
    };
    const Bytes before = Saved();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document().SetModifiedFlag(false);
        test.Then([&c](CUserDriver& user) {
            user.Click(c.radio);
            user.ClickRow(kTable, RowOf(user, c.element));
            user.Click(kEditButton);
            user.Click(IDOK);
        });
        test.Then([&c](CUserDriver& item) {
            if (*c.dialog != '\0') {
                EXPECT_EQ(item.Root().GetWindowText(), c.dialog);
            }
            item.Click(IDOK);
        });
        ASSERT_TRUE(Run(kCmdListEdit));
        EXPECT_EQ(test.PendingSteps(), 0u);
        EXPECT_FALSE(Document().IsModified());
        EXPECT_EQ(Saved(), before);
    }
}

// Items whose values have more decimals than the dialogs show, chosen in list editing's
// construction, door and shading dialogs: the elements store the items' values, not the rounded
// texts.
TEST_F(ConstructionItemValuesTest, AnItemChosenInListEditingIsStoredAsTheItemHoldsIt) {
    ImportExample("enebolig.xml");
    auto& wall = dynamic_cast<CConstruction&>(
        *FindItemByName("Murvegg uten isolasjon", app->GetDatabase()->GetList(4)));
    auto& layer = dynamic_cast<CAccLayer&>(*FindItemByName("Tegl 108 mm", app->GetDatabase()->GetList(1)));
    auto& doorType =
        dynamic_cast<CDoorType&>(*FindItemByName("Ytterdør eldre", app->GetDatabase()->GetList(10)));
    wall.SetUValue(1.537f);
    layer.SetHeatCapacity(35.27f);
    doorType.SetUValue(2.345f);
    auto& shading =
        dynamic_cast<CConstShading&>(*FindItemByName(kNoShading, app->GetDatabase()->GetList(13)));
    shading.SetSolarFactor(0, 0.437f); // January's, which the dialog takes
    test.Then([](CUserDriver& user) {
        user.Click(kFacadesRadio);
        user.ClickRow(kTable, RowOf(user, "Sørvegg"));
        user.Click(kEditButton);
    });
    test.Then([](CUserDriver& item) {
        item.Choose(1038, "Murvegg uten isolasjon");
        item.Choose(1052, "Tegl 108 mm");
        item.Click(IDOK);
    });
    test.Then([](CUserDriver& user) {
        user.Click(kOpeningsRadio);
        user.ClickRow(kTable, RowOf(user, "Inngangsdør"));
        user.Click(kEditButton);
    });
    test.Then([](CUserDriver& item) {
        item.Choose(2651, "Ytterdør eldre");
        item.Click(IDOK);
    });
    test.Then([](CUserDriver& user) {
        user.Click(kShadingRadio);
        user.ClickRow(kTable, RowOf(user, "Sørvinduer"));
        user.Click(kEditButton);
    });
    test.Then([](CUserDriver& item) {
        item.Choose(2024, kNoShading);
        item.Click(IDOK);
    });
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    ASSERT_TRUE(Run(kCmdListEdit));
    EXPECT_EQ(test.PendingSteps(), 0u);
    CConstructionData data;
    Facade("Sørvegg").GetConstructionData(data);
    EXPECT_EQ(data.construction, &wall);
    EXPECT_EQ(data.uValue, 1.537f);
    EXPECT_EQ(data.layer, &layer);
    EXPECT_EQ(data.heatCapacity, 35.27f);
    CDoorData door;
    ElementsOf<CDoor>(ElementType::Door).at(0)->GetDoorData(door);
    EXPECT_EQ(door.doorType, &doorType);
    EXPECT_EQ(door.uValue, 2.345f);
    CWindowShading windowShading;
    ElementsOf<CWindow>(ElementType::Window).at(0)->GetShadingData(windowShading);
    EXPECT_EQ(windowShading.constShading, &shading);
    EXPECT_EQ(windowShading.constFactor, 0.437f);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
