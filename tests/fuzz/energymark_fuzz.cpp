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

using fuzzing::Check;
using fuzzing::RunForm;
using fuzzing::StoreTagged;

struct CLabelFuzz : fuzzing::CFuzzContext {
    CClassRegistry registry;
    CLabelFuzz() {
        registry.Register(CInputPage::runtimeClass);
        registry.Register(CEnergyMark::runtimeClass);
    }
};

CEnergyMark* Read(std::span<const std::uint8_t> bytes, RunForm form, CLabelFuzz& fuzz, CInputPage& project) {
    return fuzzing::ReadRunElement<CEnergyMark>(bytes, form, fuzz.registry, fuzz.app, project);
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
    fuzzing::CProjectTree tree(fuzz.app);
    const auto form = static_cast<RunForm>(data[0] % 3);
    CEnergyMark* label = Read(std::span<const std::uint8_t>(data + 1, size - 1), form, fuzz, *tree.project);
    if (label == nullptr) {
        return 0;
    }
    const CEnergyMarkValues& v = label->GetValues();
    Check(v.buildingSubtype >= 0 &&
          static_cast<std::size_t>(v.buildingSubtype) < CEnergyMark::GetSubtypeTexts(0).size());
    const std::vector<std::uint8_t> stored = StoreTagged(*label);
    CEnergyMark* reloaded = Read(stored, RunForm::Archive, fuzz, *tree.project);
    Check(reloaded != nullptr && StoreTagged(*reloaded) == stored);
    Check(label->WriteXml() != nullptr);
    // Only a text gives dates within the calendar that a text takes, and a line feed in a text
    // field cannot come back whole.
    if (form != RunForm::Text || HasLineFeed(v) || label->GetOutputPath().find('\n') != std::string::npos) {
        return 0;
    }
    std::string text;
    label->WriteText(text);
    text = "Navn\n\n\n" + text + "0\n";
    CEnergyMark* fromText = Read(fuzzing::BytesOf(text), RunForm::Text, fuzz, *tree.project);
    Check(fromText != nullptr);
    std::string again;
    fromText->WriteText(again);
    Check("Navn\n\n\n" + again + "0\n" == text);
    return 0;
}
