// model/SimpleDocument.h: a document that keeps one project tree in memory and offers the element services.
#pragma once

#include "model/ElementDocument.h"
#include "model/Expert.h"
#include "model/InputPage.h"
#include "model/UndoSlot.h"

#include <memory>
#include <string>
#include <vector>

// The element services of a document without files or windows: the id counter, the modified
// flag, the current element, the input check over its project, the single undo slot, the
// messages it was asked to show, an optional climate element, the expert parameters (the
// built-in defaults until set), the user and company names and an optional program context.
// Tools and tests use it; the project document of the program offers the same services with
// its views and files.
//
// Owns the project tree and the climate element. The element in the undo slot is owned by its
// parent, which keeps it among the children waiting for undo (CUndoSlot).
class CSimpleDocument : public IElementDocument {
public:
    CSimpleDocument() = default;
    ~CSimpleDocument() override;
    CSimpleDocument(const CSimpleDocument&) = delete;
    CSimpleDocument& operator=(const CSimpleDocument&) = delete;

    // Takes the project root; the tree below it gets this document.
    CInputPage& SetProject(std::unique_ptr<CInputPage> root);
    CInputPage* GetProject() const override { return project.get(); }
    // Takes the climate element, the second root.
    CInputPage& SetClimate(std::unique_ptr<CInputPage> root);
    void SetUserName(std::string text) { userName = std::move(text); }
    void SetCompanyName(std::string text) { companyName = std::move(text); }
    void SetAppContext(CAppContext* context) { appContext = context; }

    // The undo slot: holding a deleted element destroys the one held before; taking it empties
    // the slot (after Undelete the element belongs to the tree again).
    void HoldDeleted(CInputPage& element) { undoSlot.Hold(element); }
    CInputPage* TakeDeleted() { return undoSlot.Take(); }
    CInputPage* GetDeleted() const { return undoSlot.Get(); }
    void DiscardDeleted() { undoSlot.Discard(); }

    void SetSelectInputView(ISelectInputView* view) { selectInputView = view; }
    void SetSavingVersion5012(bool on) { savingVersion5012 = on; }
    bool IsModified() const { return modified; }
    const std::vector<std::string>& GetMessages() const { return messages; }

    int NewElementId() override { return nextElementId++; }
    void ReserveElementId(int id) override { MoveCounterPast(nextElementId, id); }
    int NewConnectionNumber() override { return DrawFromCounter(nextConnectionNumber); }
    void ReserveConnectionNumber(int number) override { MoveCounterPast(nextConnectionNumber, number); }
    void SetModifiedFlag(bool flag = true) override { modified = flag; }
    void SetCurrentElement(const CInputPage* element) override;
    int GetCurrentElementId() const override { return currentElementId; }
    CErrorList& CheckInput(int mode) override;
    CErrorList& GetInputErrors() override { return inputErrors; }
    bool IsClosing() const override { return closing; }
    bool IsSavingVersion5012() const override { return savingVersion5012; }
    ISelectInputView* GetSelectInputView() override { return selectInputView; }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void ElementDestroyed(CInputPage& element) override { undoSlot.ElementDestroyed(element); }
    CInputPage* GetClimate() override { return climate.get(); }
    CExpert& GetExpert() override { return expert; }
    std::string GetUserName() const override { return userName; }
    std::string GetCompanyName() const override { return companyName; }
    CAppContext* GetAppContext() const override { return appContext; }

private:
    int nextElementId = 0;
    int nextConnectionNumber = 0;
    bool modified = false;
    int currentElementId = 0;
    bool closing = false;
    bool savingVersion5012 = false;
    CErrorList inputErrors;
    std::vector<std::string> messages;
    CUndoSlot undoSlot;
    ISelectInputView* selectInputView = nullptr; // link, not owned
    CAppContext* appContext = nullptr;           // link, not owned
    CExpert expert;
    std::string userName;
    std::string companyName;
    std::unique_ptr<CInputPage> project;
    std::unique_ptr<CInputPage> climate;
};
