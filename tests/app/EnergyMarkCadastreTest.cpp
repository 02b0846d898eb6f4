// The energy label page's cadastre on the example house: county and municipality on a small
// list, enabling, the cadastral fields back to the label, and the cadastral XML file.
#include "evaluation/Municipality.h"
#include "ui/ItemsCtrl.h"

#include "EnergyMarkPageFixture.h"

#include <fstream>
#include <stdexcept>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

using namespace EnergyMarkControl;
using namespace SimPageControl;

// Each test puts the label in a known cadastre state, acts on the page's controls as a user would,
// and then reads the controls, the label or the messages shown. SetCadastre opens the outer
// cadastre tab, and a test picks the inner tab before it types there. Edits reach the label when
// Leave succeeds, so a check of the label's values comes after it, and the page must be chosen
// again before more typing. A refused Leave keeps the page open and adds one message. The import
// tests write an XML file, answer the open dialog in advance and compare the page's texts with
// what the file held.
constexpr int kAddressTab = 1;
constexpr int kDataTab = 2;
// The cadastral edits whose texts tell what the page holds.
constexpr int kCadastreEdits[] = {kMunicipalityNumber, kAddress, kZip,           kPostPlace, kGNumber,
                                  kBNumber,            kSNumber, kFNumber,       kBuildingNumber, kUnitNumber};

// Fixes a municipality list of its own, so the expected counties, names and numbers do not depend
// on the list the program would otherwise use.
class EnergyMarkCadastreTest : public EnergyMarkPageTest {
protected:
    // The six entries cover the cases the tests need: Halden and Moss share a county, so do Bergen
    // and Askøy, and "Troms og Finnmark" has none.
    EnergyMarkCadastreTest() {
        UseList({{"Oslo", 301},
                 {"Halden", 3001},
                 {"Moss", 3002},
                 {"Lillehammer", 3405},
                 {"Bergen", 4601},
                 {"Askøy", 4627}});
    }
    // The program's current municipality list becomes `list`; the label keeps Oslo.
    void UseList(const std::vector<CMunicipality>& list) {
        // The list is shared program state that the page fills its combos from, so it is replaced
        // before the page is reopened. With an empty list nothing matches 301, yet the label keeps
        // that number.
        app->Context().State<CMunicipalities>().current.Assign(list);
        label->ChooseMunicipality(301);
        Reopen();
    }
    // The label's cadastre included, typed by hand or taken from a file, with a number typed or
    // chosen in the combos.
    void SetCadastre(bool included, int source, bool typed) {
        // The page is left first, since leaving writes its edits to the label and would otherwise
        // compete with the values set below. A throw ends the whole test, where a fatal assertion
        // would only return from this helper.
        if (!Leave()) {
            throw std::logic_error("the page refused its values");
        }
        // Works on a copy of all the values, so the fields not named here keep what the test or
        // the example house gave them.
        CEnergyMarkValues values = label->GetValues();
        values.idInputGiven = included;
        values.idInputMode = source;
        values.municipalityGiven = typed;
        label->SetValues(values);
        // The page shows the new values only once the label is chosen again. The modified flag is
        // cleared after that, so a later IsModified tells of the test's own edits and not of this
        // setup.
        Choose(*label);
        Document().SetModifiedFlag(false);
        User().SelectTab(kTabs, kCadastreTab);
    }
    CComboBox& Combo(int id) { return User().Find<CComboBox>(id); }
    std::vector<std::string> Items(int id) {
        std::vector<std::string> items;
        for (int i = 0; i < Combo(id).GetCount(); ++i) {
            items.push_back(Combo(id).GetLBText(i));
        }
        return items;
    }
    std::string Selected(int id) {
        // A combo without a selection gives a negative index, which becomes an empty text, so
        // tests can compare "nothing chosen" with "".
        const int index = Combo(id).GetCurSel();
        return index < 0 ? std::string() : Combo(id).GetLBText(index);
    }
    // The texts come in the order of kCadastreEdits, which the expected lists of the import tests
    // must follow. Edits on inner tabs that are not selected are read too.
    std::vector<std::string> EditTexts() {
        std::vector<std::string> texts;
        for (int id : kCadastreEdits) {
            texts.push_back(Text(id));
        }
        return texts;
    }
    // Imports `text` as a file through the button and its open dialog; the messages it showed.
    std::vector<std::string> Import(const std::string& text) {
        const std::filesystem::path path = test.Home() / "matrikkel.xml";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the click makes the page read it. Each call replaces the file of the
        // call before.
        std::ofstream(path, std::ios::binary) << text;
        // The answer must be in place before the click, because the dialog opens and returns
        // within it.
        test.FileDialogs().Answer(path.string());
        User().SelectTab(kCadastreTabs, 0);
        // Messages pile up through a test, so only those after this count belong to the import:
        // with 2 before and 3 after, the result holds just the third.
        const std::size_t before = test.Messages().size();
        User().Click(kImportCadastre);
        const std::vector<std::string> messages = test.Messages();
        return {messages.begin() + static_cast<std::ptrdiff_t>(before), messages.end()};
    }
};

