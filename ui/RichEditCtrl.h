// ui/RichEditCtrl.h: a one-line rich-edit control: a text with one character format.
#pragma once

#include "platform/Colour.h"
#include "ui/Wnd.h"

struct CCharFormat {
    std::string face = "MS Shell Dlg";
    int heightTwips = 160;
    bool bold = false;
    COLORREF colour = RGB(0, 0, 0);

    friend bool operator==(const CCharFormat&, const CCharFormat&) = default;
};

// Its text set by code raises no notification (no change events are asked for).
class CRichEditCtrl : public CWnd {
public:
    ControlKind GetKind() const override { return ControlKind::RichEdit; }

    void SetDefaultCharFormat(const CCharFormat& format);
    const CCharFormat& GetDefaultCharFormat() const { return format; }
    void SetReadOnly(bool on = true);
    bool IsReadOnly() const { return readOnly; }

protected:
    void OnTextSetByCode() override { RaiseChange(StateChange::RichEditText, Origin::Code); }
    void TakeOver(CWnd& placeholder) override;

private:
    CCharFormat format;
    bool readOnly = false;
};
