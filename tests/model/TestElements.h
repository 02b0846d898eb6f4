// Test doubles of the element tree: one small element class per type code, a tree control and
// view in memory, and a document that logs what the elements ask of it.
#pragma once

#include "model/InputPage.h"
#include "model/SelectInputView.h"
#include "model/SimpleDocument.h"
#include "model/TreeControl.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testing_model {

// Message id the test elements report for a name that starts with '!'.
inline constexpr int kBadNameMessage = 7001;
// Global-change kind for which a test element counts itself when its name is the old value.
inline constexpr int kCountNamesKind = 0;

// Stands in for every element class: an own value stored after the base part and written as
// its own clipboard line, validation that flags names starting with '!' and goes on to the
// children, and a clipboard reader that builds children of any type code.
class CTestElement : public CInputPage {
public:
    using CInputPage::CInputPage;
    ~CTestElement() override;
    float area = 0;                    // own field [m²]
    bool releaseChildrenFirst = false; // destroys its children itself, as some element classes do

    void Serialize(CArchive& ar) override;
    int Validate(CErrorList& errors, int mode) override;
    int CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                   float newValue, float oldValue2, float newValue2) override;
    void WriteText(std::string& text) override;
    bool ReadText(std::string_view& text) override;
};

// The test element of one type code, with its own run-time class "CTestElement<code>".
template <int Type> class CTestNode : public CTestElement {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    CTestNode() : CTestElement(nullptr, nullptr, Type) {}
    CTestNode(IElementDocument* document, CInputPage* parent) : CTestElement(document, parent, Type) {}
};

inline constexpr std::array<const char*, 28> kTestClassNames{"CTestElement0", "CTestElement1", "CTestElement2", "CTestElement3", "CTestElement4", "CTestElement5", "CTestElement6", "CTestElement7", "CTestElement8", "CTestElement9", "CTestElement10", "CTestElement11", "CTestElement12", "CTestElement13", "CTestElement14", "CTestElement15", "CTestElement16", "CTestElement17", "CTestElement18", "CTestElement19", "CTestElement20", "CTestElement21", "CTestElement22", "CTestElement23", "CTestElement24", "CTestElement25", "CTestElement26", "CTestElement27"};

template <int Type>
const CRuntimeClass CTestNode<Type>::runtimeClass{kTestClassNames[Type], 1, &CInputPage::runtimeClass,
                                                  &CreateObject<CTestNode<Type>>};

// A new test element of `type` (0 to 27) for `document`, not yet added to `parent`.
std::unique_ptr<CInputPage> MakeElement(int type, IElementDocument* document, CInputPage* parent);
// A test element of `type` named `name`, added to `parent` after the child holding `afterId`.
CInputPage& AddElement(CInputPage& parent, int type, const std::string& name, int afterId = -1);
// The classes an archive of test elements may hold.
CClassRegistry TestRegistry();

// The simple document, with a log of the destroyed elements and a count of input checks.
class CLoggingDocument : public CSimpleDocument {
public:
    std::vector<int> destroyedIds;
    int checks = 0;
    CErrorList& CheckInput(int mode) override;
    void ElementDestroyed(CInputPage& element) override;
};

// A logging document with a test project as its root.
struct CProjectDocument {
    CLoggingDocument document;
    CInputPage& project;
    CProjectDocument();
};

// A tree control in memory: items in order under their parents, with text and check state.
class CFakeTree : public ITreeControl {
public:
    struct CItem {
        HTREEITEM parent = TVI_ROOT;
        std::string text;
        int image = 0;
        int selectedImage = 0;
        bool checked = false;
        CInputPage* element = nullptr;
    };

    HTREEITEM InsertItem(const CTreeInsertRecord& record) override;
    void SetCheck(HTREEITEM item, bool checked) override { items.at(item).checked = checked; }
    // Removes the item with its sub-items.
    void DeleteItem(HTREEITEM item);
    // Texts of the items under `parent`, in order.
    std::vector<std::string> ChildTexts(HTREEITEM parent) const;
    const CItem& Item(HTREEITEM item) const { return items.at(item); }
    std::size_t Count() const { return items.size(); }

private:
    std::map<HTREEITEM, CItem> items;
    std::map<HTREEITEM, std::vector<HTREEITEM>> order; // children of each parent item, in order
    std::intptr_t nextHandle = 1;
};

// The element tree view over a fake tree, as the document's tree view behaves.
class CFakeView : public ISelectInputView {
public:
    CFakeTree tree;
    HTREEITEM selected = kNoTreeItem;
    void InsertElement(CInputPage& element, bool select) override;
    void DeleteElement(CInputPage& element) override { tree.DeleteItem(element.GetTreeItem()); }
    void UpdateElementText(CInputPage&) override {}
};

// Names of the direct children, in order.
std::vector<std::string> ChildNames(const CInputPage& element);

} // namespace testing_model
