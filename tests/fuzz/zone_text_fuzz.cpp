// Fuzzes the zone's clipboard reader: a zone pasted below a project from hostile text, with
// makers for children of every kind. Text that is refused leaves nothing behind; a zone that
// pastes must validate, and its own clipboard text must paste again to the same text.
#include "FuzzContext.h"

#include "model/ElementMakers.h"
#include "model/Project.h"
#include "model/SimpleDocument.h"
#include "model/Zone.h"
#include "services/IntGain.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// A child that reads its lines and refuses children of its own, as the element classes read theirs.
class CFuzzChild : public CInputPage {
public:
    using CInputPage::CInputPage;
    bool ReadText(std::string_view& text) override {
        return CInputPage::ReadText(text) && ReadChildrenText(text, [](int) -> CInputPage* { return nullptr; });
    }
};

// Makers of plain children of every kind but the internal gains, which read their own lines.
struct CZoneTextFuzz : fuzzing::CFuzzContext {
    CZoneTextFuzz() {
        auto& makers = app.State<CElementMakers>();
        for (int type = 0; type < 28; ++type) {
            makers.Register(type, [type](CInputPage& parent) -> CInputPage& {
                return parent.AddChild(std::make_unique<CFuzzChild>(parent.GetDocument(), &parent, type), -1);
            });
        }
        CIntGain::RegisterMaker(makers);
    }
};

// The pasted zone, or null when the text is refused (the zone is then removed again).
CZone* Paste(CProject& project, std::string_view text) {
    CZone& zone = CZone::Create(project.GetDocument(), project, -1);
    if (!zone.ReadText(text)) {
        project.RemoveChild(&zone);
        return nullptr;
    }
    return &zone;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CZoneTextFuzz fuzz;
    CSimpleDocument document;
    document.SetAppContext(&fuzz.app);
    auto& project = static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)));
    CZone* zone = Paste(project, std::string_view(reinterpret_cast<const char*>(data), size));
    if (zone == nullptr) {
        if (project.HasChildren()) {
            std::abort();
        }
        return 0;
    }
    CErrorList errors;
    zone->Validate(errors, 0);
    const std::string text = zone->GetClipboardText();
    const std::string_view afterType = std::string_view(text).substr(text.find('\n') + 1);
    CZone* again = Paste(project, afterType);
    if (again == nullptr || again->GetClipboardText() != text) {
        std::abort();
    }
    return 0;
}
