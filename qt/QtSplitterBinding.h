// qt/QtSplitterBinding.h: the static splitter.
#pragma once

#include "qt/QtBinding.h"

class CSplitterWnd;

// One row of panes side by side. Column widths come from the model; a bar the user drags
// sets the width of the column left of it.
class CQtSplitterBinding : public CQtBinding {
public:
    CQtSplitterBinding(CQtWindowHost& host, CSplitterWnd& splitter, QWidget* parentArea);

    void PlaceChildren() override;

protected:
    void Sync(WndAspect aspect) override;

private:
    CSplitterWnd& splitter;
};
