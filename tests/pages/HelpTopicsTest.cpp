// Every help topic of the programs opens a page of its own in the help that ships (data/help):
// the topics that pages and dialogs name in the sources, and each element page's topic.
#include "pages/PropertyPages.h"
#include "ui/UiTestContext.h"

#include "ControlTestPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = TERVAK_SOURCE_DIR;
// The folders the programs are built from.
constexpr const char* kProgramFolders[] = {"platform", "ui",       "xml",   "results", "reference", "model",
                                           "envelope", "ventilation", "services", "simulation", "evaluation",
                                           "app",      "pages",    "import", "viewer",  "qt",        "apps"};

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The page a topic ("::/html/zone.htm") opens in the help of the program a source belongs to:
// the viewer's for its own folder, else the main program's.
fs::path PageOf(const std::string& topic, const std::string& folder) {
    const fs::path help = kSourceDir / "data" / "help" / (folder == "viewer" ? "TERVAKViewer" : "TERVAK");
    return help / topic.substr(topic.find_first_not_of(":/"));
}

// Every "::/html/…" topic written in the text; the prefix alone is where code builds a topic.
std::vector<std::string> TopicsIn(const std::string& text) {
    constexpr std::string_view kTopic = "::/html/";
    std::vector<std::string> topics;
    for (std::size_t at = text.find(kTopic); at != std::string::npos; at = text.find(kTopic, at + 1)) {
        const std::size_t end = text.find_first_not_of(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.-", at + kTopic.size());
        if (end != at + kTopic.size()) {
            topics.push_back(text.substr(at, end - at));
        }
    }
    return topics;
}

TEST(HelpTopics, EveryTopicTheSourcesNameHasItsPage) {
    std::set<std::string> checked;
    for (const char* folder : kProgramFolders) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSourceDir / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") {
                continue;
            }
            for (const std::string& topic : TopicsIn(Read(entry.path()))) {
                const fs::path page = PageOf(topic, folder);
                checked.insert(page.string());
                EXPECT_TRUE(fs::is_regular_file(page)) << topic << " of " << entry.path() << ": no " << page;
            }
        }
    }
    EXPECT_GT(checked.size(), 40u) << "the sources name fewer topics than the dialogs have";
}

// The energy label's page, which its tab "Matrikkeldata" sends the user to with "Hjelp", leads to
// the cadastral data's page; the list-editing dialog's page describes the text file it imports.
TEST(HelpTopics, ThePagesATabOrAHintSendsTheUserToHoldWhatTheyPromise) {
    const struct {
        const char* page;
        const char* holds;
    } cases[] = {
        {"energymark.htm", "href=\"matrikkel.htm\""},
        {"energymark.htm", "Manuell innlegging av matrikkelinformasjon"},
        {"listedit.html", "Tekstfil med bygningsdata"},
        {"listedit.html", "<td>zone</td><td>Kontorer</td><td>120</td><td>360</td>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_NE(Read(kSourceDir / "data" / "help" / "TERVAK" / "html" / c.page).find(c.holds), std::string::npos)
            << c.holds;
    }
}

TEST(HelpTopics, EveryElementPageHasItsPage) {
    CUiTestContext test;
    pages_test::CNoInputView view;
    const auto pages = MakePropertyPages(test.Ui(), view);
    ASSERT_EQ(pages.size(), 28u);
    for (std::size_t type = 0; type < pages.size(); ++type) {
        const std::string& path = pages[type]->GetHelpPath();
        SCOPED_TRACE(testing::Message() << "type " << type << ": " << path);
        ASSERT_NE(path.find("::"), std::string::npos);
        EXPECT_TRUE(fs::is_regular_file(PageOf(path.substr(path.find("::")), "pages")));
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
