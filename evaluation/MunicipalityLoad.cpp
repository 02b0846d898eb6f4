// evaluation/MunicipalityLoad.cpp: filling the municipality tables from the list files.
#include "evaluation/Municipality.h"

#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/AppContext.h"
#include "platform/Numbers.h"
#include "xml/XmlDoc.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr std::string_view kUnreadableListText = "Kan ikke lese data fra 'kommunenr.xml'";
constexpr std::string_view kCurrentListFileName = "kommunenr2020.xml";

// Reads the children of the root into `table` as far as they are sound. The entries read before a
// fault stay; a root without children leaves the table as it was.
bool FillTable(CAppContext& app, const XmlDoc& document, CMunicipalityList& table) {
    const CXmlReadContext context(app);
    const XmlElem* root = document.GetRoot();
    if (root == nullptr || GetXmlElementName(*root) != "municipalities") {
        context.ShowMessage(std::string(kUnreadableListText));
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
        float number = 0;
        if (ReadXmlFloat(context, *child, "number", number, 1, 10000, XmlUnit::None) != kXmlRead) {
            complete = false;
            break;
        }
        // The table keeps its closing entry; a longer file is cut where it reaches it.
        if (static_cast<int>(read.size()) + 1 >= table.GetCapacity()) {
            context.ShowMessage(std::string(kUnreadableListText));
            complete = false;
            break;
        }
        read.emplace_back(ReadXmlString(*child, "name"), static_cast<int>(number));
    }
    table.Assign(read);
    return complete;
}

// The file's document when it exists and parses without fault.
std::unique_ptr<XmlDoc> ParseListFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return nullptr;
    }
    auto document = std::make_unique<XmlDoc>(path.string(), XmlLoadKind::File);
    if (document->GetParseStatus() != 0 || !document->IsValid()) {
        return nullptr;
    }
    return document;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace

bool LoadMunicipalities(CAppContext& context, const XmlDoc& document) {
    return FillTable(context, document, context.State<CMunicipalities>().older);
}

bool LoadMunicipalities2020(CAppContext& context, const XmlDoc& document) {
    return FillTable(context, document, context.State<CMunicipalities>().current);
}

void ReadMunicipalityLists(CAppContext& context) {
    const std::string name =
        context.Settings().GetStringOrInstalled("Files", "Municipalities", kMunicipalitiesFileName);
    if (const auto older = ParseListFile(context.Paths().FindDataFile(name))) {
        LoadMunicipalities(context, *older);
    }
    const std::string currentName = ReplaceAll(name, kMunicipalitiesFileName, kCurrentListFileName);
    if (const auto current = ParseListFile(context.Paths().FindDataFile(currentName))) {
        LoadMunicipalities2020(context, *current);
    }
}
