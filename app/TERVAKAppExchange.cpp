// app/TERVAKAppExchange.cpp: the file menu's commands of the project exchange and of the older layout.
#include "app/TERVAKApp.h"

#include "app/ImportNoticeDlg.h"
#include "app/ProgramFlags.h"
#include "app/TERVAKDoc.h"
#include "app/XmlImportNotice.h"
#include "app/XmlImportNoticeDlg.h"
#include "platform/AppContext.h"
#include "platform/Numbers.h"
#include "shell/CommandIds.h"
#include "ui/FileDialogs.h"
#include "ui/FrameWnd.h"
#include "ui/UiContext.h"

namespace {

// Runs the file menu's imports and exports. A handler asks for a path, hands it to the document,
// and where it has a notice or message to show, does so only after the document reports success.
// Saving in the older layout goes another way: it uses the document's ordinary save, with a
// program flag set for as long as that save lasts.
constexpr std::string_view kXmlFilter = "XML-filer (*.xml)|*.xml||";
// A gbXML file is often named .gbxml; the import tells it from project XML by its root element.
constexpr std::string_view kXmlImportFilter = "XML-filer (*.xml *.gbxml)|*.xml;*.gbxml||";
constexpr std::string_view kVersion7Filter = "TXI-filer (*.tXi)|*.txi||";
constexpr std::string_view kBrelkFilter = "BRELK inndatafiler (*.bri)|*.bri||";
constexpr std::string_view kKlarnevikFilter = "Klarnevik inndatafil (*.kli)|*.kli||";
constexpr std::string_view kProjectFilter = "TERVAK inndatafil (*.tvi)|*.tvi||";

// An import needs a file that exists; an export needs only its folder, and the dialog asks before
// an existing file is replaced.
constexpr unsigned kOpenFlags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
constexpr unsigned kSaveFlags = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;

// Sets the flag for as long as it lives: the flag is off again however the save ends.
class CFlagScope {
public:
    explicit CFlagScope(int& flag) : flag(flag) { flag = 1; }
    // Sets 0 rather than the earlier value, so two scopes on one flag must not nest: the end of
    // the inner one would switch the flag off for the outer.
    ~CFlagScope() { flag = 0; }
    // The end of a copy would clear the flag while the first scope still needs it.
    CFlagScope(const CFlagScope&) = delete;
    CFlagScope& operator=(const CFlagScope&) = delete;

private:
    int& flag;
};

} // namespace

void CTERVAKApp::AddExchangeCommands() {
    OnCommand(kCmdImportXml, &CTERVAKApp::OnImportXml);
    OnCommand(kCmdExportXml, &CTERVAKApp::OnExportXml);
    OnCommand(kCmdExportVersion7, &CTERVAKApp::OnExportVersion7);
    OnCommand(kCmdImportBrelk, &CTERVAKApp::OnImportBRELK);
    OnCommand(kCmdImportKlarnevik, &CTERVAKApp::OnImportKlarnevik);
    OnCommand(kCmdAddZonesFromFile, &CTERVAKApp::OnAddZonesFromFile);
    // The handler tests the same condition again, so a command that comes without a fresh menu
    // state is still turned away.
    AddUpdate(kCmdAddZonesFromFile, kCmdAddZonesFromFile,
              [this](CCmdUI& state) { state.Enable(!IsEditingBlocked()); });
    OnCommand(kCmdSaveAsVersion5, &CTERVAKApp::OnSaveAsVersion5);
}

// Gives an empty string for a cancelled dialog and for a missing document alike. A caller that
// gets a path may therefore use `document` without testing it; keep that rule when changing the
// early return.
std::string CTERVAKApp::AskExchangeFile(bool open, std::string_view extension, unsigned flags,
                                        std::string_view filter) {
    if (document == nullptr) {
        return {};
    }
    CFileDialog dialog(ui, open, extension, {}, flags, filter);
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : std::string();
}

void CTERVAKApp::OnImportXml() {
    const std::string path = AskExchangeFile(true, "xml", kOpenFlags, kXmlImportFilter);
    std::vector<CElementTookItems> tookItems;
    // The order of the tests matters: the import fills `tookItems`, so the list can be looked at
    // only after it. An import that leaves the list empty shows no notice.
    if (!path.empty() && document->ImportXml(path, &tookItems) && !tookItems.empty()) {
        CXmlImportNoticeDlg(ui, GetMainWnd(), XmlImportNoticeLines(tookItems, kNoticeElements)).DoModal();
    }
}

void CTERVAKApp::OnExportXml() {
    const std::string path = AskExchangeFile(false, "xml", kSaveFlags, kXmlFilter);
    if (!path.empty() && document->ExportXml(path)) {
        ui.ShowMessage(FormatString("Inndata er eksportert til: %s", CTERVAKDoc::FullPath(path).c_str()),
                       MessageButtons::Ok, MessageIcon::Information);
    }
}

void CTERVAKApp::OnExportVersion7() {
    const std::string path = AskExchangeFile(false, "txi", kSaveFlags, kVersion7Filter);
    if (!path.empty() && document->ExportVersion7(path)) {
        ui.ShowMessage(
            FormatString("Data for bygningskropp er lagret i %s", CTERVAKDoc::FullPath(path).c_str()),
            MessageButtons::Ok, MessageIcon::Information);
    }
}

void CTERVAKApp::OnImportBRELK() {
    const std::string path = AskExchangeFile(true, "bri", kOpenFlags, kBrelkFilter);
    if (!path.empty() && document->ImportBRELKFile(path)) {
        CImportNoticeDlg(ui, GetMainWnd()).DoModal();
    }
}

void CTERVAKApp::OnImportKlarnevik() {
    const std::string path = AskExchangeFile(true, "kli", kOpenFlags, kKlarnevikFilter);
    if (!path.empty() && document->ImportKlarnevikFile(path)) {
        CImportNoticeDlg(ui, GetMainWnd()).DoModal();
    }
}

void CTERVAKApp::OnAddZonesFromFile() {
    if (IsEditingBlocked()) {
        return;
    }
    if (const std::string path = AskExchangeFile(true, "tvi", kOpenFlags, kProjectFilter); !path.empty()) {
        document->AddZonesFromFile(path);
    }
}

// The document saves as it always does (page, lock, messages, the question about a changed file);
// the elements' layout differs, and the copy neither becomes the project's file nor saves it.
void CTERVAKApp::OnSaveAsVersion5() {
    const std::string path = AskExchangeFile(false, "tvi", OFN_OVERWRITEPROMPT, kProjectFilter);
    if (path.empty()) {
        return;
    }
    // Set after the path is chosen, so a cancelled dialog never touches it.
    // CTERVAKDoc::IsSavingVersion5012 reads this flag; if it stayed on, later ordinary saves would
    // also be answered with true.
    CFlagScope version5012(context.State<CProgramFlags>().saveVersion5012);
    document->OnSaveDocument(CTERVAKDoc::FullPath(path));
}
