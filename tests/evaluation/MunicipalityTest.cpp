// The municipality lists: reading them from their files, bringing older numbers to the current
// numbering with its notice, the counties, the clipboard list and the notice dialog.
#include "evaluation/Municipality.h"
#include "evaluation/ConvertDlg.h"
#include "model/SimpleDocument.h"
#include "platform/Numbers.h"
#include "platform/TestContext.h"
#include "ui/UiTestContext.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

#include <fstream>

namespace TERVAK_TEST_UNIT {

namespace {

// Takes the place of the notice dialog in the lookup test. It keeps the renumberings in call
// order, so a test can check both what was told and how many times, with no window involved.
class CRecordingNotice : public IMunicipalityNotice {
public:
    void ShowRenumbering(const CMunicipalityRenumbering& renumbering) override {
        shown.push_back(renumbering);
    }
    std::vector<CMunicipalityRenumbering> shown;
};

// Wraps the children in a complete XML document. They are pasted in as they stand, so the caller
// has to pass well-formed XML. The root is a parameter so that a test can build a list with a
// wrong or differently cased root; with empty children the result is a root without content.
std::string ListText(std::string_view children, std::string_view root = "municipalities") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + std::string(root) + ">" + std::string(children) +
           "</" + std::string(root) + ">";
}

// The name goes into the attribute unescaped, so a quote or an ampersand in it would break the
// document. The number is written without padding: 301 gives "301", not "0301".
std::string Entry(int number, std::string_view name) {
    return "<municipality name=\"" + std::string(name) + "\" number=\"" + std::to_string(number) + "\"/>";
}

// Reduces a table to its numbers in table order, so that one comparison with a vector checks
// content, order and count together.
std::vector<int> Numbers(const CMunicipalityList& list) {
    std::vector<int> numbers;
    for (const CMunicipality& m : list.GetEntries()) {
        numbers.push_back(m.GetNumber());
    }
    return numbers;
}

class MunicipalityTest : public ::testing::Test {
protected:
    // This and LoadCurrent parse from memory, which lets the loading rules be tested without files
    // on disk.
    bool LoadOlder(const std::string& text) {
        return LoadMunicipalities(app, XmlDoc(text, XmlLoadKind::Text));
    }
    bool LoadCurrent(const std::string& text) {
        return LoadMunicipalities2020(app, XmlDoc(text, XmlLoadKind::Text));
    }
    // The log grows through the whole test and is not cleared here, so a later expectation has to
    // count the messages of earlier steps too.
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const CShownMessage& message : test.MessageBox().GetLog()) {
            texts.push_back(message.text);
        }
        return texts;
    }
    CMunicipalities& Tables() { return app.State<CMunicipalities>(); }

    // Has to stay declared before app: members are initialised in declaration order, and app is
    // bound to the context that this object owns.
    CTestContext test;
    CAppContext& app = test.Context();
};

