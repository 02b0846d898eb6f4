// ui/NotificationRules.h: which notification a change of control state raises, by its origin.
#pragma once

#include "ui/Notification.h"

enum class StateChange {
    EditText,
    RichEditText,
    ButtonCheck,
    RadioCheck,
    ComboSelection,
    ListBoxSelection,
    CheckListCheck,
    ListViewItemState,
    TreeSelection,
    TabSelection,
    SliderPosition,
    PickerTime,
    ProgressPosition,
};

// Code: a setter called by the program. User: an input entry point (what a backend or a test
// driver calls for a real user action).
enum class Origin { Code, User };

struct CNotificationRule {
    StateChange change;
    Notification beforeByCode; // sent first and may refuse the change
    Notification byCode;
    Notification beforeByUser;
    Notification byUser;
};

// Pages rely on these: code that sets an edit's text runs its change handler as if typed;
// code that sets a check, radio, selection, slider, tab or picker runs none; list-view item
// changes notify from code too; a tree tells the cause of every selection change.
inline constexpr CNotificationRule kNotificationRules[] = {
    {StateChange::EditText, Notification::None, Notification::EditChange, Notification::None,
     Notification::EditChange},
    {StateChange::RichEditText, Notification::None, Notification::None, Notification::None,
     Notification::None},
    {StateChange::ButtonCheck, Notification::None, Notification::None, Notification::None,
     Notification::Clicked},
    {StateChange::RadioCheck, Notification::None, Notification::None, Notification::None,
     Notification::Clicked},
    {StateChange::ComboSelection, Notification::None, Notification::None, Notification::None,
     Notification::SelChange},
    {StateChange::ListBoxSelection, Notification::None, Notification::None, Notification::None,
     Notification::SelChange},
    {StateChange::CheckListCheck, Notification::None, Notification::None, Notification::None,
     Notification::CheckChange},
    {StateChange::ListViewItemState, Notification::None, Notification::ItemChanged, Notification::None,
     Notification::ItemChanged},
    {StateChange::TreeSelection, Notification::SelChanging, Notification::SelChange,
     Notification::SelChanging, Notification::SelChange},
    {StateChange::TabSelection, Notification::None, Notification::None, Notification::SelChanging,
     Notification::SelChange},
    {StateChange::SliderPosition, Notification::None, Notification::None, Notification::None,
     Notification::Scroll},
    {StateChange::PickerTime, Notification::None, Notification::None, Notification::None,
     Notification::DateTimeChange},
    {StateChange::ProgressPosition, Notification::None, Notification::None, Notification::None,
     Notification::None},
};

constexpr bool RulesFollowTheChanges() {
    int index = 0;
    for (const CNotificationRule& rule : kNotificationRules) {
        if (static_cast<int>(rule.change) != index++) {
            return false;
        }
    }
    return index == static_cast<int>(StateChange::ProgressPosition) + 1;
}
static_assert(RulesFollowTheChanges(), "one rule per state change, in the order of the enum");

constexpr const CNotificationRule& RuleFor(StateChange change) {
    return kNotificationRules[static_cast<int>(change)];
}

constexpr Notification NotificationFor(StateChange change, Origin origin) {
    return origin == Origin::Code ? RuleFor(change).byCode : RuleFor(change).byUser;
}

constexpr Notification PreNotificationFor(StateChange change, Origin origin) {
    return origin == Origin::Code ? RuleFor(change).beforeByCode : RuleFor(change).beforeByUser;
}
