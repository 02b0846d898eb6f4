// The desktop's font dialog opens on the face the reports are drawn with, and a face left as it
// was keeps the record's name for it.
#include "qt/QtFontChooser.h"
#include "QtUiFixture.h"

#include <QFontDialog>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace TERVAK_TEST_UNIT {

namespace {

// Runs the font chooser against the desktop's modal font dialog, once for each row of a table. A
// row gives the record's font, the family the dialog must show on opening, the family to pick in
// it, if any, and the font that must come back. WithModalDialog takes both the call that opens the
// dialog and the steps to carry out in it, so the answer is checked after the dialog has closed.
class QtFontChooser : public QtUi {};

TEST_F(QtFontChooser, OpensOnTheFaceDrawnAndKeepsTheRecordsFaceWhereOnlyTheSizeChanges) {
    struct Case {
        const char* what;
        CFontChoice record;
        const char* opensOn; // the family the dialog shows
        const char* chosen;  // the family the user picks, or none
        CFontChoice answer;
    };
    const Case cases[] = {
        {"Arial, drawn with Liberation Sans: the size alone",
         {"Arial", 10},
         "Liberation Sans",
         nullptr,
         {"Arial", 14, 400}},
        {"another face chosen",
         {"Arial", 10},
         "Liberation Sans",
         "Liberation Serif",
         {"Liberation Serif", 14, 400}},
        {"a face the system has",
         {"Liberation Mono", 12},
         "Liberation Mono",
         nullptr,
         {"Liberation Mono", 14, 400}},
    };
    CQtFontChooser chooser(host, test.Ui().Loop());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh in each round, so that an answer from the row before cannot pass for this one's.
        std::optional<CFontChoice> answer;
        WithModalDialog([&] { answer = chooser.ChooseFont(c.record, nullptr); },
                        [&](QDialog& dialog) {
                            auto* fonts = qobject_cast<QFontDialog*>(&dialog);
                            ASSERT_NE(fonts, nullptr);
                            EXPECT_EQ(fonts->currentFont().family().toStdString(), c.opensOn);
                            EXPECT_EQ(fonts->currentFont().pointSizeF(), c.record.points);
                            QFont picked = fonts->currentFont();
                            if (c.chosen != nullptr) {
                                // Skipped where the row has no family to pick: the first row
                                // leaves Liberation Sans standing in the dialog, and the answer
                                // must still say Arial.
                                picked.setFamily(QString::fromUtf8(c.chosen));
                            }
                            // No record has 14 points, so the size in the answer can only come
                            // from the dialog.
                            picked.setPointSize(14);
                            fonts->setCurrentFont(picked);
                        },
                        Qt::Key_Return);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.answer);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
