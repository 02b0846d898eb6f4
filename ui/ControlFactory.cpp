// ui/ControlFactory.cpp: controls from template lines.
#include "ui/ControlFactory.h"

#include "ui/Button.h"
#include "ui/DateTimeCtrl.h"
#include "ui/Edit.h"
#include "ui/ItemsCtrl.h"
#include "ui/ListCtrl.h"
#include "ui/ProgressCtrl.h"
#include "ui/RichEditCtrl.h"
#include "ui/SliderCtrl.h"
#include "ui/Static.h"
#include "ui/TabCtrl.h"
#include "ui/TreeCtrl.h"

#include <algorithm>
#include <iterator>

namespace {

// Turns template style bits into list view settings: kCheckBoxes with kFullRowSelect gives
// LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT, and neither gives 0.
std::unique_ptr<CWnd> MakeListView(unsigned style) {
    auto list = std::make_unique<CListCtrl>();
    list->SetSingleSelection(style & kSingleSel);
    unsigned extended = (style & kCheckBoxes) ? LVS_EX_CHECKBOXES : 0;
    extended |= (style & kFullRowSelect) ? LVS_EX_FULLROWSELECT : 0;
    list->SetExtendedStyle(extended);
    return list;
}

std::unique_ptr<CWnd> MakeEdit(unsigned style) {
    auto edit = std::make_unique<CEdit>(style & kMultiLine);
    edit->SetReadOnly(style & kReadOnly);
    edit->SetWantReturn(style & kWantReturn);
    return edit;
}

// Asks the static and button tables first, so a kind they pair with a finer kind never reaches the
// switch. A kind that leaves the switch by `break` ends in the exception, never in a null pointer.
std::unique_ptr<CWnd> MakeControl(const CControlTemplate& line) {
    if (const auto kind = FindKind(kStaticKinds, line.kind)) {
        return std::make_unique<CStatic>(*kind);
    }
    if (const auto kind = FindKind(kButtonKinds, line.kind)) {
        return std::make_unique<CButton>(*kind);
    }
    const bool sorted = line.style & kSorted;
    switch (line.kind) {
    case ControlKind::Edit:
        return MakeEdit(line.style);
    case ControlKind::RichEdit: {
        auto edit = std::make_unique<CRichEditCtrl>();
        edit->SetReadOnly(line.style & kReadOnly);
        return edit;
    }
    case ControlKind::ComboBox:
        return std::make_unique<CComboBox>(sorted);
    case ControlKind::ListBox:
        return std::make_unique<CListBox>(sorted, line.style & kExtendedSel);
    case ControlKind::CheckListBox:
        return std::make_unique<CCheckListBox>(sorted);
    case ControlKind::ListView:
        return MakeListView(line.style);
    case ControlKind::TreeView:
        return std::make_unique<CTreeCtrl>();
    case ControlKind::TabControl:
        return std::make_unique<CTabCtrl>();
    case ControlKind::Slider: {
        auto slider = std::make_unique<CSliderCtrl>();
        slider->SetVertical(line.style & kVertical);
        return slider;
    }
    case ControlKind::DateTimePicker:
        return std::make_unique<CDateTimeCtrl>();
    case ControlKind::ProgressBar:
        return std::make_unique<CProgressCtrl>();
    // Listed one by one instead of under a `default`, so that a compiler which warns about
    // unhandled enumerators points here when ControlKind grows.
    case ControlKind::Static:
    case ControlKind::Icon:
    case ControlKind::Bitmap:
    case ControlKind::Frame:
    case ControlKind::GroupBox:
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::Window:
    case ControlKind::Dialog:
    case ControlKind::PropertySheet:
    case ControlKind::FrameWindow:
    case ControlKind::View:
    case ControlKind::Splitter:
    case ControlKind::ToolBar:
        break;
    }
    throw std::logic_error("a dialog template cannot hold a window of this kind");
}

// Controls that only show something are no tab stops; radio buttons are one per group.
bool TakesTabStop(ControlKind kind, unsigned style) {
    constexpr ControlKind kShowOnly[] = {
        ControlKind::Static,   ControlKind::Icon,     ControlKind::Bitmap,     ControlKind::Frame,
        ControlKind::GroupBox, ControlKind::RichEdit, ControlKind::ProgressBar};
    // Only the radio button that starts its group is a stop, so Tab enters a group once and not at
    // each of its buttons.
    if (kind == ControlKind::RadioButton) {
        return style & kGroup;
    }
    // Looked up by kind alone: a rich edit gets no tab stop even without kReadOnly.
    return std::find(std::begin(kShowOnly), std::end(kShowOnly), kind) == std::end(kShowOnly);
}

} // namespace

// Makes the object first, then fills in its fields directly from the template line. The unique_ptr
// frees the half-made control if the image check throws.
std::unique_ptr<CWnd> CControlFactory::Create(const CControlTemplate& line, CSize baseUnits) {
    std::unique_ptr<CWnd> control = MakeControl(line);
    control->id = line.id;
    control->text = line.caption;
    control->groupStart = line.style & kGroup;
    // Both conditions must hold: a radio button with kGroup | kNoTabStop passes the first and
    // fails the second, so it is no stop.
    control->tabStop = TakesTabStop(line.kind, line.style) && !(line.style & kNoTabStop);
    control->enabled = !(line.style & kDisabled);
    control->shown = !(line.style & kHidden);
    control->layout = CLayoutHint{line.rect, line.tabIndex, line.groupBoxId, (line.style & kSameRow) != 0};
    // A line without a rectangle leaves the control's own `rect` as constructed; its place then
    // has to come from the layout hint stored above.
    if (line.rect) {
        control->rect = MapDialogRect(*line.rect, baseUnits);
    }
    if (line.imageId != 0) {
        // The class made decides here, not the template kind, so an image id on an edit or a
        // button throws.
        auto* image = dynamic_cast<CStatic*>(control.get());
        if (!image) {
            throw std::logic_error("only static controls show an image");
        }
        const CImage picture{line.imageId, line.imageSize.cx, line.imageSize.cy, {}};
        // Only the Icon kind takes the icon path; an image on any other static kind is set as a
        // bitmap.
        line.kind == ControlKind::Icon ? image->SetIcon(picture) : image->SetBitmap(picture);
    }
    // Set last, when id, text, styles and image are in place.
    control->created = true;
    return control;
}

// The order of the children carries meaning: ControlLabel takes the sibling before a field as its
// label. A line that throws ends the loop with the controls before it already added.
void CControlFactory::CreateAll(CWnd& window, const CDialogTemplate& dialog, CSize baseUnits) {
    for (const CControlTemplate& line : dialog.controls) {
        window.AddChild(Create(line, baseUnits));
    }
}
