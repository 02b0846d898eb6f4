// "Globale endringer": a project with one element of each kind that takes a change, changed
// through the dialog as a user would: which elements change, what is asked and told, what
// "Avslutt" checks, the lists, the enabling and the normative values.
#include "app/GlobalChangeTables.h"
#include "envelope/Cellar.h"
#include "model/Zone.h"
#include "platform/Numbers.h"
#include "envelope/Floor.h"
#include "envelope/Roof.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "reference/Climate.h"
#include "reference/ConstShading.h"
#include "reference/Construction.h"
#include "reference/Database.h"
#include "reference/DatabaseLists.h"
#include "reference/VarShading.h"
#include "reference/WindowType.h"
#include "services/Heating.h"
#include "services/IntGain.h"
#include "shell/CommandIds.h"
#include "ui/ItemsCtrl.h"
#include "ventilation/CAV.h"
#include "ventilation/VAV.h"

#include "EditingFixture.h"
#include "FakeViews.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string_view>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace app_test;
using namespace GlobalChange;

// List numbers of the database: 4 serves the facade, 7 the roof, 8 both floor and cellar, 11 the
// window types, 13 the constant and 14 the variable shading. The setup below and the expected
// changes rest on this assignment.
constexpr std::array<int, 6> kItemLists{4, 7, 8, 11, 13, 14};

// The lists of each tab with database choices.
const std::map<int, std::pair<int, int>> kTabLists{
    {1, {kConstructionOld, kConstructionNew}},
    {2, {kWindowTypeOld, kWindowTypeNew}},
    {3, {kShadingOld, kShadingNew}},
};

// These hours equal the operating time the dialog offers as the value to change, 07:00-18:00, so a
// time change finds these schedules without anything being typed.
void FillDay(CDaySchedule& day) {
    FillSchedule(day, 7, 18);
}

// The project is set to the values the dialog opens with as "before" values, so that a test can
// carry out a change by choosing it and clicking. InDialog runs the clicks inside the open dialog;
// Snapshot and ChangedSince tell which elements differ afterwards. The project owns the elements,
// and the pointers here only borrow them.
class GlobalChangeDlgTest : public EditingTest {
protected:
    // The database items are named before the elements are made, because the setup that follows
    // looks them up by name. The elements go in through the insert commands, parents before
    // children: the window needs the facade and the facade its zone.
    GlobalChangeDlgTest() {
        for (int list : kItemLists) {
            // The first item of each list is renamed and a second one added, so "Alfa" and "Beta"
            // exist in every list used. The list must hold at least one item already, since
            // `front()` on an empty one is undefined.
            DatabaseItemList& items = app->GetDatabase()->GetList(list);
            items.front()->SetName("Alfa");
            items.push_back(MakeDefaultItem(list));
            items.back()->SetName("Beta");
        }
        z1 = &Add(Project(), kCmdInsertZone, "Z1");
        z2 = &Add(Project(), kCmdInsertZone, "Z2");
        z3 = &Add(Project(), kCmdInsertZone, "Z3");
        facade = &Add(*z1, kCmdInsertWall, "Fasade");
        roof = &Add(*z1, kCmdInsertRoof, "Tak");
        floor = &Add(*z1, kCmdInsertFloor, "Gulv");
        cellar = &Add(*z2, kCmdInsertCellar, "Kjeller");
        window = &Add(*facade, kCmdInsertWindow, "Vindu");
        heating = &Add(*z1, kCmdInsertHeating, "Varme");
        cav = &Add(*z1, kCmdInsertCav, "CAV");
        vav = &Add(*z2, kCmdInsertVav, "VAV");
        gains = &Add(*z1, kCmdInsertInternalGains, "Internlaster");
        // All three zones get the same two values, which makes a leakage or thermal bridge change
        // count exactly three places.
        for (CInputPage* zone : {z1, z2, z3}) {
            CZoneValues values = Zone(zone).GetValues();
            values.leakageN50 = 1.5f;
            values.normThermalBridge = 0.06f;
            Zone(zone).SetValues(values);
        }
        SetConstructions();
        SetWindow();
        SetSystems();
        Choose(*z3);
    }

