// The project page: the category's standard values, the dwelling units and the energy labels.
#include "PageFixture.h"

#include "ui/ItemsCtrl.h"

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Exercises the project page, which the fixture shows before each test. Choosing a category fills
// the standard-value texts and greys or enables the dwelling-unit controls at once. The project
// itself changes only when another item is shown and the page accepts its input.
constexpr int kCategory = 1847;
constexpr int kUnits = 1764;
// The expected lists of the category test follow this order of ids.
constexpr int kValueIds[] = {1895, 1896, 1897, 1898, 1899, 1415, 1416, 1417, 1418};

class ProjectPageTest : public PageTest {
protected:
    ProjectPageTest() { view.ShowItem(project, true); }
    std::vector<std::string> Values() {
        std::vector<std::string> texts;
        for (int id : kValueIds) {
            texts.push_back(Text(id));
        }
        return texts;
    }
};

TEST_F(ProjectPageTest, ACategoryShowsItsStandardValuesAndEnablesUnitsOnlyForDwellings) {
    struct Case {
        int category;
        std::vector<std::string> values;
        bool dwelling;
    };
    // Non-dwellings stand on both sides of the dwellings, so the unit controls are seen to switch
    // on and off again. The last case, 10, is the category read back from the project below.
    const Case cases[] = {
        {3, {"8,00", "11,00", "10,0/3,0", "0,8", "4,0", "21/19", "12/5/52", "12/5/52", "12/5/52"}, false},
        {1, {"1,95", "3,00", "1,2-1,7", "3,4", "1,5", "21/19", "16/7/52", "24/7/52", "24/7/52"}, true},
        {0, {"1,95", "3,00", "1,2/1,2", "3,4", "1,5", "21/19", "16/7/52", "24/7/52", "24/7/52"}, true},
        {9, {"8,00", "1,00", "12,0/3,0", "9,5", "10,0", "19/17", "12/5/44", "12/5/44", "12/5/44"}, false},
        {10, {"15,00", "1,00", "20,0/5,0", "1,4", "10,0", "21/19", "12/6/52", "12/6/52", "12/6/52"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        User().Choose(kCategory, c.category);
        EXPECT_EQ(Values(), c.values);
        for (int id : {2365, kUnits, 2364}) {
            EXPECT_EQ(User().Find(id).IsWindowEnabled(), c.dwelling);
        }
    }
    EXPECT_EQ(User().Find<CComboBox>(kCategory).GetLBText(5), "Universitets- og høgskolebygg");
    EXPECT_TRUE(view.ShowItem(climate, true));
    EXPECT_EQ(project->GetBuildingType(), 10);
    EXPECT_TRUE(document.IsModified());
}

// The check is made although an office building's field is greyed.
TEST_F(ProjectPageTest, UnitsOutsideTheirRangeAreRefusedEvenWhenTheFieldIsGreyed) {
    // Typed while the project is still category 0, a dwelling, because category 3 greys the field
    // and would stop the typing.
    User().Type(kUnits, "0,5");
    User().Choose(kCategory, 3);
    EXPECT_FALSE(view.ShowItem(climate, true));
    // A refused page writes nothing back, so the new category is dropped along with the units.
    EXPECT_EQ(project->GetBuildingType(), 0);
    EXPECT_EQ(test.MessageBox().GetLog().size(), 1u);
}

TEST_F(ProjectPageTest, NameCommentPersonAndUnitsGoBackToTheProject) {
    User().Type(1111, "Rekkehus");
    User().Type(1112, "Ola");
    User().Type(1114, "Tre etasjer");
    User().Type(kUnits, "4");
    EXPECT_TRUE(view.ShowItem(climate, true));
    EXPECT_EQ(project->GetNameText(), "Rekkehus");
    EXPECT_EQ(project->GetPerson(), "Ola");
    EXPECT_EQ(project->GetComment(), "Tre etasjer");
    EXPECT_EQ(project->GetUnits(), 4);
    // Leaving the page also renames the project's item in the tree.
    EXPECT_EQ(tree.GetItemText(project->GetTreeItem()), "Rekkehus");
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
