// app/HeadlessProgram.h: the main program without a window: opens a project, checks its input and runs
// one of its run elements as the idle processing would. tervak-run and the benchmarks drive it.
#pragma once

#include "app/UnattendedMessageBox.h"
#include "model/TERVAKError.h"
#include "ui/UserFileWrites.h"

#include <iosfwd>
#include <memory>
#include <span>
#include <string>

class CSimPage;
class CTERVAKApp;
class CTERVAKDoc;
class CUnansweredQuestions;

// The application with the process's settings, data folders and clock, and no one to answer:
// message boxes are written to a stream and take their default button, file dialogs cancel,
// help and the viewer do not open, a gbXML file gives every room of every building, and it
// behaves as if another copy of the program ran, so that the desktop program's auto-save
// backups are neither offered nor taken. What the program would write back to the settings
// stays in memory, and the project is never saved: a project open in the program is read as it
// was last saved, with no advice of saving it elsewhere. A project that names a database item the
// database lacks is not opened: adding the item would change the database file. Nor is one about
// whose stored items or climate location the load would ask another question: nobody here can
// answer it.
class CHeadlessProgram {
public:
    explicit CHeadlessProgram(std::ostream& messages);
    ~CHeadlessProgram();
    CHeadlessProgram(const CHeadlessProgram&) = delete;
    CHeadlessProgram& operator=(const CHeadlessProgram&) = delete;

    // The program's start-up with a new project; false when it failed, also when the component
    // database could not be read or another data file did not read: StartFailure then says why.
    bool Start();
    // "the program could not start: <the boxes its start showed>" after a failed Start.
    const std::string& StartFailure() const { return startFailure; }
    // Opens a project document, or imports project XML or gbXML when the name ends in ".xml" or
    // ".gbxml" (any case). An import tells of every element that took another database item than
    // the file named, one line each after their count (XmlImportNoticeLines).
    // False when the file cannot be opened or its reader refuses it; OpenFailure then says why,
    // and the boxes the reader showed are its reason instead of being written.
    bool Open(const std::string& path);
    // "cannot open PATH: reason" or "cannot read PATH: reason" after a failed Open; a question of
    // the load adds " (<question> <its answers> Ubesvart: <how to go on>)", for an item the
    // database lacks with " Brukes i: <element>." before "Ubesvart" (a zone connection's side as
    // "<element> (<zone>)"); how to go on depends on whether the program has the project open.
    const std::string& OpenFailure() const { return openFailure; }
    // The project's first run element named `name`; null when there is none.
    CSimPage* FindRun(const std::string& name) const;
    // A new run of the kind whose new runs are named `name` ("Årssimulering", ...), inserted under
    // the project with its defaults as the insert command does; null when no kind of run is named
    // so, or its command is not offered (a second profitability run).
    CSimPage* InsertDefaultRun(const std::string& name);
    // The input check that the page of `run` makes: mode 1 for an evaluation, 2 for an energy
    // label, 3 for a profitability run, 24 for a passive-house run, mode 0 for the other run pages.
    CErrorList& CheckInput(const CSimPage& run);
    // Starts `run` and steps it from idle calls until it ends.
    void Run(CSimPage& run);
    // Where a run of the project opened last writes a file its settings name `path`: a relative
    // path in the folder of the project's file.
    std::string GetResultPath(const std::string& path) const;
    // The files `run` writes, and `more` written beside them, checked at once as the run's start
    // checks its own (CSimPage::CheckWrittenFiles), in that order: refused where one would take the
    // place of the project, a file of the programs or another of them, replace a file of another
    // kind, or could not be written now.
    CUserFileWrites CheckWrittenFiles(const CSimPage& run, std::span<const CNamedFile> more = {}) const;
    // The project exported as project XML to `file`, checked as CheckWrittenFiles checks it; false
    // when the export failed: ExportFailure then says why, and the boxes the export showed are
    // its reason instead of being written.
    bool Export(const CCheckedFile& file);
    // "cannot export the project to PATH: <the boxes the export showed>" after a failed Export.
    const std::string& ExportFailure() const { return exportFailure; }
    // True when a message box with a warning or error icon was shown.
    bool MetError() const { return messageBox.MetError(); }
    CTERVAKDoc& Document() const;

private:
    struct CServices;
    CUnattendedMessageBox messageBox;
    std::unique_ptr<CServices> services;
    std::unique_ptr<CUnansweredQuestions> questions; // of the database and climate list after Start
    std::unique_ptr<CTERVAKApp> app;
    std::string inputPath;    // of the project opened last, for the page headers
    std::string startFailure; // why Start failed
    std::string openFailure;  // why the last Open failed
    std::string exportFailure; // why the last Export failed
};