    // Throws instead of returning null, so a misspelt name stops the test at once and no null item
    // gets into an element.
    CDatabaseItem* Item(int list, const char* name) {
        for (const auto& item : app->GetDatabase()->GetList(list)) {
            if (item->GetName() == name) {
                return item.get();
            }
        }
        throw std::logic_error("no item");
    }
    // A typed U-value of 0.2 and the item "Alfa" on every construction.
    void SetConstructions() {
        // The cellar takes its item from the floor list. That is why the floor rows of the table
        // test expect both the floor and the cellar to change.
        const std::pair<CInputPage*, int> parts[] = {{facade, 4}, {roof, 7}, {floor, 8}, {cellar, 8}};
        for (const auto& [element, list] : parts) {
            auto& construction = dynamic_cast<CConstrPage&>(*element);
            CConstructionData data;
            // The stored data is read first and written back whole, so that the fields not named
            // here keep their values. The U-value and the item are both set, which lets one setup
            // serve the change of either.
            construction.GetConstructionData(data);
            data.uValue = 0.2f;
            data.ownConstruction = 1;
            data.construction = static_cast<CConstruction*>(Item(list, "Alfa"));
            construction.SetConstructionData(data);
        }
    }
    // The dialog's default values before, typed, and the items "Alfa".
    void SetWindow() {
        auto& w = dynamic_cast<CWindow&>(*window);
        // Numbers and items are filled in side by side for the pane and for both kinds of shading,
        // so each choice on the window and shading tabs finds its value in this one window.
        CWindowInputs inputs = w.GetInputs();
        inputs.glazing.totalUValueGiven = 1;
        inputs.glazing.uValue = 1.4f;
        inputs.glazing.ownWindowType = 1;
        inputs.glazing.uValuePane = 1.0f;
        inputs.glazing.windowType = static_cast<CWindowType*>(Item(11, "Alfa"));
        inputs.shading.ownConstShading = 1;
        inputs.shading.constFactor = 0.4f;
        inputs.shading.constShading = static_cast<CConstShading*>(Item(13, "Alfa"));
        inputs.shading.ownVarShading = 1;
        inputs.shading.inactiveFactor = 0.4f;
        inputs.shading.activeFactor = 0.1f;
        inputs.shading.varShading = static_cast<CVarShading*>(Item(14, "Alfa"));
        w.SetInputs(inputs);
    }
    // Heating, ventilation and gains at the dialog's default values before, 07:00-18:00.
    void SetSystems() {
        // Only what the elements do not bring along is set. Recovery, supply temperature and fans
        // are left as created, and the table test still finds them at the dialog's values.
        auto& h = dynamic_cast<CHeating&>(*heating);
        CHeatingValues heat = h.GetValues();
        FillDay(heat.schedule);
        h.SetValues(heat);
        auto& c = dynamic_cast<CCAV&>(*cav);
        CCavValues cavValues = c.GetValues();
        // The single air-flow change covers the supply air of the one system and the maximum flow
        // of the other, so both are set to 10.
        cavValues.supplyAirOn = 10;
        FillDay(cavValues.operatingSchedule);
        c.SetValues(cavValues);
        auto& v = dynamic_cast<CVAV&>(*vav);
        CVavValues vavValues = v.GetValues();
        vavValues.maxAirflow = 10;
        FillDay(vavValues.operatingSchedule);
        v.SetValues(vavValues);
        auto& g = dynamic_cast<CIntGain&>(*gains);
        CIntGainValues gainValues = g.GetValues();
        // Only the values in operating time are set to what the dialog looks for. The hot-water
        // test below fills the values outside it too and then expects two replacements.
        gainValues.used.fill(1);
        gainValues.perMonth.fill(0);
        gainValues.lightingOn.fill(8);
        gainValues.equipmentOn.fill(6);
        gainValues.tapWaterOn.fill(4);
        gainValues.personsOn.fill(4);
        // Lighting, equipment and persons are the three schedules the operating-time change can
        // reach, each with a tick box of its own in the dialog.
        for (CMonthSchedules* schedules :
             {&gainValues.lightingSchedule, &gainValues.equipmentSchedule, &gainValues.personsSchedule}) {
            for (CGainSchedule& month : *schedules) {
                FillDay(month.day);
            }
        }
        g.SetValues(gainValues);
    }

    // Snapshot watches exactly these elements: one that is added to the fixture and not to this
    // list could change without a test noticing.
    std::vector<CInputPage*> Elements() const {
        return {z1, z2, z3, facade, roof, floor, cellar, window, heating, cav, vav, gains};
    }
    // Each element's own lines of its clipboard text, which hold every input it stores.
    std::map<CInputPage*, std::string> Snapshot() const {
        std::map<CInputPage*, std::string> texts;
        for (CInputPage* element : Elements()) {
            // `texts[element]` makes an empty string on first use, and WriteText then puts the
            // element's lines into it.
            element->WriteText(texts[element]);
        }
        return texts;
    }
    // The result comes in the order of the map, which is the order of the pointers and not that of
    // Elements. Compare it through Sorted or only ask whether it is empty.
    std::vector<CInputPage*> ChangedSince(const std::map<CInputPage*, std::string>& before) const {
        std::vector<CInputPage*> changed;
        for (const auto& [element, text] : Snapshot()) {
            if (text != before.at(element)) {
                changed.push_back(element);
            }
        }
        return changed;
    }
    // Takes its argument by value, so the caller's list keeps its order while both sides of a
    // comparison are brought into the same one.
    static std::vector<CInputPage*> Sorted(std::vector<CInputPage*> elements) {
        std::sort(elements.begin(), elements.end());
        return elements;
    }
    // The dialog open, `act` inside it, then closed with Escape.
    void InDialog(std::function<void(CUserDriver&)> act) {
        // The step has to be queued before the command runs, because the command does not return
        // until the dialog is closed. The Escape is part of the step, so a test's clicks need not
        // close the dialog themselves.
        test.Then([act](CUserDriver& user) {
            act(user);
            user.Escape();
        });
        ASSERT_TRUE(Run(kCmdGlobalChanges));
        // A step left over would mean that the dialog never got to the clicks, and it would then
        // run in the next dialog opened.
        EXPECT_EQ(test.PendingSteps(), 0u);
    }
    // Pass the message count taken before the action; questions are in this list as well as
    // notices, so an expected length also says that nothing was asked.
    std::vector<std::string> MessagesSince(std::size_t count) {
        const std::vector<std::string> all = test.Messages();
        return {all.begin() + static_cast<std::ptrdiff_t>(count), all.end()};
    }
    CZone& Zone(CInputPage* zone) { return dynamic_cast<CZone&>(*zone); }

