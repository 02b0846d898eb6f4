// Feeds arbitrary text to the project XML reader with the zone's own readers: zones below the
// project and below measures, their thermal bridges, and children of every kind. A read may
// refuse the file with a message; it must not fault. A project that reads must validate, give
// its zones' clipboard text and write both XML forms; what it writes as project XML must read
// again and be written the same.
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/ModelClasses.h"
#include "model/Project.h"
#include "model/SimpleDocument.h"
#include "model/XmlReadContext.h"
#include "platform/AppContext.h"
#include "platform/ManualClock.h"
#include "platform/MemorySettings.h"
#include "platform/RecordingProcessLauncher.h"
#include "reference/DatabaseLists.h"
#include "xml/XmlDoc.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

class CSilentMessageBox : public IMessageBox {
public:
    MessageAnswer Show(const std::string&, const std::string&, MessageButtons buttons, MessageIcon) override {
        return FirstButton(buttons);
    }
};

int ReadElement(CInputPage& parent, const XmlElem& xml, CXmlReadContext& context, int type) {
    CInputPage& element = parent.AddChild(std::make_unique<CInputPage>(parent.GetDocument(), &parent, type), -1);
    element.ReadXmlIdentity(xml);
    element.ReadXmlMeasureId(xml);
    for (const auto& child : xml.GetChildren()) {
        if (child != nullptr && ReadXmlChild(element, *child, context) == 0) {
            return 0;
        }
    }
    return 1;
}

CElementXmlReader ReaderOf(int type) {
    return [type](CInputPage& parent, const XmlElem& xml, CXmlReadContext& context) {
        return ReadElement(parent, xml, context, type);
    };
}

// One context for the whole run: the readers and a component database of default items.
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
        auto& readers = app.State<CElementXmlReaders>();
        RegisterModelReaders(readers, app.State<CElementMakers>());
        readers.Register(ElementType::Project, "measure", ReaderOf(ElementType::Measure));
        readers.Register(ElementType::Zone, "facade", ReaderOf(ElementType::Wall));
        readers.Register(ElementType::Zone, "heating", ReaderOf(ElementType::Heating));
        readers.Register(ElementType::Zone, "zone_connection", ReaderOf(ElementType::ZoneConnection));
        readers.Register(kXmlVentilationKind, "cav", ReaderOf(ElementType::Cav));
        readers.Register(kXmlVentilationKind, "vav", ReaderOf(ElementType::Vav));
    }
};

int ReadProject(CAppContext& app, std::string_view text, CSimpleDocument& document) {
    XmlDoc xml;
    xml.LoadText(text);
    document.SetAppContext(&app);
    auto& project = static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)));
    CXmlReadContext context(app);
    return project.ReadXml(xml, context);
}

std::string TextOf(std::unique_ptr<XmlElem> root) {
    XmlDoc xml;
    xml.SetProlog(std::make_unique<XmlProlog>(kDefaultXmlDeclaration));
    xml.SetRoot(std::move(root));
    std::string text;
    xml.WriteTo(text, true, XmlOutputKind::Memory);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CFuzzContext fuzz;
    CSimpleDocument document;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (ReadProject(fuzz.app, input, document) == 0) {
        return 0;
    }
    auto& project = static_cast<CProject&>(*document.GetProject());
    CErrorList errors;
    project.Validate(errors, 2);
    (void)project.GetClipboardText();
    (void)TextOf(project.WriteXmlV7());
    const std::string written = TextOf(project.WriteXml());
    CSimpleDocument again;
    if (ReadProject(fuzz.app, written, again) == 0 || TextOf(again.GetProject()->WriteXml()) != written) {
        std::abort();
    }
    return 0;
}