// Typing updates both combos at once, before the page is left; the label follows only on leaving.
TEST_F(EnergyMarkCadastreTest, TypingANumberSelectsItsCountyAndMunicipality) {
    SetCadastre(true, 0, true);
    User().SelectTab(kCadastreTabs, kAddressTab);
    User().Type(kMunicipalityNumber, "3001");
    EXPECT_EQ(Combo(kCounty).GetCurSel(), 1);
    // The combo lists only the municipalities of the county the number belongs to: 3001 brings
    // Halden and Moss, not all six.
    EXPECT_EQ(Items(kMunicipality), (std::vector<std::string>{"Halden", "Moss"}));
    EXPECT_EQ(Selected(kMunicipality), "Halden");
    // Askøy is the second entry of its county, so this also shows that the number picks the
    // municipality itself and not just the county's first.
    User().Type(kMunicipalityNumber, "4627");
    EXPECT_EQ(Selected(kCounty), "Vestland");
    EXPECT_EQ(Selected(kMunicipality), "Askøy");
    User().Type(kMunicipalityNumber, "1001");
    EXPECT_EQ(Selected(kCounty), "") << "a number of no municipality chooses none";
    EXPECT_EQ(Selected(kMunicipality), "");
    // The unknown 1001 cleared both combos; a listed number selects again, and this last one is
    // what the label must receive.
    User().Type(kMunicipalityNumber, "4601");
    ASSERT_TRUE(Leave());
    EXPECT_EQ(label->GetValues().municipalityNumber, 4601);
    // Fatal, because the next line reads through the pointer.
    ASSERT_NE(label->GetValues().municipality, nullptr);
    EXPECT_EQ(label->GetValues().municipality->GetName(), "Bergen");
    EXPECT_TRUE(Document().IsModified());
}

// The opposite direction of typing: with the number not typed, the combos are enabled and the
// number field follows them, from Halden's 3001 to Moss's 3002.
TEST_F(EnergyMarkCadastreTest, ChoosingACountySelectsItsFirstMunicipalityAndShowsItsNumber) {
    SetCadastre(true, 0, false);
    User().SelectTab(kCadastreTabs, kAddressTab);
    EXPECT_EQ(Items(kCounty).size(), std::size(kCountyNames));
    EXPECT_EQ(Selected(kCounty), "Oslo");
    EXPECT_EQ(Selected(kMunicipality), "Oslo");
    User().Choose(kCounty, 1);
    EXPECT_EQ(Selected(kMunicipality), "Halden");
    EXPECT_EQ(Text(kMunicipalityNumber), "3001");
    User().Choose(kMunicipality, "Moss");
    EXPECT_EQ(Text(kMunicipalityNumber), "3002");
    ASSERT_TRUE(Leave());
    EXPECT_EQ(label->GetValues().municipalityNumber, 3002);
    EXPECT_EQ(label->GetValues().municipality->GetName(), "Moss");

    // Leaving made the project current, so the label is chosen again to see the county worked out
    // from the stored municipality 3002.
    Choose(*label);
    User().SelectTab(kTabs, kCadastreTab);
    User().SelectTab(kCadastreTabs, kAddressTab);
    EXPECT_EQ(Selected(kCounty), "Viken") << "the county of the label's municipality";
    EXPECT_EQ(Selected(kMunicipality), "Moss");
}

