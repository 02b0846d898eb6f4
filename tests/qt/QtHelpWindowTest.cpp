// The help that ships with the program, in the program's own help window.
#include "platform/TemporaryFolder.h"
#include "qt/QtHelp.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace TERVAK_TEST_UNIT {

namespace {

const std::filesystem::path kHelpFolder = std::filesystem::path(TERVAK_SOURCE_DIR) / "data" / "help";

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every page's links lead to pages and files of the help; the start page leads to the three
// pages on getting started, the runs and the result viewer.
TEST(QtHelpWindow, TheShippedHelpHangsTogether) {
    const QRegularExpression link(QStringLiteral(R"((?:href|url)=["]?([^"#>]+))"));
    int pages = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kHelpFolder)) {
        if (entry.path().extension() != ".htm" && entry.path().extension() != ".html") {
            continue;
        }
        SCOPED_TRACE(entry.path().string());
        ++pages;
        const QString text = QString::fromStdString(Read(entry.path()));
        EXPECT_TRUE(text.contains("<meta charset=\"utf-8\">")) << "the pages are UTF-8";
        for (const QRegularExpressionMatch& match : link.globalMatch(text)) {
            const QString target = match.captured(1);
            if (target.startsWith("http")) {
                continue;
            }
            EXPECT_TRUE(std::filesystem::is_regular_file(entry.path().parent_path() / target.toStdString()))
                << target.toStdString();
        }
    }
    EXPECT_GE(pages, 5);
    const QString start = QString::fromStdString(Read(kHelpFolder / "TERVAK" / "index.htm"));
    for (const char* page : {"komme-i-gang.htm", "simuleringer.htm", "resultatviser.htm"}) {
        EXPECT_TRUE(start.contains(page)) << page;
    }
}

// The viewer's start page is its own contents: a link to the page of each thing the viewer does.
TEST(QtHelpWindow, TheViewersHelpStartsOnItsOwnContents) {
    const QString start = QString::fromStdString(Read(kHelpFolder / "TERVAKViewer" / "index.htm"));
    EXPECT_FALSE(start.contains("http-equiv=\"refresh\"")) << "no redirection to the main program's help";
    for (const char* page : {"apne.htm", "soner.htm", "rulling.htm", "kopiere.htm", "utskrift.htm", "fontdlg.htm",
                             "logo.htm"}) {
        EXPECT_TRUE(start.contains(QStringLiteral("href=\"html/") + page + '"')) << page;
    }
    CQtHelp help;
    ASSERT_TRUE(help.DisplayTopic((kHelpFolder / "TERVAKViewer.chm").string()));
    CQtHelpWindow* window = help.Windows().Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QTextBrowser& browser = window->Browser();
    EXPECT_EQ(browser.documentTitle(), "TERVAK Viewer – hjelp");
    browser.setSource(QUrl(QStringLiteral("html/utskrift.htm")));
    EXPECT_EQ(browser.documentTitle(), "Utskrift, forhåndsvisning og skriveroppsett – TERVAK Viewer");
    EXPECT_TRUE(browser.toPlainText().contains("Skriveroppsett"));
    browser.backward();
    EXPECT_TRUE(window->grab().save(QString::fromStdString(
        (std::filesystem::path(TERVAK_TEST_BINARY_DIR) / "qt-output" / "viewer-help.png").string())));
}

// One window serves each program's help, titled as that help's contents page whichever page it
// opened on; a contents page without a title leaves the programs' common one.
TEST(QtHelpWindow, IsTitledAsTheContentsPageOfTheHelpItShows) {
    CTemporaryFolder folder;
    std::filesystem::create_directories(folder.GetPath() / "Egen");
    std::ofstream(folder.GetPath() / "Egen" / "index.htm")
        << "<html><head><meta charset=\"utf-8\"><title> </title>"
           "</head><body>Egen hjelp</body></html>";
    const std::string viewer = (kHelpFolder / "TERVAKViewer.chm").string();
    const struct {
        std::string topic;
        const char* title;
    } cases[] = {
        {viewer + "::/html/utskrift.htm", "TERVAK Viewer – hjelp"},
        {(kHelpFolder / "TERVAK.chm").string() + "::/simuleringer.htm", "TERVAK – hjelp"},
        {(folder.GetPath() / "Egen.chm").string(), "TERVAK – hjelp"},
        {viewer, "TERVAK Viewer – hjelp"},
    };
    CQtHelp help;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic);
        ASSERT_TRUE(help.DisplayTopic(c.topic));
        ASSERT_NE(help.Windows().Window(), nullptr);
        EXPECT_EQ(help.Windows().Window()->windowTitle(), QString::fromUtf8(c.title));
    }
}

// F1 on a page without a help page of its own, then a link, back and the contents button.
TEST(QtHelpWindow, OpensTheStartPageAndFollowsItsLinks) {
    CQtHelp help;
    const std::string file = (kHelpFolder / "TERVAK.chm").string();
    ASSERT_TRUE(help.DisplayTopic(file + "::/html/uten-egen-side.htm"));
    CQtHelpWindow* window = help.Windows().Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QTextBrowser& browser = window->Browser();
    EXPECT_EQ(browser.documentTitle(), "TERVAK – hjelp");
    browser.setSource(QUrl(QStringLiteral("resultatviser.htm")));
    EXPECT_EQ(browser.documentTitle(), "Resultatviseren – TERVAK");
    EXPECT_TRUE(browser.toPlainText().contains("PDF-fil"));
    browser.backward();
    EXPECT_EQ(browser.documentTitle(), "TERVAK – hjelp");
    ASSERT_TRUE(help.DisplayTopic(file + "::/simuleringer.htm"));
    EXPECT_EQ(help.Windows().Window(), window) << "one window serves every topic";
    EXPECT_EQ(browser.documentTitle(), "Simuleringer og evalueringer – TERVAK");
    // Closed and opened again, it comes back wholly on the screen wherever it was left.
    window->close();
    window->move(window->screen()->availableGeometry().bottomRight() - QPoint(100, 100));
    ASSERT_TRUE(help.DisplayTopic(file + "::/simuleringer.htm"));
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
    EXPECT_TRUE(window->grab().save(QString::fromStdString(
        (std::filesystem::path(TERVAK_TEST_BINARY_DIR) / "qt-output" / "help.png").string())));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
