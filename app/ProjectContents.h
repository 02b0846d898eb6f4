// app/ProjectContents.h: a project's roots, expert values and counters while they are made or read
// apart from the document.
#pragma once

#include "model/ElementDocument.h"
#include "model/Expert.h"
#include "model/Project.h"
#include "reference/Climate.h"

#include <memory>
#include <string>

class CTERVAKApp;

// What the document holds of one project: the climate element, the project with its tree, the
// expert values and the three counters. A new project is made here and a file is read into a
// set of its own; the document takes the set only when all of it is there, so a file that
// fails halfway leaves the open project as it was.
//
// While it is filled, the set answers the calls of its elements as their document: ids from
// its own counter, its own climate element and expert values, messages to the user through the
// application. Trees read from an archive have no document until the document takes them.
class CProjectContents : public IElementDocument {
public:
    // Empty roots and a copy of the program's expert values.
    explicit CProjectContents(CTERVAKApp& app);
    ~CProjectContents() override;
    CProjectContents(const CProjectContents&) = delete;
    CProjectContents& operator=(const CProjectContents&) = delete;

    // The roots of a new project: the climate element on the climate list's first location (id
    // 0), the project (1) and its energy supply (2, made by the maker its class registers).
    void StartNewProject();
    // Gives every element of both roots an id and a key of its own and moves the counter past
    // them (CInputPage::MakeIdsUnique): false when the counter or an id is out of range.
    bool MakeIdsUnique();

    // Element services
    int NewElementId() override { return nextElementId++; }
    void ReserveElementId(int id) override { MoveCounterPast(nextElementId, id); }
    int NewConnectionNumber() override { return DrawFromCounter(nextConnectionNumber); }
    void ReserveConnectionNumber(int number) override { MoveCounterPast(nextConnectionNumber, number); }
    void SetModifiedFlag(bool) override {}
    void SetCurrentElement(const CInputPage* element) override;
    int GetCurrentElementId() const override { return currentElementId; }
    CErrorList& CheckInput(int mode) override;
    CErrorList& GetInputErrors() override { return inputErrors; }
    bool IsClosing() const override { return closing; }
    bool IsSavingVersion5012() const override { return false; }
    ISelectInputView* GetSelectInputView() override { return nullptr; }
    void ShowMessage(const std::string& text) override;
    void ElementDestroyed(CInputPage&) override {}
    CInputPage* GetProject() const override { return project.get(); }
    CInputPage* GetClimate() override { return climate.get(); }
    CExpert& GetExpert() override { return *expert; }
    std::string GetUserName() const override;
    std::string GetCompanyName() const override;
    CAppContext* GetAppContext() const override;

    std::unique_ptr<CExpert> expert; // null only once the document took it
    std::unique_ptr<CClimate> climate;
    std::unique_ptr<CProject> project;
    int currentElementId = 0;
    int nextElementId = 0;
    int nextConnectionNumber = 0;

private:
    CErrorList inputErrors;
    bool closing = false; // while the trees are destroyed

    CTERVAKApp& app;
};
