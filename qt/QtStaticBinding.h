// qt/QtStaticBinding.h: static texts, icons, bitmaps and frames.
#pragma once

#include "qt/QtBinding.h"

class CStatic;
class QLabel;

// A text shows its mnemonic only when the layout gave it a control to go to (its buddy);
// otherwise "&&" is a plain "&" and a single "&" is dropped, as a text static shows them. A frame
// draws its outline over what it surrounds and lets the mouse through.
class CQtStaticBinding : public CQtBinding {
public:
    CQtStaticBinding(CQtWindowHost& host, CStatic& control, QWidget* parentArea);

protected:
    void Sync(WndAspect aspect) override;

private:
    CStatic& control;
    QLabel* label = nullptr; // null for frames
};

// The text of a label without a buddy: the mnemonic markers resolved.
QString PlainLabelText(const QString& text);
