// The tab strip keeps its tabs' sizes: whatever is inserted, renamed or removed, and after a change
// of font or style, its tabs lie where a plain tab bar with the same tabs puts them.
#include "qt/QtTabStrip.h"

#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace TERVAK_TEST_UNIT {

namespace {

QString RandomText(std::mt19937& random) {
    static const QString kWords[] = {"Sone", "Kontor", "Møterom 2. etasje", "W", "Lager og verksted", "Æ",
                                     "Korridor nord", "Teknisk rom med ventilasjonsaggregat"};
    std::uniform_int_distribution<int> word(0, static_cast<int>(std::size(kWords)) - 1);
    return kWords[word(random)] + " " + QString::number(word(random));
}

void ExpectSameTabs(const QTabBar& plain, const QTabBar& strip, const std::string& after) {
    ASSERT_EQ(plain.count(), strip.count()) << after;
    for (int i = 0; i < plain.count(); ++i) {
        EXPECT_EQ(plain.tabText(i), strip.tabText(i)) << after << ", tab " << i;
        EXPECT_EQ(plain.tabRect(i), strip.tabRect(i)) << after << ", tab " << i;
    }
    EXPECT_EQ(plain.sizeHint(), strip.sizeHint()) << after;
    EXPECT_EQ(plain.minimumSizeHint(), strip.minimumSizeHint()) << after;
}

// Both bars alike but for the kept sizes; wide enough for some tabs, not for all.
void Prepare(QTabBar& bar) {
    bar.setExpanding(false);
    bar.setDrawBase(true);
    bar.resize(700, 30);
}

TEST(QtTabStrip, PutsItsTabsWhereAPlainTabBarDoesThroughInsertionsRenamesRemovalsFontAndStyleChanges) {
    QTabBar plain(nullptr);
    CQtTabStrip strip(nullptr);
    Prepare(plain);
    Prepare(strip);
    std::mt19937 random(20261214);
    for (int step = 0; step < 400; ++step) {
        std::uniform_int_distribution<int> operation(0, 9);
        const int choice = operation(random);
        const int count = plain.count();
        const int at = std::uniform_int_distribution<int>(0, count)(random);
        std::string done;
        if (choice < 5 || count == 0) {
            const QString text = RandomText(random);
            plain.insertTab(at, text);
            strip.InsertText(at, text);
            done = "inserting at " + std::to_string(at);
        } else if (choice < 8) {
            const QString text = RandomText(random);
            plain.setTabText(at % count, text);
            strip.SetText(at % count, text);
            done = "renaming " + std::to_string(at % count);
        } else {
            plain.removeTab(at % count);
            strip.RemoveText(at % count);
            done = "removing " + std::to_string(at % count);
        }
        if (step % 100 == 99) {
            QFont font = QApplication::font();
            font.setPointSize(8 + step / 50);
            plain.setFont(font);
            strip.setFont(font);
            done += " and a font of " + std::to_string(font.pointSize()) + " points";
        }
        if (step % 100 == 49) {
            // A style sheet's padding changes every tab's size but not its text or the font.
            const int padding = 1 + step / 25;
            const QString sheet =
                QStringLiteral("QTabBar::tab { padding: %1px %2px; }").arg(padding).arg(2 * padding);
            plain.setStyleSheet(sheet);
            strip.setStyleSheet(sheet);
            done += " and a tab padding of " + std::to_string(padding) + " px";
        }
        ExpectSameTabs(plain, strip, "step " + std::to_string(step) + ", " + done);
        if (HasFailure()) {
            return;
        }
    }
}

// Indices outside the tabs change nothing and are measured as QTabBar measures them.
TEST(QtTabStrip, IgnoresIndicesOutsideItsTabs) {
    QTabBar plain(nullptr);
    CQtTabStrip strip(nullptr);
    Prepare(plain);
    Prepare(strip);
    for (const int at : {-5, 0, 40, 1}) {
        plain.insertTab(at, "Sone " + QString::number(at));
        strip.InsertText(at, "Sone " + QString::number(at));
    }
    plain.setTabText(7, "Ingen");
    strip.SetText(7, "Ingen");
    plain.removeTab(-1);
    strip.RemoveText(-1);
    plain.removeTab(9);
    strip.RemoveText(9);
    ExpectSameTabs(plain, strip, "indices outside the tabs");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
