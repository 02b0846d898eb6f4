// evaluation/MunicipalityLoad.cpp: filling the municipality tables from the list files.
#include "evaluation/Municipality.h"

#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/AppContext.h"
#include "platform/DataFileSettings.h"
#include "platform/FileIO.h"
#include "platform/Numbers.h"
#include "ui/MessageFormat.h"
#include "ui/SaveFailureText.h"
#include "xml/XmlDoc.h"
#include "xml/XmlFile.h"

#include <filesystem>
#include <system_error>

namespace {

// Whichever list it is: the message names the file and why it gave no list.
constexpr std::string_view kUnreadableListText = "Kan ikke lese data fra '%1'";
constexpr std::string_view kNoListReason = "filen er ikke en kommuneliste";
constexpr std::string_view kNoXmlReason = "filen er ikke en lesbar xml-fil";
constexpr std::string_view kEmptyListReason = "filen har ingen kommuner";
constexpr int kMostMunicipalityNumber = 10000;

std::string UnreadListText(std::string_view file, std::string_view reason) {
    return MessageWithReason(FormatMessageText(kUnreadableListText, {file}), reason);
}

// The list's file as the messages name it: the path it was read from; a list read from a text
// has the default name.
std::string ListFileName(const XmlDoc& document) {
    return document.GetFileName().empty() ? std::string(kMunicipalitiesFileName) : document.GetFileName();
}

bool IsListRoot(const XmlElem* root) {
    return root != nullptr && GetXmlElementName(*root) == "municipalities";
}

// Reads the children of the root into `table` as far as they are sound. The entries read before a
// fault stay; a root without children leaves the table as it was.
bool FillTable(CAppContext& app, const XmlDoc& document, CMunicipalityList& table) {
    const CXmlReadContext context(app);
    const XmlElem* root = document.GetRoot();
    if (!IsListRoot(root)) {
        context.ShowMessage(UnreadListText(ListFileName(document), kNoListReason));
        return false;
    }
    if (root->GetChildCount() == 0) {
        return false;
    }
    std::vector<CMunicipality> read;
    bool complete = true;
    for (const auto& child : root->GetChildren()) {
        const std::string tag = GetXmlElementName(*child);
        if (tag != "municipality") {
            context.ShowMessage(FormatString("Feil ved lesing av xml-fil: Ukjent tag ('%s')", tag.c_str()));
            complete = false;
            break;
        }
        int number = 0;
        if (ReadXmlCount(context, *child, "number", number, 1, kMostMunicipalityNumber) != kXmlRead) {
            complete = false;
            break;
        }
        // The table keeps its closing entry; a longer file is cut where it reaches it.
        if (static_cast<int>(read.size()) + 1 >= table.GetCapacity()) {
            context.ShowMessage(
                UnreadListText(ListFileName(document),
                               FormatString("filen har flere enn %d kommuner", table.GetCapacity() - 1)));
            complete = false;
            break;
        }
        read.emplace_back(ReadXmlString(*child, "name"), number);
    }
    table.Assign(read);
    return complete;
}

// Why the list file at `path` gives no list to read: empty when `document` holds it, parsed without
// fault; a list without a municipality is one too. A file that is no regular file is not parsed:
// a pipe would keep the start waiting.
std::string ParseListFile(const std::filesystem::path& path, XmlDoc& document) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        document.Load(path.string(), XmlLoadKind::File);
        if (document.GetParseStatus() == 0 && document.IsValid()) {
            const XmlElem* root = document.GetRoot();
            return IsListRoot(root) && root->GetChildCount() == 0 ? std::string(kEmptyListReason)
                                                                  : std::string();
        }
    }
    if (document.GetRefusedFileSize() != 0) {
        return FileTooLargeReason(document.GetRefusedFileSize(), kMaxXmlFileBytes);
    }
    std::string failure;
    int cause = 0;
    if (!ReadFileBytes(path, kMaxXmlFileBytes, failure, nullptr, &cause)) {
        return ReadFailureReason(cause);
    }
    return std::string(kNoXmlReason);
}

// Fills a table with `load` from the list file at `path`. A file that gives no document is told,
// naming it with why, once for as long as it stays so: the lists are read again with every new
// project. `told` keeps what was told of the file last.
void ReadListFile(CAppContext& context, const std::filesystem::path& path,
                  bool (*load)(CAppContext&, const XmlDoc&), std::string& told) {
    XmlDoc document;
    const std::string reason = ParseListFile(path, document);
    if (reason.empty()) {
        told.clear();
        load(context, document);
        return;
    }
    if (std::string text = UnreadListText(path.string(), reason); text != told) {
        CXmlReadContext(context).ShowMessage(text);
        told = std::move(text);
    }
}

} // namespace

bool LoadMunicipalities(CAppContext& context, const XmlDoc& document) {
    return FillTable(context, document, context.State<CMunicipalities>().older);
}

bool LoadMunicipalities2020(CAppContext& context, const XmlDoc& document) {
    return FillTable(context, document, context.State<CMunicipalities>().current);
}

void ReadMunicipalityLists(CAppContext& context) {
    const std::string name = GetDataFileName(context.Settings(), kMunicipalitiesSetting);
    CMunicipalities& tables = context.State<CMunicipalities>();
    ReadListFile(context, context.Paths().FindDataFile(name), &LoadMunicipalities, tables.toldUnread[0]);
    ReadListFile(context, context.Paths().FindDataFile(CurrentMunicipalitiesName(name)),
                 &LoadMunicipalities2020, tables.toldUnread[1]);
}
