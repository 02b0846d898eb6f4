// Typing over a field's text with the keyboard or the desktop's clipboard, whatever is selected:
// the field holds exactly what was typed, and leaving the page stores it.
#include "QtMainProgramFixture.h"

#include "app/ChildFrame.h"
#include "app/InputView.h"
#include "model/Zone.h"
#include "pages/InputPropPage.h"
#include "shell/CommandIds.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>

#include <cstdlib>
#include <optional>

namespace TERVAK_TEST_UNIT {

namespace {

constexpr int kLeakage = 1089; // "Lekkasjetall (N50) [1/h]:" on the zone page

// What the field has selected before the typing, by the keys a user presses.
enum class Selected { All, StartCaret, EndCaret, Middle };

// Each test starts the program anew, inserts one zone and drives the real Qt widget with simulated
// keys. It then compares what the widget shows with what the program's own window object reports.
// The pointers below are fetched once in SetUp, so the tests rely on the page keeping the same
// widgets while they run.
class OverTyping : public QtMainProgram {
protected:
    // The order matters: the zone must exist before its page can be asked for the field, and the
    // layouts are flushed before the lookup. A failed ASSERT here ends SetUp, and googletest then
    // skips the test body, so the tests may use the three pointers without checking them.
    void SetUp() override {
        Start();
        ASSERT_TRUE(app.GetMainWnd()->ExecuteCommand(kCmdInsertZone));
        backend.Host().FlushLayouts();
        zone = dynamic_cast<CZone*>(app.GetDocument()->FindCurrentElement());
        ASSERT_NE(zone, nullptr);
        field = View().GetCurrentPage()->GetDlgItem(kLeakage);
        ASSERT_NE(field, nullptr);
        line = qobject_cast<QLineEdit*>(backend.Host().WidgetOf(*field));
        ASSERT_NE(line, nullptr);
        line->setFocus();
        QTest::qWait(10);
    }

    CInputView& View() { return *static_cast<CChildFrame&>(*app.GetMainWnd()).GetInputView(); }
    // The field shows `old` with the part `selected` selected; returns the selected range.
    std::pair<int, int> Select(const QString& old, Selected selected) {
        // Resets the text through the program's side, so no round depends on what the round before
        // left in the field.
        field->SetWindowText(old.toStdString());
        const auto length = static_cast<int>(old.size());
        switch (selected) {
        case Selected::All:
            QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
            return {0, length};
        case Selected::StartCaret:
            QTest::keyClick(line, Qt::Key_Home);
            return {0, 0};
        case Selected::EndCaret:
            QTest::keyClick(line, Qt::Key_End);
            return {length, length};
        case Selected::Middle:
            QTest::keyClick(line, Qt::Key_Home);
            QTest::keyClick(line, Qt::Key_Right);
            // The caret already stands after the first character, so length - 2 steps leave the
            // last one unselected: "2,50" gets two steps and the range {1, 3}. With "54" no step
            // is taken and the range is the bare caret {1, 1}.
            for (int i = 1; i < length - 1; ++i) {
                QTest::keyClick(line, Qt::Key_Right, Qt::ShiftModifier);
            }
            // The inner min keeps the range in order for short texts: the empty text gives {0, 0}
            // instead of an end at -1.
            return {std::min(1, length), std::max(length - 1, std::min(1, length))};
        }
        // Every enumerator returns inside the switch; this only gives the function a value on the
        // path after it.
        return {0, 0};
    }
    // The number a text stands for, with a decimal comma, when it is one the page takes.
    static std::optional<float> Leakage(const QString& text) {
        const std::string number = text.toStdString();
        // Without a comma both searches give npos and compare equal, so "45" passes, while
        // "5,51,5" has two different positions and is refused.
        if (number.empty() || number.find_first_not_of("0123456789,") != std::string::npos ||
            number.find(',') != number.rfind(',')) {
            return std::nullopt;
        }
        std::string point = number;
        // Where the locale's decimal sign is a point, strtof stops at a comma and would read
        // "10,75" as 10.
        if (const std::size_t comma = point.find(','); comma != std::string::npos) {
            point[comma] = '.';
        }
        const float value = std::strtof(point.c_str(), nullptr);
        // The limit itself is accepted: "00" typed before "100" gives "00100", which counts as
        // 100, while "1005" gives no value.
        return value <= 100 ? std::optional<float>(value) : std::nullopt;
    }
    // Leaves the zone's page for the project's and comes back.
    bool LeaveAndReturn() {
        // Only the result of leaving is returned, since leaving is the step that has to store the
        // field.
        const bool left = View().ShowItem(app.GetDocument()->GetProject(), true);
        View().ShowItem(zone, true);
        backend.Host().FlushLayouts();
        line->setFocus();
        return left;
    }