// With no municipality to select, the number field keeps 301 and leaving stores it unchanged, so
// choosing such a county does not lose the label's number.
TEST_F(EnergyMarkCadastreTest, ACountyWithoutMunicipalitiesOrAnEmptyListChoosesNothing) {
    // The full list goes first, because UseList({}) replaces it for the rest of the test. County
    // names do not come from the list, so their count is the same in both rounds.
    for (const bool emptyList : {false, true}) {
        SCOPED_TRACE(emptyList ? "empty list" : "county without municipalities");
        if (emptyList) {
            UseList({});
        }
        SetCadastre(true, 0, false);
        User().SelectTab(kCadastreTabs, kAddressTab);
        EXPECT_EQ(Items(kCounty).size(), std::size(kCountyNames));
        User().Choose(kCounty, "Troms og Finnmark");
        EXPECT_TRUE(Items(kMunicipality).empty());
        EXPECT_EQ(Text(kMunicipalityNumber), "301");
        ASSERT_TRUE(Leave());
        EXPECT_EQ(label->GetValues().municipalityNumber, 301);
    }
}

// Checks enabling twice: for states stored in the label before the page opens, and for clicks on
// the open page.
TEST_F(EnergyMarkCadastreTest, TheCheckAndTheSourceDecideWhatCanBeTyped) {
    struct Case {
        bool included;
        int source;
        bool typed;
    };
    const Case cases[] = {{false, 0, false}, {true, 0, false}, {true, 0, true}, {true, 1, false}, {false, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.included << " " << c.source << " " << c.typed);
        SetCadastre(c.included, c.source, c.typed);
        // Three conditions build on each other. For {true, 0, true} manual holds, so the number
        // field is enabled and the county combo is not; for {true, 1, false} manual fails, leaving
        // the import button and description usable but not the address; for {false, 1, true}
        // everything in the table is disabled.
        const bool manual = c.included && c.source == 0;
        const std::pair<int, bool> expected[] = {
            {kManualSource, c.included},      {kFileNote, c.included},
            {kCadastreHelp, c.included},      {kImportCadastre, c.included && c.source == 1},
            {kCountyLabel, manual},           {kCounty, manual && !c.typed},
            {kMunicipality, manual && !c.typed}, {kNumberTyped, manual},
            {kMunicipalityNumber, manual && c.typed}, {kAddress, manual},
            {kDescriptionLabel, c.included},  {kDescription, c.included},
            {kGNumber, manual},               {kBuildingNumber, manual},
            {kCadastreNote, manual},
        };
        // No inner tab is selected here, as a control's enabled state can be read while its tab is
        // hidden.
        for (const auto& [id, enabled] : expected) {
            EXPECT_EQ(Enabled(id), enabled) << id;
        }
    }
    // Starts excluded with the file as source, so each click below flips one condition: including
    // enables the import, manual source disables it again, and typing the number swaps the combos
    // for the number field.
    SetCadastre(false, 1, false);
    User().Click(kIncludeCadastre);
    EXPECT_TRUE(Enabled(kImportCadastre));
    User().Click(kManualSource);
    EXPECT_FALSE(Enabled(kImportCadastre));
    User().SelectTab(kCadastreTabs, kAddressTab);
    User().Click(kNumberTyped);
    EXPECT_TRUE(Enabled(kMunicipalityNumber));
    EXPECT_FALSE(Enabled(kCounty));
    ASSERT_TRUE(Leave());
    EXPECT_EQ(label->GetValues().idInputGiven, 1);
    EXPECT_EQ(label->GetValues().idInputMode, 0);
    EXPECT_EQ(label->GetValues().municipalityGiven, 1);
}

