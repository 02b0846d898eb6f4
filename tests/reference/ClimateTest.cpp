// The climate element's choice of location: registration as the location's user, name, tree item, validation,
// standard values.
#include "reference/Climate.h"

#include "model/Project.h"
#include "model/SelectInputView.h"
#include "model/SimpleDocument.h"
#include "model/ValidationMessages.h"
#include "platform/TestContext.h"
#include "platform/Text.h"

#include "ClimateTestSupport.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace climate_test;

// Records the elements whose item text was brought up to date.
class CRecordingView : public ISelectInputView {
public:
    // Holds the names as they were at the moment of the call, so a later rename does not change
    // what was recorded.
    std::vector<std::string> updated;
    void InsertElement(CInputPage&, bool) override {}
    void DeleteElement(CInputPage&) override {}
    void UpdateElementText(CInputPage& element) override { updated.push_back(element.GetNameText()); }
};

class ClimateTest : public ::testing::Test {
protected:
    CNewClimate& AddLocation(const std::string& name) { return Add(list, Location(name, 60.0f, 10.0f)); }
    // Locations must be added before this call, since the element picks its location while it is
    // constructed. The document owns the element, so the reference lasts until another climate
    // page is set or the document goes.
    CClimate& MakeElement() {
        return static_cast<CClimate&>(document.SetClimate(std::make_unique<CClimate>(&document, list)));
    }

    CTestContext test;
    CClimateList& list = test.Context().State<CClimateList>();
    // Declared last so that it is destroyed first: its element can then sign off from its location
    // while the list still exists.
    CSimpleDocument document;
};

// Construction alone chooses and registers: no setter is called, and yet Bergen lists the element
// as its user while Oslo has no user.
TEST_F(ClimateTest, NewElementTakesTheFirstLocationAndBecomesItsUser) {
    CNewClimate& bergen = AddLocation("Bergen");
    CNewClimate& oslo = AddLocation("Oslo");
    CClimate& climate = MakeElement();
    EXPECT_EQ(climate.GetClimateData(), &bergen);
    EXPECT_EQ(climate.GetNameText(), "Bergen");
    EXPECT_EQ(climate.GetType(), 1);
    EXPECT_EQ(climate.GetKey(), "klima#0");
    EXPECT_TRUE(bergen.IsUsedBy(&climate));
    EXPECT_FALSE(oslo.IsPreselected());
    CErrorList errors;
    EXPECT_EQ(climate.Validate(errors, 0), 0);
    EXPECT_TRUE(errors.empty());
}

// Validate answers the number of findings, 1 on both calls, while the error list does not grow on
// the second. The message text is checked as the template, with its %s not yet filled in.
TEST_F(ClimateTest, WithoutLocationsTheElementHasNoneAndValidationSaysSo) {
    CClimate& climate = MakeElement();
    EXPECT_EQ(climate.GetClimateData(), nullptr);
    CErrorList errors;
    EXPECT_EQ(climate.Validate(errors, 0), 1);
    EXPECT_EQ(climate.Validate(errors, 0), 1); // the same finding is kept once
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]->GetMessageId(), 62150);
    EXPECT_EQ(errors[0]->GetValue(), 0);
    EXPECT_EQ(errors[0]->GetElement(), &climate);
    EXPECT_EQ(GetValidationMessageText(62150), "Velg klimasted. %s");
}

