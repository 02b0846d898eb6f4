// The scripted message box: queued answers, the default button without one, and a log of every box.
#include "platform/ScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace TERVAK_TEST_UNIT {

namespace {

// One box serves all rows with nothing queued, so each answer comes from the button set alone and
// the log grows by one entry per row.
TEST(ScriptedMessageBox, AnswersTheDefaultButtonWhenNothingIsQueued) {
    struct Case {
        MessageButtons buttons;
        MessageAnswer answer;
    };
    // YesNo and YesNoDefaultNo offer the same buttons and differ only in the default, Yes against
    // No.
    const Case cases[] = {
        {MessageButtons::Ok, MessageAnswer::Ok},
        {MessageButtons::OkCancel, MessageAnswer::Ok},
        {MessageButtons::YesNo, MessageAnswer::Yes},
        {MessageButtons::YesNoDefaultNo, MessageAnswer::No},
        {MessageButtons::YesNoCancel, MessageAnswer::Yes},
        {MessageButtons::RetryCancel, MessageAnswer::Retry},
    };
    CScriptedMessageBox box;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        EXPECT_EQ(box.Show("text", "TERVAK", c.buttons, MessageIcon::None), c.answer);
        // Stops the test before back() is called on an empty log, which would be undefined.
        ASSERT_FALSE(box.GetLog().empty());
        EXPECT_EQ(box.GetLog().back().answer, c.answer);
    }
    EXPECT_EQ(box.GetLog().size(), std::size(cases));
}

// Two answers are queued for three boxes, so the last one shows the change from queued answers to
// the default.
TEST(ScriptedMessageBox, GivesQueuedAnswersInOrderAndLogsEachBox) {
    CScriptedMessageBox box;
    box.QueueAnswer(MessageAnswer::No);
    box.QueueAnswer(MessageAnswer::Cancel);
    EXPECT_EQ(
        box.Show("Lagre forandringer i NyFil?", "TERVAK", MessageButtons::YesNoCancel, MessageIcon::Question),
        MessageAnswer::No);
    // The first box took one of the two answers; Cancel is still waiting.
    EXPECT_EQ(box.GetAnswersLeft(), 1u);
    EXPECT_EQ(
        box.Show("Kan ikke åpne klimafil for lesing", "TERVAK", MessageButtons::OkCancel, MessageIcon::Error),
        MessageAnswer::Cancel);
    // The queue is empty by now, so the Ok comes from the button set.
    EXPECT_EQ(box.Show("Ferdig", "TERVAK", MessageButtons::Ok, MessageIcon::Information), MessageAnswer::Ok);

    // Must hold before the entries are indexed below.
    ASSERT_EQ(box.GetLog().size(), 3u);
    const CShownMessage& first = box.GetLog()[0];
    EXPECT_EQ(first.text, "Lagre forandringer i NyFil?");
    EXPECT_EQ(first.caption, "TERVAK");
    EXPECT_EQ(first.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(first.icon, MessageIcon::Question);
    EXPECT_EQ(first.answer, MessageAnswer::No);
    EXPECT_EQ(box.GetLog()[1].icon, MessageIcon::Error);
}

// An answer that the box has no button for is a mistake in the test's script, and throwing reveals
// it instead of letting the default cover it.
TEST(ScriptedMessageBox, RefusesAQueuedAnswerThatIsNoButtonOfTheBox) {
    const std::pair<MessageButtons, MessageAnswer> mismatches[] = {
        {MessageButtons::Ok, MessageAnswer::Cancel},         {MessageButtons::YesNo, MessageAnswer::Cancel},
        {MessageButtons::OkCancel, MessageAnswer::Yes},      {MessageButtons::RetryCancel, MessageAnswer::Ok},
        {MessageButtons::YesNoCancel, MessageAnswer::Retry},
    };
    for (const auto& [buttons, answer] : mismatches) {
        SCOPED_TRACE(static_cast<int>(buttons));
        // A new box for each pair, so that an answer left from a refused one cannot reach the
        // next.
        CScriptedMessageBox box;
        box.QueueAnswer(answer);
        EXPECT_THROW(box.Show("text", "TERVAK", buttons, MessageIcon::Warning), std::logic_error);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
