// The construction base: its default items and values, the values in force, the user lists of its
// items, the inner conductance and heat capacity it gives the zone, validation and measures.
#include "EnvelopeFixture.h"

#include "model/ElementType.h"
#include "model/ValidationMessages.h"
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "reference/DatabaseTestSupport.h"
#include "reference/DoorType.h"

#include "model/ZoneRunDoubles.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// A bare construction of `type` in the fixture's zone.
CConstrPage& AddConstruction(CEnvelopeFixture& f, int type, int layerKind, int constructionType) {
    return f.zone.AddChild(
        std::make_unique<CConstrPage>(&f.document, &f.zone, type, layerKind, constructionType), -1);
}

TEST(ConstrPage, NewElementsTakeTheFirstItemsOfTheirListsAndTheirValues) {
    CEnvelopeFixture f;
    CConstrPage& roof = AddConstruction(f, ElementType::Roof, 1, 4);
    CConstructionData data;
    roof.GetConstructionData(data);
    EXPECT_EQ(data.layer, f.database->GetList(2).front().get());
    EXPECT_EQ(data.construction, f.database->GetList(7).front().get());
    EXPECT_EQ(data.uValue, kStandardWallU);
    EXPECT_EQ(data.heatCapacity, kStandardCapacity);
    EXPECT_EQ(data.ownConstruction, 0);
    EXPECT_EQ(roof.GetArea(), 10.0f);
    EXPECT_FLOAT_EQ(roof.GetSurfaceResistance(), 0.17f);
    EXPECT_FLOAT_EQ(AddConstruction(f, ElementType::Floor, 2, 5).GetSurfaceResistance(), 0.13f);

    // Without a database there are no items, and the typed values are the built-in ones.
    CConstrPage detached(nullptr, nullptr, ElementType::Wall, 0, 0);
    detached.GetConstructionData(data);
    EXPECT_EQ(data.layer, nullptr);
    EXPECT_EQ(data.construction, nullptr);
    EXPECT_EQ(data.uValue, 0.15f);
    EXPECT_EQ(data.heatCapacity, 10.0f);
    EXPECT_EQ(detached.GetUValue(), 0.0f);
    EXPECT_EQ(detached.GetTotalHeatCapacity(), 0.0f);
}

TEST(ConstrPage, TheValuesInForceAreTheOwnOrTheItems) {
    CEnvelopeFixture f;
    CConstrPage& wall = AddConstruction(f, ElementType::Wall, 0, 0);
    wall.SetDatabaseItem(f.Item(4, "Tung vegg"));
    wall.SetDatabaseItem(f.Item(1, "Betong"));
    CConstructionData data;
    wall.GetConstructionData(data);
    data.uValue = 0.5f;
    data.heatCapacity = 40.0f;
    wall.SetConstructionData(data);
    EXPECT_EQ(wall.GetUValue(), kHeavyWallU);
    EXPECT_EQ(wall.GetHeatCapacity(), kConcreteCapacity);
    EXPECT_EQ(wall.GetConstructionLabel(), "Tung vegg");
    EXPECT_EQ(wall.GetLayerLabel(), "Betong");
    EXPECT_FLOAT_EQ(wall.GetTotalHeatCapacity(), kConcreteCapacity * 10.0f);
    // The heat-loss coefficient follows the U-value in force, also after the item changed.
    static_cast<CConstruction*>(f.Item(4, "Tung vegg"))->SetUValue(0.35f);
    EXPECT_FLOAT_EQ(wall.GetUA(), 3.5f);

    data.ownConstruction = 1;
    data.ownLayer = 1;
    wall.SetConstructionData(data);
    EXPECT_EQ(wall.GetUValue(), 0.5f);
    EXPECT_EQ(wall.GetHeatCapacity(), 40.0f);
    EXPECT_EQ(wall.GetConstructionLabel(), "Egendefinert");
    EXPECT_EQ(wall.GetLayerLabel(), "Egendefinert");
    EXPECT_EQ(wall.GetConstructionName(), "Tung vegg");
    EXPECT_FLOAT_EQ(wall.GetUA(), 5.0f);

    // Without a construction item a construction that is not typed has no U-value, whatever
    // the layer.
    data.ownConstruction = 0;
    data.construction = nullptr;
    wall.SetConstructionData(data);
    EXPECT_EQ(wall.GetUValue(), 0.0f);
    EXPECT_EQ(wall.GetConstructionLabel(), "");
    EXPECT_EQ(wall.GetHeatCapacity(), 40.0f);
}

