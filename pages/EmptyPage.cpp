// pages/EmptyPage.cpp: the template of the pages still to come.
#include "pages/EmptyPage.h"

namespace {

constexpr CControlTemplate kControls[] = {
    {PageControl::kPrevious, ControlKind::PushButton, "<< Forrige side", 0, Dlu(7, 5, 60, 16)},
    {PageControl::kTitle, ControlKind::RichEdit, "", kReadOnly | kNoTabStop, Dlu(72, 9, 201, 14)},
    {PageControl::kNext, ControlKind::PushButton, "Neste side >>", 0, Dlu(278, 6, 60, 16)},
};

constexpr CDialogTemplate kTemplate{0, "", {345, 268}, kControls, kDialogChild};

} // namespace

CEmptyPage::CEmptyPage(CUiContext& ui, IInputView& view) : CInputPropPage(ui, kTemplate, view, "index") {
    SetNoName();
    SetNoComment();
}
