// The page view and tree of PageTest on a project with a zone and a component database whose
// lists hold two named items each where the pages pick from them.
#pragma once

#include "PageFixture.h"

#include "reference/DatabaseTestSupport.h"

#include "envelope/Door.h"
#include "envelope/Roof.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "model/FindItemByName.h"
#include "model/Zone.h"
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "reference/Database.h"
#include "reference/DatabaseEditor.h"
#include "reference/DoorType.h"
#include "reference/OperatingScheme.h"
#include "reference/ThermalCapInterior.h"
#include "reference/ConstShading.h"
#include "reference/VarShading.h"
#include "reference/WindowFrame.h"
#include "reference/WindowType.h"
#include "ui/DecimalComma.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <utility>

namespace pages_test {

// Second items besides the standard item of each list: names and values.
inline constexpr float kStandardWallU = 0.25f;   // "Standard vegg" [W/(m²K)]
inline constexpr float kHeavyWallU = 0.3f;       // "Tung vegg"
inline constexpr float kStandardCapacity = 18.0f; // "Lett sjikt" [Wh/(m²K)]
inline constexpr float kConcreteCapacity = 60.0f; // "Betong"
inline constexpr float kCompactRoofU = 0.13f;     // "Kompakt tak" [W/(m²K)]
inline constexpr float kTightDoorU = 1.0f;        // "Tett dør" [W/(m²K)]
inline constexpr float kSinglePaneU = 1.1f;       // "Enkel rute" [W/(m²K)]
inline constexpr float kWoodFrameU = 1.4f;        // "Trekarm" [W/(m²K)]
inline constexpr float kWoodFramePsi = 0.05f;     // "Trekarm" [W/(mK)]
inline constexpr float kScreenJanuary = 0.3f;     // "Fast skjerm" in January, 0.6 in the other months
inline constexpr float kBlindActiveJanuary = 0.2f;   // "Persienne" drawn in January, 0.1 otherwise
inline constexpr float kBlindInactiveJanuary = 0.7f; // withdrawn in January, 0.9 otherwise
inline constexpr float kLightFurniture = 4.0f;    // "Lett møblert" [Wh/(m²K)]
inline constexpr float kHeavyFurniture = 8.0f;    // "Tungt møblert"
// "5-dagers uke; ingen ferie (kontor)" closes January's ten weekend days (the 1st is a Friday).
inline constexpr std::uint32_t kWeekendsInJanuary = 0x60c18306u;

class ElementPageTest : public PageTest {
protected:
    ElementPageTest() : zone(AddZone()) { document.SetModifiedFlag(false); }

    CDatabaseItem* Item(int listIndex, const std::string& name) {
        return FindItemByName(name, database->GetList(listIndex));
    }
    CWall& AddWall(const std::string& name) {
        CWall& wall = CWall::Create(&document, zone, -1);
        wall.SetName(name);
        tree.Rebuild(climate, project, &view);
        return wall;
    }
    CRoof& AddRoof(const std::string& name) {
        CRoof& roof = CRoof::Create(&document, zone, -1);
        roof.SetName(name);
        tree.Rebuild(climate, project, &view);
        return roof;
    }
    CDoor& AddDoor(CWall& wall, const std::string& name) {
        CDoor& door = CDoor::Create(&document, wall, -1);
        door.SetName(name);
        tree.Rebuild(climate, project, &view);
        return door;
    }
    CWindow& AddWindow(CInputPage& parent, const std::string& name) {
        CWindow& window = CWindow::Create(&document, parent, -1);
        window.SetName(name);
        tree.Rebuild(climate, project, &view);
        return window;
    }
    void Show(CInputPage& element) { ASSERT_TRUE(view.ShowItem(&element, true)); }
    bool Shown(int id) { return User().Find(id).IsWindowVisible(); }
    // The one message box shown since the last call, or "" for none (or more than one).
    std::string TakeMessage() {
        const auto log = test.MessageBox().GetLog();
        std::string text = log.size() == shownMessages + 1 ? log.back().text : std::string();
        shownMessages = log.size();
        return text;
    }
    // The database editor's work on the lists, saved.
    void EditDatabase(std::function<void(DatabaseItemLists&)> edit) {
        struct CEditor : IDatabaseEditor {
            std::function<void(DatabaseItemLists&)> edit;
            bool Run(DatabaseItemLists& lists) override {
                edit(lists);
                return true;
            }
        } editor;
        editor.edit = std::move(edit);
        database->EditDatabase(editor);
    }
    // On each of `tabCount` tabs (tab control 1549), exactly `frame` of `frames` shows, and only
    // on `frameTab` (-1: every tab); `frame` 0 expects none.
    void ExpectOnlyFrame(std::span<const int> frames, int frame, int frameTab, int tabCount) {
        for (int tab = 0; tab < tabCount; ++tab) {
            if (tabCount > 1) {
                User().SelectTab(1549, tab);
            }
            for (int id : frames) {
                const bool expected = id == frame && (frameTab < 0 || frameTab == tab);
                EXPECT_EQ(User().Find(id).IsWindowVisible(), expected) << "frame " << id << " tab " << tab;
            }
        }
    }
    bool HasFocus(int id) { return User().Find(id).HasFocus(); }

