// pages/PropertyPages.h: the page of every element type, in type-code order.
#pragma once

#include "pages/InputPropPage.h"

#include <memory>
#include <vector>

// 28 pages: entry i is the page of element type code i.
std::vector<std::unique_ptr<CInputPropPage>> MakePropertyPages(CUiContext& ui, IInputView& view);
