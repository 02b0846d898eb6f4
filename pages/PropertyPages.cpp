// pages/PropertyPages.cpp: which page class serves which element type.
#include "pages/PropertyPages.h"

#include "model/ElementType.h"
#include "pages/CellarPage.h"
#include "pages/ClimatePage.h"
#include "pages/CoolingPage.h"
#include "pages/DoorPage.h"
#include "pages/EmptyPage.h"
#include "pages/EnergyMarkPage.h"
#include "pages/EnergyPage.h"
#include "pages/EvalSimPage.h"
#include "pages/FloorPage.h"
#include "pages/HeatingPage.h"
#include "pages/IntGainPage.h"
#include "pages/LonnsomSimPage.h"
#include "pages/PageTitles.h"
#include "pages/PartitionPage.h"
#include "pages/PassivSimPage.h"
#include "pages/PersonsPage.h"
#include "pages/ProjectPage.h"
#include "pages/RoofPage.h"
#include "pages/SolarPanelPage.h"
#include "pages/SummerSimPage.h"
#include "pages/TiltakPage.h"
#include "pages/VAVPage.h"
#include "pages/VentilationPage.h"
#include "pages/WallPage.h"
#include "pages/WindowAiringPage.h"
#include "pages/WindowPage.h"
#include "pages/WinterSimPage.h"
#include "pages/YearSimPage.h"
#include "pages/ZoneConnectionPage.h"
#include "pages/ZonePage.h"

// Builds one page object for each type code from 0 to kPageCount - 1 and appends it at once, so a
// page's index in the returned vector equals its type code. The switch only picks the class; the
// order of its cases has no effect on the order of the pages. All pages get the same ui and view
// references, and the caller takes over ownership through the unique_ptrs. A code without a case
// of its own still gets a page, so the vector has no gaps and no null entries.
std::vector<std::unique_ptr<CInputPropPage>> MakePropertyPages(CUiContext& ui, IInputView& view) {
    std::vector<std::unique_ptr<CInputPropPage>> pages;
    // Each pass must append exactly one page. When code 5 is reached the vector holds entries 0 to
    // 4, so push_back puts the new page at index 5; a pass that appended nothing would shift all
    // later pages down by one.
    for (int type = 0; type < kPageCount; ++type) {
        // A new element type needs a case here and a kPageCount that covers its code. Without the
        // case it gets the empty page; with a code beyond the count the loop never reaches it.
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
        case ElementType::PassivSim:
            pages.push_back(std::make_unique<CPassivSimPage>(ui, view));
            break;
        // The page class carries another name than the type, so this case is what links the two.
        case ElementType::Measure:
            pages.push_back(std::make_unique<CTiltakPage>(ui, view));
            break;
        case ElementType::ProfitSim:
            pages.push_back(std::make_unique<CLonnsomSimPage>(ui, view));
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
        case ElementType::Floor:
            pages.push_back(std::make_unique<CFloorPage>(ui, view));
            break;
        case ElementType::Cellar:
            pages.push_back(std::make_unique<CCellarPage>(ui, view));
            break;
        case ElementType::Partition:
            pages.push_back(std::make_unique<CPartitionPage>(ui, view));
            break;
        case ElementType::ZoneConnection:
            pages.push_back(std::make_unique<CZoneConnectionPage>(ui, view));
            break;
        case ElementType::Door:
            pages.push_back(std::make_unique<CDoorPage>(ui, view));
            break;
        case ElementType::Window:
            pages.push_back(std::make_unique<CWindowPage>(ui, view));
            break;
        // Cav is served by the ventilation page, while Vav below has a page class of its own.
        case ElementType::Cav:
            pages.push_back(std::make_unique<CVentilationPage>(ui, view));
            break;
        case ElementType::Vav:
            pages.push_back(std::make_unique<CVAVPage>(ui, view));
            break;
        case ElementType::WindowAiring:
            pages.push_back(std::make_unique<CWindowAiringPage>(ui, view));
            break;
        case ElementType::Heating:
            pages.push_back(std::make_unique<CHeatingPage>(ui, view));
            break;
        case ElementType::Cooling:
            pages.push_back(std::make_unique<CCoolingPage>(ui, view));
            break;
        case ElementType::IntGain:
            pages.push_back(std::make_unique<CIntGainPage>(ui, view));
            break;
        case ElementType::Persons:
            pages.push_back(std::make_unique<CPersonsPage>(ui, view));
            break;
        case ElementType::Energy:
            pages.push_back(std::make_unique<CEnergyPage>(ui, view));
            break;
        case ElementType::SolarPanel:
            pages.push_back(std::make_unique<CSolarPanelPage>(ui, view));
            break;
        // Fills the slot of a code that has no page class, so the entries after it stay at their
        // own codes and a lookup by code finds an object.
        default:
            pages.push_back(std::make_unique<CEmptyPage>(ui, view));
        }
    }
    // The vector is moved or built in place for the caller, since unique_ptr elements cannot be
    // copied; the page objects keep their addresses.
    return pages;
}
