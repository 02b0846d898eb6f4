// What the fuzz targets of the element tree share: a silent application context with a
// component database of default items, a program with its document on that context, generic
// element readers of project XML, reading a project from XML text and writing XML text.
#pragma once

#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "app/XmlImportNotice.h"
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
#include "reference/NewClimate.h"
#include "ui/Clipboard.h"
#include "ui/Help.h"
#include "ui/ImageDecoder.h"
#include "ui/InstanceDetector.h"
#include "ui/ScriptedFileDialogs.h"
#include "ui/UiContext.h"
#include "xml/XmlDoc.h"

#include "RecycledStore.h"

#include <algorithm>
#include <array>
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

// The user interface's services for a program that nobody sees: no file dialog (unless `dialogs`
// answers them), clipboard, help or image.
struct CSilentUi {
    CSilentUi(IClock& clock, IMessageBox& messages, IProcessLauncher& launcher, IFileDialogs* dialogs = nullptr)
        : ui{CUiServices{clock, messages, dialogs != nullptr ? *dialogs : fileDialogs, clipboard, help, launcher,
                         instances, imageDecoder},
             "TERVAK"} {}

    CScriptedFileDialogs fileDialogs;
    CMemoryClipboard clipboard;
    CRecordingHelp help;
    CFakeInstanceDetector instances;
    CNoImageDecoder imageDecoder;
    CUiContext ui;
};

// A program that was never started, with its document, for the readers the document drives.
struct CProgramFuzzContext : CFuzzContext {
    CSilentUi silent{clock, messages, launcher};
    CUiContext& ui = silent.ui;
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

    // The bytes of a project document that an input stands for. After the input's first byte come,
    // when that byte is even, the document's own bytes; when it is odd, `lead`, the head of the
    // archive Restart makes (expert values, the climate element with its placeholder location),
    // and the project tree and counters. The climate year of the head is some 350 kB: inputs that
    // reach the project tree stay small, and those that do not still try whatever comes before it.
    std::span<const std::uint8_t> ComposeDocument(std::span<const std::uint8_t> input,
                                                  std::span<const std::uint8_t> lead = {}) {
        if (input.empty() || (input[0] & 1) == 0) {
            return input.empty() ? input : input.subspan(1);
        }
        composed.assign(lead.begin(), lead.end());
        composed.insert(composed.end(), DocumentHead().begin(), DocumentHead().end());
        composed.insert(composed.end(), input.begin() + 1, input.end());
        return composed;
    }

    // Reads a project document's archive into the document; archive errors pass to the caller.
    void Load(std::span<const std::uint8_t> bytes) {
        CArchive ar(bytes, app.State<CClassRegistry>());
        ar.SetContext(&app);
        document.Serialize(ar);
    }

    // The document's archive, stored into the buffer of `slot` (0 or 1), valid until that slot
    // stores again.
    const std::vector<std::uint8_t>& Store(std::size_t slot) {
        return StoreInto(stores.at(slot), &app, [this](CArchive& ar) { document.Serialize(ar); });
    }

private:
    // The fresh archive up to the end of the climate element, which ends with the placeholder.
    const std::vector<std::uint8_t>& DocumentHead() {
        if (head.empty()) {
            const std::vector<std::uint8_t>& fresh = FreshArchive();
            CArchive record;
            CNewClimate::WritePlaceholder(record);
            const std::vector<std::uint8_t>& placeholder = record.GetBytes();
            const auto at = std::search(fresh.begin(), fresh.end(), placeholder.begin(), placeholder.end());
            if (at == fresh.end()) {
                std::abort();
            }
            head.assign(fresh.begin(), at + static_cast<std::ptrdiff_t>(placeholder.size()));
        }
        return head;
    }

    std::vector<std::uint8_t> freshArchive;
    std::vector<std::uint8_t> head;
    std::vector<std::uint8_t> composed;
    std::array<std::vector<std::uint8_t>, 2> stores;
};

// What every reader of a whole project must keep, read into a project just restarted: `read` says
// whether the input was taken. One that was not must leave the open project as it was; a project
// that was read must store to bytes that load and store to the same bytes. The program restarts
// at the end as well, so that an input leaves as much memory held as it found: libFuzzer would
// otherwise run every input a second time to look for a leak.
template <class Read> void CheckProjectRead(CProgramFuzzContext& fuzz, Read read) {
    const std::vector<std::uint8_t>& before = fuzz.FreshArchive();
    if (!read()) {
        if (fuzz.Store(0) != before) {
            std::abort();
        }
    } else {
        const std::vector<std::uint8_t>& stored = fuzz.Store(0);
        fuzz.Load(stored);
        if (fuzz.Store(1) != stored) {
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
    // zone names may be matched anew, so not to the same bytes again), and write its XML. Every
    // element that took another item than the file named has a line of the notice of its own,
    // between their count and what the comments tell.
    void ImportXmlFile() {
        std::vector<CElementTookItems> tookItems;
        if (!document.ImportXml(path.string(), &tookItems)) {
            return;
        }
        const std::size_t lines = XmlImportNoticeLines(tookItems, SIZE_MAX).size();
        if (!tookItems.empty() && lines != tookItems.size() + 2) {
            std::abort();
        }
        Load(Store(0));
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
