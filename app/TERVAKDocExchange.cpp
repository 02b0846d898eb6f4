// app/TERVAKDocExchange.cpp: project XML in and out, the version-7 export, and zones from another project
// file.
#include "app/TERVAKDoc.h"

#include "app/ProjectContents.h"
#include "app/ProjectFile.h"
#include "app/TERVAKApp.h"
#include "app/XmlImportNotice.h"
#include "model/ElementXmlReaders.h"
#include "model/IfcMissingValues.h"
#include "model/Project.h"
#include "model/XmlReadContext.h"
#include "platform/AppContext.h"
#include "platform/FileIO.h"
#include "platform/Numbers.h"
#include "ui/MessageFormat.h"
#include "ui/SaveFailureText.h"
#include "ui/UserFileWrites.h"
#include "xml/XmlDoc.h"
#include "xml/XmlFile.h"

#include <cerrno>
#include <string_view>

namespace {

constexpr const char* kXmlOpenFailed = "Feil ved åpning av xml-fil";
constexpr const char* kUnreadableXml = "Feil ved åpning av xml-fil: Dette er ikke en lesbar xml-fil";
constexpr const char* kXmlTooDeep =
    "Feil ved åpning av xml-fil: Elementene er nestet for dypt (mer enn %d nivåer)";
constexpr const char* kUnreadableTag =
    "Feil ved åpning av xml-fil: Attributtene i taggen %s kan ikke leses (en verdi må stå i anførselstegn)";
constexpr const char* kRepeatedAttribute =
    "Feil ved åpning av xml-fil: Taggen %s har attributtet '%s' mer enn én gang";
constexpr std::string_view kCannotCreateXml = "Kan ikke opprette xml-fil '%1'";
constexpr const char* kCannotOpenImport = "Klarer ikke å åpne filen som skal importeres.";
// A model that would make a project larger than one may hold is refused as an unreadable one.
constexpr const char* kIfcTooLarge = "Feil ved lesing av IFC-filen";

// A missing file would load as an empty document: it is no readable XML either.
bool IsReadableXml(const std::string& path, const XmlDoc& xml) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && xml.IsValid() && xml.GetParseStatus() == 0;
}

// Why the import does not take the file loaded into `xml`: empty when it may. A file refused
// for its size, or for too many elements or levels, is told so rather than called unreadable.
std::string RefusalOf(const std::string& path, const XmlDoc& xml) {
    if (xml.GetRefusedFileSize() != 0) {
        return ReadFailureMessage(kXmlOpenFailed, xml.GetRefusedFileSize(), kMaxXmlFileBytes);
    }
    if (xml.IsTooLarge()) {
        return std::string(kXmlTooLargeText);
    }
    if (xml.IsTooDeep()) {
        return FormatString(kXmlTooDeep, kMaxXmlDepth);
    }
    if (!xml.GetRepeatedAttribute().empty()) {
        return FormatString(kRepeatedAttribute, xml.GetUnreadableTag().c_str(),
                            xml.GetRepeatedAttribute().c_str());
    }
    if (!xml.GetUnreadableTag().empty()) {
        return FormatString(kUnreadableTag, xml.GetUnreadableTag().c_str());
    }
    return IsReadableXml(path, xml) ? std::string() : kUnreadableXml;
}

// Whether the import reads the project XML `xml` of `project` back: its elements within the
// memory budget of the file's size. The file is measured only when the budget of an empty file
// does not hold them already.
bool XmlReadsBack(XmlDoc& xml, const CProject& project, const CProjectFileBounds& bounds) {
    const std::size_t memory = project.GetElementMemory();
    if (memory <= bounds.XmlBudget(0)) {
        return true;
    }
    std::string text;
    xml.WriteTo(text, true, XmlOutputKind::Utf8File);
    return memory <= bounds.XmlBudget(text.size());
}

} // namespace

// The file is judged before the question about the open project. Its elements are charged to the
// budget of its size while they are parsed, and again as the project's elements are made of them.
bool CTERVAKDoc::ImportXml(const std::string& path, std::vector<CElementTookItems>* tookItems) {
    std::error_code sizeError;
    const std::uintmax_t fileBytes = std::filesystem::file_size(path, sizeError);
    CXmlReadContext context(app.Context());
    context.memoryBudget =
        app.Context().State<CProjectFileBounds>().XmlBudget(sizeError ? 0 : static_cast<std::size_t>(fileBytes));
    XmlDoc xml;
    xml.SetElementBudget(ProjectXmlElementBudget(app.Context().State<CClassRegistry>(), context.memoryBudget));
    xml.Load(path, XmlLoadKind::File);
    if (const std::string refusal = RefusalOf(path, xml); !refusal.empty()) {
        ShowMessage(refusal);
        return false;
    }
    // Two elements of the file may carry one key: the later one takes a key of its own.
    if (!ImportReplacing(
            [&xml, &context](CProjectContents& contents) {
                return contents.project->ReadXml(xml, context) != 0 && !context.cancelled &&
                       contents.MakeIdsUnique();
            },
            &context.cancelled)) {
        return false;
    }
    importedFrom = FullPath(path);
    // The page shown before belonged to the project that is gone.
    ConnectViews(false);
    if (tookItems != nullptr) {
        *tookItems = ElementsTookItems(context.itemNotes.GetNotedElements(), *project);
    }
    return true;
}