// Checks what a failed load leaves behind. A fault at the root keeps the old table, while a fault
// further down replaces it with the entries read up to that point.
TEST_F(MunicipalityTest, AListFillsItsTableAndFaultsKeepWhatWasReadBefore) {
    const std::string before = Entry(301, "Oslo") + Entry(1103, "Stavanger");
    struct Case {
        const char* what;
        std::string text;
        bool result;
        // Tells the two kinds of failure apart. {1} is the entry planted before loading, so it
        // means the table was not touched; {301, 1103} means that the table was replaced by what
        // stood before the fault.
        std::vector<int> numbers;
        // Fragments that have to occur in the logged messages, in the same order. An empty list
        // demands silence, also where the load fails, as with the empty root and the missing
        // number attribute.
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"a sound list", ListText(before), true, {301, 1103}, {}},
        {"the root in capitals", ListText(before, "Municipalities"), true, {301, 1103}, {}},
        {"a wrong root leaves the table",
         ListText(before, "kommuner"),
         false,
         {1},
         {"Kan ikke lese data fra 'kommunenr.xml'"}},
        {"an empty root leaves the table", ListText(""), false, {1}, {}},
        {"an unknown child ends the list after what was read",
         ListText(before + "<county/>" + Entry(1201, "Bergen")),
         false,
         {301, 1103},
         {"Feil ved lesing av xml-fil: Ukjent tag ('county')"}},
        {"a number out of range ends the list",
         ListText(before + Entry(10001, "Ingen") + Entry(1201, "Bergen")),
         false,
         {301, 1103},
         {"Tillatt intervall for variabelen 'number' (municipality) er: 1,00 - 10000,00"}},
        {"a fraction ends the list rather than being cut",
         ListText(before + "<municipality name=\"Halv\" number=\"1201,5\"/>" + Entry(1201, "Bergen")),
         false,
         {301, 1103},
         {"Verdien '1201,5' for variabelen 'number' (municipality) er ikke ett heltall"}},
        {"a fraction sign after the number ends the list",
         ListText(before + "<municipality name=\"Halv\" number=\"1201½\"/>"),
         false,
         {301, 1103},
         {"Verdien '1201½' for variabelen 'number' (municipality) er ikke ett heltall"}},
        {"a whole number written with decimals is taken",
         ListText(before + "<municipality name=\"Bergen\" number=\"1201,0\"/>"),
         true,
         {301, 1103, 1201},
         {}},
        {"a number without its attribute ends the list",
         ListText(before + "<municipality name=\"X\"/>"),
         false,
         {301, 1103},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new context for each case, so that neither the table nor the message log carries over
        // from the case before. The fixture's own context is not used in this test.
        CTestContext fresh;
        CAppContext& context = fresh.Context();
        // Plants an entry that occurs in none of the lists, which makes an untouched table
        // recognisable.
        context.State<CMunicipalities>().current.Assign({{"Halden", 1}});
        EXPECT_EQ(LoadMunicipalities2020(context, XmlDoc(c.text, XmlLoadKind::Text)), c.result);
        EXPECT_EQ(Numbers(context.State<CMunicipalities>().current), c.numbers);
        const auto& log = fresh.MessageBox().GetLog();
        // Has to stop the test on a difference, because the loop below runs over the log and uses
        // the same index in c.messages.
        ASSERT_EQ(log.size(), c.messages.size());
        for (std::size_t i = 0; i < log.size(); ++i) {
            EXPECT_NE(log[i].text.find(c.messages[i]), std::string::npos) << log[i].text;
        }
    }
}

TEST_F(MunicipalityTest, ALongListStopsAtTheTableAndSaysSo) {
    std::string older;
    // 431 entries are more than either table takes, 429 for the older and 359 for the current one,
    // so the same text overflows both.
    for (int number = 1; number <= 431; ++number) {
        older += Entry(number, "K");
    }
    EXPECT_FALSE(LoadOlder(ListText(older)));
    EXPECT_EQ(Tables().older.GetEntries().size(), 429u);
    // The last entry kept has number 429, which shows that the surplus is dropped from the end and
    // that the first entries stay in their order.
    EXPECT_EQ(Tables().older.GetEntries().back().GetNumber(), 429);
    EXPECT_FALSE(LoadCurrent(ListText(older)));
    EXPECT_EQ(Tables().current.GetEntries().size(), 359u);
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "Kan ikke lese data fra 'kommunenr.xml': filen har flere enn 429 kommuner.",
                           "Kan ikke lese data fra 'kommunenr.xml': filen har flere enn 359 kommuner."}));
    // Taken while the table holds 359 entries and kept across the next load. Number 1 stands first
    // in the list, so this points at the first entry.
    const CMunicipality* chosen = Tables().current.Find(1);
    EXPECT_TRUE(LoadCurrent(ListText(Entry(301, "Oslo")))) << "a shorter list replaces it";
    EXPECT_EQ(Numbers(Tables().current), std::vector<int>{301});
    // The pointer from before the load now reads 301, because the new list was written into the
    // same storage. Code that moves or frees the entries on loading would leave such pointers
    // dangling.
    EXPECT_EQ(chosen->GetNumber(), 301) << "what a label chose stays an entry of the table";
}

