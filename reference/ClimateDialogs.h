// reference/ClimateDialogs.h: the questions of a project load about its location, asked in their two dialogs.
#pragma once

#include "reference/ClimateQuestions.h"

class CClimateList;
class CUiContext;
class CWnd;

// What the program gives the climate list (CClimateList::SetQuestions): each question opens its
// dialog modally over `parentWindow` and returns the user's answer.
class CClimateDialogs : public IClimateQuestions {
public:
    CClimateDialogs(CUiContext& ui, const CClimateList& list, CWnd* parentWindow = nullptr)
        : ui(ui), list(list), parentWindow(parentWindow) {}

    bool AskForNewName(CNewClimate& projectLocation) override;
    CNewClimate* AskForReplacement(const CNewClimate& projectLocation) override;

private:
    CUiContext& ui;
    const CClimateList& list;
    CWnd* parentWindow;
};
