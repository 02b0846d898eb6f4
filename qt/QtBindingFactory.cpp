// qt/QtBindingFactory.cpp: control kinds to bindings.
#include "qt/QtBindingFactory.h"

#include "qt/QtButtonBinding.h"
#include "qt/QtComboBinding.h"
#include "qt/QtContainerBinding.h"
#include "qt/QtCustomBinding.h"
#include "qt/QtDialogBinding.h"
#include "qt/QtEditBinding.h"
#include "qt/QtFrameBinding.h"
#include "qt/QtListBoxBinding.h"
#include "qt/QtListViewBinding.h"
#include "qt/QtPickerBinding.h"
#include "qt/QtProgressBinding.h"
#include "qt/QtRichEditBinding.h"
#include "qt/QtScrollViewBinding.h"
#include "qt/QtSliderBinding.h"
#include "qt/QtSplitterBinding.h"
#include "qt/QtStaticBinding.h"
#include "qt/QtTabBinding.h"
#include "qt/QtToolBarBinding.h"
#include "qt/QtTreeBinding.h"
#include "ui/Button.h"
#include "ui/DateTimeCtrl.h"
#include "ui/Dialog.h"
#include "ui/Edit.h"
#include "ui/FrameWnd.h"
#include "ui/ItemsCtrl.h"
#include "ui/ListCtrl.h"
#include "ui/ProgressCtrl.h"
#include "ui/RichEditCtrl.h"
#include "ui/SliderCtrl.h"
#include "ui/SplitterWnd.h"
#include "ui/Static.h"
#include "ui/TabCtrl.h"
#include "ui/ToolBar.h"
#include "ui/TreeCtrl.h"
#include "ui/View.h"

namespace {

// Chooses the binding for a window from what the window is and how it paints, and hands it to the
// caller as sole owner. Scrolling views are picked out first, then windows that paint themselves,
// and only the rest go by their control kind. Most kinds pass through one helper that casts the
// window to the class its binding works on, so a window's kind and its C++ class must agree. The
// binding makes its widget under the given parent area and deletes it in its own destructor.
template <class Binding, class Window>
std::unique_ptr<CQtBinding> Make(CQtWindowHost& host, CWnd& window, QWidget* parentArea) {
    // The cast is to a reference, so a window whose class does not match its kind throws
    // std::bad_cast here, before a widget is made.
    return std::make_unique<Binding>(host, dynamic_cast<Window&>(window), parentArea);
}

} // namespace

std::unique_ptr<CQtBinding> MakeBinding(CQtWindowHost& host, CWnd& window, QWidget* parentArea) {
    // Must stay ahead of the custom paint test: a view with scroll bars that also paints itself
    // would otherwise get the plain canvas binding. A view without scroll bars falls through to
    // the tests below.
    if (auto* view = dynamic_cast<CView*>(&window); view != nullptr && view->HasScrollBars()) {
        return std::make_unique<CQtScrollViewBinding>(host, *view, parentArea);
    }
    // Comes before the switch so that, say, a push button with its own paint routine gets the
    // canvas and not a QPushButton.
    if (window.HasCustomPaint()) {
        return std::make_unique<CQtCustomBinding>(host, window, parentArea);
    }
    // There is no default label, so a compiler that checks enum switches can point out a kind
    // added without a case here.
    switch (window.GetKind()) {
    case ControlKind::Static:
    case ControlKind::Icon:
    case ControlKind::Bitmap:
    case ControlKind::Frame:
        return Make<CQtStaticBinding, CStatic>(host, window, parentArea);
    // A group box belongs with the buttons because its model class is CButton too; the binding
    // picks the Qt widget from the button kind.
    case ControlKind::GroupBox:
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        return Make<CQtButtonBinding, CButton>(host, window, parentArea);
    case ControlKind::Edit:
        return Make<CQtEditBinding, CEdit>(host, window, parentArea);
    case ControlKind::RichEdit:
        return Make<CQtRichEditBinding, CRichEditCtrl>(host, window, parentArea);
    case ControlKind::ComboBox:
        return Make<CQtComboBinding, CComboBox>(host, window, parentArea);
    case ControlKind::ListBox:
    case ControlKind::CheckListBox:
        return Make<CQtListBoxBinding, CListBox>(host, window, parentArea);
    case ControlKind::ListView:
        return Make<CQtListViewBinding, CListCtrl>(host, window, parentArea);
    case ControlKind::TreeView:
        return Make<CQtTreeBinding, CTreeCtrl>(host, window, parentArea);
    case ControlKind::TabControl:
        return Make<CQtTabBinding, CTabCtrl>(host, window, parentArea);
    case ControlKind::Slider:
        return Make<CQtSliderBinding, CSliderCtrl>(host, window, parentArea);
    case ControlKind::DateTimePicker:
        return Make<CQtPickerBinding, CDateTimeCtrl>(host, window, parentArea);
    case ControlKind::ProgressBar:
        return Make<CQtProgressBinding, CProgressCtrl>(host, window, parentArea);
    case ControlKind::Dialog:
        return Make<CQtDialogBinding, CDialog>(host, window, parentArea);
    case ControlKind::FrameWindow:
        return Make<CQtFrameBinding, CFrameWnd>(host, window, parentArea);
    case ControlKind::ToolBar:
        return Make<CQtToolBarBinding, CToolBar>(host, window, parentArea);
    case ControlKind::Splitter:
        return Make<CQtSplitterBinding, CSplitterWnd>(host, window, parentArea);
    case ControlKind::Window:
    case ControlKind::View:
    case ControlKind::PropertySheet:
        return std::make_unique<CQtContainerBinding>(host, window, parentArea);
    }
    // Reached only by a value that none of the cases names; such a window still gets a container.
    return std::make_unique<CQtContainerBinding>(host, window, parentArea);
}
