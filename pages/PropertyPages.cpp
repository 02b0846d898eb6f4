// pages/PropertyPages.cpp: which page class serves which element type.
#include "pages/PropertyPages.h"

#include "model/ElementType.h"
#include "pages/ClimatePage.h"
#include "pages/DoorPage.h"
#include "pages/EmptyPage.h"
#include "pages/EnergyMarkPage.h"
#include "pages/EvalSimPage.h"
#include "pages/PageTitles.h"
#include "pages/ProjectPage.h"
#include "pages/RoofPage.h"
#include "pages/SummerSimPage.h"
#include "pages/WallPage.h"
#include "pages/WindowPage.h"
#include "pages/WinterSimPage.h"
#include "pages/YearSimPage.h"
#include "pages/ZonePage.h"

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
        case ElementType::EvaluationSim:
            pages.push_back(std::make_unique<CEvalSimPage>(ui, view));
            break;
        case ElementType::EnergyMark:
            pages.push_back(std::make_unique<CEnergyMarkPage>(ui, view));
            break;
        case ElementType::Zone:
            pages.push_back(std::make_unique<CZonePage>(ui, view));
            break;
        case ElementType::Wall:
            pages.push_back(std::make_unique<CWallPage>(ui, view));
            break;
        case ElementType::Roof:
            pages.push_back(std::make_unique<CRoofPage>(ui, view));
            break;
        case ElementType::Door:
            pages.push_back(std::make_unique<CDoorPage>(ui, view));
            break;
        case ElementType::Window:
            pages.push_back(std::make_unique<CWindowPage>(ui, view));
            break;
        default:
            pages.push_back(std::make_unique<CEmptyPage>(ui, view));
        }
    }
    return pages;
}