TEST_F(MunicipalityTest, OlderNumbersComeToTheCurrentNumberingWithOneNotice) {
    ASSERT_TRUE(LoadOlder(ListText(Entry(101, "Halden") + Entry(712, "Larvik") + Entry(728, "Lardal") +
                                   Entry(1601, "Trondheim"))));
    // The numbers are out of order, with 3048 before 3005 and 301 last, so the lookups below do
    // not lean on a sorted list.
    ASSERT_TRUE(LoadCurrent(ListText(Entry(3001, "Halden") + Entry(3048, "Bamble") + Entry(3005, "Drammen") +
                                     Entry(3805, "Larvik") + Entry(5001, "Trondheim") + Entry(301, "Oslo"))));
    CRecordingNotice notice;
    // The tables hold just a pointer, so the recorder has to live through the lookups that follow.
    Tables().notice = &notice;
    struct Case {
        int number;
        int found; // 0: none
        // Null means that no notice may come and that the document stays unmodified. Otherwise
        // exactly one notice is expected and the document has to be marked as modified.
        const char* oldText;
        const char* newText;
    };
    // 301, 3001 and 5001 stand in the current list and come back as they are, while 1601 becomes
    // 5001 without a notice. 624 and 709 are missing from the older list, so their old name is
    // empty and the text ends after the blank: "0624 ". 9999 and 1720 lead to no entry, and that
    // gives no notice either.
    const Case cases[] = {
        {301, 301, nullptr, nullptr},
        {3001, 3001, nullptr, nullptr},
        {1601, 5001, nullptr, nullptr},
        {5001, 5001, nullptr, nullptr},
        {101, 3001, "0101 Halden", "3001 Halden"},
        {624, 3048, "0624 ", "3048 Bamble"},
        {709, 3805, "0709 ", "3805 Larvik"}, // as given, not 712 between the mergers
        {728, 3805, "0728 Lardal", "3805 Larvik"},
        {9999, 0, nullptr, nullptr},
        {1720, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // The recorder is shared by the cases, so it is emptied to make the count below belong to
        // this lookup alone.
        notice.shown.clear();
        // A new document for each number, since a modified mark from an earlier case would hide a
        // missing or a wrong one.
        CSimpleDocument document;
        const CMunicipality* found = FindMunicipality(app, c.number, &document);
        EXPECT_EQ(found == nullptr ? 0 : found->GetNumber(), c.found);
        // Guards the call to front() below, which needs at least one notice.
        ASSERT_EQ(notice.shown.size(), c.oldText == nullptr ? 0u : 1u);
        EXPECT_EQ(document.IsModified(), c.oldText != nullptr);
        if (c.oldText != nullptr) {
            const CMunicipalityRenumbering& shown = notice.shown.front();
            // Numbers below 1000 are padded to four digits, so 101 reads "0101 Halden".
            EXPECT_EQ(FormatString("%04d %s", shown.oldNumber, shown.oldName.c_str()), c.oldText);
            EXPECT_EQ(FormatString("%04d %s", shown.newNumber, shown.newName.c_str()), c.newText);
        }
    }
}

TEST_F(MunicipalityTest, CountiesFollowTheCurrentNumbers) {
    // The index is a position of its own and does not rise with the number: 4201 gives 4 but 1103
    // gives 5. A round hundred belongs to no county, so 3400 gives -1 where 3401 gives 2. 101 is a
    // number of the older numbering and gives -1 as well.
    const std::pair<int, int> cases[] = {{301, 0},   {3001, 1},  {3400, -1}, {3401, 2}, {3500, -1}, {3805, 3},
                                         {4201, 4},  {1103, 5},  {4601, 6},  {1506, 7}, {5001, 8},  {1804, 9},
                                         {5401, 10}, {5600, -1}, {101, -1},  {0, -1}};
    for (const auto& [number, county] : cases) {
        SCOPED_TRACE(number);
        EXPECT_EQ(CMunicipality("", number).GetCountyIndex(), county);
    }
}

TEST_F(MunicipalityTest, TheListsAreReadFromTheDataFolderUnlessTheSettingsNameAnother) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the lists are read. Binary mode keeps the bytes unchanged.
    const auto write = [](const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    };
    const std::filesystem::path data = test.Paths().GetDataFolder();
    write(data / "kommunenr.xml", ListText(Entry(101, "Halden")));
    write(data / "kommunenr2020.xml", ListText(Entry(3001, "Halden")));
    ReadMunicipalityLists(app);
    EXPECT_EQ(Numbers(Tables().older), std::vector<int>{101});
    EXPECT_EQ(Numbers(Tables().current), std::vector<int>{3001});

    const std::filesystem::path other = test.GetHome() / "lister";
    std::filesystem::create_directories(other);
    write(other / "kommunenr.xml", ListText(Entry(301, "Oslo")));
    write(other / "kommunenr2020.xml", ListText(Entry(3048, "Bamble")));
    // The setting names the older list alone. The current list is then taken from the same folder
    // under its own file name, which is why both files are written there.
    test.UserSettings().WriteString("Files", "Municipalities", (other / "kommunenr.xml").string());
    ReadMunicipalityLists(app);
    EXPECT_EQ(Numbers(Tables().older), std::vector<int>{301});
    EXPECT_EQ(Numbers(Tables().current), std::vector<int>{3048});
    EXPECT_TRUE(Shown().empty());
}