    CInputPage* z1 = nullptr;
    CInputPage* z2 = nullptr;
    CInputPage* z3 = nullptr;
    CInputPage* facade = nullptr;
    CInputPage* roof = nullptr;
    CInputPage* floor = nullptr;
    CInputPage* cellar = nullptr;
    CInputPage* window = nullptr;
    CInputPage* heating = nullptr;
    CInputPage* cav = nullptr;
    CInputPage* vav = nullptr;
    CInputPage* gains = nullptr;
};

TEST_F(GlobalChangeDlgTest, TheLeakageChangeAsksWithTheCountChangesAllZonesAndMarksTheDocument) {
    // The setup in the constructor has changed the document, so the flag is cleared for the check
    // at the end to mean this change.
    Document().SetModifiedFlag(false);
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    std::string status;
    InDialog([&](CUserDriver& user) {
        EXPECT_EQ(user.Root().GetWindowText(), "Globale endringer");
        EXPECT_EQ(user.Find(kLeakageBefore).GetWindowText(), "1,50");
        user.Click(kTabs[0].executeId);
        // Read while the dialog is open, into a variable outside it, since its windows cannot be
        // asked after it has closed.
        status = user.Find(kTabs[0].statusId).GetWindowText();
    });
    ASSERT_FALSE(test.MessageBox().GetLog().empty());
    const CShownMessage& question = test.MessageBox().GetLog().back();
    // Nothing is typed, so 1,50 to 1,00 are the values the dialog opens with. Three zones with one
    // leakage number each make the three changes announced here and reported in the status.
    EXPECT_EQ(question.text, "Er du sikker på at du ønsker å endre alle forekomster av lekkasjetall (N50) fra "
                             "\"1,50\" til \"1,00\"?\nDet vil bli utført 3 endringer.");
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.icon, MessageIcon::None);
    EXPECT_EQ(status, "3 endringer ble utført.");
    for (CInputPage* zone : {z1, z2, z3}) {
        EXPECT_FLOAT_EQ(Zone(zone).GetValues().leakageN50, 1.0f);
    }
    EXPECT_TRUE(Document().IsModified());
}

// Two attempts in one dialog: the first finds the zones and is answered with No, the second looks
// for 2,5, which no zone has. Two messages in all, one question and one notice, show that the
// second attempt asked nothing.
TEST_F(GlobalChangeDlgTest, NoLeavesEverythingAndNothingFoundAsksNothing) {
    Document().SetModifiedFlag(false);
    const auto before = Snapshot();
    test.MessageBox().QueueAnswer(MessageAnswer::No);
    const std::size_t shown = test.Messages().size();
    // Starts as "?" so that the empty text expected below must have been read from the dialog.
    std::string status = "?";
    InDialog([&](CUserDriver& user) {
        user.Click(kTabs[0].executeId);
        user.Type(kLeakageBefore, "2,5");
        user.Click(kTabs[0].executeId);
        status = user.Find(kTabs[0].statusId).GetWindowText();
    });
    EXPECT_EQ(MessagesSince(shown).size(), 2u);
    EXPECT_EQ(MessagesSince(shown).back(), "Finner ingen forekomster av verdien som skal endres.");
    EXPECT_EQ(status, "");
    EXPECT_TRUE(ChangedSince(before).empty());
    EXPECT_FALSE(Document().IsModified());
}

