// A page view and an element tree beside each other, as the main window holds them, on a
// project with its energy supply and a climate element choosing from "Oslo" and "Bergen".
#pragma once

#include "app/InputView.h"
#include "app/SelectInputView.h"
#include "model/Project.h"
#include "model/SimpleDocument.h"
#include "reference/Climate.h"
#include "reference/ClimateList.h"
#include "reference/Database.h"
#include "reference/NewClimate.h"
#include "services/Energy.h"
#include "ui/UiTestContext.h"

#include <gtest/gtest.h>

namespace pages_test {

class PageTest : public ::testing::Test {
protected:
    PageTest() {
        for (const char* name : {"Oslo", "Bergen"}) {
            auto location = std::make_unique<CNewClimate>();
            location->SetName(name);
            locations.GetLocations().push_back(std::move(location));
        }
        locations.GetLocations()[0]->SetPosition(59.92f, 10.75f);
        locations.GetLocations()[1]->SetPosition(60.38f, 5.33f);
        climate =
            &static_cast<CClimate&>(document.SetClimate(std::make_unique<CClimate>(&document, locations)));
        project = &static_cast<CProject&>(document.SetProject(std::make_unique<CProject>(&document)));
        energy = &project->AddChild(std::make_unique<CEnergy>(&document, project), -1);
        energy->SetName("Energiforsyning");
        host.SetUi(&test.Ui());
        host.AttachChild(tree);
        host.AttachChild(view);
        view.CreateSheet();
        tree.SetInputView(&view);
        view.SetTreeView(&tree);
        document.SetSelectInputView(&tree);
        tree.Rebuild(climate, project, &view);
        view.ShowItem(climate, true);
        document.SetModifiedFlag(false);
    }
    ~PageTest() override { document.SetSelectInputView(nullptr); }

    CUserDriver User() { return CUserDriver(test.Ui(), host); }
    std::string Text(int id) { return User().Find(id).GetWindowText(); }

    CUiTestContext test;
    CClimateList locations;
    // Set by fixtures whose elements use database items: it outlives the elements on its lists.
    std::unique_ptr<CDatabase> database;
    CSimpleDocument document;
    CClimate* climate = nullptr;
    CProject* project = nullptr;
    CInputPage* energy = nullptr;
    CWnd host;
    CSelectInputView tree;
    CInputView view{test.Ui()};
};

} // namespace pages_test
