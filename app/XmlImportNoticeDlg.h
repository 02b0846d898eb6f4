// app/XmlImportNoticeDlg.h: the notice after a project-XML import whose elements took other
// database items than the file named.
#pragma once

#include "ui/HlpDlg.h"

#include <string>
#include <vector>

// Shows the notice's lines (XmlImportNoticeLines): the first above the list, the last below it,
// the elements in the list. "OK" closes it; "Hjelp" opens the help page on the import's notes.
class CXmlImportNoticeDlg : public CHlpDlg {
public:
    static constexpr int kHeading = 2090;
    static constexpr int kElementList = 2091;
    static constexpr int kCommentsText = 2092;

    CXmlImportNoticeDlg(CUiContext& ui, CWnd* parentWindow, std::vector<std::string> lines);

protected:
    bool OnInitDialog() override;

private:
    std::vector<std::string> lines;
};
