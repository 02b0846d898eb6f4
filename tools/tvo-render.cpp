// tools/tvo-render.cpp: draws every page of a result file into a PDF file or PNG pictures, or one
// item into an SVG picture.
#include "platform/DataPaths.h"
#include "platform/Environment.h"
#include "platform/FileIO.h"
#include "platform/IniSettings.h"
#include "platform/LayeredSettings.h"
#include "platform/Object.h"
#include "platform/SystemClock.h"
#include "qt/ProgramArtwork.h"
#include "qt/QtApplication.h"
#include "qt/QtFileKinds.h"
#include "qt/QtImageDecoder.h"
#include "qt/QtImages.h"
#include "qt/QtMeasuringCanvas.h"
#include "qt/QtPictures.h"
#include "qt/QtPrinting.h"
#include "qt/QtVectorPicture.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "ui/Clipboard.h"
#include "ui/EventLoop.h"
#include "ui/MessageFormat.h"
#include "ui/ProgramDataFiles.h"
#include "ui/SaveFailureText.h"
#include "ui/UserFileWrites.h"
#include "viewer/LogoPicture.h"
#include "viewer/ResultPages.h"

#include <QtGlobal>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: tvo-render FILE [--pdf OUT.pdf] [--png OUT-%d.png] [--item K --svg OUT.svg]\n"
    "Lays out every section of a TERVAK result file on A4 pages as the viewer does and draws\n"
    "them: --pdf into one PDF file, --png into one picture per page at screen scale, %d\n"
    "standing for the page number (from 1). --item K --svg draws item K alone into an SVG picture\n"
    "as the viewer's copy command does; K counts the items from 0 in the order tvo-dump lists\n"
    "them. The page header's logo is the viewer's (\"Files\"/\"Logo File\" in its settings,\n"
    "else logo.jpg). No file is written when one of them would take the place of FILE, of one of\n"
    "the programs' own files (the main program's component database, climate file, expert values\n"
    "and user-defined database, each with its backups, the installed copies and the municipality\n"
    "lists; both programs' settings files; the viewer's font file and logo), whether a file is there\n"
    "yet or not, or of another of them, however its path reaches it; nor when one would replace a\n"
    "file of another kind: each replaces only an empty file or an earlier PDF file, PNG picture or\n"
    "SVG picture, told by what the file holds; nor where no file can be written: a folder, a device\n"
    "or pipe, a link loop, or a file that cannot be read. The line \"tvo-render: Filen lagres ikke:\n"
    "...\" then names the file, and the exit status is 1. A file that fails as it is written is\n"
    "told by \"tvo-render: Kan ikke lagre ...\" with the cause, also with the exit status 1.\n";

// The pages of a PDF file: A4 without margins [mm].
constexpr double kA4WidthMm = 210;
constexpr double kA4HeightMm = 297;

struct COptions {
    const char* file = nullptr;
    const char* pdf = nullptr;
    std::string png;
    std::optional<std::size_t> item;
    const char* svg = nullptr;
};

// A whole decimal number and nothing else.
std::optional<std::size_t> ParseIndex(const char* text) {
    std::size_t value = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc() || stop != end || stop == text) {
        return std::nullopt;
    }
    return value;
}

// Nothing when the command line is wrong.
std::optional<COptions> ParseOptions(int argc, char** argv) {
    COptions options;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--pdf") == 0 && hasValue) {
            options.pdf = argv[++i];
        } else if (std::strcmp(argv[i], "--png") == 0 && hasValue) {
            options.png = argv[++i];
        } else if (std::strcmp(argv[i], "--item") == 0 && hasValue) {
            options.item = ParseIndex(argv[++i]);
            if (!options.item) {
                return std::nullopt;
            }
        } else if (std::strcmp(argv[i], "--svg") == 0 && hasValue) {
            options.svg = argv[++i];
        } else if (options.file == nullptr && argv[i][0] != '-') {
            options.file = argv[i];
        } else {
            return std::nullopt;
        }
    }
    const bool pngNamesPages = options.png.empty() || options.png.find("%d") != std::string::npos;
    const bool itemToSvg = options.item.has_value() && options.svg != nullptr;
    if (options.item.has_value() != (options.svg != nullptr)) {
        return std::nullopt;
    }
    if (options.file == nullptr || (options.pdf == nullptr && options.png.empty() && !itemToSvg) ||
        !pngNamesPages) {
        return std::nullopt;
    }
    return options;
}

// The pattern with its first "%d" replaced by the page number; no other part is a format.
std::string PagePath(const std::string& pattern, int page) {
    std::string path = pattern;
    path.replace(path.find("%d"), 2, std::to_string(page));
    return path;
}

// The files the options name, in the order they are written: the PDF file, the PNG picture of each
// of `pageCount` pages, the SVG picture. Each replaces only a file of its own kind.
std::vector<CNamedFile> WrittenFiles(const COptions& options, int pageCount) {
    std::vector<CNamedFile> written;
    if (options.pdf != nullptr) {
        written.push_back({"PDF-filen", options.pdf, &kPdfFileKind});
    }
    for (int page = 1; !options.png.empty() && page <= pageCount; ++page) {
        written.push_back({"PNG-filen", PagePath(options.png, page), &kPngFileKind});
    }
    if (options.svg != nullptr) {
        written.push_back({"SVG-filen", options.svg, &kSvgFileKind});
    }
    return written;
}

// The files checked at once: none may take the place of a file of the programs, of the result
// file drawn or of another of them, nor replace a file of another kind. They are written once
// drawn, long after the check as a run's files are: each must be writable now, in a folder that
// takes it. Checked with the first page's picture alone before the result file is read, so that
// a wrong name is told before the work, and with every page's once the pages are laid out.
CUserFileWrites CheckWrittenFiles(const COptions& options, int pageCount) {
    CProtectedFiles files = ReadProgramFiles(CDataPaths(CEnvironment::FromProcess()));
    files.Add("resultatfilen", options.file);
    return CUserFileWrites(kFileNotSavedText, files, WrittenFiles(options, pageCount), WriteTime::AfterARun);
}

