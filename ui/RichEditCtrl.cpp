// ui/RichEditCtrl.cpp: the one-line rich-edit control.
#include "ui/RichEditCtrl.h"

// Holds the default character format and the read-only flag; setting a format always reports a
// change, setting the flag only when it differs.
void CRichEditCtrl::SetDefaultCharFormat(const CCharFormat& newFormat) {
    format = newFormat;
    Changed(WndAspect::Format);
}

void CRichEditCtrl::SetReadOnly(bool on) {
    if (readOnly != on) {
        readOnly = on;
        Changed(WndAspect::Format);
    }
}

void CRichEditCtrl::TakeOver(CWnd& placeholder) {
    CWnd::TakeOver(placeholder);
    TakeMembers(*this, placeholder, &CRichEditCtrl::format, &CRichEditCtrl::readOnly);
}
