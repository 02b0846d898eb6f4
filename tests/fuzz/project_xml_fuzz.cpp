// Feeds arbitrary text to the project XML reader, with readers registered for zones, measures
// holding zone copies, and facades, so that keys and measure links come from the input. A read
// may refuse the file with a message; it must not fault. A project that reads must write both
// XML forms, and what it writes as project XML must read again.
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/Project.h"
#include "model/SimpleDocument.h"
#include "model/XmlReadContext.h"
#include "xml/XmlDoc.h"

#include "FuzzAppContext.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

int ReadElement(CInputPage& parent, const XmlElem& xml, CXmlReadContext& context, int type) {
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
}

CElementXmlReader ReaderOf(int type) {
    return [type](CInputPage& parent, const XmlElem& xml, CXmlReadContext& context) {
        return ReadElement(parent, xml, context, type);
    };
}

// One context for the whole run: its state holds the readers, which every input uses alike.
struct CFuzzContext : CFuzzAppContext {
    CFuzzContext() {
        auto& readers = app.State<CElementXmlReaders>();
        readers.Register(ElementType::Project, "zone", ReaderOf(ElementType::Zone));
        readers.Register(ElementType::Project, "measure", ReaderOf(ElementType::Measure));
        readers.Register(ElementType::Measure, "zone", ReaderOf(ElementType::Zone));
        readers.Register(ElementType::Zone, "facade", ReaderOf(ElementType::Wall));
        readers.Register(ElementType::Measure, "facade", ReaderOf(ElementType::Wall));
    }
};

int ReadProject(CAppContext& app, std::string_view text, CSimpleDocument& document) {
    XmlDoc xml;
    xml.LoadText(text);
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
    (void)TextOf(project.WriteXmlV7());
    const std::string written = TextOf(project.WriteXml());
    CSimpleDocument again;
    if (ReadProject(fuzz.app, written, again) == 0) {
        std::abort();
    }
    return 0;
}
