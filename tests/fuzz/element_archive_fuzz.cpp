// Fuzzes the element archive reader: the base part of every element with its subtree, then the
// operations that follow a load (measure links, clipboard text, storing again, delete and undo).
#include "model/InputPage.h"
#include "model/SimpleDocument.h"
#include "platform/Archive.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CClassRegistry registry;
    registry.Register(CInputPage::runtimeClass);
    std::unique_ptr<CObject> object;
    try {
        CArchive ar(std::span<const std::uint8_t>(data, size), registry);
        object = ar.ReadObject(&CInputPage::runtimeClass);
    } catch (const CArchiveException&) {
        return 0;
    }
    if (object == nullptr) {
        return 0;
    }
    CSimpleDocument document;
    CInputPage& root = document.SetProject(std::unique_ptr<CInputPage>(static_cast<CInputPage*>(object.release())));
    root.ResolveMeasureLink();
    root.ResolveMeasureLinkXml();
    (void)root.GetClipboardText();
    CArchive out;
    out.WriteObject(&root);
    if (root.HasChildren()) {
        CInputPage& first = *root.GetChildren().front();
        document.HoldDeleted(first);
        first.Delete();
        document.TakeDeleted()->Undelete();
    }
    return 0;
}
