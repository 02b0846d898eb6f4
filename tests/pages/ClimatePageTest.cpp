// The climate page: the location list, its key figures, the note about "Oslo" and the comment.
#include "PageFixture.h"

#include "ui/ItemsCtrl.h"

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Checks the climate page, which the fixture already has open when a test starts. Choosing a
// location in the combo box changes the climate element, the coordinates and the note at once,
// while the comment is stored only when the page is left. The last test swaps a location object
// behind the page and expects both the element and the list to follow.
constexpr int kLocations = 1000;
constexpr int kNote = 2233;
constexpr int kIcon = 2236;

TEST_F(PageTest, TheClimatePageListsTheLocationsSortedAndShowsTheChosenOne) {
    const CComboBox& combo = User().Find<CComboBox>(kLocations);
    ASSERT_EQ(combo.GetCount(), 2);
    // The order is the combo box's own: in the location list Oslo has index 0 and Bergen index 1.
    EXPECT_EQ(combo.GetLBText(0), "Bergen");
    EXPECT_EQ(combo.GetLBText(combo.GetCurSel()), "Oslo");
    EXPECT_EQ(Text(1147), "59° 55'");
    EXPECT_EQ(Text(1148), "10° 45'");
    EXPECT_FALSE(User().Find(PageControl::kPrevious).IsWindowEnabled());
    EXPECT_EQ(view.GetPage(1).GetDlgItem(PageControl::kName), nullptr); // the root has no name of its own
    // Filling the page must not count as an edit.
    EXPECT_FALSE(document.IsModified());
}

TEST_F(PageTest, TheNoteIsHiddenForOsloAndShownForAnyOtherLocation) {
    CWnd& page = view.GetPage(1);
    EXPECT_FALSE(page.GetDlgItem(kNote)->IsShownFlag());
    EXPECT_FALSE(page.GetDlgItem(kIcon)->IsShownFlag());
    User().Choose(kLocations, "Bergen");
    EXPECT_TRUE(page.GetDlgItem(kNote)->IsShownFlag());
    EXPECT_TRUE(page.GetDlgItem(kIcon)->IsShownFlag());
    // The choice reaches the element at once, before the page is accepted.
    EXPECT_EQ(climate->GetNameText(), "Bergen");
    EXPECT_EQ(locations.GetLocations()[1]->IsPreselected(), true);
    EXPECT_FALSE(locations.GetLocations()[0]->IsPreselected());
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(Text(1147), "60° 22'");
    User().Choose(kLocations, "Oslo");
    EXPECT_FALSE(page.GetDlgItem(kNote)->IsShownFlag());
}

TEST_F(PageTest, StandardValuesSelectOsloAndTheCommentGoesBackOnLeaving) {
    User().Choose(kLocations, "Bergen");
    view.SetNormativeValuesOnPage();
    const CComboBox& combo = User().Find<CComboBox>(kLocations);
    EXPECT_EQ(combo.GetLBText(combo.GetCurSel()), "Oslo");
    EXPECT_FALSE(view.GetPage(1).GetDlgItem(kNote)->IsShownFlag());

    User().Type(PageControl::kComment, "Kystklima");
    EXPECT_TRUE(view.ShowItem(project, true));
    EXPECT_EQ(climate->GetComment(), "Kystklima");
}

TEST_F(PageTest, AnEditedClimateListIsFollowedWithoutAChange) {
    auto edited = std::make_unique<CNewClimate>();
    edited->SetName("Oslo");
    CNewClimate* oldOslo = locations.GetLocations()[0].get();
    // The climate element must be taken off the old location before the assignment below destroys
    // that object.
    oldOslo->ClearUser(climate);
    edited->SetUser(climate);
    // Taken before the move, after which edited is null.
    CNewClimate* newOslo = edited.get();
    locations.GetLocations()[0] = std::move(edited);
    view.NotifyClimateDatabaseChanged();
    EXPECT_EQ(climate->GetClimateData(), newOslo);
    const CComboBox& combo = User().Find<CComboBox>(kLocations);
    // The item's data pointer must be renewed as well, since the old one would point to a
    // destroyed location.
    EXPECT_EQ(combo.GetItemDataPtr(combo.GetCurSel()), newOslo);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
