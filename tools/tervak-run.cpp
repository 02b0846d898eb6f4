// tools/tervak-run.cpp: runs one run element of a project without a window, as the program's idle
// processing would, writes its result file and prints the messages the run shows.
#include "app/HeadlessProgram.h"
#include "app/InputErrorText.h"
#include "app/TERVAKDoc.h"
#include "evaluation/EnergyMark.h"
#include "platform/FileIO.h"
#include "simulation/SimPage.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: tervak-run PROJECT RUN-NAME [--out FILE] [--certificate FILE] [--xml-before FILE]\n"
    "                  [--xml-after FILE]\n"
    "Opens PROJECT (a project document, or project XML when its name ends in .xml), checks its\n"
    "input as the run's page does, runs the run element named RUN-NAME from start to end and writes\n"
    "its result file (the run's output path, or FILE). An energy label also writes its energy\n"
    "certificate when it is set to, or always to the FILE of --certificate. --xml-before and\n"
    "--xml-after export the project as project XML before the start and after the end of the run,\n"
    "as the program's XML export does. Prints the input check's findings and every message the run\n"
    "shows as \"TERVAK: text\"; starts no viewer and never writes the project.\n"
    "Exits non-zero when the project cannot be opened, has no such run or has input errors, or\n"
    "when the run reports a failure.\n";

struct CArguments {
    std::string project;
    std::string runName;
    std::optional<std::string> out;
    std::optional<std::string> certificate;
    std::optional<std::string> xmlBefore;
    std::optional<std::string> xmlAfter;
};

std::optional<CArguments> ParseArguments(int argc, char** argv) {
    CArguments arguments;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--out" && i + 1 < argc) {
            arguments.out = argv[++i];
        } else if (argument == "--certificate" && i + 1 < argc) {
            arguments.certificate = argv[++i];
        } else if (argument == "--xml-before" && i + 1 < argc) {
            arguments.xmlBefore = argv[++i];
        } else if (argument == "--xml-after" && i + 1 < argc) {
            arguments.xmlAfter = argv[++i];
        } else if (argument.starts_with("--")) {
            return std::nullopt;
        } else {
            positional.emplace_back(argument);
        }
    }
    if (positional.size() != 2) {
        return std::nullopt;
    }
    arguments.project = positional[0];
    arguments.runName = positional[1];
    return arguments;
}

int Fail(const std::string& reason) {
    std::fprintf(stderr, "tervak-run: %s\n", reason.c_str());
    return 1;
}

// The findings as the run pages list them; false when one of them is an error.
bool PrintInputCheck(CErrorList& findings) {
    bool errors = false;
    for (const auto& record : findings) {
        std::printf("%s %s\n", GetInputErrorKind(*record).c_str(), GetInputErrorText(*record).c_str());
        errors = errors || record->GetValue() == 0;
    }
    std::fflush(stdout);
    return !errors;
}

int RunProject(CHeadlessProgram& program, const CArguments& arguments) {
    if (!program.Start()) {
        return Fail("the program could not start");
    }
    if (!program.Open(arguments.project)) {
        return Fail("cannot open " + arguments.project);
    }
    CSimPage* run = program.FindRun(arguments.runName);
    if (run == nullptr) {
        return Fail("the project has no run named \"" + arguments.runName + "\"");
    }
    auto* label = dynamic_cast<CEnergyMark*>(run);
    if (arguments.certificate && label == nullptr) {
        return Fail("only an energy label writes a certificate");
    }
    if (!PrintInputCheck(program.CheckInput(*run))) {
        return Fail("the input check found errors; the run is not started");
    }
    if (arguments.out) {
        run->SetOutputPath(*arguments.out);
    }
    if (arguments.certificate) {
        CEnergyMarkValues values = label->GetValues();
        values.writeCertificate = 1;
        values.certificateFile = *arguments.certificate;
        label->SetValues(values);
    }
    if (arguments.xmlBefore && !program.Document().ExportXml(*arguments.xmlBefore)) {
        return Fail("cannot export the project to " + *arguments.xmlBefore);
    }
    program.Run(*run);
    std::cout.flush();
    if (arguments.xmlAfter && !program.Document().ExportXml(*arguments.xmlAfter)) {
        return Fail("cannot export the project to " + *arguments.xmlAfter);
    }
    if (program.MetError()) {
        return Fail("the run reported a failure");
    }
    std::printf("result file: %s\n", std::filesystem::absolute(run->GetOutputPath()).string().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    LetOversizeWritesFail(); // a file past the file-size limit fails with a message, not a signal
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const std::optional<CArguments> arguments = ParseArguments(argc, argv);
    if (!arguments) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    CHeadlessProgram program(std::cout);
    return RunProject(program, *arguments);
}
