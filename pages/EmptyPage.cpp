// pages/EmptyPage.cpp: the template of the pages still to come.
#include "pages/EmptyPage.h"

namespace {

constexpr CDialogTemplate kTemplate{0, "", {345, 268}, kNavigationControls, kDialogChild};

} // namespace

CEmptyPage::CEmptyPage(CUiContext& ui, IInputView& view) : CInputPropPage(ui, kTemplate, view, "index") {
    SetNoName();
    SetNoComment();
}
