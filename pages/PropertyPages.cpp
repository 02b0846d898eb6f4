// pages/PropertyPages.cpp: which page class serves which element type.
#include "pages/PropertyPages.h"

#include "model/ElementType.h"
#include "pages/ClimatePage.h"
#include "pages/EmptyPage.h"
#include "pages/PageTitles.h"
#include "pages/ProjectPage.h"
#include "pages/SummerSimPage.h"
#include "pages/WinterSimPage.h"
#include "pages/YearSimPage.h"

std::vector<std::unique_ptr<CInputPropPage>> MakePropertyPages(CUiContext& ui, IInputView& view) {
    std::vector<std::unique_ptr<CInputPropPage>> pages;
    for (int type = 0; type < kPageCount; ++type) {
        switch (type) {
        case ElementType::Project:
            pages.push_back(std::make_unique<CProjectPage>(ui, view));
            break;
        case ElementType::Climate:
            pages.push_back(std::make_unique<CClimatePage>(ui, view));
            break;
        case ElementType::SummerSim:
            pages.push_back(std::make_unique<CSummerSimPage>(ui, view));
            break;
        case ElementType::WinterSim:
            pages.push_back(std::make_unique<CWinterSimPage>(ui, view));
            break;
        case ElementType::YearSim:
            pages.push_back(std::make_unique<CYearSimPage>(ui, view));
            break;
        default:
            pages.push_back(std::make_unique<CEmptyPage>(ui, view));
        }
    }
    return pages;
}
