// pages/EmptyPage.h: the page of an element type whose own page is still to come: the title and
// the navigation buttons only.
#pragma once

#include "pages/InputPropPage.h"

// Its element's values stay as they are: the page exchanges no name, no comment, nothing else.
class CEmptyPage : public CInputPropPage {
public:
    CEmptyPage(CUiContext& ui, IInputView& view);
};