// A round trip in three steps: typed texts reach the label's values, the same texts show again
// after reopening, and a visit without typing leaves the label's bytes as they were.
TEST_F(EnergyMarkCadastreTest, EveryCadastralFieldReachesTheLabelAndComesBack) {
    SetCadastre(true, 0, true);
    User().SelectTab(kCadastreTabs, kAddressTab);
    const std::pair<int, std::string> typed[] = {
        {kMunicipalityNumber, "3405"}, {kAddress, "Storgata 1"}, {kZip, "2609"},
        {kPostPlace, "Lillehammer"},   {kDescription, "Leilighet i 2. etasje"},
    };
    // The tables serve twice, as input here and as the expected texts after Reopen, so each text
    // must be written as the page itself shows it.
    for (const auto& [id, text] : typed) {
        User().Type(id, text);
    }
    User().SelectTab(kCadastreTabs, kDataTab);
    const std::pair<int, std::string> numbers[] = {
        {kGNumber, "12"}, {kBNumber, "345"}, {kSNumber, "6"}, {kFNumber, "7"}, {kBuildingNumber, "987654321"},
        {kUnitNumber, "H0201"},
    };
    for (const auto& [id, text] : numbers) {
        User().Type(id, text);
    }
    ASSERT_TRUE(Leave());
    const CEnergyMarkValues& v = label->GetValues();
    EXPECT_EQ(v.municipalityNumber, 3405);
    EXPECT_EQ(v.municipality->GetName(), "Lillehammer");
    EXPECT_EQ(v.address, "Storgata 1");
    // The post code and the four cadastral numbers are kept as floats, the building number as an
    // integer. Whole numbers of this size are exact in a float, so the array below can be compared
    // directly.
    EXPECT_FLOAT_EQ(v.zipNumber, 2609.0f);
    EXPECT_EQ(v.postPlace, "Lillehammer");
    EXPECT_EQ(v.sectionDescription, "Leilighet i 2. etasje");
    EXPECT_EQ((std::array{v.gNumber, v.bNumber, v.sNumber, v.fNumber}), (std::array{12.0f, 345.0f, 6.0f, 7.0f}));
    EXPECT_EQ(v.buildingNumber, 987654321);
    EXPECT_EQ(v.unitNumber, "H0201");
    EXPECT_TRUE(Document().IsModified());

    Reopen();
    for (const auto& [id, text] : typed) {
        EXPECT_EQ(Text(id), text) << id;
    }
    for (const auto& [id, text] : numbers) {
        EXPECT_EQ(Text(id), text) << id;
    }
    Document().SetModifiedFlag(false);
    // The archived bytes cover all that the label serializes, so they also catch a change in a
    // field this test does not name.
    const std::vector<std::uint8_t> before = Archived();
    User().SelectTab(kTabs, kCadastreTab);
    User().SelectTab(kCadastreTabs, kAddressTab);
    Reopen();
    ASSERT_TRUE(Leave());
    EXPECT_EQ(Archived(), before);
    EXPECT_FALSE(Document().IsModified());
}

// Excluding the cadastre disables the fields but does not drop what was typed, so the check on
// leaving still covers them.
TEST_F(EnergyMarkCadastreTest, NumbersOutOfTheirRangeAreRefusedAlsoWhileTheCadastreIsExcluded) {
    struct Case {
        int id;
        int tab;
        const char* text;
        const char* label;
    };
    const Case cases[] = {
        {kMunicipalityNumber, kAddressTab, "100", "kommunenummer"},
        {kGNumber, kDataTab, "10001", "gårdsnummer"},
        {kFNumber, kDataTab, "-1", "festenummer"},
        {kBuildingNumber, kDataTab, "1000000001", "bygningsnummer"},
        {kZip, kAddressTab, "10000,5", "Postnummer"}, // a fraction: named by its label
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetCadastre(true, 0, true);
        User().SelectTab(kCadastreTabs, c.tab);
        User().Type(c.id, c.text);
        // Unchecks the cadastre after typing, as the field cannot be typed in once it is disabled.
        User().Click(kIncludeCadastre);
        const std::size_t shown = test.Messages().size();
        EXPECT_FALSE(Leave());
        ASSERT_EQ(test.Messages().size(), shown + 1);
        // Matches only the quoted name. A number out of range is named in lower case, a fraction
        // by its label, hence the one capital in the table.
        EXPECT_NE(test.Messages().back().find(std::string("\"") + c.label + "\""), std::string::npos)
            << test.Messages().back();
        // Includes the cadastre again so the field can be typed in. 1000 lies within the range of
        // all five fields, and as a municipality number it passes although the list has no such
        // entry.
        User().Click(kIncludeCadastre);
        User().Type(c.id, "1000");
        ASSERT_TRUE(Leave());
        Choose(*label);
    }
}