TEST_F(GlobalChangeDlgTest, QuestionsShowTheirValuesWithADecimalComma) {
    struct Case {
        const char* name;
        int tab;
        std::vector<int> clicks;
        std::string question;
    };
    // Each quantity has its own number of decimals and unit: a set point shows as 21,0°C, a
    // capacity as 50 W/m² and a factor as 0,40. Database items appear by name and without a
    // description.
    const Case cases[] = {
        {"set point", 0, {2422},
         "Er du sikker på at du ønsker å endre alle forekomster av settpunkt romoppvarming fra 21,0°C til 22,0°C?"},
        {"heating time", 0, {2466},
         "Er du sikker på at du ønsker å endre alle forekomster av driftstid fra 07:00-18:00 til 08:00-16:00?"},
        {"capacity", 0, {2428},
         "Er du sikker på at du ønsker å endre alle forekomster av effektkapasitet fra 50 W/m² til 40 W/m²?"},
        {"construction", 1, {2253},
         "Er du sikker på at du ønsker å endre alle forekomster av \"Alfa\" til \"Beta\"?"},
        {"shading factors", 3, {2329, 2351},
         "Er du sikker på at du ønsker å endre alle forekomster av solfaktoren \"0,40\" til \"0,35\"?"},
        {"efficiency", 4, {2266},
         "Er du sikker på at du ønsker å endre alle forekomster av virkningsgrad varmegjenvinner fra \"0,70\" "
         "til \"0,80\"?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Answered with No, so that no row alters what the next one looks for.
        test.MessageBox().QueueAnswer(MessageAnswer::No);
        InDialog([&](CUserDriver& user) {
            user.SelectTab(kTabControl, c.tab);
            for (int id : c.clicks) {
                user.Click(id);
            }
            // An item is chosen only while the lists can be used. In the row "shading factors" the
            // click on 2351 switches to typed numbers and greys them, so the choice is skipped.
            if (kTabLists.contains(c.tab) && user.Find(kTabLists.at(c.tab).first).IsWindowEnabled()) {
                user.Choose(kTabLists.at(c.tab).first, "Alfa");
                user.Choose(kTabLists.at(c.tab).second, "Beta");
            }
            user.Click(kTabs[static_cast<std::size_t>(c.tab)].executeId);
        });
        ASSERT_FALSE(test.MessageBox().GetLog().empty());
        const std::string shown = test.MessageBox().GetLog().back().text;
        // The number of changes follows on a second line; cutting at the line break keeps this
        // test to the wording and the values.
        EXPECT_EQ(shown.substr(0, shown.find('\n')), c.question);
    }
}

// Each choice of each tab reaches the elements that hold its value, and no others.
TEST_F(GlobalChangeDlgTest, EachChoiceChangesTheElementsOfItsKindOnly) {
    struct Case {
        const char* name;
        int tab;
        std::vector<int> clicks; // radio buttons and check boxes, in order
        std::vector<CInputPage*> changed;
    };
    // The rows run one after the other on the same elements without a reset. This works because no
    // two rows change the same field: each finds its "before" value as the setup left it. A row
    // that repeats a change would find nothing. The choices start afresh, as each row opens a new
    // dialog.
    const Case cases[] = {
        {"leakage", 0, {}, {z1, z2, z3}},
        {"thermal bridge", 0, {2415}, {z1, z2, z3}},
        {"set point", 0, {2422}, {heating}},
        {"capacity", 0, {2428}, {heating}},
        {"heating time", 0, {2466}, {heating}},
        {"facade U-value", 1, {2253, 2336}, {facade}},
        {"roof U-value", 1, {2254, 2336}, {roof}},
        {"floor U-value", 1, {2255, 2336}, {floor, cellar}},
        {"facade construction", 1, {2253}, {facade}},
        {"roof construction", 1, {2254}, {roof}},
        {"floor construction", 1, {2255}, {floor, cellar}},
        {"total U-value", 2, {}, {window}},
        {"pane type", 2, {2313}, {window}},
        {"pane U-value", 2, {2313, 2319}, {window}},
        {"constant shading", 3, {}, {window}},
        {"constant factor", 3, {2351}, {window}},
        {"variable shading", 3, {2329}, {window}},
        {"variable factors", 3, {2329, 2351}, {window}},
        {"air flow", 4, {}, {cav, vav}},
        {"heat recovery", 4, {2266}, {cav, vav}},
        {"supply temperature", 4, {2267}, {cav, vav}},
        {"fans", 4, {2277}, {cav, vav}},
        {"ventilation time", 4, {2281}, {cav, vav}},
        {"lighting", 5, {}, {gains}},
        {"equipment", 5, {2290}, {gains}},
        {"hot water", 5, {2298}, {gains}},
        {"persons", 5, {2292}, {gains}},
        {"gains time", 5, {2303}, {gains}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each row, since the changes of the rows before stay in the elements.
        const auto before = Snapshot();
        test.MessageBox().QueueAnswer(MessageAnswer::Yes);
        InDialog([&](CUserDriver& user) {
            user.SelectTab(kTabControl, c.tab);
            for (int id : c.clicks) {
                user.Click(id);
            }
            if (kTabLists.contains(c.tab) && user.Find(kTabLists.at(c.tab).first).IsWindowEnabled()) {
                user.Choose(kTabLists.at(c.tab).first, "Alfa");
                user.Choose(kTabLists.at(c.tab).second, "Beta");
            }
            user.Click(kTabs[static_cast<std::size_t>(c.tab)].executeId);
        });
        // The queued Yes must have been used up, which shows that the question was asked; one left
        // over would answer the question of a later row.
        EXPECT_EQ(test.MessageBox().GetAnswersLeft(), 0u);
        EXPECT_EQ(Sorted(ChangedSince(before)), Sorted(c.changed));
    }
}

TEST_F(GlobalChangeDlgTest, TheGainsOperatingTimeChangesOnlyTheTickedSchedules) {
    const CIntGainValues before = dynamic_cast<CIntGain&>(*gains).GetValues();
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    std::string status;
    InDialog([&](CUserDriver& user) {
        user.SelectTab(kTabControl, 5);
        user.Click(2303);
        // The boxes start ticked, so these two clicks leave lighting as the only schedule to
        // change.
        user.Click(kEquipmentCheck);
        user.Click(kPersonsCheck);
        // The slider counts quarter hours: 36 * 15 minutes = 540 minutes, which is 09:00.
        user.Slide(2462, 36); // start after 09:00
        EXPECT_EQ(user.Find(2461).GetWindowText(), "09:00");
        user.Click(kTabs[5].executeId);
        status = user.Find(kTabs[5].statusId).GetWindowText();
        // With no box ticked nothing is found.
        user.Click(kLightingCheck);
        // The click before this one unticks the last box. The same values are looked for again,
        // and the notice takes the place of a question.
        user.Click(kTabs[5].executeId);
    });
    EXPECT_EQ(status, "1 endring ble utført.");
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(), "Finner ingen forekomster av verdien som skal endres.");
    const CIntGainValues& after = dynamic_cast<CIntGain&>(*gains).GetValues();
    CDaySchedule expected{};
    // Only the start was moved, from 08:00 to 09:00. The end stays at the 16:00 the dialog opens
    // with, so the lighting must run from 9 to 16.
    FillSchedule(expected, 9, 16);
    EXPECT_EQ(after.lightingSchedule[0].day, expected);
    EXPECT_EQ(after.equipmentSchedule, before.equipmentSchedule);
    EXPECT_EQ(after.personsSchedule, before.personsSchedule);
}

TEST_F(GlobalChangeDlgTest, AHotWaterChangeReportsTheNumberReplaced) {
    auto& g = dynamic_cast<CIntGain&>(*gains);
    CIntGainValues values = g.GetValues();
    // The setup has 4 in operating time only; with 4 outside it as well, one gains element holds
    // the value twice.
    values.tapWaterOff.fill(4);
    g.SetValues(values);
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    std::string status;
    InDialog([&](CUserDriver& user) {
        user.SelectTab(kTabControl, 5);
        user.Click(2298);
        user.Click(kTabs[5].executeId);
        status = user.Find(kTabs[5].statusId).GetWindowText();
    });
    ASSERT_FALSE(test.MessageBox().GetLog().empty());
    // Two is the count although `fill` wrote 4 into every entry of both arrays: the value in
    // operating time and the one outside it count once each, whatever the length of the arrays.
    EXPECT_NE(test.MessageBox().GetLog().back().text.find("\nDet vil bli utført 2 endringer."), std::string::npos);
    EXPECT_EQ(status, "2 endringer ble utført.");
    EXPECT_FLOAT_EQ(g.GetValues().tapWaterOn[0], 3);
    EXPECT_FLOAT_EQ(g.GetValues().tapWaterOff[0], 3);
}

// A change is carried out with the value typed or not at all: a text that is not one number,
// or one outside what the change takes (a percentage where the ventilation stores a fraction),
// is refused with the field's message; nothing is asked, no element changes and the field keeps
// the text to be corrected.
TEST_F(GlobalChangeDlgTest, ANumberThatIsNotOneNumberInItsRangeIsRefusedAndNothingChanges) {
    struct Case {
        int tab;
        int choice; // a radio button to click first; 0: the tab's first choice
        int field;
        const char* typed;
        std::string message;
    };
    // A text that is not one number is named by the field's label.
    const std::string afterField = "\"Verdien endres til\" er ikke ett tall";
    const std::string beforeField = "\"Verdi som skal endres\" er ikke ett tall";
    // The first four texts are not one number: two decimal commas, nothing at all, a space between
    // digits, an apostrophe. The last two are numbers outside their range, 60 above 50 and 80
    // above 1. The two kinds have different messages, and only the first kind repeats the typed
    // text.
    const Case cases[] = {
        {0, 0, kLeakageAfter, "2,5,1", "Feil ved inntasting. Verdien '2,5,1' for " + afterField},
        {0, 0, kLeakageAfter, "", "Feil ved inntasting. Verdien '' for " + afterField},
        {0, 0, kLeakageBefore, "1 200", "Feil ved inntasting. Verdien '1 200' for " + beforeField},
        {0, 0, kLeakageBefore, "1'5", "Feil ved inntasting. Verdien '1'5' for " + beforeField},
        {0, 0, kLeakageAfter, "60",
         "Feil ved inntasting, Verdien \"Lekkasjetall (N50)\" må ligge i området 0,000 - 50,000"},
        {4, 2266, kRecoveryAfter, "80",
         "Feil ved inntasting, Verdien \"Systemvirkningsgrad oppvarming\" må ligge i området 0,000 - 1,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Document().SetModifiedFlag(false);
        const auto before = Snapshot();
        const std::size_t shown = test.Messages().size();
        std::string kept;
        bool focused = false;
        InDialog([&](CUserDriver& user) {
            user.SelectTab(kTabControl, c.tab);
            if (c.choice != 0) {
                user.Click(c.choice);
            }
            user.Type(c.field, c.typed);
            user.Click(kTabs[static_cast<std::size_t>(c.tab)].executeId);
            kept = user.Find(c.field).GetWindowText();
            // The refused field must have the focus, so that the user can correct the text right
            // there.
            focused = user.Root().GetFocusWindow() == &user.Find(c.field);
        });
        // Exactly one message, the refusal; a question would have been listed as well.
        EXPECT_EQ(MessagesSince(shown), std::vector<std::string>{c.message});
        EXPECT_EQ(kept, c.typed);
        EXPECT_TRUE(focused);
        EXPECT_TRUE(ChangedSince(before).empty());
        EXPECT_FALSE(Document().IsModified());
    }
}

TEST_F(GlobalChangeDlgTest, DatabaseChangesNeedTwoDifferentItems) {
    struct Case {
        const char* name;
        int tab;
        const char* before; // nullptr: none chosen
        const char* after;
        std::string message;
    };
    // The rows follow the order of the checks a user meets: no item to change, no item to change
    // to, and the same item twice. No answer is queued, because none of them may get as far as the
    // question.
    const Case cases[] = {
        {"no old item", 1, nullptr, "Beta", "Du må velge verdien som skal endres."},
        {"no new item", 2, "Alfa", nullptr, "Du må velge verdien det skal endres til."},
        {"the same item", 3, "Beta", "Beta", "Samme verdi er valgt før og etter endring."},
    };
    const auto before = Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t shown = test.Messages().size();
        InDialog([&](CUserDriver& user) {
            user.SelectTab(kTabControl, c.tab);
            // The window tab opens on the total U-value, where the item lists are greyed; the pane
            // type has to be chosen before an item can be.
            if (c.tab == 2) {
                user.Click(2313);
            }
            const auto [oldList, newList] = kTabLists.at(c.tab);
            if (c.before != nullptr) {
                user.Choose(oldList, c.before);
            }
            if (c.after != nullptr) {
                user.Choose(newList, c.after);
            }
            user.Click(kTabs[static_cast<std::size_t>(c.tab)].executeId);
        });
        EXPECT_EQ(MessagesSince(shown), std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(ChangedSince(before).empty());
}

TEST_F(GlobalChangeDlgTest, SwitchingTheConstructionTypeRefillsBothListsWithoutSelection) {
    auto* database = app->GetDatabase();
    // A third item in the roof list gives it another length than the facade list, so the counts 2
    // and 3 tell which of the two a box was filled from.
    database->GetList(7).push_back(MakeDefaultItem(7));
    database->GetList(7).back()->SetName("Gamma");
    InDialog([&](CUserDriver& user) {
        user.SelectTab(kTabControl, 1);
        auto& oldList = user.Find<CComboBox>(kConstructionOld);
        auto& newList = user.Find<CComboBox>(kConstructionNew);
        EXPECT_EQ(oldList.GetCount(), 2);
        EXPECT_EQ(oldList.GetCurSel(), -1);
        // Both boxes get a selection first, so that finding none after the switch shows it was
        // cleared.
        user.Choose(kConstructionOld, "Alfa");
        user.Choose(kConstructionNew, "Beta");
        user.Click(2254);
        for (const CComboBox* list : {&oldList, &newList}) {
            EXPECT_EQ(list->GetCount(), 3);
            EXPECT_EQ(list->GetCurSel(), -1);
            EXPECT_EQ(list->GetLBText(2), "Gamma");
        }
        // Choosing the typed U-value greys the item lists. The switch to floors below must still
        // refill them, now with the two items of list 8, while they stay greyed.
        user.Click(2336);
        EXPECT_FALSE(oldList.IsWindowEnabled());
        user.Click(2255); // the type leaves the enabling as it is
        EXPECT_FALSE(oldList.IsWindowEnabled());
        EXPECT_EQ(oldList.GetCount(), 2);
    });
}

// One dialog is walked through tab by tab. Visibility follows the tab, enabling follows the choice
// within it, and each choice is checked in both directions: what it enables and what it greys.
TEST_F(GlobalChangeDlgTest, OnlyTheChosenItemsControlsAreEnabledAndOnlyTheTabsShown) {
    InDialog([&](CUserDriver& user) {
        EXPECT_TRUE(user.Find(kLeakageBefore).IsWindowVisible());
        EXPECT_FALSE(user.Find(kFlowBefore).IsWindowVisible());
        EXPECT_TRUE(user.Find(kLeakageAfter).IsWindowEnabled());
        EXPECT_TRUE(user.Find(CaptionOf(kLeakageAfter)).IsWindowEnabled());
        EXPECT_FALSE(user.Find(kBridgeBefore).IsWindowEnabled());
        EXPECT_FALSE(user.Find(2470).IsWindowEnabled());
        EXPECT_FALSE(user.Find(2469).IsWindowEnabled());
        user.Click(2466);
        EXPECT_FALSE(user.Find(kLeakageAfter).IsWindowEnabled());
        EXPECT_TRUE(user.Find(2478).IsWindowEnabled());
        EXPECT_TRUE(user.Find(2476).IsWindowEnabled());
        EXPECT_TRUE(user.Find(CaptionOf(2478)).IsWindowEnabled());

        user.SelectTab(kTabControl, 2);
        EXPECT_FALSE(user.Find(kLeakageBefore).IsWindowVisible());
        EXPECT_TRUE(user.Find(kTotalUBefore).IsWindowVisible());
        EXPECT_FALSE(user.Find(2318).IsWindowEnabled());
        user.Click(2313);
        EXPECT_FALSE(user.Find(kTotalUBefore).IsWindowEnabled());
        EXPECT_TRUE(user.Find(kWindowTypeOld).IsWindowEnabled());
        EXPECT_FALSE(user.Find(kPaneUBefore).IsWindowEnabled());
        // Within the pane type, an item and a typed U-value exclude each other, so this click
        // greys the lists and enables the number.
        user.Click(2319);
        EXPECT_FALSE(user.Find(kWindowTypeOld).IsWindowEnabled());
        EXPECT_TRUE(user.Find(kPaneUBefore).IsWindowEnabled());

        user.SelectTab(kTabControl, 3);
        // Constant shading has one factor, so the active one stays greyed. With variable shading
        // chosen next, the typed factors are still on and the second one becomes usable.
        user.Click(2351);
        EXPECT_TRUE(user.Find(kInactiveBefore).IsWindowEnabled());
        EXPECT_FALSE(user.Find(kActiveBefore).IsWindowEnabled());
        user.Click(2329);
        EXPECT_TRUE(user.Find(kActiveBefore).IsWindowEnabled());

        user.SelectTab(kTabControl, 5);
        // The tick boxes matter to the operating time alone and stay greyed until it is chosen.
        EXPECT_FALSE(user.Find(kLightingCheck).IsWindowEnabled());
        user.Click(2303);
        EXPECT_TRUE(user.Find(kPersonsCheck).IsWindowEnabled());
        EXPECT_TRUE(user.Find(CaptionOf(kLightingCheck)).IsWindowEnabled());
    });
}

// "Avslutt" checks the fields in its order, hidden tabs included; Escape closes unchecked.
TEST_F(GlobalChangeDlgTest, AvsluttRefusesAnOutOfRangeFieldOnAHiddenTabEscapeCloses) {
    std::size_t shown = 0;
    // Three steps in a row, as the dialog stays open after each refusal; InDialog is of no use
    // here, since it closes with Escape after one. Each step checks what the click on IDOK in the
    // step before it brought about.
    test.Then([&](CUserDriver& user) {
        user.SelectTab(kTabControl, 4);
        user.Click(2277);
        // Both numbers are outside the range of 0,1 to 10. The later steps show that the "after"
        // field is checked first and the "before" field only once the other is right.
        user.Type(kSfpBefore, "20");
        user.Type(kSfpAfter, "0,05");
        user.SelectTab(kTabControl, 0);
        shown = test.Messages().size();
        user.Click(IDOK);
    });
    test.Then([&](CUserDriver& user) {
        EXPECT_EQ(user.Root().GetFocusWindow(), &user.Find(kSfpAfter));
        // The focus moves to the refused field although its tab is not the one shown; the dialog
        // does not switch tabs.
        EXPECT_FALSE(user.Find(kSfpAfter).IsWindowVisible());
        EXPECT_EQ(MessagesSince(shown),
                  std::vector<std::string>{
                      "Feil ved inntasting, Verdien \"SFP-faktor vifter\" må ligge i området 0,100 - 10,000"});
        user.SelectTab(kTabControl, 4);
        user.Type(kSfpAfter, "1,5");
        user.SelectTab(kTabControl, 5);
        user.Click(IDOK);
    });
    test.Then([&](CUserDriver& user) {
        EXPECT_EQ(user.Root().GetFocusWindow(), &user.Find(kSfpBefore));
        // The 20 is still in its field, and Escape closes the dialog all the same.
        user.Escape();
    });
    ASSERT_TRUE(Run(kCmdGlobalChanges));
    EXPECT_EQ(test.PendingSteps(), 0u);
}

TEST_F(GlobalChangeDlgTest, TheShownPageTakesTheChangeWhileTheTreeStillHoldsTheOldValue) {
    // Logs the two calls a global change makes on the shown page and lets the test look at the
    // model at that very moment. Both callbacks must be set before the matching change is made,
    // since calling an empty `std::function` throws.
    struct CRecordingView : CFakeInputView {
        std::function<void()> onReplace;
        std::function<void()> onNormative;
        void ReplaceValueOnPage(int kind, int field, CDatabaseItem*, CDatabaseItem*, float oldValue, float newValue,
                                float, float) override {
            log.push_back(FormatString("replace %d %d %.2f %.2f", kind, field, static_cast<double>(oldValue),
                                       static_cast<double>(newValue)));
            onReplace();
        }
        void SetNormativeValuesOnPage() override {
            log.push_back("normative");
            onNormative();
        }
    };
    CRecordingView page;
    Document().AddView(page);
    // Takes the view out of the document at the end of the test, also when a failed assertion
    // returns early. It is declared after `page` and so destroyed before it, which keeps the
    // document from holding a view that is gone.
    struct CRemoval {
        CTERVAKDoc& document;
        CWnd& view;
        ~CRemoval() { document.RemoveView(view); }
    } removal{Document(), page};
    page.shown = z1;
    float seen = 0;
    // Run from inside the page's call: 1.5 here and 1.0 after the dialog show that the page is
    // told before the elements are changed.
    page.onReplace = [&] { seen = Zone(z1).GetValues().leakageN50; };
    std::string climateSeen;
    page.onNormative = [&] { climateSeen = Document().GetClimate()->GetNameText(); };
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    InDialog([](CUserDriver& user) { user.Click(kTabs[0].executeId); });
    EXPECT_FLOAT_EQ(seen, 1.5f);
    EXPECT_FLOAT_EQ(Zone(z1).GetValues().leakageN50, 1.0f);

    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    InDialog([](CUserDriver& user) {
        user.SelectTab(kTabControl, 6);
        user.Click(kNormativeButton);
    });
    EXPECT_EQ(climateSeen, "Oslo");
    // One entry for the leakage although three zones changed: the page is called once for the
    // whole change and not once for each element.
    EXPECT_EQ(page.log, (std::vector<std::string>{"replace 0 0 1.50 1.00", "normative"}));
}

TEST_F(GlobalChangeDlgTest, NormativeValuesMoveTheClimateToOsloAndTheZonesToTheirCategory) {
    // The climate is moved away from Oslo first, and the check that it worked keeps the
    // expectation at the end from being met by the starting state.
    Document().GetClimate()->SetLocationByIndex(1);
    ASSERT_EQ(Document().GetClimate()->GetNameText(), "Bergen");
    CZoneValues values = Zone(z1).GetValues();
    // Three values that differ from the ones expected afterwards, so each has to be set by the
    // command: shielding 2 to 1, facades 0 to 1, own operating days 1 to 0.
    values.shielding = 2;
    values.facades = 0;
    values.ownOperatingDays = 1;
    Zone(z1).SetValues(values);
    Document().SetModifiedFlag(false);
    // The answers are used in the order queued: No for the first click, which must leave the
    // status empty, and Yes for the second.
    test.MessageBox().QueueAnswer(MessageAnswer::No);
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    std::string status;
    InDialog([&](CUserDriver& user) {
        user.SelectTab(kTabControl, 6);
        user.Click(kNormativeButton);
        EXPECT_EQ(user.Find(kTabs[6].statusId).GetWindowText(), "");
        user.Click(kNormativeButton);
        status = user.Find(kTabs[6].statusId).GetWindowText();
    });
    ASSERT_FALSE(test.MessageBox().GetLog().empty());
    EXPECT_EQ(test.MessageBox().GetLog().back().text, "Vil du sette normerte verdier fra NS3031?");
    EXPECT_EQ(status, "Normerte verdier er satt.");
    EXPECT_EQ(Document().GetClimate()->GetNameText(), "Oslo");
    EXPECT_EQ(Zone(z1).GetValues().shielding, 1);
    EXPECT_EQ(Zone(z1).GetValues().facades, 1);
    EXPECT_EQ(Zone(z1).GetValues().ownOperatingDays, 0);
    EXPECT_TRUE(Document().IsModified());
}

TEST_F(GlobalChangeDlgTest, TheCommandIsGreyedWhileAnElementHoldsAMeasuresValues) {
    EXPECT_TRUE(IsEnabled(kCmdGlobalChanges));
    // While the first zone holds the values it took over from the second, the command is greyed;
    // undoing the measure brings it back.
    z1->ApplyMeasure(*z2);
    EXPECT_FALSE(IsEnabled(kCmdGlobalChanges));
    z1->UndoMeasure();
    EXPECT_TRUE(IsEnabled(kCmdGlobalChanges));
}

// The help's table names the dialog's tabs, in their order, and no group the dialog lacks.
TEST(GlobalChangeHelpTest, TheHelpNamesTheDialogsTabs) {
    std::ifstream in(std::filesystem::path(TERVAK_SOURCE_DIR) / "data" / "help" / "TERVAK" / "html" /
                     "globalchange.html");
    std::stringstream page;
    page << in.rdbuf();
    const std::string text = page.str();
    std::vector<std::string> rows;
    constexpr std::string_view kRow = "<tr><td>";
    // Takes the first cell of each table row: the text from behind the opening tags, which are 8
    // characters long, up to the next closing cell tag. The search goes on one character further,
    // so each row is met once.
    for (std::size_t at = text.find(kRow); at != std::string::npos; at = text.find(kRow, at + 1)) {
        const std::size_t start = at + kRow.size();
        rows.push_back(text.substr(start, text.find("</td>", start) - start));
    }
    std::vector<std::string> tabs;
    for (const CTab& tab : kTabs) {
        tabs.emplace_back(tab.title);
    }
    // Compared as lists, so a missing, extra or reordered tab fails. A help page that cannot be
    // read gives no rows and fails as well, since the dialog has tabs.
    EXPECT_EQ(rows, tabs);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
