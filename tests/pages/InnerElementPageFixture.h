// The element pages' project with named items in the lists that floors, cellars, partitions and
// zone connections pick from, and helpers that add those elements.
#pragma once

#include "ElementPageFixture.h"

#include "envelope/Cellar.h"
#include "envelope/Floor.h"
#include "envelope/Partition.h"
#include "envelope/ZoneConnection.h"
#include "reference/EdgeInsulation.h"
#include "reference/GroundCondition.h"
#include "reference/UnheatedZone.h"
#include "ui/ItemsCtrl.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace pages_test {

// Items the tests pick and the values they show.
inline constexpr float kTimberFloorCapacity = 12.5f; // "Tregulv", floor layer [Wh/(m²K)]
inline constexpr float kConcreteFloorCapacity = 44.0f; // "Betonggulv"
inline constexpr float kSlabU = 0.18f;                 // "Gulv på grunn", list 8 [W/(m²K)]
inline constexpr float kInsulatedSlabU = 0.12f;        // "Isolert gulv"
inline constexpr float kClayCapacity = 556.0f;         // "Leire" [Wh/(m³K)]
inline constexpr float kClayConductivity = 1.5f;       // [W/(mK)]
inline constexpr float kRockCapacity = 611.25f;        // "Fjell"
inline constexpr float kRockConductivity = 3.5f;
inline constexpr float kEdgeConductivity = 0.037f; // "Kantisolasjon 5 cm" [W/(mK)]
inline constexpr float kEdgeThickness = 5.0f;      // [cm]
inline constexpr float kCrawlSpaceFactor = 0.5f;   // "Kryprom"
inline constexpr float kGarageFactor = 0.8f;       // "Garasje"
inline constexpr float kCellarWallU = 0.35f;       // "Kjellervegg", list 5

class InnerElementPageTest : public ElementPageTest {
protected:
    InnerElementPageTest() {
        EditDatabase([](DatabaseItemLists& lists) {
            Put<CAccLayer>(lists, 3, "Tregulv", true, 2).SetHeatCapacity(kTimberFloorCapacity);
            Put<CAccLayer>(lists, 3, "Betonggulv", false, 2).SetHeatCapacity(kConcreteFloorCapacity);
            Put<CConstruction>(lists, 8, "Gulv på grunn", true, 5).SetUValue(kSlabU);
            Put<CConstruction>(lists, 8, "Isolert gulv", false, 5).SetUValue(kInsulatedSlabU);
            Put<CConstruction>(lists, 5, "Kjellervegg", true, 1).SetUValue(kCellarWallU);
            Put<CConstruction>(lists, 6, "Lett skillevegg", true, 2).SetUValue(0.4f);
            Put<CConstruction>(lists, 9, "Etasjeskiller", true, 6).SetUValue(0.25f);
            auto& clay = Put<CGroundCondition>(lists, 17, "Leire", true);
            clay.SetHeatCapacity(kClayCapacity);
            clay.SetConductivity(kClayConductivity);
            auto& rock = Put<CGroundCondition>(lists, 17, "Fjell", false);
            rock.SetHeatCapacity(kRockCapacity);
            rock.SetConductivity(kRockConductivity);
            auto& edge = Put<CEdgeInsulation>(lists, 16, "Kantisolasjon 5 cm", true);
            edge.SetConductivity(kEdgeConductivity);
            edge.SetThickness(kEdgeThickness);
            auto& thick = Put<CEdgeInsulation>(lists, 16, "Kantisolasjon 10 cm", false);
            thick.SetConductivity(0.035f);
            thick.SetThickness(10);
            Put<CUnheatedZone>(lists, 19, "Kryprom", true).SetHeatLossFactor(kCrawlSpaceFactor);
            Put<CUnheatedZone>(lists, 19, "Garasje", false).SetHeatLossFactor(kGarageFactor);
        });
        document.SetModifiedFlag(false);
    }

    template <class Element> Element& Add(CInputPage& parent, const std::string& name) {
        Element& element = Element::Create(&document, parent, -1);
        element.SetName(name);
        tree.Rebuild(climate, project, &view);
        return element;
    }
    CZone& AddZoneNamed(const std::string& name) {
        CZone& added = CZone::Create(&document, *project, -1);
        added.SetName(name);
        tree.Rebuild(climate, project, &view);
        return added;
    }
    // A connection in `from` whose twin the document makes in the first other zone.
    CZoneConnection& Connect(CZone& from, const std::string& name) {
        CZoneConnection& connection = CZoneConnection::Insert(&document, from, -1);
        connection.SetName(name);
        connection.GetTwin()->SetName(name);
        tree.Rebuild(climate, project, &view);
        return connection;
    }
    static CConstructionData Data(const CConstrPage& element) {
        CConstructionData data;
        element.GetConstructionData(data);
        return data;
    }
    // The text of the selected entry of combo `id`; "" without a selection.
    std::string Chosen(int id) {
        const auto& combo = User().Find<CComboBox>(id);
        return combo.GetCurSel() < 0 ? std::string() : combo.GetLBText(combo.GetCurSel());
    }
    bool Enabled(int id) { return User().Find(id).IsWindowEnabled(); }
    // An own value on tab `tab`, showing `typed`, switched off with check box `own`: its field
    // shows the item's value at once, greyed, and leaving stores `itemValue` where `taken` reads.
    struct COwnValueCase {
        const char* name;
        int tab;
        int own;
        int field;
        std::string typed;
        std::string item;
        std::function<float()> taken;
        float itemValue;
    };
    void ExpectOwnValuesSwitchedOff(CInputPage& element, std::span<const COwnValueCase> cases) {
        for (const COwnValueCase& c : cases) {
            SCOPED_TRACE(c.name);
            ASSERT_TRUE(view.ShowItem(&element, true));
            User().SelectTab(1549, c.tab);
            EXPECT_EQ(Text(c.field), c.typed);
            User().Click(c.own);
            EXPECT_EQ(Text(c.field), c.item);
            EXPECT_FALSE(Enabled(c.field));
            ASSERT_TRUE(Leave());
            EXPECT_FLOAT_EQ(c.taken(), c.itemValue);
        }
    }
    // Leaves the page for the project; false when the page refused.
    bool Leave() { return view.ShowItem(project, true); }

private:
    // The list's first item renamed (`first`), or a new item of that name added after the others.
    template <class Item, class... Args>
    static Item& Put(DatabaseItemLists& lists, int list, const char* name, bool first, Args... args) {
        auto& items = lists[static_cast<std::size_t>(list)];
        if (!first) {
            items.push_back(std::make_unique<Item>(args...));
        }
        auto& item = static_cast<Item&>(first ? *items.front() : *items.back());
        item.SetName(name);
        return item;
    }
};

} // namespace pages_test
