// Feeds arbitrary input to the readers of the energy label, chosen by the first byte: the project
// document's layouts (every older one among them), an "energymark" element of project XML, the
// clipboard text. A read may refuse the input; it must not fault. A label that reads must keep its
// subtype within its category's list, store to bytes that read back and store the same, and write
// XML; a label read from text writes a text that reads back and writes the same.
#include "ElementReaders.h"
#include "FuzzContext.h"

#include "evaluation/EnergyMark.h"
#include "platform/Archive.h"

#include <cstdint>
#include <cstdlib>

namespace {

using fuzzing::LoadTagged;
using fuzzing::StoreTagged;

struct CLabelFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CLabelFuzz() {
        registry.Register(CInputPage::runtimeClass);
        registry.Register(CEnergyMark::runtimeClass);
    }
};

struct CTree {
    explicit CTree(CAppContext& app) {
        document.SetAppContext(&app);
        project = &document.SetProject(std::make_unique<CProject>(&document));
    }
    CSimpleDocument document;
    CInputPage* project = nullptr;
};

CEnergyMark* Load(std::span<const std::uint8_t> bytes, CLabelFuzz& fuzz, CInputPage& project) {
    return LoadTagged<CEnergyMark>(bytes, fuzz.registry, fuzz.app, project);
}

CEnergyMark* ReadXml(std::string_view text, CAppContext& app, CInputPage& project) {
    XmlDoc xml;
    xml.LoadText(text);
    if (xml.GetRoot() == nullptr) {
        return nullptr;
    }
    CXmlReadContext context(app);
    CEnergyMark& label = CEnergyMark::Create(project.GetDocument(), project);
    return label.ReadXml(*xml.GetRoot(), context) != 0 ? &label : nullptr;
}

CEnergyMark* ReadText(std::string_view text, CInputPage& project) {
    CEnergyMark& label = CEnergyMark::Create(project.GetDocument(), project);
    return label.ReadText(text) ? &label : nullptr;
}

CEnergyMark* Read(std::span<const std::uint8_t> bytes, int mode, CLabelFuzz& fuzz, CInputPage& project) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
        switch (mode) {
        case 0:
            return Load(bytes, fuzz, project);
        case 1:
            return ReadXml(text, fuzz.app, project);
        default:
            return ReadText(text, project);
        }
    } catch (const CArchiveException&) {
        return nullptr;
    }
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool HasLineFeed(const CEnergyMarkValues& v) {
    for (const std::string* text : {&v.certificateFile, &v.company, &v.person, &v.postPlace, &v.address,
                                    &v.sectionDescription, &v.unitNumber}) {
        if (text->find('\n') != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CLabelFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    CTree tree(fuzz.app);
    const int mode = data[0] % 3;
    CEnergyMark* label = Read(std::span<const std::uint8_t>(data + 1, size - 1), mode, fuzz, *tree.project);
    if (label == nullptr) {
        return 0;
    }
    label->ResolveLinks();
    const CEnergyMarkValues& v = label->GetValues();
    Check(v.buildingSubtype >= 0 &&
          static_cast<std::size_t>(v.buildingSubtype) < CEnergyMark::GetSubtypeTexts(0).size());
    const std::vector<std::uint8_t> stored = StoreTagged(*label);
    CEnergyMark* reloaded = Load(stored, fuzz, *tree.project);
    Check(reloaded != nullptr && StoreTagged(*reloaded) == stored);
    Check(label->WriteXml() != nullptr);
    // Only a text gives dates within the calendar that a text takes, and a line feed in a text
    // field cannot come back whole.
    if (mode != 2 || HasLineFeed(v) || label->GetOutputPath().find('\n') != std::string::npos) {
        return 0;
    }
    std::string text;
    label->WriteText(text);
    text = "Navn\n\n\n" + text + "0\n";
    CEnergyMark* fromText = ReadText(text, *tree.project);
    Check(fromText != nullptr);
    std::string again;
    fromText->WriteText(again);
    Check("Navn\n\n\n" + again + "0\n" == text);
    return 0;
}