// A list that gives no table is named with why, whichever of the two it is, and only once for as
// long as it stays so: the lists are read again with every new project.
TEST_F(MunicipalityTest, AListThatGivesNoTableIsNamedWithWhyOnce) {
    const std::filesystem::path data = test.Paths().GetDataFolder();
    const std::filesystem::path older = data / "kommunenr.xml";
    const std::filesystem::path current = data / "kommunenr2020.xml";
    std::ofstream(older, std::ios::binary) << ListText(Entry(101, "Halden"));
    // Ends in the middle of a tag, so the file exists but cannot be parsed.
    std::ofstream(current, std::ios::binary) << "<municipalities><municipality";
    ReadMunicipalityLists(app);
    // The second read meets the same fault and must add no message, while the sound older list is
    // still loaded.
    ReadMunicipalityLists(app);
    EXPECT_EQ(Numbers(Tables().older), std::vector<int>{101});
    const std::string unparsed =
        "Kan ikke lese data fra '" + current.string() + "': filen er ikke en lesbar xml-fil.";
    EXPECT_EQ(Shown(), std::vector<std::string>{unparsed});

    std::filesystem::remove(older);
    std::filesystem::remove(current);
    // A folder under the list's name exists as a path but cannot be read as a file, which has a
    // reason text of its own.
    std::filesystem::create_directory(current);
    ReadMunicipalityLists(app);
    ReadMunicipalityLists(app);
    // The current list was named before, but its reason has changed from unparsed to being a
    // folder, so it is named again. The two reads together add one message for each list, the
    // older one first.
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{
                  unparsed, "Kan ikke lese data fra '" + older.string() + "': filen finnes ikke.",
                  "Kan ikke lese data fra '" + current.string() + "': det er en mappe, ikke en fil."}));

    // Another XML file in its place, such as a certificate, is read and refused every time.
    std::filesystem::remove(current);
    // The older list is sound again, so the step adds one message, for the current list, and the
    // count goes from three to four.
    std::ofstream(older, std::ios::binary) << ListText(Entry(101, "Halden"));
    std::ofstream(current, std::ios::binary) << ListText("", "Energiattest");
    ReadMunicipalityLists(app);
    EXPECT_EQ(Shown().back(),
              "Kan ikke lese data fra '" + current.string() + "': filen er ikke en kommuneliste.");
    EXPECT_EQ(Shown().size(), 4u);
    std::ofstream(current, std::ios::binary) << ListText(Entry(3001, "Halden"));
    // A sound list adds no message and fills the table with 3001, the value that the last step
    // expects to find unchanged.
    ReadMunicipalityLists(app);
    EXPECT_EQ(Shown().size(), 4u);
    EXPECT_EQ(Numbers(Tables().current), std::vector<int>{3001});

    // A list without a municipality leaves the table as it was, and is named with why once.
    std::ofstream(current, std::ios::binary) << ListText("");
    ReadMunicipalityLists(app);
    // Two reads of the empty list raise the count by one, from four to five.
    ReadMunicipalityLists(app);
    EXPECT_EQ(Shown().back(), "Kan ikke lese data fra '" + current.string() + "': filen har ingen kommuner.");
    EXPECT_EQ(Shown().size(), 5u);
    EXPECT_EQ(Numbers(Tables().current), std::vector<int>{3001});
}

