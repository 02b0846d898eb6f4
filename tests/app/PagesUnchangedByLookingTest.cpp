// A user who only looks at an element's page and moves on changes nothing: every page of every
// example is shown twice (the second time into controls the first made), each of its tabs
// clicked, and left, and the project's archive and modified flag stay as they were.
#include "envelope/Floor.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "model/ElementType.h"
#include "pages/InputPropPage.h"

#include "EditingFixture.h"
#include "PageTabs.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

class PagesUnchangedByLooking : public EditingTest {
protected:
    // Every element of the tree below `element`, itself first.
    static void Collect(CInputPage& element, std::vector<CInputPage*>& all) {
        all.push_back(&element);
        for (const auto& child : element.GetChildren()) {
            Collect(*child, all);
        }
    }
    // The first element of kind T in the project, or null.
    template <class T> T* First() {
        std::vector<CInputPage*> all;
        Collect(Project(), all);
        for (CInputPage* element : all) {
            if (auto* found = dynamic_cast<T*>(element)) {
                return found;
            }
        }
        return nullptr;
    }
    // A window as another program's file may give it: sizes from feet, a U-value of three
    // decimals, and an overhang depth of 0 that the page would refuse were the overhang on.
    void AddWindowFromFeet(CWall& wall) {
        CWindow& window = CWindow::Create(&Document(), wall, -1);
        window.SetName("Vindu fra fot");
        CWindowInputs inputs = window.GetInputs();
        inputs.size.width = 0.9144f;
        inputs.size.height = 1.234f;
        inputs.glazing.totalUValueGiven = 1;
        inputs.glazing.uValue = 1.234f;
        inputs.projections.overhang = 0;
        inputs.projections.depthOverhang = 0;
        window.SetInputs(inputs);
        Document().RebuildTree();
    }
    std::string LastMessage() const {
        const std::vector<std::string> messages = test.Messages();
        return messages.empty() ? std::string() : messages.back();
    }
    static bool IsGbXml(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return text.find("<gbXML") != std::string::npos;
    }
};

TEST_F(PagesUnchangedByLooking, ShowingClickingEveryTabAndLeavingEveryPageOfTheExamplesChangesNothing) {
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TERVAK_SOURCE_DIR) / "examples")) {
        if (entry.path().extension() != ".xml" || IsGbXml(entry.path())) {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        ++examples;
        ASSERT_TRUE(Document().ImportXml(entry.path().string()));
        CWall* wall = First<CWall>();
        ASSERT_NE(wall, nullptr);
        AddWindowFromFeet(*wall);
        if (CFloor* floor = First<CFloor>()) {
            floor->SetArea(29.7289734f); // 320 ft², shown as 29,7
        }
        std::vector<CInputPage*> elements;
        Collect(*Document().GetClimate(), elements);
        Collect(Project(), elements);
        // Each page twice: the second showing fills controls that exist already.
        const std::vector<CInputPage*> once = elements;
        elements.insert(elements.end(), once.begin(), once.end());
        for (CInputPage* element : elements) {
            SCOPED_TRACE(element->GetNameText() + " (type " + std::to_string(element->GetType()) + ")");
            // The archive holds the current element: the page is left for the one current before.
            CInputPage& elsewhere =
                element == &Project() ? static_cast<CInputPage&>(*Document().GetClimate()) : Project();
            Choose(elsewhere);
            Document().SetModifiedFlag(false);
            const std::vector<std::uint8_t> before = Document().StoreArchive();
            Choose(*element);
            EXPECT_FALSE(View().GetCurrentPage()->IsModified());
            std::set<CTabCtrl*> clicked;
            ClickEveryTab(*View().GetCurrentPage(), clicked);
            Tree().UserSelect(elsewhere.GetTreeItem(), SelectionCause::Mouse);
            ASSERT_EQ(Current(), &elsewhere) << "the page refused to be left: " << LastMessage();
            EXPECT_TRUE(Document().StoreArchive() == before) << "the project's archive changed";
            EXPECT_FALSE(Document().IsModified());
        }
    }
    EXPECT_GE(examples, 7);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
