// qt/QtToolBarBinding.h: the toolbar.
#pragma once

#include "qt/QtBinding.h"

class CToolBar;

// The toolbar: one button per command with the images of its image lists (hot and disabled
// forms where it has them), greyed and checked as the model says; a click runs the command.
class CQtToolBarBinding : public CQtBinding {
public:
    CQtToolBarBinding(CQtWindowHost& host, CToolBar& toolBar, QWidget* parentArea);

protected:
    void Sync(WndAspect aspect) override;

private:
    void SyncButtons();
    void SyncStates();

    CToolBar& toolBar;
};