// The element is the sole user here, so IsPreselected turning false on the old location shows that
// the element signed off from it. A registration left behind would keep that location marked as in
// use.
TEST_F(ClimateTest, EveryChangeOfLocationLeavesTheOldOneFirst) {
    CNewClimate& bergen = AddLocation("Bergen");
    CNewClimate& oslo = AddLocation("Oslo");
    CClimate& climate = MakeElement();

    climate.SetLocation(&oslo);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(climate.GetNameText(), "Oslo");
    EXPECT_FALSE(bergen.IsPreselected());
    EXPECT_TRUE(oslo.IsUsedBy(&climate));

    climate.SetLocationByIndex(0);
    EXPECT_EQ(climate.GetClimateData(), &bergen);
    EXPECT_EQ(climate.GetNameText(), "Bergen");
    EXPECT_FALSE(oslo.IsPreselected());
    // With two locations the valid indices are 0 and 1. The values just outside, 2 and -1, are
    // ignored and leave Bergen chosen.
    for (const int outside : {2, -1}) {
        SCOPED_TRACE(outside);
        climate.SetLocationByIndex(outside);
        EXPECT_EQ(climate.GetClimateData(), &bergen);
    }

    // Null removes both the choice and the registration, but the element keeps the last name,
    // since there is no new location to take one from.
    climate.SetLocation(nullptr);
    EXPECT_EQ(climate.GetClimateData(), nullptr);
    EXPECT_FALSE(bergen.IsPreselected());
    EXPECT_EQ(climate.GetNameText(), "Bergen");
}

// SetLocationPtr exchanges the pointer and nothing else. The copy knows the element because
// copying a location copies its users, the original keeps its own entry, and the document does not
// count as modified.
TEST_F(ClimateTest, PointerOnlyChangeKeepsTheRegistrations) {
    CNewClimate& bergen = AddLocation("Bergen");
    CClimate& climate = MakeElement();
    auto copy = std::make_unique<CNewClimate>(bergen); // the database editor's copy keeps the users
    climate.SetLocationPtr(copy.get());
    EXPECT_EQ(climate.GetClimateData(), copy.get());
    EXPECT_TRUE(copy->IsUsedBy(&climate));
    EXPECT_TRUE(bergen.IsUsedBy(&climate));
    EXPECT_FALSE(document.IsModified());
    // The copy dies at the end of the test body, before the fixture's document and its element.
    // Without pointing back to Bergen the element would be left with a dangling pointer.
    climate.SetLocationPtr(&bergen);
}

// Two elements share one location here. When the inner one goes out of scope it removes its own
// registration, and the one belonging to the document's element must survive.
TEST_F(ClimateTest, TemporaryElementRegistersAndClearsOnlyItself) {
    CNewClimate& bergen = AddLocation("Bergen");
    CClimate& climate = MakeElement();
    {
        // As read while zones are added from another project file: no document.
        CClimate other(nullptr, list);
        EXPECT_TRUE(bergen.IsUsedBy(&other));
        climate.CopyFrom(other);
    }
    EXPECT_TRUE(bergen.IsUsedBy(&climate));
    EXPECT_TRUE(bergen.IsPreselected());
    // Setting another page destroys the climate element, which signs off from Bergen and leaves it
    // without users.
    document.SetClimate(std::make_unique<CInputPage>());
    EXPECT_FALSE(bergen.IsPreselected());
}

TEST_F(ClimateTest, CopyTakesNameCommentAndLocation) {
    CNewClimate& bergen = AddLocation("Bergen");
    CNewClimate& oslo = AddLocation("Oslo");
    CClimate& climate = MakeElement();
    CClimate read(nullptr, list);
    // The location must be set before the name, because a change of location overwrites the
    // element's name with that of the location.
    read.SetLocationByIndex(1);
    // Differs from the location's name "Oslo", so the check below shows that the name is copied
    // and not taken anew from the location.
    read.SetName("Oslo-Blindern");
    read.SetComment("fra BRELK");
    climate.CopyFrom(read);
    EXPECT_EQ(climate.GetClimateData(), &oslo);
    EXPECT_EQ(climate.GetNameText(), "Oslo-Blindern");
    EXPECT_EQ(climate.GetComment(), "fra BRELK");
    // Asks about this one element, since the other one is a user of Oslo too and IsPreselected
    // could not tell them apart.
    EXPECT_FALSE(bergen.IsUsedBy(&climate));
    EXPECT_TRUE(oslo.IsUsedBy(&climate));
}

