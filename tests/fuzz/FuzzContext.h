// What the fuzz targets of the element tree share: a silent application context with a
// component database of default items, a program with its document on that context, generic
// element readers of project XML, reading a project from XML text and writing XML text.
#pragma once

#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "model/ElementXmlReaders.h"
#include "model/InputPage.h"
#include "model/Project.h"
#include "model/SimpleDocument.h"
#include "model/XmlReadContext.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "platform/ManualClock.h"
#include "platform/MemorySettings.h"
#include "platform/RecordingProcessLauncher.h"
#include "platform/TemporaryFolder.h"
#include "reference/ClimateList.h"
#include "reference/DatabaseLists.h"
#include "ui/Clipboard.h"
#include "ui/Help.h"
#include "ui/ImageDecoder.h"
#include "ui/InstanceDetector.h"
#include "ui/ScriptedFileDialogs.h"
#include "ui/UiContext.h"
#include "xml/XmlDoc.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace fuzzing {

// Answers every box with its first button and keeps nothing.
class CSilentMessageBox : public IMessageBox {
public:
    MessageAnswer Show(const std::string&, const std::string&, MessageButtons buttons, MessageIcon) override {
        return FirstButton(buttons);
    }
};

// One context for a whole run; the list table points at one default item in every list.
struct CFuzzContext {
    CManualClock clock;
    CSilentMessageBox messages;
    CRecordingProcessLauncher launcher;
    CMemorySettings user;
    CMemorySettings machine;
    CLayeredSettings settings{user, machine};
    CDataPaths paths{CEnvironment()};
    CAppContext app{clock, messages, launcher, settings, paths};
    DatabaseItemLists lists;

    CFuzzContext() {
        for (int i = 0; i < kDatabaseListCount; ++i) {
            lists[static_cast<std::size_t>(i)].push_back(MakeDefaultItem(i));
        }
        app.State<CDatabaseLists>().PointAt(&lists);
    }
};

// A program that was never started, with its document, for the readers the document drives.
struct CProgramFuzzContext : CFuzzContext {
    CScriptedFileDialogs fileDialogs;
    CMemoryClipboard clipboard;
    CRecordingHelp help;
    CFakeInstanceDetector instances;
    CNoImageDecoder imageDecoder;
    CUiContext ui{
        CUiServices{clock, messages, fileDialogs, clipboard, help, launcher, instances, imageDecoder},
        "TERVAK"};
    CTERVAKApp program{app, ui};
    CTERVAKDoc document{program};

    // A new, unchanged project, as if the program had just started. Locations an earlier input
    // brought leave with its project, so the climate list does not grow from input to input.
    void Restart() {
        document.OnCloseDocument();
        app.State<CClimateList>().GetLocations().clear();
        document.OnNewDocument();
    }

    // The archive of the project that Restart makes, stored once: every restart makes the same,
    // and a climate year makes each store take long.
    const std::vector<std::uint8_t>& FreshArchive() {
        if (freshArchive.empty()) {
            freshArchive = document.StoreArchive();
        }
        return freshArchive;
    }

    // Reads a project document's archive into the document; archive errors pass to the caller.
    void Load(std::span<const std::uint8_t> bytes) {
        CArchive ar(bytes, app.State<CClassRegistry>());
        ar.SetContext(&app);
        document.Serialize(ar);
    }

private:
    std::vector<std::uint8_t> freshArchive;
};

// What every reader of a whole project must keep, read into a project just restarted: `read` says
// whether the input was taken. One that was not must leave the open project as it was; a project
// that was read must store to bytes that load and store to the same bytes. The program restarts
// at the end as well, so that an input leaves as much memory held as it found: libFuzzer would
// otherwise run every input a second time to look for a leak.
template <class Read> void CheckProjectRead(CProgramFuzzContext& fuzz, Read read) {
    const std::vector<std::uint8_t>& before = fuzz.FreshArchive();
    if (!read()) {
        if (fuzz.document.StoreArchive() != before) {
            std::abort();
        }
    } else {
        const std::vector<std::uint8_t> stored = fuzz.document.StoreArchive();
        fuzz.Load(stored);
        if (fuzz.document.StoreArchive() != stored) {
            std::abort();
        }
    }
    fuzz.Restart();
}

// The same for the readers the document drives from a file: each input is written to one file.
struct CProgramFileFuzzContext : CProgramFuzzContext {
    CTemporaryFolder folder;
    std::filesystem::path path = folder.GetPath() / "input";

    // Restarts the program and writes the input to `path`.
    void Prepare(const std::uint8_t* data, std::size_t size) {
        Restart();
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    // Imports `path` through the document's XML import. A file that cannot be read ends with a
    // message; a project that is read must store to bytes that load (a component-database item a
    // zone names may be matched anew, so not to the same bytes again), and write its XML.
    void ImportXmlFile() {
        if (!document.ImportXml(path.string())) {
            return;
        }
        Load(document.StoreArchive());
        (void)document.GetProject()->WriteXml();
    }
};

// A reader that makes a plain element of `type` with its key, name, comment and measure key,
// and reads its children with the readers registered below `type`.
inline CElementXmlReader ReaderOf(int type) {
    return [type](CInputPage& parent, const XmlElem& xml, CXmlReadContext& context) {
        CInputPage& element =
            parent.AddChild(std::make_unique<CInputPage>(parent.GetDocument(), &parent, type), -1);
        element.ReadXmlIdentity(xml);
        element.ReadXmlMeasureId(xml);
        for (const auto& child : xml.GetChildren()) {
            if (child != nullptr && ReadXmlChild(element, *child, context) == 0) {
                return 0;
            }
        }
        return 1;
    };
}

// Reads `text` into a new project of `document`, which gets `app` as its context: the reader's result.
inline int ReadProject(CAppContext& app, std::string_view text, CSimpleDocument& document) {
    XmlDoc xml;
    xml.LoadText(text);
    document.SetAppContext(&app);
    auto& project = static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)));
    CXmlReadContext context(app);
    return project.ReadXml(xml, context);
}

// The text of an XML document with `root` as its root element.
inline std::string TextOf(std::unique_ptr<XmlElem> root) {
    XmlDoc xml;
    xml.SetProlog(std::make_unique<XmlProlog>(kDefaultXmlDeclaration));
    xml.SetRoot(std::move(root));
    std::string text;
    xml.WriteTo(text, true, XmlOutputKind::Memory);
    return text;
}

} // namespace fuzzing
