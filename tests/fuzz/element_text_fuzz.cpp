// Fuzzes the clipboard text reader: an element pasted under a small project from hostile text.
#include "model/InputPage.h"
#include "model/SimpleDocument.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// An element that reads its children of any type code, as the element classes read theirs.
class CFuzzElement : public CInputPage {
public:
    using CInputPage::CInputPage;
    bool ReadText(std::string_view& text) override {
        return CInputPage::ReadText(text) && ReadChildrenText(text, [this](int type) -> CInputPage* {
                   if (type < 0 || type > 27) {
                       return nullptr;
                   }
                   return &AddChild(std::make_unique<CFuzzElement>(GetDocument(), this, type), -1);
               });
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CSimpleDocument document;
    CInputPage& project = document.SetProject(std::make_unique<CFuzzElement>(&document, nullptr, 0));
    CInputPage& zone = project.AddChild(std::make_unique<CFuzzElement>(&document, &project, 2), -1);
    zone.AddChild(std::make_unique<CFuzzElement>(&document, &zone, 3), -1).MakeKey();
    CInputPage& pasted = zone.AddChild(std::make_unique<CFuzzElement>(&document, &zone, 3), -1);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!pasted.ReadText(text)) {
        zone.RemoveChild(&pasted);
        return 0;
    }
    (void)project.GetClipboardText();
    document.HoldDeleted(zone);
    zone.Delete();
    document.DiscardDeleted();
    return 0;
}
