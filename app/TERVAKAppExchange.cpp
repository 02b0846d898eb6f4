// app/TERVAKAppExchange.cpp: the file menu's commands of the project exchange.
#include "app/TERVAKApp.h"

#include "app/ImportNoticeDlg.h"
#include "app/TERVAKDoc.h"
#include "platform/Numbers.h"
#include "ui/FileDialogs.h"
#include "ui/FrameWnd.h"
#include "ui/UiContext.h"

namespace {

constexpr int kAddZonesFromFile = 32875;
constexpr int kImportXml = 32889;
constexpr int kExportXml = 32901;
constexpr int kExportVersion7 = 32918;
constexpr int kImportBrelk = 32849;
constexpr int kImportKlarnevik = 32871;

constexpr std::string_view kXmlFilter = "XML-filer (*.xml)|*.xml||";
constexpr std::string_view kVersion7Filter = "TXI-filer (*.tXi)|*.txi||";
constexpr std::string_view kBrelkFilter = "BRELK inndatafiler (*.bri)|*.bri||";
constexpr std::string_view kKlarnevikFilter = "Klarnevik inndatafil (*.kli)|*.kli||";
constexpr std::string_view kProjectFilter = "TERVAK inndatafil (*.tvi)|*.tvi||";

constexpr unsigned kOpenFlags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
constexpr unsigned kSaveFlags = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;

} // namespace

void CTERVAKApp::AddExchangeCommands() {
    AddCommand(kImportXml, kImportXml, [this](int) { OnImportXml(); });
    AddCommand(kExportXml, kExportXml, [this](int) { OnExportXml(); });
    AddCommand(kExportVersion7, kExportVersion7, [this](int) { OnExportVersion7(); });
    AddCommand(kImportBrelk, kImportBrelk, [this](int) { OnImportBRELK(); });
    AddCommand(kImportKlarnevik, kImportKlarnevik, [this](int) { OnImportKlarnevik(); });
    AddCommand(kAddZonesFromFile, kAddZonesFromFile, [this](int) { OnAddZonesFromFile(); });
}

std::string CTERVAKApp::AskExchangeFile(bool open, std::string_view extension, unsigned flags,
                                        std::string_view filter) {
    if (document == nullptr) {
        return {};
    }
    CFileDialog dialog(ui, open, extension, {}, flags, filter);
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : std::string();
}

void CTERVAKApp::OnImportXml() {
    if (const std::string path = AskExchangeFile(true, "xml", kOpenFlags, kXmlFilter); !path.empty()) {
        document->ImportXml(path);
    }
}

void CTERVAKApp::OnExportXml() {
    const std::string path = AskExchangeFile(false, "xml", kSaveFlags, kXmlFilter);
    if (!path.empty() && document->ExportXml(path)) {
        ui.ShowMessage(FormatString("Inndata er eksportert til: %s", CTERVAKDoc::FullPath(path).c_str()));
    }
}

void CTERVAKApp::OnExportVersion7() {
    const std::string path = AskExchangeFile(false, "txi", kSaveFlags, kVersion7Filter);
    if (!path.empty() && document->ExportVersion7(path)) {
        ui.ShowMessage(
            FormatString("Data for bygningskropp er lagret i %s", CTERVAKDoc::FullPath(path).c_str()));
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
    if (const std::string path = AskExchangeFile(true, "tvi", kOpenFlags, kProjectFilter); !path.empty()) {
        document->AddZonesFromFile(path);
    }
}