// A file that failed as it was written, said as the programs say it, with the cause the write
// left in errno: "tvo-render: Kan ikke lagre PDF-filen 'ut.pdf': mappen finnes ikke.". The exit
// status.
int NotSaved(const CCheckedFile& file) {
    const int cause = errno;
    const std::string message = SaveFailureMessage(
        FormatMessageText("Kan ikke lagre %1 '%2'.", {file.GetWhat(), file.GetPath().string()}), cause,
        file.GetPath());
    std::fprintf(stderr, "tvo-render: %s\n", message.c_str());
    return 1;
}

// The exit status of the pages as PNG pictures, one checked file each.
int WritePngPages(const CResultPages& pages, const CQtImages& images, std::span<const CCheckedFile> files) {
    std::string error;
    for (int page = 1; page <= pages.GetPageCount(); ++page) {
        const QImage picture = PaintImage(pages.GetPageSize(), kScreenUnitsPerInch, CanvasDevice::Screen, images,
                                          [&](CCanvas& canvas) { pages.DrawPage(canvas, page); });
        if (!WritePng(files[static_cast<std::size_t>(page - 1)], picture, error)) {
            return NotSaved(files[static_cast<std::size_t>(page - 1)]);
        }
    }
    return 0;
}

// The item laid out with its section on the screen's pages, as the viewer shows that section, and
// drawn as the copy command draws it, as an SVG document; nothing, with the reason in `error`,
// past the last item. Only its own section is laid out: a file of thousands of zones gives one
// item in the time of one section.
std::optional<std::string> DrawItemSvg(CResultFile& file, CPageLayout& layout, CCanvas& measuring,
                                       const CQtImages& images, std::size_t index, std::string& error) {
    std::size_t at = index; // within the section it lies in
    for (CResultSection& section : file.sections) {
        if (at >= section.items.size()) {
            at -= section.items.size();
            continue;
        }
        LayOutSection(section, layout, measuring);
        CMemoryClipboard clipboard;
        section.items[at]->CopyAsMetafile(clipboard, CQtVectorPicture(images));
        return clipboard.GetData(CF_ENHMETAFILE).value_or("");
    }
    error = "item " + std::to_string(index) + ": the file has " + std::to_string(index - at) + " items";
    return std::nullopt;
}

// Whether the files may be written; the refusal printed when not.
bool MayWrite(const CUserFileWrites& checked) {
    if (checked.IsRefused()) {
        std::fprintf(stderr, "tvo-render: %s\n", checked.GetRefusal().c_str());
    }
    return !checked.IsRefused();
}

// What went wrong with `what` other than a save: "tvo-render: FILE: reason". The exit status.
int Fail(const char* what, const std::string& error) {
    std::fprintf(stderr, "tvo-render: %s: %s\n", what, error.c_str());
    return 1;
}

CImage ViewerLogo() {
    const CDataPaths paths(CEnvironment::FromProcess());
    CIniSettings user(paths.GetUserSettingsFile(SettingsFile::Viewer));
    CIniSettings machine(CDataPaths::GetMachineSettingsFile());
    const CLayeredSettings settings(user, machine);
    return LoadLogoPicture(settings, CQtImageDecoder());
}

} // namespace

int main(int argc, char** argv) {
    LetOversizeWritesFail(); // a page past the file-size limit fails with a message, not a signal
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const std::optional<COptions> options = ParseOptions(argc, argv);
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // The tool shows no window; it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    CQtApplication app(argc, argv);
    if (!MayWrite(CheckWrittenFiles(*options, 1))) {
        return 1;
    }

    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    std::string error;
    std::optional<CResultFile> file = LoadResultFile(options->file, registry, error);
    if (!file) {
        return Fail(options->file, error);
    }
    GiveLogoToHeaders(*file, ViewerLogo());
    CQtImages images;
    RegisterViewerArtwork(images);
    CQtMeasuringCanvas measuring(images, kScreenUnitsPerInch);
    CPageLayout layout;
    layout.SetPaper(kA4WidthMm, kA4HeightMm);
    std::optional<CResultPages> pages;
    if (options->pdf != nullptr || !options->png.empty()) {
        pages.emplace(*file, layout, measuring.Canvas());
    }
    // Nothing is written before every file is known to replace none it may not.
    const CUserFileWrites checked = CheckWrittenFiles(*options, pages ? pages->GetPageCount() : 0);
    if (!MayWrite(checked)) {
        return 1;
    }
    std::span<const CCheckedFile> files = checked.GetFiles();
    if (options->pdf != nullptr) {
        CSystemClock clock;
        CEventLoop loop(clock);
        if (!CQtPrinting(loop, images).WritePdf(files.front(), *pages, error)) {
            return error == kNothingToPrint ? Fail(options->pdf, error) : NotSaved(files.front());
        }
        files = files.subspan(1);
    }
    if (!options->png.empty()) {
        if (const int status = WritePngPages(*pages, images, files); status != 0) {
            return status;
        }
    }
    if (options->svg == nullptr) {
        return 0;
    }
    const std::optional<std::string> svg =
        DrawItemSvg(*file, layout, measuring.Canvas(), images, *options->item, error);
    if (!svg) {
        return Fail(options->svg, error);
    }
    const bool saved =
        files.back().Write(std::span(reinterpret_cast<const std::uint8_t*>(svg->data()), svg->size()), error);
    return saved ? 0 : NotSaved(files.back());
}
