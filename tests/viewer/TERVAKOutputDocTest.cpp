// The viewer's document: opening result files, failed opens, sections and their scroll origins.
#include "viewer/TERVAKOutputDoc.h"
#include "platform/FileIO.h"
#include "platform/TemporaryFolder.h"
#include "platform/WithoutFilePrivileges.h"
#include "results/Header.h"
#include "results/Table.h"
#include "ui/CheckedFixtureFile.h"
#include "ui/MessageFormat.h"
#include "ui/RecordingCanvas.h"
#include "ui/UiTestContext.h"
#include "viewer/PageLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>

namespace TERVAK_TEST_UNIT {

namespace {

class CRecordingTabs : public IZoneTabs {
public:
    void FillZoneTabs(const std::vector<std::string>& names) override { tabs = names; }
    void SelectZoneTab(int index) override { selected = index; }
    std::vector<std::string> tabs;
    // No section has index -1, so a test that expects tab 0 also proves that a tab was selected.
    int selected = -1;
};

class CRecordingView : public IOutputView {
public:
    // Items laid out by a test through this same `layout` are measured by the object the document
    // was given.
    const IItemView& GetItemView() const override { return layout; }
    void OnInitialUpdate() override { ++initialUpdates; }
    // Kept in order of arrival, so the length of the list tells how many updates came, not just
    // the latest hint.
    void OnUpdate(std::uint32_t hint) override { hints.push_back(hint); }
    CPageLayout layout;
    int initialUpdates = 0;
    std::vector<std::uint32_t> hints;
};

// A file of `zones` zones (one section for fewer than 2), each section a header and a table
// titled after the section.
CResultFile MakeFile(std::int32_t zones) {
    CResultFile file;
    // Stored as given, even 0, while the number of sections comes from SectionCountOf: 2 zones
    // give the three sections "Alle soner", "Sone 1" and "Sone 2", 0 or 1 zone gives "Alle soner"
    // alone.
    file.zoneCount = zones;
    for (std::int64_t s = 0; s < SectionCountOf(zones); ++s) {
        CResultSection section;
        section.name = s == 0 ? "Alle soner" : "Sone " + std::to_string(s);
        // The header goes in before the table; the tests count on this order when they take
        // front() for the header and at(1) for the table.
        section.items.push_back(std::make_unique<CHeader>(2));
        auto table = std::make_unique<CTable>();
        // Two column headings, the first standing over the row names, one row and therefore one
        // cell. The section's name is used here, before the section is moved into the file.
        table->FillTexts(section.name, {"Post", "Verdi"}, {"Lys"}, {"1.5 kWh"});
        section.items.push_back(std::move(table));
        file.sections.push_back(std::move(section));
    }
    return file;
}

class OutputDoc : public testing::Test {
protected:
    OutputDoc() { doc.Attach(&tabs, &view); }

    // Reports a failed save with EXPECT, since the ASSERT macros return without a value and cannot
    // be used in a function that returns a path.
    std::filesystem::path Saved(const std::string& name, std::int32_t zones) {
        const std::filesystem::path path = folder.GetPath() / name;
        std::string error;
        EXPECT_TRUE(SaveResultFile(CheckedFixtureFile(path), MakeFile(zones), error)) << error;
        return path;
    }

    // Puts down the bytes as they are, so a test can make files that SaveResultFile would not: cut
    // short, with another heading, or empty.
    std::filesystem::path Written(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path path = folder.GetPath() / name;
        std::string error;
        EXPECT_TRUE(SaveFileAtomically(path, bytes, error)) << error;
        return path;
    }

    // Gives the texts of the whole log, oldest first; a test looking for a new message compares
    // the count before and after.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const CShownMessage& shown : ui.MessageBox().GetLog()) {
            texts.push_back(shown.text);
        }
        return texts;
    }

    // The order of the members matters: `doc` is built last, from `ui`, and destroyed first, while
    // the tabs and the view it was attached to still exist.
    CTemporaryFolder folder;
    CUiTestContext ui{"TERVAK Viewer"};
    CRecordingTabs tabs;
    CRecordingView view;
    CTERVAKOutputDoc doc{ui.Ui()};
};

