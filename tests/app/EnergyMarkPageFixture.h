// The energy label's page in the program on the example house "enebolig.xml", acted on as a user.
#pragma once

#include "evaluation/EnergyMark.h"
#include "model/ElementType.h"
#include "model/Zone.h"
#include "pages/EnergyMarkPage.h"
#include "platform/Archive.h"
#include "ventilation/CAV.h"

#include "EditingFixture.h"

#include <filesystem>

namespace app_test {

// Imports the example house, finds its energy label and zone, and opens the label's page, so a
// test starts on a filled page in an unmodified document. Tests act through User and read controls
// with Text, Enabled and Visible. Leave hands the edits to the label and reports whether the page
// allowed it; Reopen then shows what the label holds.
class EnergyMarkPageTest : public EditingTest {
protected:
    EnergyMarkPageTest() {
        // A non-fatal check, because fatal assertions cannot be used in a constructor.
        EXPECT_TRUE(Document().ImportXml(
            (std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / "enebolig.xml").string()));
        // Searches the project's direct children only; with several of a kind the last one is
        // kept.
        for (const auto& child : Project().GetChildren()) {
            if (auto* found = dynamic_cast<CEnergyMark*>(child.get())) {
                label = found;
            }
            if (auto* found = dynamic_cast<CZone*>(child.get())) {
                zone = found;
            }
        }
        Choose(*label);
        Document().SetModifiedFlag(false);
    }
    void Reopen() {
        Choose(Project());
        Choose(*label);
    }
    CEnergyMarkPage& Page() { return static_cast<CEnergyMarkPage&>(View().GetPage(ElementType::EnergyMark)); }
    CUserDriver User() { return CUserDriver(test.Ui(), Page()); }
    bool Enabled(int id) { return User().Find(id).IsWindowEnabled(); }
    bool Visible(int id) { return User().Find(id).IsWindowVisible(); }
    std::string Text(int id) { return User().Find(id).GetWindowText(); }
    // Two results can be compared to show that nothing the label serializes has changed.
    std::vector<std::uint8_t> Archived() {
        CArchive ar;
        label->Serialize(ar);
        return ar.GetBytes();
    }
    // The zone's floor area [m²] and its ventilation's flows [m³/hm²].
    void SetZone(float area, float flow) {
        CZoneValues values = zone->GetValues();
        values.floorArea = area;
        zone->SetValues(values);
        for (const auto& child : zone->GetChildren()) {
            if (auto* cav = dynamic_cast<CCAV*>(child.get())) {
                CCavValues flows = cav->GetValues();
                // Sets supply and extract alike; the other flows stay as they were.
                flows.supplyAirOn = flows.extractAirOn = flow;
                cav->SetValues(flows);
            }
        }
    }
    // Leaves the page for the project; true when it could.
    bool Leave() {
        // A page that refuses its values stays current, so the result is read from the current
        // element.
        Tree().UserSelect(Project().GetTreeItem(), SelectionCause::Mouse);
        return Current() == &Project();
    }

    // Both point at children the project owns.
    CEnergyMark* label = nullptr;
    CZone* zone = nullptr;
};

} // namespace app_test