    // A number field that the page checks when it is left: its edit, the value name of the
    // message and the bounds.
    struct CBoundedField {
        int id;
        const char* name;
        float minimum;
        float maximum;
    };
    // Field by field, `element`'s page is left with a value just outside each bound in the edit
    // (written as code writes it, so that greyed and hidden fields are tried too): it stays with
    // the message that names the field and its bounds. With the bound itself it is left.
    void ExpectBoundsChecked(CInputPage& element, std::span<const CBoundedField> fields) {
        for (const CBoundedField& field : fields) {
            SCOPED_TRACE(field.name);
            const float margin = 0.001f;
            std::string name = field.name; // the message shows every point as a comma, the name's too
            std::replace(name.begin(), name.end(), '.', ',');
            const std::string refusal = "Feil ved inntasting, Verdien \"" + name + "\" må ligge i området " +
                                        FormatFloatComma(field.minimum, 3) + " - " + FormatFloatComma(field.maximum, 3);
            const std::pair<float, bool> tries[] = {{field.minimum - margin * std::max(1.0f, std::fabs(field.minimum)), false},
                                                    {field.minimum, true},
                                                    {field.maximum + margin * std::max(1.0f, std::fabs(field.maximum)), false},
                                                    {field.maximum, true}};
            for (const auto& [value, taken] : tries) {
                SCOPED_TRACE(value);
                ASSERT_TRUE(view.ShowItem(&element, false));
                User().Find(field.id).SetWindowText(FormatFloatComma(value, 4));
                EXPECT_EQ(view.ShowItem(project, true), taken);
                EXPECT_EQ(TakeMessage(), taken ? std::string() : refusal);
            }
        }
        view.ShowItem(project, false);
    }

    CZone& zone;

private:
    static DatabaseItemLists Lists() {
        DatabaseItemLists lists = database_test::DefaultLists();
        lists[1][0]->SetName("Lett sjikt");
        static_cast<CAccLayer&>(*lists[1][0]).SetHeatCapacity(kStandardCapacity);
        auto layer = std::make_unique<CAccLayer>(0);
        layer->SetName("Betong");
        layer->SetHeatCapacity(kConcreteCapacity);
        lists[1].push_back(std::move(layer));
        lists[4][0]->SetName("Standard vegg");
        static_cast<CConstruction&>(*lists[4][0]).SetUValue(kStandardWallU);
        auto wall = std::make_unique<CConstruction>(0);
        wall->SetName("Tung vegg");
        wall->SetUValue(kHeavyWallU);
        lists[4].push_back(std::move(wall));
        lists[2][0]->SetName("Lett himling");
        lists[7][0]->SetName("Standard tak");
        auto roof = std::make_unique<CConstruction>(4);
        roof->SetName("Kompakt tak");
        roof->SetUValue(kCompactRoofU);
        lists[7].push_back(std::move(roof));
        lists[10][0]->SetName("Standard dør");
        auto door = std::make_unique<CDoorType>();
        door->SetName("Tett dør");
        door->SetUValue(kTightDoorU);
        lists[10].push_back(std::move(door));
        AddWindowItems(lists);
        lists[0][0]->SetName("Lett møblert");
        static_cast<CThermalCapInterior&>(*lists[0][0]).SetHeatCapacity(kLightFurniture);
        auto furniture = std::make_unique<CThermalCapInterior>();
        furniture->SetName("Tungt møblert");
        furniture->SetHeatCapacity(kHeavyFurniture);
        lists[0].push_back(std::move(furniture));
        lists[18][0]->SetName("Drift alle dager");
        auto weekdays = std::make_unique<COperatingScheme>();
        weekdays->SetName("5-dagers uke; ingen ferie (kontor)");
        weekdays->SetMonthMask(0, kWeekendsInJanuary);
        lists[18].push_back(std::move(weekdays));
        auto february = std::make_unique<COperatingScheme>();
        february->SetName("Stengt 1. februar");
        february->SetMonthMask(1, 1u | 1u << 28); // day 29 does not exist
        lists[18].push_back(std::move(february));
        return lists;
    }
    static void AddWindowItems(DatabaseItemLists& lists) {
        lists[11][0]->SetName("Standard rute");
        auto pane = std::make_unique<CWindowType>();
        pane->SetName("Enkel rute");
        pane->SetUValue(kSinglePaneU);
        lists[11].push_back(std::move(pane));
        lists[12][0]->SetName("Standard karm");
        auto frame = std::make_unique<CWindowFrame>();
        frame->SetName("Trekarm");
        frame->SetUValue(kWoodFrameU);
        frame->SetEdgePsi(kWoodFramePsi);
        lists[12].push_back(std::move(frame));
        lists[13][0]->SetName("Ingen skjerm");
        auto screen = std::make_unique<CConstShading>();
        screen->SetName("Fast skjerm");
        auto blind = std::make_unique<CVarShading>();
        blind->SetName("Persienne");
        for (int month = 0; month < 12; ++month) {
            screen->SetSolarFactor(month, month == 0 ? kScreenJanuary : 0.6f);
            blind->SetSolarFactorActive(month, month == 0 ? kBlindActiveJanuary : 0.1f);
            blind->SetSolarFactorInactive(month, month == 0 ? kBlindInactiveJanuary : 0.9f);
        }
        lists[13].push_back(std::move(screen));
        lists[14][0]->SetName("Ingen persienne");
        lists[14].push_back(std::move(blind));
    }
    static std::unique_ptr<CDatabase> OpenDatabase(CUiTestContext& context) {
        database_test::WriteAll(context.App().Paths().GetDataFolder() / "TERVAK.dat", CDatabase::Store(Lists()));
        return std::make_unique<CDatabase>(context.App());
    }
    CZone& AddZone() {
        database = OpenDatabase(test);
        document.SetAppContext(&test.App());
        CZone& added = CZone::Create(&document, *project, -1);
        added.SetName("Sone");
        return added;
    }

    std::size_t shownMessages = 0;
};

} // namespace pages_test
