// Pastes arbitrary bytes from the clipboard into a small house, with the current element chosen
// by the first byte, through the program's own paste command. Whatever the bytes, every element
// keeps an id of its own and a pasted element's text pastes again to the same text, but for the
// free names that zones pasted beside zones of their names take.
#include "FuzzContext.h"

#include "app/DocumentViews.h"
#include "app/InsertCommands.h"
#include "evaluation/Tiltak.h"
#include "model/ElementType.h"
#include "shell/CommandIds.h"
#include "ui/View.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// Shows one element at a time and accepts every page.
class CPageView : public CView, public IInputView {
public:
    bool ShowItem(CInputPage* element, bool) override {
        shown = element;
        return true;
    }
    CInputPage* GetCurrentElement() override { return shown; }
    CInputPage* GetShownElement() const override { return shown; }
    void ForgetShownElement() override { shown = nullptr; }
    void SetTreeView(IElementTreeView*) override {}

    CInputPage* shown = nullptr;
};

struct CPasteFuzz : fuzzing::CProgramFuzzContext {
    CPageView view;

    CPasteFuzz() { document.AddView(view); }
    ~CPasteFuzz() { document.RemoveView(view); }

    void MakeCurrent(CInputPage& element) {
        view.shown = &element;
        document.SetCurrentElement(&element);
    }
    // The element `command` makes with `at` current.
    CInputPage& Insert(CInputPage& at, int command) {
        MakeCurrent(at);
        if (!document.ExecuteCommand(command)) {
            std::abort();
        }
        return *document.FindCurrentElement();
    }
    // Two zones joined by a connection; a facade with a window and a door, a roof with a
    // skylight and a heating in the first; a year run and a measure with a copy of the facade.
    void BuildHouse() {
        CInputPage& project = *document.GetProject();
        CInputPage& zone = Insert(project, kCmdInsertZone);
        CInputPage& facade = Insert(zone, kCmdInsertWall);
        Insert(facade, kCmdInsertWindow);
        Insert(facade, kCmdInsertDoor);
        Insert(Insert(zone, kCmdInsertRoof), kCmdInsertWindow);
        Insert(zone, kCmdInsertHeating);
        Insert(zone, kCmdInsertZone);
        Insert(zone, kCmdInsertZoneConnection);
        Insert(zone, kCmdInsertYearRun);
        auto& measure = static_cast<CTiltak&>(Insert(zone, kCmdInsertMeasure));
        measure.AddAffectedObject(facade, "Etter tiltak");
    }
    bool Paste(const std::string& bytes) {
        const int before = document.GetCurrentElementId();
        silent.clipboard.SetData({{document.GetClipboardFormat(), bytes}});
        document.ExecuteCommand(kCmdPaste);
        return document.GetCurrentElementId() != before;
    }
};

void Collect(CInputPage& element, std::vector<CInputPage*>& list) {
    list.push_back(&element);
    for (const auto& child : element.GetChildren()) {
        Collect(*child, list);
    }
}

std::vector<CInputPage*> AllElements(CTERVAKDoc& document) {
    std::vector<CInputPage*> list;
    Collect(*document.GetClimate(), list);
    Collect(*document.GetProject(), list);
    return list;
}

// Gives the zones of `to` the names of the zones of `from`, in their order.
void TakeZoneNames(const CInputPage& from, CInputPage& to) {
    if (to.GetType() == ElementType::Zone) {
        to.SetName(from.GetNameText());
    }
    const auto& fromChildren = from.GetChildren();
    const auto& toChildren = to.GetChildren();
    for (std::size_t i = 0; i < std::min(fromChildren.size(), toChildren.size()); ++i) {
        TakeZoneNames(*fromChildren[i], *toChildren[i]);
    }
}

bool IdsAreUnique(CTERVAKDoc& document) {
    std::set<int> ids;
    for (CInputPage* element : AllElements(document)) {
        if (!ids.insert(element->GetId()).second) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CPasteFuzz fuzz;
    if (size == 0) {
        return 0;
    }
    fuzz.Restart();
    fuzz.BuildHouse();
    const std::vector<CInputPage*> elements = AllElements(fuzz.document);
    CInputPage& current = *elements[data[0] % elements.size()];
    fuzz.MakeCurrent(current);
    const bool pasted = fuzz.Paste(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (!IdsAreUnique(fuzz.document)) {
        std::abort();
    }
    if (pasted) {
        CInputPage& first = *fuzz.document.FindCurrentElement();
        const std::vector<std::uint8_t> block = first.CopyToGlobalMemory();
        const std::string text(block.begin(), block.end());
        fuzz.MakeCurrent(current);
        if (fuzz.Paste(text)) {
            CInputPage& again = *fuzz.document.FindCurrentElement();
            TakeZoneNames(first, again);
            if (again.CopyToGlobalMemory() != block) {
                std::abort();
            }
        }
    }
    return 0;
}
