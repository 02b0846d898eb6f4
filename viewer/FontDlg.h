// viewer/FontDlg.h: dialog 201, where the user picks the three report fonts.
#pragma once

#include "ui/FontChooser.h"
#include "ui/HlpDlg.h"
#include "viewer/FontFile.h"

// Three group frames, heading 1, heading 2 and body, each with a button that opens the font
// chooser on its record and an explanation. The dialog works on copies; the caller reads them
// back after OK. "Hjelp" (1935) opens the dialog's help topic.
class CFontDlg : public CHlpDlg {
public:
    static constexpr int kHeading1Id = 1204;
    static constexpr int kHeading2Id = 1220;
    static constexpr int kBodyTextId = 1221;
    static constexpr int kHelpId = 1935;

    CFontDlg(CUiContext& ui, IFontChooser& chooser, const ReportFontRecords& fonts,
             CWnd* parentWindow = nullptr);

    const ReportFontRecords& GetFonts() const { return fonts; }

private:
    void OnHeading1() { Choose(2); }
    void OnHeading2() { Choose(1); }
    void OnBodyText() { Choose(0); }
    // The chooser opens at the record's size in points; on OK the record takes the chosen font,
    // its height the chosen size in tenths of a point. A cancel keeps the record.
    void Choose(std::size_t record);

    IFontChooser& chooser;
    ReportFontRecords fonts;
};

// The chooser's view of a record, and a record of the chooser's answer.
CFontChoice ToFontChoice(const CLogFont& font);
CLogFont FromFontChoice(const CFontChoice& choice);