    CZone* zone = nullptr;
    CWnd* field = nullptr;
    QLineEdit* line = nullptr;
};

TEST_F(OverTyping, TheFieldHoldsWhatWasTypedOrPastedOverAnySelectionAndThePageStoresIt) {
    const QString olds[] = {"1,5", "1,0", "54", "2,50", "100", ""};
    const QString typings[] = {"5,5", "0,7", "45", "5", "00"};
    const std::pair<Selected, const char*> selections[] = {{Selected::All, "all"},
                                                           {Selected::StartCaret, "caret at the start"},
                                                           {Selected::EndCaret, "caret at the end"},
                                                           {Selected::Middle, "middle"}};
    for (const QString& old : olds) {
        for (const auto& [selected, selection] : selections) {
            for (const QString& typed : typings) {
                // The 6 x 4 x 5 x 2 = 240 rounds share one zone and one field.
                for (const bool pasted : {false, true}) {
                    SCOPED_TRACE(testing::Message() << '"' << old.toStdString() << "\", " << selection << ", "
                                                    << (pasted ? "pasted " : "typed ") << typed.toStdString());
                    const auto [from, to] = Select(old, selected);
                    if (pasted) {
                        QGuiApplication::clipboard()->setText(typed);
                        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
                    } else {
                        QTest::keyClicks(line, typed);
                    }
                    // Replacing the range gives the expected text: "1,5" with its middle selected
                    // and "0,7" typed becomes "1" + "0,7" + "5", so "10,75". For a bare caret from
                    // equals to, and nothing is dropped.
                    const QString expected = old.left(from) + typed + old.mid(to);
                    EXPECT_EQ(line->text().toStdString(), expected.toStdString());
                    EXPECT_EQ(field->GetWindowText(), expected.toStdString());
                    // Texts that are no number the page takes, such as "2450", are compared as
                    // text only; the page is not left with them.
                    if (const std::optional<float> value = Leakage(expected)) {
                        EXPECT_TRUE(LeaveAndReturn());
                        EXPECT_FLOAT_EQ(zone->GetValues().leakageN50, *value);
                    }
                }
            }
        }
    }
}

// The multi-line comment goes through the same binding, its changes reported by its document.
TEST_F(OverTyping, TheCommentHoldsWhatWasTypedOverItsSelection) {
    CWnd* comment = View().GetCurrentPage()->GetDlgItem(PageControl::kComment);
    ASSERT_NE(comment, nullptr);
    auto* block = qobject_cast<QPlainTextEdit*>(backend.Host().WidgetOf(*comment));
    ASSERT_NE(block, nullptr);
    QWidget* tabControl = backend.Host().WidgetOf(*View().GetCurrentPage()->GetDlgItem(1549));
    auto* tabs = tabControl != nullptr ? tabControl->findChild<QTabBar*>() : nullptr;
    // The control may hold its tab bar as a child or be the tab bar itself, so both are tried.
    if (tabs == nullptr) {
        tabs = qobject_cast<QTabBar*>(tabControl);
    }
    ASSERT_NE(tabs, nullptr);
    // The comment lies on the last tab, and the assertion below stops the test if this click does
    // not bring it into view.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tabs->count() - 1).center());
    backend.Host().FlushLayouts();
    ASSERT_TRUE(block->isVisible());
    block->setFocus();
    // With the partial selection "1,0 m" loses ",0" and gains "0,", giving "10, m"; "5,5" loses
    // ",5" and gains "5", giving "55".
    const struct {
        const char* old;
        bool all; // else the caret after the first character and the next two selected
        const char* typed;
        const char* expected;
    } cases[] = {
        {"1,5", true, "5,5", "5,5"},
        {"ab\ncd", true, "d\nx", "d\nx"},
        {"1,0 m", false, "0,", "10, m"},
        {"5,5", false, "5", "55"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.old);
        comment->SetWindowText(c.old);
        if (c.all) {
            QTest::keyClick(block, Qt::Key_A, Qt::ControlModifier);
        } else {
            // Control with Home goes to the start of the whole text, not just of the caret's line.
            QTest::keyClick(block, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(block, Qt::Key_Right);
            QTest::keyClick(block, Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClick(block, Qt::Key_Right, Qt::ShiftModifier);
        }
        // A line break is entered with the Return key, so the text is split and only the pieces
        // between breaks are typed as characters: "d\nx" becomes d, Return, x.
        const QStringList lines = QString::fromUtf8(c.typed).split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                QTest::keyClick(block, Qt::Key_Return);
            }
            QTest::keyClicks(block, lines[i]);
        }
        // Both sides must give line breaks as a single "\n" to match the expected text.
        EXPECT_EQ(block->toPlainText().toStdString(), c.expected);
        EXPECT_EQ(comment->GetWindowText(), c.expected);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
