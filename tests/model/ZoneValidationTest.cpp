// The zone's input check: its messages in their order, errors and warnings by the run that asks,
// and the checks that measure copies of zones get too.
#include "ZoneTestSupport.h"

#include "model/ValidationMessages.h"

#include <gtest/gtest.h>

#include <functional>

#include <cmath>

namespace TERVAK_TEST_UNIT {

using namespace testing_zone;

namespace {

// A zone with a building body that stores heat, ventilation, internal gains and heating.
CZone& CompleteZone(CZoneFixture& f, const std::string& name) {
    CZone& zone = f.AddZone(name);
    // The wall has to come first: tests below reach the building body as child 0 to take away its
    // heat capacity or remove it.
    AddChild(zone, ElementType::Wall, "Vegg", 30.0f);
    // The systems keep the value 0, since the check asks whether they are there and not how large
    // they are.
    AddChild(zone, ElementType::Cav, "CAV");
    AddChild(zone, ElementType::IntGain, "Internlaster");
    AddChild(zone, ElementType::Heating, "Varme");
    return zone;
}

// The part of a message the tests compare. The value tells apart how the same message is reported
// in different runs.
struct CFinding {
    int id;
    int value;
    // Lets whole vectors be compared, so the order and number of findings are checked along with
    // their contents.
    bool operator==(const CFinding&) const = default;
};

// GoogleTest finds this through the namespace of CFinding and prints "id/value" in failures
// instead of raw bytes.
void PrintTo(const CFinding& finding, std::ostream* out) {
    *out << finding.id << "/" << finding.value;
}

// Runs the zone's check in `mode` and copies out id and value, as the error list ends with this
// function. A caller that passes `result` also gets what Validate returned.
std::vector<CFinding> Findings(CZone& zone, int mode, int* result = nullptr) {
    CErrorList errors;
    const int reported = zone.Validate(errors, mode);
    if (result != nullptr) {
        *result = reported;
    }
    std::vector<CFinding> findings;
    for (const auto& error : errors) {
        // The findings must name the zone itself as their element, not one of its children.
        EXPECT_EQ(error->GetElement(), &zone);
        findings.push_back({error->GetMessageId(), error->GetValue()});
    }
    return findings;
}

TEST(ZoneValidation, ACompleteZoneHasNoFindings) {
    CZoneFixture f;
    // Starts at -1 so that the 0 expected below has to come from Validate.
    int result = -1;
    EXPECT_TRUE(Findings(CompleteZone(f, "Kontor"), 2, &result).empty());
    EXPECT_EQ(result, 0);
}

TEST(ZoneValidation, EachMissingInputHasItsMessage) {
    struct Case {
        const char* name;
        std::function<void(CZone&)> spoil;
        std::vector<CFinding> findings;
    };
    // Turns a change of the values into a spoiler of the zone: read the values, change them, set
    // them back. The inner function holds `change` by copy because it is stored in the case and
    // called after `set` has returned.
    const auto set = [](auto change) {
        return [change](CZone& zone) {
            CZoneValues values = zone.GetValues();
            change(values);
            zone.SetValues(values);
        };
    };
    // NaN compares false with every number, so a plain test for "0 or less" would let it pass.
    // Removing the building body gives two findings, as the heat capacity goes with it. The
    // renamed zone takes the name of the zone added after it.
    const Case cases[] = {
        {"no name", [](CZone& zone) { zone.SetName(""); }, {{ZoneMessage::kNoName.id, 0}}},
        {"no floor area", set([](CZoneValues& v) { v.floorArea = 0; }), {{ZoneMessage::kNoFloorArea.id, 0}}},
        {"a floor area that is no number", set([](CZoneValues& v) { v.floorArea = std::nanf(""); }),
         {{ZoneMessage::kNoFloorArea.id, 0}}},
        {"a negative volume", set([](CZoneValues& v) { v.volume = -1; }), {{ZoneMessage::kNoVolume.id, 0}}},
        {"no heat capacity in the building body",
         [](CZone& zone) { static_cast<CZoneChild&>(*zone.GetChildren()[0]).value = 0; },
         {{ZoneMessage::kNoHeatCapacity.id, 0}}},
        {"no building body",
         [](CZone& zone) { zone.RemoveChild(zone.GetChildren()[0].get()); },
         {{ZoneMessage::kNoHeatCapacity.id, 0}, {ZoneMessage::kNoBuildingBody.id, 0}}},
        {"two names alike", [](CZone& zone) { zone.SetName("Kontor 2"); }, {{ZoneMessage::kDuplicateName.id, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case, so one spoiled zone does not affect the next, above all in
        // the search for equal names.
        CZoneFixture f;
        CZone& zone = CompleteZone(f, "Kontor");
        CompleteZone(f, "Kontor 2");
        c.spoil(zone);
        int result = 0;
        EXPECT_EQ(Findings(zone, 0, &result), c.findings);
        // Validate answers 1 even where two findings are listed: it tells that something was
        // reported, not how much.
        EXPECT_EQ(result, 1);
    }
}

TEST(ZoneValidation, OnlyTheFirstOfTwoZonesNamedAlikeIsReported) {
    CZoneFixture f;
    CZone& first = CompleteZone(f, "Stue");
    CZone& other = CompleteZone(f, "Kjøkken");
    CZone& second = CompleteZone(f, "Stue");
    // A pair of equal names gives one message: the earlier zone reports it and the later one stays
    // silent. The zone between them shows that a name of its own is not reported.
    EXPECT_EQ(Findings(first, 0), (std::vector<CFinding>{{ZoneMessage::kDuplicateName.id, 0}}));
    EXPECT_TRUE(Findings(other, 0).empty());
    EXPECT_TRUE(Findings(second, 0).empty());
}

TEST(ZoneValidation, MissingSystemsWarnInDesignYearAndProfitabilityRunsOnly) {
    struct Case {
        int mode;
        int value;
    };
    // Pairs of the mode and the value expected with it. The same three messages come in every mode
    // listed; just their value differs, 1 in modes 0 and 3 and 0 in the others.
    const Case cases[] = {{0, 1}, {3, 1}, {1, 0}, {2, 0}, {24, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CZoneFixture f;
        CZone& zone = f.AddZone("Bod");
        // The floor stores heat, so the zone has a valid building body and the three missing
        // systems are all that is left to find.
        AddChild(zone, ElementType::Floor, "Gulv", 10.0f);
        EXPECT_EQ(Findings(zone, c.mode), (std::vector<CFinding>{{ZoneMessage::kNoHeating.id, c.value},
                                                                 {ZoneMessage::kNoVentilation.id, c.value},
                                                                 {ZoneMessage::kNoInternalGains.id, c.value}}));
    }
}

TEST(ZoneValidation, WithoutDatabaseItemsTheZoneAsksForThem) {
    // Declared before the fixture so that it is destroyed after it: the context is given the
    // address of these lists.
    DatabaseItemLists empty = StandardLists();
    // List 0 holds the furniture items and list 18 the operating schemes.
    empty[0].clear();
    empty[18].clear();
    CZoneFixture f;
    // Must come before the zone is made, because a new zone takes its default items from the lists
    // the context points at.
    f.test.Context().State<CDatabaseLists>().PointAt(&empty);
    CZone& zone = CompleteZone(f, "Sone");
    EXPECT_EQ(Findings(zone, 0), (std::vector<CFinding>{{ZoneMessage::kNoFurniture.id, 0},
                                                        {ZoneMessage::kNoOperatingDays.id, 0}}));
    CZoneValues values = zone.GetValues();
    // With both flags set the zone's own values stand in for the items, so neither message is due
    // although the items are still missing.
    values.ownFurniture = 1;
    values.ownOperatingDays = 1;
    zone.SetValues(values);
    EXPECT_TRUE(Findings(zone, 0).empty());
}

// A measure's copy stops after its own inputs, yet its size is checked: the measure puts it
// into the model zone for a run.
TEST(ZoneValidation, AMeasureCopyIsCheckedForItsOwnInputsAndSize) {
    CZoneFixture f;
    CZone& model = CompleteZone(f, "Kontor");
    CInputPage& measure = testing_model::AddElement(f.project, ElementType::Measure, "Tiltak");
    // Cloned without children, so the model's checks for building body, heat capacity and systems
    // would all fail if they ran on it.
    auto& copy = static_cast<CZone&>(*model.Clone(&measure, 0, 1, 1));
    EXPECT_TRUE(Findings(copy, 2).empty()); // no children, same name: neither is reported
    CZoneValues values = copy.GetValues();
    values.floorArea = 0;
    values.volume = 0;
    copy.SetValues(values);
    copy.SetName("");
    // Name, floor area and volume are reported in that order and nothing after them, though the
    // copy has no heat capacity, heating, ventilation or gains.
    EXPECT_EQ(Findings(copy, 2), (std::vector<CFinding>{{ZoneMessage::kNoName.id, 0},
                                                       {ZoneMessage::kNoFloorArea.id, 0},
                                                       {ZoneMessage::kNoVolume.id, 0}}));
}

TEST(ZoneValidation, MessagesHaveTheirTexts) {
    // The texts of floor area and volume hold a %s, while that of the internal gains is complete
    // without one. Both limits exclude 0, which fits the cases above where 0 and negative sizes
    // are reported.
    EXPECT_EQ(GetValidationMessageText(ZoneMessage::kNoFloorArea.id), "Gulvareal må være større enn 0 i: %s");
    EXPECT_EQ(GetValidationMessageText(ZoneMessage::kNoVolume.id), "Volum må være større enn 0 i: %s");
    EXPECT_EQ(GetValidationMessageText(ZoneMessage::kNoInternalGains.id),
              "Internlaster (belysning, utstyr, vannoppv.) er ikke definert");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
