// tools/tervak-run.cpp: runs one run element of a project without a window, as the program's idle
// processing would, writes its result file and prints the messages the run shows.
#include "app/HeadlessProgram.h"
#include "app/InputErrorText.h"
#include "app/TERVAKDoc.h"
#include "evaluation/EnergyCertificate.h"
#include "evaluation/EnergyMark.h"
#include "model/HourlyTextFile.h"
#include "model/Project.h"
#include "platform/FileIO.h"
#include "platform/Text.h"
#include "results/ResultFile.h"
#include "simulation/SimPage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: tervak-run PROJECT RUN-NAME [--out FILE] [--certificate FILE] [--xml-before FILE]\n"
    "                  [--xml-after FILE]\n"
    "Opens PROJECT (a project document, or project XML when its name ends in .xml; a gbXML file,\n"
    "also named .gbxml, gives every room of every building), checks its input as the run's page\n"
    "does, runs the run element named RUN-NAME from start to end and writes its result file (the\n"
    "run's output path, or FILE). When the project has no run of that name but RUN-NAME is the name\n"
    "a new run of a kind takes (\"Årssimulering\", \"Vintersimulering\", ...), that run is inserted\n"
    "with its defaults, as the program's insert command does, and run. An energy label also writes\n"
    "its energy certificate when it is set to, or always to the FILE of --certificate; a year run\n"
    "its hourly values when it is set to. The paths the project's runs name (result file,\n"
    "certificate, hourly values) are taken, when relative, in PROJECT's folder; a FILE given here,\n"
    "in the working folder. --xml-before and --xml-after export the project as project XML before\n"
    "the start and after the end of the run, as the program's XML export does. None of these files\n"
    "may take the place of PROJECT, of one of the programs' own files (component database, climate\n"
    "file, expert values, user-defined database, each with its backups, the installed copies, the\n"
    "municipality lists, both programs' settings files, the viewer's font file and logo), whether a\n"
    "file is there yet or not, or of another of them, however its path reaches it; and each replaces\n"
    "only an empty file or an earlier file of its own kind (a result file, a certificate, project\n"
    "XML, hourly values), told by what the file holds, not by its name, so that no other file of the\n"
    "user's is lost. Otherwise nothing runs and nothing is written. Prints the input\n"
    "check's findings, each as \"Feil: text – element\" or \"Advarsel: text – element\" naming the\n"
    "element it is about as the run's page does, and every message the run shows as \"TERVAK: text\"\n"
    "(a warning as \"TERVAK: Advarsel: ...\"); starts no viewer and never writes the project or the\n"
    "program's settings and data files. Each failure is one line \"tervak-run: ...\" on standard\n"
    "error.\n"
    "Exit status:\n"
    "  0  the run finished and wrote its result file (and the certificate and hourly values it\n"
    "     was asked for), even when it showed warnings\n"
    "  1  nothing ran: the command line is wrong, the program cannot start (also when its\n"
    "     component database, climate file or expert values cannot be read: nothing runs on what\n"
    "     stands in for them), the project cannot be opened or read, has no run named RUN-NAME or\n"
    "     has input errors, the run's own start refuses it (such as a label without an included\n"
    "     zone), a file it would write would take the place of the project, of a file of the\n"
    "     programs or of another file it writes, or would replace a file of another kind\n"
    "     (\"Kjøringen startes ikke: ...\"); or the program stopped on an error it could not handle\n"
    "     (\"tervak-run: stopped: reason\")\n"
    "  2  the run stopped or did not write a file it was asked to: its result file, certificate\n"
    "     or hourly values, as the run's own write reported it, whatever lies at the path\n"
    "     afterwards, or a project XML export failed; the line ends with the program's message\n"
    "     of that write (a result file its readers would refuse as too large is not written)\n"
    "A control character of a path in the tool's own lines is shown as an escape (\\n, \\x1B).\n";

// The exit statuses that --help lists.
enum ExitStatus { kFinished = 0, kNothingRan = 1, kNotWritten = 2 };

struct CArguments {
    std::string project;
    std::string runName;
    std::optional<std::string> out;
    std::optional<std::string> certificate;
    std::optional<std::string> xmlBefore;
    std::optional<std::string> xmlAfter;
};