// The cadastral numbers are whole numbers, as the building number is: a typed fraction is
// refused with what is wrong rather than kept and shown rounded.
TEST_F(EnergyMarkCadastreTest, ACadastralNumberRefusesATypedFraction) {
    struct Case {
        int id;
        int tab;
        const char* text;
        const char* label;
        // Reads the case's field as a double, so float and integer fields share the same
        // comparisons; every value used here converts exactly.
        double (*value)(const CEnergyMarkValues&);
    };
    // The texts cover the decimal comma, the point and an exponent: 1e-1 is 0.1 and is refused
    // just as 2,5 is.
    const Case cases[] = {
        {kGNumber, kDataTab, "2,5", "Gårdsnummer",
         [](const CEnergyMarkValues& v) { return double{v.gNumber}; }},
        {kBNumber, kDataTab, "3,7", "Bruksnummer",
         [](const CEnergyMarkValues& v) { return double{v.bNumber}; }},
        {kSNumber, kDataTab, "0.5", "Seksjonsnummer",
         [](const CEnergyMarkValues& v) { return double{v.sNumber}; }},
        {kFNumber, kDataTab, "1e-1", "Festenummer",
         [](const CEnergyMarkValues& v) { return double{v.fNumber}; }},
        {kZip, kAddressTab, "2609,5", "Postnummer",
         [](const CEnergyMarkValues& v) { return double{v.zipNumber}; }},
        {kBuildingNumber, kDataTab, "12,5", "Bygningsnummer",
         [](const CEnergyMarkValues& v) { return static_cast<double>(v.buildingNumber); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetCadastre(true, 0, true);
        // Taken before typing, to show that a refused leave stores nothing in the field.
        const double before = c.value(label->GetValues());
        User().SelectTab(kCadastreTabs, c.tab);
        User().Type(c.id, c.text);
        const std::size_t shown = test.Messages().size();
        EXPECT_FALSE(Leave());
        ASSERT_EQ(test.Messages().size(), shown + 1);
        EXPECT_EQ(test.Messages().back(), std::string("Feil ved inntasting. Verdien '") + c.text +
                                              "' for \"" + c.label + "\" er ikke et helt tall");
        EXPECT_EQ(c.value(label->GetValues()), before);
        // The value decides and not its spelling: 2,0 has decimals but is whole, so it is accepted
        // and stored as 2.
        User().Type(c.id, "2,0");
        ASSERT_TRUE(Leave());
        EXPECT_EQ(c.value(label->GetValues()), 2.0);
        Choose(*label);
    }
}

// A label read from a file that holds fractions there keeps them while their fields show what
// the page wrote, also when another field changes.
TEST_F(EnergyMarkCadastreTest, AFractionALabelHoldsIsKeptUntilItsFieldIsTyped) {
    CEnergyMarkValues values = label->GetValues();
    values.gNumber = 2.5f;
    values.bNumber = 3.7f;
    // The page is still open on the old values. SetCadastre leaves it first, and the fractions
    // must survive that leave as well.
    label->SetValues(values);
    SetCadastre(true, 0, true);
    User().SelectTab(kCadastreTabs, kDataTab);
    // The fields show rounded texts, 2 for 2.5 and 4 for 3.7. Writing these back on leaving would
    // change the label, so a field that still shows what the page put there must not be stored.
    EXPECT_EQ(Text(kGNumber), "2");
    EXPECT_EQ(Text(kBNumber), "4");
    User().Type(kSNumber, "6");
    ASSERT_TRUE(Leave());
    EXPECT_EQ(label->GetValues().gNumber, 2.5f);
    EXPECT_EQ(label->GetValues().bNumber, 3.7f);
    EXPECT_EQ(label->GetValues().sNumber, 6.0f);
    Choose(*label);
    User().SelectTab(kTabs, kCadastreTab);
    User().SelectTab(kCadastreTabs, kDataTab);
    // Typing replaces 3.7 with 5, while 2.5 in the untouched field beside it survives a second
    // leave.
    User().Type(kBNumber, "5");
    ASSERT_TRUE(Leave());
    EXPECT_EQ(label->GetValues().gNumber, 2.5f);
    EXPECT_EQ(label->GetValues().bNumber, 5.0f);
}

TEST_F(EnergyMarkCadastreTest, TheHelpButtonOpensTheCadastreTopic) {
    SetCadastre(true, 0, false);
    User().Click(kCadastreHelp);
    ASSERT_FALSE(test.Help().GetTopics().empty());
    // Compares only the end of the topic, since the help file's path before it depends on where
    // the program runs.
    EXPECT_TRUE(test.Help().GetTopics().back().ends_with("::/html/matrikkel.htm"));
}

// Covers what the page asks of the dialog and that cancelling leaves the texts alone.
TEST_F(EnergyMarkCadastreTest, TheFileIsChosenInAnOpenDialogThatMayBeCancelled) {
    SetCadastre(true, 1, false);
    const std::vector<std::string> texts = EditTexts();
    // Set before the click, which opens the dialog and needs its outcome at once.
    test.FileDialogs().Cancel();
    User().SelectTab(kCadastreTabs, 0);
    User().Click(kImportCadastre);
    const CFileDialogRequest& request = test.FileDialogs().GetRequests().back();
    EXPECT_TRUE(request.open);
    EXPECT_EQ(request.filter, "XML-filer|*.xml|Alle filer|*.*||");
    EXPECT_EQ(request.defaultExtension, "XML");
    EXPECT_EQ(request.initialFileName, label->GetValues().certificateFile);
    // Tests this one flag within the mask, so other flags may be set beside it.
    EXPECT_NE(request.flags & OFN_FILEMUSTEXIST, 0u);
    EXPECT_EQ(EditTexts(), texts);
}

// Starts with a space so it can be appended straight after other attributes. The five values
// differ, so a mix-up in their order would show in the label's cadastreIds.
constexpr const char* kIdentities =
    R"( enhet_ident="1001" bygg_ident="1002" bruks_ident="1003" adresse_ident="1004" vegadresse_ident="1005")";

// A file with a single empty root element, which carries all the data as attributes. A test passes
// another root to check how its name is matched.
std::string CadastralFile(const std::string& attributes, const std::string& root = "tervak_matrikkeldata") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + " " + attributes + "/>\n";
}

TEST_F(EnergyMarkCadastreTest, AFileThatIsReadWholeFillsThePageAndTheLabel) {
    // Gives the label a section, a lease and a post code that the file below lacks. They must
    // still be there after the import: what is absent leaves the page's text alone rather than
    // clearing it.
    CEnergyMarkValues values = label->GetValues();
    values.sNumber = 3;
    values.fNumber = 4;
    values.zipNumber = 1234;
    label->SetValues(values);
    SetCadastre(true, 1, false);
    // Also checks two liberties in the format: "34,0" is read as the whole number 34, and the
    // root's name matches whatever its case.
    const std::vector<std::string> messages = Import(CadastralFile(
        std::string(R"(municipality_number="3002" g_number="12" b_number="34,0" building_number="300012345" )"
                    R"(unit_number="H0101" address="Storgata 5" zip_address="Moss")") +
            kIdentities,
        "TERVAK_Matrikkeldata"));
    EXPECT_TRUE(messages.empty()) << messages.front();
    const std::vector<std::string> expected = {"3002", "Storgata 5", "1234", "Moss", "12", "34",
                                               "3",    "4",          "300012345", "H0101"};
    EXPECT_EQ(EditTexts(), expected) << "section, lease and post code kept where the file has none";
    EXPECT_EQ(Selected(kCounty), "Viken");
    EXPECT_EQ(Selected(kMunicipality), "Moss");
    ASSERT_TRUE(Leave());
    const CEnergyMarkValues& v = label->GetValues();
    // The identities have no field among the edits checked above, so only the label shows that
    // they arrived, in the order in which kIdentities lists them.
    EXPECT_EQ(v.cadastreIds, (std::array<std::int64_t, kCadastreIdCount>{1001, 1002, 1003, 1004, 1005}));
    EXPECT_EQ(v.municipality->GetName(), "Moss");
    EXPECT_EQ(v.buildingNumber, 300012345);
    EXPECT_TRUE(Document().IsModified());
}

// An import is all or nothing: several of these files hold good values such as 3002 and 12 before
// the point where they fail, and none of those may reach the page.
TEST_F(EnergyMarkCadastreTest, AFileThatStopsChangesNothing) {
    // Has every attribute but the identities, so a case built on it fails by its root or by the
    // identities it adds.
    const std::string full = R"(municipality_number="3002" g_number="12" b_number="34" s_number="5" )"
                             R"(building_number="300012345" address="Storgata 5")";
    struct Case {
        const char* name;
        std::string file;
        std::string message;
    };
    // Each case gives one message. In "holding number 0", for example, 0 lies below the allowed 1
    // to 10000, so the range is reported and not that the number is missing.
    const Case cases[] = {
        {"no XML", "dette er ingen xml-fil", "Feil ved åpning av xml-fil: Dette er ikke en lesbar xml-fil"},
        {"unfinished", "<?xml version=\"1.0\"?>\n<tervak_matrikkeldata><a>",
         "Feil ved åpning av xml-fil: Dette er ikke en lesbar xml-fil"},
        {"wrong root", CadastralFile(full + kIdentities, "matrikkeldata"),
         "Feil ved lesing av xml-fil: Filen må starte med en <tervak_matrikkeldata> tag"},
        {"no municipality", CadastralFile(R"(g_number="12" b_number="34")" + std::string(kIdentities)),
         "Feil: Kommunenummer mangler"},
        {"municipality before 2020",
         CadastralFile(R"(municipality_number="1001" g_number="12" b_number="34")" + std::string(kIdentities)),
         "Feil kommunenummer (hvis matrikkeldata er hentet ut før 1. januar 2020, må data hentes på nytt pga. "
         "kommune- og reigonreformen)"},
        {"a municipality with a fraction",
         CadastralFile(R"(municipality_number="3002,5" g_number="12" b_number="34")" +
                       std::string(kIdentities)),
         "Feil ved lesing av xml-fil: Verdien '3002,5' for variabelen 'municipality_number' "
         "(tervak_matrikkeldata) er ikke ett heltall"},
        {"a municipality as a text",
         CadastralFile(R"(municipality_number="Moss" g_number="12" b_number="34")" +
                       std::string(kIdentities)),
         "Feil ved lesing av xml-fil: Verdien 'Moss' for variabelen 'municipality_number' "
         "(tervak_matrikkeldata) er ikke ett heltall"},
        {"no farm number", CadastralFile(R"(municipality_number="3002" b_number="34")" + std::string(kIdentities)),
         "Feil: Gardsnummer mangler"},
        {"holding number 0",
         CadastralFile(R"(municipality_number="3002" g_number="12" b_number="0")" + std::string(kIdentities)),
         "Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'b_number' (tervak_matrikkeldata) er: 1,00 "
         "- 10000,00"},
        {"no building identity",
         CadastralFile(full + R"( enhet_ident="1" bruks_ident="3" adresse_ident="4" vegadresse_ident="5")"),
         "Feil: Ident for bygningsenhet mangler"},
        {"street-address identity 0",
         CadastralFile(full + R"( enhet_ident="1" bygg_ident="2" bruks_ident="3" adresse_ident="4")"
                              R"( vegadresse_ident="0")"),
         "Feil: Ident for vegadresseenhet mangler"},
    };
    // Set up once for all cases, so a value left behind by one file would also show in the rounds
    // after it.
    SetCadastre(true, 1, false);
    const std::vector<std::uint8_t> before = Archived();
    const std::vector<std::string> texts = EditTexts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Import(c.file), std::vector<std::string>{c.message});
        EXPECT_EQ(EditTexts(), texts);
        // Import ends on the first inner tab. The municipality must still be Oslo, although many
        // of the files name 3002.
        User().SelectTab(kCadastreTabs, kAddressTab);
        EXPECT_EQ(Selected(kMunicipality), "Oslo");
    }
    // Leaving writes the page to the label, so comparing the bytes afterwards also shows that no
    // failed import left a hidden edit or identity waiting.
    ASSERT_TRUE(Leave());
    EXPECT_EQ(Archived(), before);
    EXPECT_FALSE(Document().IsModified());
}

// The label keeps 64 bits; the page refuses a number beyond its range when it is left.
TEST_F(EnergyMarkCadastreTest, ABuildingNumberBeyondThirtyTwoBitsShowsWholeAndIsRefused) {
    // 5000000000 is more than 4294967295, the largest unsigned 32-bit number, so a narrower type
    // on the way from file to field would show other digits. The import itself gives no message;
    // the range is checked on leaving.
    SetCadastre(true, 1, false);
    EXPECT_TRUE(Import(CadastralFile(
                           R"(municipality_number="301" g_number="1" b_number="2" building_number="5000000000")" +
                           std::string(kIdentities)))
                    .empty());
    EXPECT_EQ(Text(kBuildingNumber), "5000000000");
    EXPECT_FALSE(Leave());
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_NE(test.Messages().back().find("\"bygningsnummer\""), std::string::npos);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
