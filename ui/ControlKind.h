// ui/ControlKind.h: the kinds of windows in the model, which a backend maps to its widgets.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>

enum class ControlKind {
    // Controls, as dialog templates list them
    Static,
    Icon,
    Bitmap,
    Frame,
    GroupBox,
    Edit,
    RichEdit,
    PushButton,
    DefPushButton,
    CheckBox,
    RadioButton,
    ComboBox,
    ListBox,
    CheckListBox,
    ListView,
    TreeView,
    TabControl,
    Slider,
    DateTimePicker,
    ProgressBar,
    // Windows that hold controls
    Window,
    Dialog,
    PropertySheet,
    FrameWindow,
    View,
    Splitter,
    ToolBar,
};

// Styles a template gives a control. Tab stops follow the kind (every control that takes
// input has one, radio buttons only at the start of their group) unless kNoTabStop says no.
enum ControlStyle : unsigned {
    kGroup = 0x1, // first control of a group (radio groups, arrow-key groups)
    kNoTabStop = 0x2,
    kDisabled = 0x4,
    kHidden = 0x8,
    kMultiLine = 0x10,   // edit
    kReadOnly = 0x20,    // edit, rich edit
    kWantReturn = 0x40,  // multi-line edit: Enter makes a new line
    kSorted = 0x80,      // combo box, list box
    kCheckBoxes = 0x100, // list view
    kSingleSel = 0x200,  // list view
    kShowSelAlways = 0x400,
    kVertical = 0x800, // slider
    kFullRowSelect = 0x1000,
    kExtendedSel = 0x2000, // list box: several items selected, with Ctrl and Shift
    kSameRow = 0x4000,     // a field beside the field before it, as in a table of numbers
};

// Lookups in the tables that pair control kinds with the finer kinds of one control class.
template <class Kind, std::size_t N>
constexpr std::optional<Kind> FindKind(const std::pair<ControlKind, Kind> (&table)[N], ControlKind control) {
    for (const auto& [controlKind, kind] : table) {
        if (controlKind == control) {
            return kind;
        }
    }
    return std::nullopt;
}

template <class Kind, std::size_t N>
constexpr ControlKind ControlKindOf(const std::pair<ControlKind, Kind> (&table)[N], Kind kind) {
    for (const auto& [controlKind, finer] : table) {
        if (finer == kind) {
            return controlKind;
        }
    }
    return table[0].first;
}