// The options that take a FILE.
constexpr std::pair<std::string_view, std::optional<std::string> CArguments::*> kFileOptions[] = {
    {"--out", &CArguments::out},
    {"--certificate", &CArguments::certificate},
    {"--xml-before", &CArguments::xmlBefore},
    {"--xml-after", &CArguments::xmlAfter},
};

// The arguments, or nothing with what is wrong with them in `error`.
std::optional<CArguments> ParseArguments(int argc, char** argv, std::string& error) {
    CArguments arguments;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto* option = std::find_if(std::begin(kFileOptions), std::end(kFileOptions),
                                          [argument](const auto& known) { return known.first == argument; });
        if (option != std::end(kFileOptions) && i + 1 < argc) {
            arguments.*option->second = argv[++i];
        } else if (option != std::end(kFileOptions)) {
            error = std::string(argument) + " needs a FILE";
            return std::nullopt;
        } else if (argument.starts_with("--")) {
            error = "unknown option " + std::string(argument);
            return std::nullopt;
        } else {
            positional.emplace_back(argument);
        }
    }
    if (positional.size() != 2) {
        error = "expected PROJECT and RUN-NAME, found " + std::to_string(positional.size()) + " names";
        return std::nullopt;
    }
    arguments.project = positional[0];
    arguments.runName = positional[1];
    return arguments;
}

// The one line of a failure; a control character of a path it names cannot split it.
int Fail(ExitStatus status, const std::string& reason) {
    std::fprintf(stderr, "tervak-run: %s\n", PrintableText(reason).c_str());
    return status;
}

// How the tool's lines name a file the run writes, by its kind.
constexpr std::pair<const CFileKind*, std::string_view> kOutputNames[] = {
    {&kResultFileKind, "result file"},
    {&kCertificateFileKind, "certificate"},
    {&kHourlyTextKind, "hourly text file"},
};

std::string_view OutputName(const CNamedFile& output) {
    const auto* found = std::find_if(std::begin(kOutputNames), std::end(kOutputNames),
                                     [&output](const auto& named) { return named.first == output.kind; });
    return found != std::end(kOutputNames) ? found->second : std::string_view(output.what);
}

// Why the run's files were not all written, as its writes reported them (a run that did not
// start wrote none): the first one not written, with the run's message of its write; empty
// when each was written. What lies at a path afterwards says nothing: a link put there while the
// run went leads to a file the run refused to write.
std::string FindUnwritten(const CHeadlessProgram& program, const CSimPage& run) {
    std::vector<CNamedFile> outputs;
    run.GetRunOutputs(outputs);
    for (const CNamedFile& output : outputs) {
        const CCheckedFile* file = output.kind != nullptr ? run.GetCheckedOutput(*output.kind) : nullptr;
        if (file != nullptr && file->WasWritten()) {
            continue;
        }
        const std::string why = output.kind != nullptr ? run.GetOutputFailure(*output.kind) : std::string();
        return "the run wrote no " + std::string(OutputName(output)) + " \"" +
               program.GetResultPath(output.path.string()) + "\"" + (why.empty() ? "" : ": " + why);
    }
    return {};
}

// The findings as the run pages list them; false when one of them is an error.
bool PrintInputCheck(CErrorList& findings) {
    bool errors = false;
    for (const auto& record : findings) {
        std::printf("%s\n", GetInputErrorLine(*record).c_str());
        errors = errors || record->GetValue() == 0;
    }
    std::fflush(stdout);
    return !errors;
}

// Opens the project, finds the run and checks the input: the run, or null after printing why not.
CSimPage* PrepareRun(CHeadlessProgram& program, const CArguments& arguments) {
    if (!program.Start()) {
        Fail(kNothingRan, program.StartFailure());
        return nullptr;
    }
    if (!program.Open(arguments.project)) {
        Fail(kNothingRan, program.OpenFailure());
        return nullptr;
    }
    CSimPage* run = program.FindRun(arguments.runName);
    if (run == nullptr) {
        run = program.InsertDefaultRun(arguments.runName);
    }
    if (run == nullptr) {
        Fail(kNothingRan, "the project has no run named \"" + arguments.runName + "\"");
        return nullptr;
    }
    if (arguments.certificate && dynamic_cast<CEnergyMark*>(run) == nullptr) {
        Fail(kNothingRan, "only an energy label writes a certificate");
        return nullptr;
    }
    if (!PrintInputCheck(program.CheckInput(*run))) {
        Fail(kNothingRan, "the input check found errors; the run is not started");
        return nullptr;
    }
    // What the run's own start would refuse, it refuses before anything is written.
    if (const std::string refusal = run->GetStartRefusal(); !refusal.empty()) {
        Fail(kNothingRan, refusal);
        return nullptr;
    }
    return run;
}

