// Which windows hear that the focus came to them, and which that it left their descendants.
#include "ui/Wnd.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

// A window that logs the focus notices it hears, by window name.
class CNamedWnd : public CWnd {
public:
    // All windows of a case write to the same log, so the order of notices across windows can be
    // compared. The log is held by reference and must outlive them.
    CNamedWnd(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void OnSetFocus(CWnd* previous) override {
        // A null previous means no window had the focus. The cast holds because every window in
        // this test is a CNamedWnd.
        log.push_back(name + " got it from " + (previous ? static_cast<CNamedWnd*>(previous)->name : "none"));
    }
    void OnKillFocus(CWnd* next) override {
        // Expects a next window, unlike OnSetFocus, which also handles null.
        log.push_back(name + " gave it to " + static_cast<CNamedWnd*>(next)->name);
    }
    void OnFocusLeft(CWnd& holder) override {
        log.push_back(name + " lost it from " + static_cast<CNamedWnd&>(holder).name);
    }

private:
    std::string name;
    std::vector<std::string>& log;
};

TEST(FocusNotice, GoesToTheNewHolderAndToEachWindowTheFocusLeft) {
    struct Case {
        const char* from;
        const char* to;
        std::vector<std::string> heard;
    };
    // An ancestor hears the loss when the holder was below it and the new one is not: from a1 to
    // a2 the focus stays under a, so a is silent. From a1 to a it does hear it, as a itself is not
    // below a. The top window holds both ends in each case and logs nothing.
    const Case cases[] = {
        {"", "a1", {"a1 got it from none"}},
        {"a1", "a2", {"a1 gave it to a2", "a2 got it from a1"}},
        {"a1", "b", {"a1 gave it to b", "a lost it from a1", "b got it from a1"}},
        {"a1", "a", {"a1 gave it to a", "a lost it from a1", "a got it from a1"}},
        {"a", "a1", {"a gave it to a1", "a1 got it from a"}},
        {"b", "a1", {"b gave it to a1", "a1 got it from b"}},
        {"a1", "a1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        // top { a { a1, a2 }, b }
        std::vector<std::string> log;
        CNamedWnd top("top", log);
        std::map<std::string, CWnd*, std::less<>> windows;
        // The parent owns the new window; the map keeps a plain pointer for lookup by name.
        const auto add = [&](CWnd& parent, const char* name) -> CWnd& {
            return *(windows[name] = &parent.AddChild(std::make_unique<CNamedWnd>(name, log)));
        };
        CWnd& a = add(top, "a");
        add(a, "a1");
        add(a, "a2");
        add(top, "b");
        // The empty name is not in the map, so that case starts with no focus at all.
        if (auto from = windows.find(c.from); from != windows.end()) {
            from->second->SetFocus();
        }
        // Drops the notices from placing the focus at the start, leaving those of the move under
        // test.
        log.clear();
        windows.at(c.to)->SetFocus();
        EXPECT_EQ(log, c.heard);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