TEST_F(ClimateTest, StandardValuesTakeTheLastLocationNamedExactlyOslo) {
    struct Case {
        std::vector<std::string> names;
        int expected; // index of the location taken; the first when nothing changes
    };
    // The first row has two matches, at 1 and 3, and expects 3. The last row has none, as the
    // comparison heeds case and needs the whole name, so the element stays at index 0.
    const Case cases[] = {
        {{"Bergen", "Oslo", "Tromsø", "Oslo"}, 3},
        {{"Bergen", "Oslo", "Tromsø"}, 1},
        {{"Bergen", "oslo", "Oslo Lufthavn"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.size());
        // The document of the previous round is already gone with its element, so no element
        // refers to the locations cleared here.
        list.GetLocations().clear();
        CSimpleDocument caseDocument;
        CRecordingView view;
        caseDocument.SetSelectInputView(&view);
        for (const std::string& name : c.names) {
            AddLocation(name);
        }
        auto& climate =
            static_cast<CClimate&>(caseDocument.SetClimate(std::make_unique<CClimate>(&caseDocument, list)));
        climate.SetStandardValues();
        CNewClimate& expected = *list.GetLocations()[static_cast<std::size_t>(c.expected)];
        EXPECT_EQ(climate.GetClimateData(), &expected);
        EXPECT_EQ(climate.GetNameText(), expected.GetName());
        EXPECT_TRUE(expected.IsUsedBy(&climate));
        // Finding no "Oslo" must have no side effects: the document stays unmodified and the view
        // gets no call. When the location does change, the view is told exactly once.
        EXPECT_EQ(caseDocument.IsModified(), c.expected != 0);
        EXPECT_EQ(view.updated.size(), c.expected != 0 ? 1u : 0u);
        // Counts the locations in use. The fixture's own document has no climate element in this
        // test, so a count of 2 would mean that the first location was not left.
        int users = 0;
        for (const auto& location : list.GetLocations()) {
            users += location->IsPreselected() ? 1 : 0;
        }
        EXPECT_EQ(users, 1);
    }
}

// The limit counts characters, not bytes. The name has 71 characters, and the "å" near its start
// takes two bytes in UTF-8, so the 63 characters shown take 64 bytes; a cut at 63 bytes would lose
// one.
TEST_F(ClimateTest, TreeItemIsTheFirstRootShowingSixtyThreeCharacters) {
    const std::string longName = "Flyplassen på toppen av fjellet ved den lange fjorden i nord, stasjon Ø";
    ASSERT_GT(Utf8Length(longName), 63u);
    AddLocation(longName);
    CClimate& climate = MakeElement();
    CTreeInsertRecord record;
    climate.GetTreeInsertStruct(record);
    EXPECT_EQ(record.parent, TVI_ROOT);
    EXPECT_EQ(record.insertAfter, TVI_FIRST);
    EXPECT_EQ(record.text, Utf8Left(longName, 63));
    EXPECT_EQ(record.image, 1);
    EXPECT_EQ(record.selectedImage, 32);
    EXPECT_EQ(record.element, &climate);
}

// The link to the next page is null until the document has a project, and then holds in both
// directions.
TEST_F(ClimateTest, NextPageIsTheProject) {
    AddLocation("Bergen");
    CClimate& climate = MakeElement();
    EXPECT_EQ(climate.GetNext(), nullptr);
    CInputPage& project = document.SetProject(std::make_unique<CProject>(&document));
    EXPECT_EQ(climate.GetNext(), &project);
    EXPECT_EQ(project.GetPrevious(), &climate);
}

TEST_F(ClimateTest, HourTemperatureAndSourceTextComeFromTheChosenLocation) {
    CNewClimate& bergen = Add(list, Location("Bergen", 60.39f, 5.32f, 4.5f));
    // Only the last hour of the year, day 364 and hour 23, gets a value of its own, which shows
    // that both indices count from 0 and that both are used.
    bergen.GetYear().Day(364).hours[23].temperature = -7.25f;
    CClimate& climate = MakeElement();
    EXPECT_EQ(climate.GetHourTemperature(0, 0), 4.5f);
    EXPECT_EQ(climate.GetHourTemperature(364, 23), -7.25f);
    EXPECT_EQ(climate.FormatSourceText(), "Bergen (MeteoNorm)");
    climate.SetLocation(nullptr);
    // Without a location the answer is 0, not the last temperature read.
    EXPECT_EQ(climate.GetHourTemperature(364, 23), 0.0f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