// A FILE of the command line is taken in the working folder, as the shell gave it.
void ApplyOutputs(CSimPage& run, const CArguments& arguments) {
    if (arguments.out) {
        run.SetOutputPath(CTERVAKDoc::FullPath(*arguments.out));
    }
    if (arguments.certificate) {
        auto& label = dynamic_cast<CEnergyMark&>(run);
        CEnergyMarkValues values = label.GetValues();
        values.writeCertificate = 1;
        values.certificateFile = CTERVAKDoc::FullPath(*arguments.certificate);
        label.SetValues(values);
    }
}

// The project XML exports of the command line, where they are written; each replaces only project
// XML.
std::vector<CNamedFile> XmlExports(const CArguments& arguments) {
    std::vector<CNamedFile> exports;
    if (arguments.xmlBefore) {
        exports.push_back(
            {"XML-filen før kjøringen", CTERVAKDoc::FullPath(*arguments.xmlBefore), &kProjectXmlKind});
    }
    if (arguments.xmlAfter) {
        exports.push_back(
            {"XML-filen etter kjøringen", CTERVAKDoc::FullPath(*arguments.xmlAfter), &kProjectXmlKind});
    }
    return exports;
}

// The exports as checked with the run's files, which they follow: the one before the run, and the
// one after it; null for one the command line does not ask.
struct CCheckedExports {
    const CCheckedFile* before = nullptr;
    const CCheckedFile* after = nullptr;
};

CCheckedExports FindExports(const CUserFileWrites& checked, const CArguments& arguments) {
    const std::vector<CCheckedFile>& files = checked.GetFiles();
    const std::size_t count = (arguments.xmlBefore ? 1 : 0) + (arguments.xmlAfter ? 1 : 0);
    if (checked.IsRefused() || files.size() < count) {
        return {};
    }
    const CCheckedFile* first = &files[files.size() - count];
    return {arguments.xmlBefore ? first : nullptr, arguments.xmlAfter ? &files.back() : nullptr};
}

// The export to where the check let it go; true when the command line asks none.
bool Export(CHeadlessProgram& program, const CCheckedFile* file) {
    return file == nullptr || program.Export(*file);
}

int RunProject(CHeadlessProgram& program, const CArguments& arguments) {
    CSimPage* run = PrepareRun(program, arguments);
    if (run == nullptr) {
        return kNothingRan;
    }
    ApplyOutputs(*run, arguments);
    const CUserFileWrites checked = program.CheckWrittenFiles(*run, XmlExports(arguments));
    if (checked.IsRefused()) {
        return Fail(kNothingRan, checked.GetRefusal());
    }
    const CCheckedExports exports = FindExports(checked, arguments);
    if (!Export(program, exports.before)) {
        return Fail(kNotWritten, program.ExportFailure());
    }
    program.Run(*run);
    std::cout.flush();
    // The project as the run left it is exported even when the run stopped.
    const bool exported = Export(program, exports.after);
    if (const std::string unwritten = FindUnwritten(program, *run); !unwritten.empty()) {
        return Fail(kNotWritten, unwritten);
    }
    if (!exported) {
        return Fail(kNotWritten, program.ExportFailure());
    }
    const std::string resultPath = program.GetResultPath(run->GetOutputPath());
    std::printf("result file: %s\n", PrintableText(CTERVAKDoc::FullPath(resultPath)).c_str());
    return kFinished;
}

} // namespace

int main(int argc, char** argv) {
    LetOversizeWritesFail(); // a file past the file-size limit fails with a message, not a signal
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::string error;
    const std::optional<CArguments> arguments = ParseArguments(argc, argv, error);
    if (!arguments) {
        return Fail(kNothingRan, error + " (tervak-run --help shows the usage)");
    }
    // Whatever the program meets ends the tool with its reason, never with an abort.
    try {
        CHeadlessProgram program(std::cout);
        return RunProject(program, *arguments);
    } catch (const std::exception& error) {
        std::cout.flush();
        return Fail(kNothingRan, std::string("stopped: ") + error.what());
    } catch (...) {
        std::cout.flush();
        return Fail(kNothingRan, "stopped by an error of unknown kind");
    }
}
