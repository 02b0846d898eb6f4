// A page view and a tree view that log what the document asks of them.
#pragma once

#include "app/DocumentViews.h"
#include "model/InputPage.h"
#include "ui/View.h"

#include <string>
#include <vector>

namespace app_test {

// The name an element shows in the logs: its type title and id.
inline std::string Named(const CInputPage* element) {
    return element == nullptr ? "none"
                              : std::string(element->GetTypeTitle()) + "#" + std::to_string(element->GetId());
}

// Shows one element at a time; its page refuses its values while `refusing` is set.
class CFakeInputView : public CView, public IInputView {
public:
    bool ShowItem(CInputPage* element, bool validate) override {
        log.push_back(std::string(validate ? "show " : "show unchecked ") + Named(element));
        if (validate && shown != nullptr && refusing) {
            return false;
        }
        shown = element;
        return true;
    }
    CInputPage* GetCurrentElement() override { return refusing ? nullptr : shown; }
    CInputPage* GetShownElement() const override { return shown; }
    void ForgetShownElement() override { shown = nullptr; }
    void SetTreeView(IElementTreeView* view) override { tree = view; }

    CInputPage* shown = nullptr;
    IElementTreeView* tree = nullptr;
    bool refusing = false;
    std::vector<std::string> log;
};

class CFakeTreeView : public CView, public IElementTreeView {
public:
    void InsertElement(CInputPage& element, bool) override { log.push_back("insert " + Named(&element)); }
    void DeleteElement(CInputPage& element) override { log.push_back("delete " + Named(&element)); }
    void UpdateElementText(CInputPage& element) override { log.push_back("text " + Named(&element)); }
    void Rebuild(CInputPage* climate, CInputPage* project, IInputView*) override {
        log.push_back("rebuild " + Named(climate) + " " + Named(project));
    }
    void SelectElement(CInputPage& element) override { log.push_back("select " + Named(&element)); }
    void EnsureVisible(CInputPage& element) override { log.push_back("visible " + Named(&element)); }

    std::vector<std::string> log;
};

} // namespace app_test