TEST_F(OutputDoc, AnOpenedFileFillsTheTabsAndGivesItsItemsTheView) {
    // Before a file is opened there is no list, and the zone count is -1, which differs from the 0
    // a file may hold.
    EXPECT_EQ(doc.GetSectionList(), nullptr);
    EXPECT_EQ(doc.GetZoneCount(), -1);
    // The logo is 4 wide and 2 high, 8 pixels in all, so a header that uses it has a right logo
    // rectangle twice as wide as high. It is set before the file is opened.
    doc.SetUserLogo(CImage{0, 4, 2, std::vector<std::uint32_t>(8)});
    ASSERT_TRUE(doc.Open(Saved("two.tvo", 2)));
    EXPECT_EQ(doc.GetZoneCount(), 2);
    EXPECT_EQ(tabs.tabs, (std::vector<std::string>{"Alle soner", "Sone 1", "Sone 2"}));
    EXPECT_EQ(tabs.selected, 0);
    EXPECT_EQ(view.initialUpdates, 1);
    CTERVAKOutputDoc::ItemList* items = doc.GetSectionList();
    ASSERT_NE(items, nullptr);
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    EXPECT_EQ(view.layout.LayoutPages(*items, canvas).pageCount, 1) << "the items were given the view";
    // The cast to a reference throws if the first item is not a CHeader, which fails the test.
    const auto& header = dynamic_cast<const CHeader&>(*items->front());
    EXPECT_EQ(header.GetRightLogoRect().Width(), 2 * header.GetRightLogoRect().Height())
        << "and the user's logo";

    // A second file replaces the first: the three tabs become one, with nothing left over from the
    // file before.
    ASSERT_TRUE(doc.Open(Saved("one.tvo", 1)));
    EXPECT_EQ(doc.GetSectionCount(), 1);
    EXPECT_EQ(tabs.tabs, (std::vector<std::string>{"Alle soner"}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(OutputDoc, AFailedOpenShowsWhyAndKeepsTheDocumentAsItWas) {
    std::string error;
    std::vector<std::uint8_t> truncated = ReadFileBytes(Saved("whole.tvo", 2), 1 << 20, error).value();
    // Cuts the end and leaves the heading whole, so the expected message is about a damaged file
    // and not about a wrong file type.
    truncated.resize(truncated.size() - 7);
    std::vector<std::uint8_t> otherCase(truncated);
    otherCase[1] = static_cast<std::uint8_t>('t'); // "<tERVAK Output File v4>"
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message; // %1: the file in full
        std::uintmax_t size = 0; // when not 0, the file is made this large past its bytes, sparse
        // When given, what is opened in place of a file of the bytes.
        std::function<std::filesystem::path()> place{};
        // Needed because a superuser may read a file whatever its permission bits say; without it
        // the case would fail when the tests run as root.
        bool unprivileged = false; // opened as a user without privileges
    };
    // The cases without a `place` share the name bad.tvo, each writing over the one before. The
    // others make their own path when their turn comes.
    const Case cases[] = {
        {"a gigabyte", truncated,
         "Kan ikke lese resultatfilen '%1': filen er for stor (1 073 741 824 byte; grensen er 536 870 912 byte).",
         std::uintmax_t{1} << 30},
        {"missing", {}, "Kan ikke lese resultatfilen '%1': filen finnes ikke.", 0,
         [this] { return folder.GetPath() / "borte.tvo"; }},
        // As a name typed on the command line: the message names the folder too.
        {"missing, named from the working folder", {}, "Kan ikke lese resultatfilen '%1': filen finnes ikke.", 0,
         [this] { return std::filesystem::relative(folder.GetPath() / "borte.tvo"); }},
        {"a folder", {}, "Kan ikke lese resultatfilen '%1': det er en mappe, ikke en fil.", 0,
         [this] {
             std::filesystem::create_directory(folder.GetPath() / "mappe.tvo");
             return folder.GetPath() / "mappe.tvo";
         }},
        // Never read: a pipe without a writer would keep the viewer waiting.
        {"a pipe", {}, "Kan ikke lese resultatfilen '%1': det er en enhet eller annen spesialfil, ikke en vanlig fil.", 0,
         [this] {
             ::mkfifo((folder.GetPath() / "rør.tvo").c_str(), 0666);
             return folder.GetPath() / "rør.tvo";
         }},
        {"a device", {}, "Kan ikke lese resultatfilen '%1': det er en enhet eller annen spesialfil, ikke en vanlig fil.",
         0, [] { return std::filesystem::path("/dev/zero"); }},
        {"not readable", {}, "Kan ikke lese resultatfilen '%1': du har ikke lesetillatelse.", 0,
         [this] {
             const std::filesystem::path closed = Written("lukket.tvo", {1, 2, 3});
             std::filesystem::permissions(closed, std::filesystem::perms::none);
             // The user without privileges must be able to pass through the folder, or the open
             // would fail on the folder instead of the file. `add` keeps the folder's other
             // permissions.
             std::filesystem::permissions(folder.GetPath(), std::filesystem::perms::others_exec,
                                          std::filesystem::perm_options::add);
             return closed;
         },
         true},
        {"truncated", truncated, "Kan ikke lese resultatfilen '%1': filen er skadet."},
        {"header in another case", otherCase, "Feil filtype (ikke TERVAK resultatfil)"},
        {"empty", {}, "Feil filtype (ikke TERVAK resultatfil)"},
        {"huge section count",
         {23,  '<', 'T', 'E', 'R', 'V', 'A', 'K', ' ', 'O', 'u',  't',  'p',  'u',
          't', ' ', 'F', 'i', 'l', 'e', ' ', 'v', '4', '>', 0xFF, 0xFF, 0xFF, 0x7F},
         "Kan ikke lese resultatfilen '%1': filen er skadet."},
    };
    // Section 2 is made current so that a failed open that fell back to section 0 would be
    // noticed.
    ASSERT_TRUE(doc.Open(Saved("two.tvo", 2)));
    doc.SetCurrentSection(2);
    // Kept as a pointer: the loop checks that the very same list is in use after each failure, not
    // merely an equal one.
    CTERVAKOutputDoc::ItemList* shown = doc.GetSectionList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t messagesBefore = Messages().size();
        const std::filesystem::path bad = c.place ? c.place() : Written("bad.tvo", c.bytes);
        if (c.size != 0) {
            std::filesystem::resize_file(bad, c.size);
        }
        // The privileges are given up from emplace() to reset(), around the open alone; the cases
        // that follow need them again to prepare their files.
        std::optional<CWithoutFilePrivileges> unprivileged;
        if (c.unprivileged) {
            unprivileged.emplace();
        }
        EXPECT_FALSE(doc.Open(bad));
        unprivileged.reset();
        ASSERT_EQ(Messages().size(), messagesBefore + 1);
        // The message is expected to hold the absolute path even where the file was opened by a
        // relative one.
        EXPECT_EQ(Messages().back(), FormatMessageText(c.message, {std::filesystem::absolute(bad).string()}));
        EXPECT_EQ(doc.GetSectionList(), shown);
        EXPECT_EQ(shown->at(1)->GetTitle(), "Sone 2") << "the items in use are still there";
        EXPECT_EQ(doc.GetSectionCount(), 3);
        EXPECT_EQ(doc.GetCurrentSection(), 2);
    }
    // The one initial update came from the good file; none of the failed opens caused another.
    EXPECT_EQ(view.initialUpdates, 1);
    EXPECT_FALSE(doc.Open(folder.GetPath() / "missing.tvo"));
    EXPECT_EQ(doc.GetSectionList(), shown);
}

TEST_F(OutputDoc, SectionsKeepTheirScrollOriginsAndIndexesStayInTheNewFile) {
    ASSERT_TRUE(doc.Open(Saved("two.tvo", 2)));
    // The rectangle goes both ways. On the first call after a section change it brings the place
    // where the old section was left, and it returns with the place of the new one, its size of
    // 800 x 600 unchanged.
    CRect visible(0, 300, 800, 900);
    doc.GetSectionList(&visible);

    doc.SetCurrentSection(1);
    EXPECT_EQ(view.hints, (std::vector<std::uint32_t>{kSectionChangedHint}));
    EXPECT_EQ(doc.GetSectionList(&visible)->at(1)->GetTitle(), "Sone 1");
    EXPECT_EQ(visible, CRect(0, 0, 800, 600)) << "section 1 opens at its top";
    // Stands for the user scrolling section 1 down to 1000. The document first sees it in the next
    // GetSectionList call, made after the change to section 0.
    visible = CRect(0, 1000, 800, 1600);

    doc.SetCurrentSection(1);
    doc.SetCurrentSection(7);
    EXPECT_EQ(view.hints.size(), 1u) << "the current section and one outside change nothing";

    doc.SetCurrentSection(0);
    doc.GetSectionList(&visible);
    EXPECT_EQ(visible, CRect(0, 300, 800, 900)) << "section 0 reopens where it was left";
    doc.SetCurrentSection(1);
    doc.GetSectionList(&visible);
    EXPECT_EQ(visible, CRect(0, 1000, 800, 1600)) << "and so does section 1";

    // Leaves an index that the next file lacks: with 0 zones it has section 0 alone, so both the
    // current and the previous index must go back to 0.
    doc.SetCurrentSection(2);
    ASSERT_TRUE(doc.Open(Saved("one.tvo", 0)));
    EXPECT_EQ(doc.GetCurrentSection(), 0);
    EXPECT_EQ(doc.GetPreviousSection(), 0);
    EXPECT_EQ(tabs.selected, 0);
    EXPECT_EQ(doc.GetSectionList()->at(1)->GetTitle(), "Alle soner");

    doc.ClearSections();
    EXPECT_EQ(doc.GetSectionList(), nullptr);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