// Besides the zones, the new project holds its climate element, energy supply and runs.
bool CTERVAKDoc::ImportIfc(const std::string& projectName, const IIfcBuildingView& building, int buildingType,
                           int locationIndex, std::vector<std::string>* missing) {
    constexpr std::size_t kProjectRoots = 3;
    const std::size_t elementLimit =
        app.Context().State<CProjectFileBounds>().DocumentBudget(0) / CProjectFileBounds::kLargestElementBytes;
    if (CProject::CountIfcElements(building) + kProjectRoots > elementLimit) {
        ShowMessage(kIfcTooLarge);
        return false;
    }
    CIfcMissingValues notFound;
    if (!ImportReplacing([&](CProjectContents& contents) {
            contents.climate->SetLocationByIndex(locationIndex);
            contents.project->ImportIfcBuilding(projectName, building, buildingType, notFound);
            return true;
        })) {
        return false;
    }
    if (missing != nullptr) {
        *missing = notFound.GetValues();
    }
    ConnectViews(true);
    return true;
}

// The open project stays until the new one is whole: the user may still keep a registered run
// going, cancel at the question, or at a question of the reader, and after them only a project
// read to its end replaces it. One that stops part-way leaves a fresh project, since the open one
// was saved or given up by then, unless the import keeps it.
bool CTERVAKDoc::ImportReplacing(const std::function<bool(CProjectContents&)>& read,
                                 const bool* keepOpenProject) {
    if (!app.StopRunAfterQuestion() || !SaveModified()) {
        return false;
    }
    CBusyScope busyScope(*this);
    CProjectContents contents(app);
    contents.StartNewProject();
    if (!read(contents)) {
        if (keepOpenProject == nullptr || !*keepOpenProject) {
            StartFreshProject();
        }
        return false;
    }
    ClearForNewProject();
    TakeContents(contents);
    modified = true;
    UpdateFrameTitle();
    return true;
}

bool CTERVAKDoc::ExportXml(const std::string& path) {
    return ExportTo(path, false);
}

bool CTERVAKDoc::ExportVersion7(const std::string& path) {
    return ExportTo(path, true);
}

bool CTERVAKDoc::ExportXml(const CCheckedFile& file) {
    return MayExport() && WriteExport(file, false);
}

bool CTERVAKDoc::ExportTo(const std::string& path, bool version7) {
    if (!MayExport()) {
        return false;
    }
    const CUserFileWrites exporting(kFileNotSavedText, app.GetExportProtectedFiles(),
                                    CNamedFile{version7 ? "txi-filen" : "XML-filen", path});
    if (exporting.IsRefused()) {
        ShowMessage(exporting.GetRefusal());
        return false;
    }
    return WriteExport(exporting.GetFiles().front(), version7);
}

bool CTERVAKDoc::MayExport() {
    return project != nullptr && MayWriteProject() && ShownPageAccepts();
}

// The file is replaced only by a complete new one.
bool CTERVAKDoc::WriteExport(const CCheckedFile& file, bool version7) {
    XmlDoc xml;
    xml.SetProlog(std::make_unique<XmlProlog>(kDefaultXmlDeclaration));
    xml.SetRoot(version7 ? project->WriteXmlV7() : project->WriteXml());
    if (!version7 && !XmlReadsBack(xml, *project, app.Context().State<CProjectFileBounds>())) {
        ShowMessage(std::string(kProjectTooLargeText));
        return false;
    }
    const std::string bytes = xml.GetFileBytes();
    std::string error;
    if (!file.Write(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), error)) {
        const int cause = errno;
        ShowMessage(SaveFailureMessage(FormatMessageText(kCannotCreateXml, {file.GetPath().string()}), cause,
                                       file.GetPath()));
        return false;
    }
    return true;
}

bool CTERVAKDoc::AddZonesFromFile(const std::string& path) {
    if (project == nullptr) {
        return false;
    }
    const auto bytes = ReadImportFile(path, kMaxProjectFileBytes);
    return bytes && AddZonesFromArchive(*bytes);
}

// The other file's expert values and climate element are read and dropped, its counters not read.
// Its zones are linked among themselves before they move, so that connections between them hold.
bool CTERVAKDoc::AddZonesFromArchive(std::span<const std::uint8_t> bytes) {
    if (project == nullptr) {
        return false;
    }
    CBusyScope busyScope(*this);
    CProjectContents other(app);
    if (!ReadArchive(bytes, [this, &other](CArchive& ar) { LoadRoots(ar, other); })) {
        ConnectViews(true);
        return false;
    }
    other.project->ResolveZoneLinks(this);
    // The connections between the arriving zones found each other by name already.
    std::vector<CInputPage*> arriving;
    other.project->GetZones(arriving);
    CZoneNames names(*project);
    project->TakeZonesFrom(*other.project);
    // Measure links are found by key in this project, as they will be when it is opened again.
    for (CInputPage* zone : arriving) {
        names.Rename(*zone);
        zone->ResolveMeasureLink();
    }
    StoreChangedDatabase();
    RebuildTree();
    ShowRenamedZones(names);
    return true;
}

std::optional<std::vector<std::uint8_t>> CTERVAKDoc::ReadImportFile(const std::string& path,
                                                                    std::size_t maxBytes) {
    std::string error;
    std::uintmax_t oversize = 0;
    auto bytes = ReadFileBytes(path, maxBytes, error, &oversize);
    if (!bytes) {
        ShowMessage(ReadFailureMessage(kCannotOpenImport, oversize, maxBytes));
    }
    return bytes;
}
