// The program on a new project with its real window, views and elements, acted on as a user:
// elements chosen in the tree, commands run as the menu runs them.
#pragma once

#include "app/ChildFrame.h"
#include "app/InputView.h"
#include "app/SelectInputView.h"
#include "app/TERVAKDoc.h"
#include "model/Project.h"

#include "AppTestContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

namespace app_test {

class EditingTest : public ::testing::Test {
protected:
    EditingTest() : EditingTest([](CAppTestContext& context) { context.WriteDataFiles(); }) {}
    // The program started once `writeDataFiles` has written the data files it reads.
    explicit EditingTest(const std::function<void(CAppTestContext&)>& writeDataFiles) {
        writeDataFiles(test);
        app = StartApp(test);
    }

    CTERVAKDoc& Document() { return DocumentOf(*app); }
    CProject& Project() { return *Document().GetProject(); }
    CChildFrame& Frame() { return static_cast<CChildFrame&>(*app->GetMainWnd()); }
    CSelectInputView& Tree() { return *Frame().GetTreeView(); }
    CInputView& View() { return *Frame().GetInputView(); }
    CInputPage* Current() { return Document().FindCurrentElement(); }
    CInputPage* Shown() { return View().GetShownElement(); }

    // The user picks the element's item in the tree: its page is shown and it becomes current.
    void Choose(CInputPage& element) {
        Tree().UserSelect(element.GetTreeItem(), SelectionCause::Mouse);
        if (Current() != &element) {
            throw std::logic_error("the element did not become current");
        }
    }
    // As the menu runs a command: not at all when its update handler disables it.
    bool Run(int command) { return Frame().ExecuteCommand(command); }
    bool IsEnabled(int command) { return Frame().QueryCommandState(command).IsEnabled(); }
    // Runs `command` with `at` current and names the new element, which is current then.
    CInputPage& Add(CInputPage& at, int command, const std::string& name) {
        Choose(at);
        if (!Run(command) || Current() == &at || Current() == nullptr) {
            throw std::logic_error("command " + std::to_string(command) + " made nothing");
        }
        Current()->SetName(name);
        return *Current();
    }

    static int IndexOf(const CInputPage& element) { return element.GetParent()->GetChildIndex(&element); }
    static CInputPage& ChildAt(const CInputPage& parent, std::size_t index) {
        return *parent.GetChildren().at(index);
    }
    // The ids of the element and every element below it.
    static void CollectIds(const CInputPage& element, std::multiset<int>& ids) {
        ids.insert(element.GetId());
        for (const auto& child : element.GetChildren()) {
            CollectIds(*child, ids);
        }
    }
    std::multiset<int> AllIds() {
        std::multiset<int> ids;
        CollectIds(*Document().GetClimate(), ids);
        CollectIds(Project(), ids);
        return ids;
    }

    CAppTestContext test;
    std::unique_ptr<CTERVAKApp> app;
};

} // namespace app_test
