// A construction element that takes its U-value and heat capacity from its component-database
// items stores the items' values: after the project XML import, a database edit of the item (of
// every kind of construction and heat-storing layer) and a reopen, and in the XML it exports. List
// editing's four item dialogs, opened on the example house and closed with OK without an edit,
// leave the project unchanged and its saved file byte for byte; an item chosen in them is stored
// as the item holds it.
#include "app/ListEditTables.h"
#include "envelope/ConstrPage.h"
#include "envelope/Door.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "model/ElementType.h"
#include "model/FindItemByName.h"
#include "reference/AccLayer.h"
#include "reference/ConstShading.h"
#include "reference/Construction.h"
#include "reference/Database.h"
#include "reference/DoorType.h"
#include "reference/VarShading.h"
#include "reference/WindowFrame.h"
#include "reference/WindowType.h"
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
constexpr int kCapacityField = 1122;
constexpr const char* kNoShading = "Ingen fast solskjerming, 2-lags glass, lavemisjon";
constexpr const char* kMovableShading = "Utvendig persienne, 2-lags glass, lavemisjon";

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
    // Each value taken from an item is the item's.
    static void ExpectStoredAsItsItemsWhereTaken(const CConstrPage& element) {
        CConstructionData data;
        element.GetConstructionData(data);
        if (data.ownConstruction == 0 && data.construction != nullptr) {
            EXPECT_EQ(data.uValue, data.construction->GetUValue()) << data.construction->GetName();
        }
        if (data.ownLayer == 0 && data.layer != nullptr) {
            EXPECT_EQ(data.heatCapacity, data.layer->GetHeatCapacity()) << data.layer->GetName();
        }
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
    // Opens the item dialog of the row named `element` in the list `radio` chooses.
    static void OpenItemDialog(CUserDriver& user, int radio, const std::string& element) {
        user.Click(radio);
        user.ClickRow(kTable, RowOf(user, element));
        user.Click(kEditButton);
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
            OpenItemDialog(user, c.radio, c.element);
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

// The office example's roof, floor and partitions with their heat-storing layers: a database edit of
// each kind's item reaches every element that takes it, in the value each stores.
TEST_F(ConstructionItemValuesTest, EveryKindOfConstructionAndLayerStoresItsItemsEditedValue) {
    ImportExample("kontor.xml");
    struct Case {
        const char* what;
        int listButton;
        const char* item;
        int field;
        const char* typed;
        float value;
        int type; // of an element that takes the item
        bool layer;
    };
    const Case cases[] = {
        {"a roof", 1169, "Tak 350 mm isolasjon", kUValueField, "0,13", 0.13f, ElementType::Roof, false},
        {"a floor", 1369, "Gulv på grunn 250 mm isolasjon", kUValueField, "0,12", 0.12f, ElementType::Floor,
         false},
        {"a partition", 1168, "Lettvegg med isolasjon", kUValueField, "0,45", 0.45f, ElementType::Partition,
         false},
        {"a ceiling layer", 1156, "Betongdekke 200 mm", kCapacityField, "55,5", 55.5f, ElementType::Roof,
         true},
        {"a floor layer", 1157, "Flis på betong 100 mm", kCapacityField, "44,4", 44.4f, ElementType::Floor,
         true},
        {"a wall layer", 1154, "Gipsplate på stenderverk", kCapacityField, "6,5", 6.5f,
         ElementType::Partition, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditComponentItem(
            c.listButton, c.item, [&c](CUserDriver& item) { item.Type(c.field, c.typed); },
            MessageAnswer::Yes);
        CConstructionData data;
        ElementsOf<CConstrPage>(c.type).at(0)->GetConstructionData(data);
        EXPECT_EQ(c.layer ? data.heatCapacity : data.uValue, c.value);
        for (int type : {ElementType::Wall, ElementType::Roof, ElementType::Floor, ElementType::Partition}) {
            for (CConstrPage* element : ElementsOf<CConstrPage>(type)) {
                SCOPED_TRACE(element->GetNameText());
                ExpectStoredAsItsItemsWhereTaken(*element);
            }
        }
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
    test.Then([](CUserDriver& user) { OpenItemDialog(user, kFacadesRadio, "Sørvegg"); });
    test.Then([](CUserDriver& item) {
        item.Choose(1038, "Murvegg uten isolasjon");
        item.Choose(1052, "Tegl 108 mm");
        item.Click(IDOK);
    });
    test.Then([](CUserDriver& user) { OpenItemDialog(user, kOpeningsRadio, "Inngangsdør"); });
    test.Then([](CUserDriver& item) {
        item.Choose(2651, "Ytterdør eldre");
        item.Click(IDOK);
    });
    test.Then([](CUserDriver& user) { OpenItemDialog(user, kShadingRadio, "Sørvinduer"); });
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

// The window dialog's pane and frame and the shading dialog's movable shading, chosen for one
// window, are stored as their items hold them, not as the rounded texts the dialogs show.
TEST_F(ConstructionItemValuesTest, AWindowsPaneFrameAndMovableShadingAreStoredAsTheItemsHoldThem) {
    ImportExample("enebolig.xml");
    auto& pane =
        dynamic_cast<CWindowType&>(*FindItemByName("2-lags glass, klart", app->GetDatabase()->GetList(11)));
    auto& frame = dynamic_cast<CWindowFrame&>(
        *FindItemByName("Aluminiumskarm med kuldebrudd", app->GetDatabase()->GetList(12)));
    auto& blind =
        dynamic_cast<CVarShading&>(*FindItemByName(kMovableShading, app->GetDatabase()->GetList(14)));
    pane.SetUValue(2.777f);
    frame.SetUValue(1.987f);
    frame.SetEdgePsi(0.0777f);
    blind.SetSolarFactorActive(0, 0.137f); // January's, which the dialog takes
    blind.SetSolarFactorInactive(0, 0.583f);
    test.Then([](CUserDriver& user) { OpenItemDialog(user, kOpeningsRadio, "Sørvinduer"); });
    test.Then([](CUserDriver& item) {
        item.Choose(2034, "2-lags glass, klart");
        item.Choose(1910, "Aluminiumskarm med kuldebrudd");
        item.Click(IDOK);
    });
    test.Then([](CUserDriver& user) { OpenItemDialog(user, kShadingRadio, "Sørvinduer"); });
    test.Then([](CUserDriver& item) {
        item.Click(2023);
        item.Choose(1058, kMovableShading);
        item.Click(IDOK);
    });
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    ASSERT_TRUE(Run(kCmdListEdit));
    EXPECT_EQ(test.PendingSteps(), 0u);
    const CWindowInputs inputs = ElementsOf<CWindow>(ElementType::Window).at(0)->GetInputs();
    EXPECT_EQ(inputs.glazing.windowType, &pane);
    EXPECT_EQ(inputs.glazing.uValuePane, 2.777f);
    EXPECT_EQ(inputs.glazing.frame, &frame);
    EXPECT_EQ(inputs.glazing.uValueFrame, 1.987f);
    EXPECT_EQ(inputs.glazing.thermalBridgeFrame, 0.0777f);
    EXPECT_EQ(inputs.shading.variable, 1);
    EXPECT_EQ(inputs.shading.varShading, &blind);
    EXPECT_EQ(inputs.shading.activeFactor, 0.137f);
    EXPECT_EQ(inputs.shading.inactiveFactor, 0.583f);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
