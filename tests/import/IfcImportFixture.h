// What the tests of IFC imports into the program's document share: a program started with its
// data files, a model read and resolved, and its first building imported.
#pragma once

#include "IfcTestFiles.h"

#include "app/AppTestContext.h"
#include "app/TERVAKDoc.h"
#include "import/IFCSpatial.h"
#include "model/Zone.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace ifctest {

// The type codes of `element`'s children in order.
inline std::vector<int> ChildTypes(const CInputPage& element) {
    std::vector<int> types;
    for (const auto& child : element.GetChildren()) {
        types.push_back(child->GetType());
    }
    return types;
}

class CImportFixture : public ::testing::Test {
protected:
    CImportFixture() {
        test.WriteDataFiles();
        app = app_test::StartApp(test);
    }

    // Reads `text` and resolves it: the first building.
    CIFCBuilding& Read(const std::string& text) {
        CStepReader reader(test.App());
        std::istringstream stream(text);
        EXPECT_EQ(reader.Read(stream, text.size()), 1);
        buildings.clear();
        project = reader.ResolveModel(buildings);
        return *buildings.at(0);
    }

    // The zones of the first building of `text` taken into the document, every storey selected;
    // the values listed in `missing`.
    std::vector<CZone*> Import(const std::string& text, std::vector<std::string>& missing) {
        CTERVAKDoc& document = app_test::DocumentOf(*app);
        document.SetModifiedFlag(false); // no question about a project imported before
        EXPECT_TRUE(document.ImportIfc("", Read(text), 3, 1, &missing));
        return app_test::ZonesOf(document);
    }

    app_test::CAppTestContext test;
    std::unique_ptr<CTERVAKApp> app;
    std::vector<CIFCBuilding*> buildings;
    CIFCProject* project = nullptr;
};

} // namespace ifctest