// The lists that come with the program: complete, within the tables, and every value of the
// older numbering that the renumbering leads to a current municipality finds one.
TEST_F(MunicipalityTest, TheShippedListsFillBothTables) {
    const std::filesystem::path data = std::filesystem::path(TERVAK_SOURCE_DIR) / "data";
    // Points at the older list in the source tree; the current list is found beside it.
    test.UserSettings().WriteString("Files", "Municipalities", (data / "kommunenr.xml").string());
    ReadMunicipalityLists(app);
    EXPECT_EQ(Tables().older.GetEntries().size(), 422u);
    EXPECT_EQ(Tables().current.GetEntries().size(), 356u);
    EXPECT_TRUE(Shown().empty());
    // An index of -1 would mean a number that the county ranges do not cover.
    for (const CMunicipality& current : Tables().current.GetEntries()) {
        EXPECT_NE(current.GetCountyIndex(), -1) << current.GetNumber();
    }
    const std::pair<int, const char*> cases[] = {{301, "Oslo"},   {101, "Halden"},  {1601, "Trondheim"},
                                                 {709, "Larvik"}, {1201, "Bergen"}, {2030, "Sør-Varanger"}};
    for (const auto& [number, name] : cases) {
        // Called without a document, so the lookup also has to work when there is nothing to mark
        // as modified.
        const CMunicipality* found = FindMunicipality(app, number, nullptr);
        ASSERT_NE(found, nullptr) << number;
        EXPECT_EQ(found->GetName(), name);
    }
}

TEST_F(MunicipalityTest, TheClipboardListNamesEachOlderMunicipalityWithItsCounty) {
    // 1201 belongs to the older numbering and has no county, which gives an empty first column.
    // 3001 is placed in the older table to show that the county follows from the number and not
    // from which table holds it.
    Tables().older.Assign({{"Oslo", 301}, {"Bergen", 1201}, {"Halden", 3001}, {"Ålesund", 1507}});
    CMemoryClipboard clipboard;
    EXPECT_TRUE(CopyMunicipalityList(Tables(), clipboard));
    // One line per entry in table order: county, tab, name, line feed. If nothing was copied,
    // value_or turns that into an ordinary failed comparison.
    EXPECT_EQ(clipboard.GetData(CF_TEXT).value_or(""),
              "Oslo\tOslo\n\tBergen\nViken\tHalden\nMøre og Romsdal\tÅlesund\n");
}

TEST(ConvertDlgTest, TheNoticeShowsBothNumbersAndNamesAndClosesWithOk) {
    CUiTestContext test;
    // The user's steps are handed over first, because the dialog does not open until
    // ShowRenumbering is called below, and the click on OK is what closes it.
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find(2666).GetWindowText(), "0101 Halden");
        EXPECT_EQ(user.Find(2667).GetWindowText(), "3001 Halden");
        user.Click(IDOK);
    });
    CConvertNotice notice(test.Ui());
    notice.ShowRenumbering({101, "Halden", 3001, "Halden"});
    // The notice has a dialog of its own, so nothing may reach the message box log.
    EXPECT_TRUE(test.MessageBox().GetLog().empty());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