TEST(ConstrPage, AnElementIsAUserOfExactlyTheItemsItPointsTo) {
    CEnvelopeFixture f;
    CDatabaseItem* standard = f.database->GetList(4).front().get();
    CDatabaseItem* heavy = f.Item(4, "Tung vegg");
    CDatabaseItem* concrete = f.Item(1, "Betong");
    CConstrPage& wall = AddConstruction(f, ElementType::Wall, 0, 0);
    ASSERT_EQ(standard->GetUserCount(), 1);

    f.document.SetModifiedFlag(false);
    wall.SetDatabaseItem(heavy);
    wall.SetDatabaseItem(concrete);
    EXPECT_TRUE(f.document.IsModified());
    EXPECT_EQ(standard->GetUserCount(), 0);
    EXPECT_EQ(heavy->GetUserCount(), 1);
    EXPECT_EQ(concrete->GetUserCount(), 1);
    // An item of another kind changes nothing but the modified flag.
    f.document.SetModifiedFlag(false);
    wall.SetDatabaseItem(f.database->GetList(10).front().get());
    EXPECT_TRUE(f.document.IsModified());
    EXPECT_EQ(heavy->GetUserCount(), 1);

    CConstructionData data;
    wall.GetConstructionData(data);
    data.construction = static_cast<CConstruction*>(standard);
    wall.SetConstructionData(data);
    EXPECT_EQ(standard->GetUserCount(), 1);
    EXPECT_EQ(heavy->GetUserCount(), 0);

    CInputPage* copy = wall.Clone(nullptr, 0, 0, 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(standard->GetUserCount(), 2);
    EXPECT_EQ(concrete->GetUserCount(), 2);
    f.zone.RemoveChild(copy);
    EXPECT_EQ(standard->GetUserCount(), 1);
    EXPECT_EQ(concrete->GetUserCount(), 1);

    // Re-pointing after a database edit: the link that held the replaced item takes the
    // replacement, whatever else is of its class, and the user lists are left to the database.
    EXPECT_EQ(wall.RebindDatabaseItem(heavy), nullptr);
    EXPECT_EQ(database_test::OfferReplacement(wall, *heavy, *f.Item(4, "Tung vegg")), nullptr);
    EXPECT_EQ(database_test::OfferReplacement(wall, *f.database->GetList(10).front(), *standard), nullptr);
    EXPECT_EQ(database_test::OfferReplacement(wall, *heavy, *standard), &wall);
    EXPECT_EQ(wall.GetConstructionName(), "Tung vegg");
    EXPECT_EQ(heavy->GetUserCount(), 0);
    database_test::OfferReplacement(wall, *standard, *heavy);
    f.zone.RemoveChild(&wall);
    EXPECT_EQ(standard->GetUserCount(), 0);
    EXPECT_EQ(concrete->GetUserCount(), 0);
}

TEST(ConstrPage, InnerConductanceKeepsTheLayersResistanceAtLeastTheSurfaceResistance) {
    struct Case {
        const char* name;
        int type;
        float uValue;   // [W/(m²K)]
        float expected; // of 10 m² [W/K]
    };
    const Case cases[] = {
        {"U 5: 1/U − 0.17 − 0.05 is below 0.17", ElementType::Wall, 5.0f, 10.0f / 0.17f},
        {"a floor keeps 0.13", ElementType::Floor, 5.0f, 10.0f / 0.13f},
        {"U 0.2: 5 − 0.17 − 0.05", ElementType::Roof, 0.2f, 10.0f / 4.78f},
        {"U 0 passes nothing", ElementType::Wall, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEnvelopeFixture f;
        CConstrPage& element = AddConstruction(f, c.type, 0, 0);
        SetOwnUValue(element, c.uValue);
        element.InitZoneCoefficients();
        EXPECT_NEAR(element.GetInnerConductance(), c.expected, 1e-3f * c.expected);
    }
}

TEST(ConstrPage, EveryRunStartGivesTheZoneTheHeatCapacityAndStoringArea) {
    CEnvelopeFixture f;
    CConstrPage& floor = AddConstruction(f, ElementType::Floor, 2, 5);
    floor.SetArea(20.0f);
    CConstrPage& roof = AddConstruction(f, ElementType::Roof, 1, 4);
    SetOwnHeatCapacity(roof, 40.0f);
    zone_run::CTestZoneRun run;
    for (void (CZone::*init)(IZoneRun&) : {&CZone::InitSummerRun, &CZone::InitWinterRun}) {
        (f.zone.*init)(run);
        const CZoneNetwork& network = f.zone.GetNetwork();
        const float furniture = f.zone.GetFurnitureHeatCapacity() * f.zone.GetFloorArea();
        EXPECT_FLOAT_EQ(network.capacitySum, kStandardCapacity * 20.0f + 40.0f * 10.0f + furniture);
        EXPECT_EQ(f.zone.GetRunSums().constructionArea, 30.0f);
        EXPECT_EQ(f.zone.GetConstructions(), (std::vector<CInputPage*>{&floor, &roof}));
        // The base's coupling is the kinds' business.
        EXPECT_EQ(network.hMassOutdoor, f.zone.GetThermalBridgeConductance());
    }
    f.zone.InitYearRun(run, 0);
    EXPECT_FLOAT_EQ(f.zone.GetNetwork().capacitySquareSum,
                    kStandardCapacity * kStandardCapacity * 20.0f + 1600.0f * 10.0f +
                        f.zone.GetFurnitureHeatCapacity() * f.zone.GetFurnitureHeatCapacity() *
                            f.zone.GetFloorArea());
    EXPECT_EQ(f.zone.GetConstructions().size(), 2u);
}

TEST(ConstrPage, ValidationAsksForAConstructionAndALayerUnlessTyped) {
    CEnvelopeFixture f;
    CConstrPage& element = AddConstruction(f, ElementType::Wall, 0, 0);
    element.SetName("Vegg");
    CErrorList errors;
    EXPECT_EQ(element.Validate(errors, 0), 0);
    CConstructionData data;
    element.GetConstructionData(data);
    data.construction = nullptr;
    data.layer = nullptr;
    element.SetConstructionData(data);
    EXPECT_EQ(element.Validate(errors, 0), 1);
    EXPECT_EQ(MessageIds(errors),
              (std::vector<int>{EnvelopeMessage::kNoConstruction.id, EnvelopeMessage::kNoLayer.id}));
    EXPECT_EQ(errors[0]->GetValue(), 0);
    EXPECT_EQ(GetValidationMessageText(EnvelopeMessage::kNoLayer.id), "Vegl et akkumulerende sjikt i: %s");
    // The same findings again are no new records.
    EXPECT_EQ(element.Validate(errors, 0), 0);
    data.ownConstruction = 1;
    data.ownLayer = 1;
    element.SetConstructionData(data);
    errors.clear();
    EXPECT_EQ(element.Validate(errors, 0), 0);
    EXPECT_TRUE(errors.empty());
}

TEST(ConstrPage, AMeasureSwapsTheInputsForARunWithoutTouchingTheUserLists) {
    CEnvelopeFixture f;
    CConstrPage& element = AddConstruction(f, ElementType::Wall, 0, 0);
    element.SetArea(12.0f);
    CConstrPage copyA(&f.document, nullptr, ElementType::Wall, 0, 0);
    copyA.SetArea(30.0f);
    copyA.SetDatabaseItem(f.Item(4, "Tung vegg"));
    copyA.SetSolarExposure(1, 0.6f);
    CConstrPage copyB(&f.document, nullptr, ElementType::Wall, 0, 0);
    copyB.SetArea(40.0f);
    CDatabaseItem* standard = f.database->GetList(4).front().get();
    const int standardUsers = standard->GetUserCount();

    element.ApplyMeasure(copyA);
    EXPECT_EQ(element.GetArea(), 30.0f);
    EXPECT_EQ(element.GetConstructionName(), "Tung vegg");
    EXPECT_EQ(element.IsSolarExposed(), 1);
    EXPECT_EQ(element.GetAbsorption(), 0.6f);
    EXPECT_EQ(standard->GetUserCount(), standardUsers);
    // A second measure before the undo keeps the element's own values for it.
    element.ApplyMeasure(copyB);
    EXPECT_EQ(element.GetArea(), 40.0f);
    element.UndoMeasure();
    element.UndoMeasure();
    EXPECT_EQ(element.GetArea(), 12.0f);
    EXPECT_EQ(element.GetConstructionName(), "Standard konstruksjon");
    EXPECT_EQ(element.IsSolarExposed(), 0);
    EXPECT_EQ(standard->GetUserCount(), standardUsers);

    // Destroyed while a measure is in force, it leaves the user lists of its own items.
    element.ApplyMeasure(copyA);
    f.zone.RemoveChild(&element);
    EXPECT_EQ(standard->GetUserCount(), standardUsers - 1);
}

// A record handed to the element, or its own values given back when a measure is undone, may hold
// the values its items had before they changed: while the element takes its values from its items
// it stores the items' values as they are now, and its own typed values as typed.
TEST(ConstrPage, ARecordItIsHandedStoresItsItemsValuesAsTheyAreNow) {
    struct Case {
        const char* what;
        int own;
    };
    const Case cases[] = {{"taken from the items", 0}, {"typed", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CEnvelopeFixture f;
        auto* heavy = static_cast<CConstruction*>(f.Item(4, "Tung vegg"));
        auto* concrete = static_cast<CAccLayer*>(f.Item(1, "Betong"));
        CConstrPage& element = AddConstruction(f, ElementType::Wall, 0, 0);
        CConstructionData record;
        element.GetConstructionData(record);
        record.construction = heavy;
        record.layer = concrete;
        record.ownConstruction = c.own;
        record.ownLayer = c.own;
        record.uValue = 0.5f;
        record.heatCapacity = 40.0f;
        const auto expectStored = [&](float itemU, float itemCapacity) {
            CConstructionData stored;
            element.GetConstructionData(stored);
            EXPECT_EQ(stored.uValue, c.own != 0 ? 0.5f : itemU);
            EXPECT_EQ(stored.heatCapacity, c.own != 0 ? 40.0f : itemCapacity);
        };
        element.SetConstructionData(record);
        expectStored(kHeavyWallU, kConcreteCapacity);

        CConstrPage copy(&f.document, nullptr, ElementType::Wall, 0, 0);
        element.ApplyMeasure(copy);
        heavy->SetUValue(0.333f);
        concrete->SetHeatCapacity(44.44f);
        element.UndoMeasure();
        expectStored(0.333f, 44.44f);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
