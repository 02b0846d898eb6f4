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
#include "platform/ManualClock.h"
#include "platform/MemorySettings.h"
#include "platform/RecordingProcessLauncher.h"
#include "reference/DatabaseLists.h"
#include "ui/Clipboard.h"
#include "ui/Help.h"
#include "ui/ImageDecoder.h"
#include "ui/InstanceDetector.h"
#include "ui/ScriptedFileDialogs.h"
#include "ui/UiContext.h"
#include "xml/XmlDoc.h"

#include <memory>
#include <string>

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
