// qt/QtRichEditBinding.h: the one-line rich edit.
#pragma once

#include "qt/QtBinding.h"

class CRichEditCtrl;

// The rich edit shows its text read-only in its character format (the title line of a page).
class CQtRichEditBinding : public CQtBinding {
public:
    CQtRichEditBinding(CQtWindowHost& host, CRichEditCtrl& edit, QWidget* parentArea);

protected:
    void Sync(WndAspect aspect) override;

private:
    CRichEditCtrl& edit;
};
