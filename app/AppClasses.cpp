// app/AppClasses.cpp: the registry of the main program's persistent classes.
#include "app/AppClasses.h"

#include "app/EvalChart.h"
#include "app/InsertableElements.h"
#include "envelope/EnvelopeClasses.h"
#include "evaluation/EnergyMark.h"
#include "evaluation/EvaluationSim.h"
#include "evaluation/LonnsomSim.h"
#include "evaluation/PassivSim.h"
#include "evaluation/Tiltak.h"
#include "model/ElementCreators.h"
#include "model/ElementMakers.h"
#include "model/ElementXmlReaders.h"
#include "model/IfcChildren.h"
#include "model/Expert.h"
#include "model/InputPage.h"
#include "model/ModelClasses.h"
#include "platform/AppContext.h"
#include "reference/CO2Albedo.h"
#include "reference/ClimateDay.h"
#include "reference/ClimateDimHour.h"
#include "reference/ClimateDimSummerDay.h"
#include "reference/ClimateDimWinterDay.h"
#include "reference/ClimateHour.h"
#include "reference/ClimateMonths.h"
#include "reference/ClimateYear.h"
#include "reference/DatabaseLists.h"
#include "reference/DaylightSaving.h"
#include "reference/Location.h"
#include "reference/NewClimate.h"
#include "reference/OldNewClimate.h"
#include "results/ResultItemClasses.h"
#include "services/Persons.h"
#include "services/ServiceClasses.h"
#include "simulation/OlderRunRecords.h"
#include "simulation/SimulationClasses.h"
#include "ventilation/VentilationClasses.h"

namespace {

// Fills the tables that let stored data be turned back into objects. One pass enters class
// descriptors in a class registry; another hands XML readers, element makers and element creators
// to tables kept in the application context. RegisterAppClasses works on whatever registry it is
// given, while RegisterProgramObjects takes that registry from the context, has it filled first
// and then lets each area of the model add its entries. No element is read here, so the tables
// must be complete before anything looks a class up in them.
void RegisterDatabaseClasses(CClassRegistry& registry) {
    registry.Register(CDatabaseItem::runtimeClass);
    // The item classes come from the list numbering itself, 0 up to kDatabaseListCount - 1, so a
    // further list within that count is covered without a new line here.
    for (int listIndex = 0; listIndex < kDatabaseListCount; ++listIndex) {
        registry.Register(GetListClass(listIndex));
    }
    registry.Register(CLocation::runtimeClass);
    registry.Register(CDaylightSaving::runtimeClass);
}

void RegisterClimateClasses(CClassRegistry& registry) {
    // A braced list cannot hold references, so the loop goes over the addresses of the static
    // descriptors. A further climate class needs its address in this list.
    for (const CRuntimeClass* runtimeClass :
         {&CNewClimate::runtimeClass, &CClimateYear::runtimeClass, &CClimateDay::runtimeClass,
          &CClimateDimWinterDay::runtimeClass, &CClimateDimSummerDay::runtimeClass,
          &CClimateHour::runtimeClass, &CClimateDimHour::runtimeClass, &CClimateMonths::runtimeClass,
          &CCO2Albedo::runtimeClass, &COldNewClimate::runtimeClass}) {
        registry.Register(*runtimeClass);
    }
}

// Read only from the older programs' input files.
void RegisterOlderRunRecords(CClassRegistry& registry) {
    for (const CRuntimeClass* runtimeClass :
         {&CSimulation::runtimeClass, &CExtremeSim::runtimeClass, &CYearSim::runtimeClass,
          &CProductivitySim::runtimeClass, &CCustomSim::runtimeClass}) {
        registry.Register(*runtimeClass);
    }
}

} // namespace

// Areas with many classes have a function of their own; the rest are entered one by one. A new
// persistent class must be reached from here by one of the two ways, or the registry does not get
// its name.
void RegisterAppClasses(CClassRegistry& registry) {
    registry.Register(CInputPage::runtimeClass);
    RegisterModelClasses(registry);
    RegisterEnvelopeClasses(registry);
    RegisterServiceClasses(registry);
    RegisterVentilationClasses(registry);
    RegisterDatabaseClasses(registry);
    RegisterClimateClasses(registry);
    RegisterResultItemClasses(registry);
    registry.Register(CEvalChart::runtimeClass);
    registry.Register(CExpert::runtimeClass);
    RegisterOlderRunRecords(registry);
    RegisterSimulationClasses(registry);
    registry.Register(CTiltak::runtimeClass);
    registry.Register(CLonnsomSim::runtimeClass);
    registry.Register(CEvaluationSim::runtimeClass);
    registry.Register(CPassivSim::runtimeClass);
    registry.Register(CEnergyMark::runtimeClass);
}

void RegisterProgramObjects(CAppContext& context) {
    // Each State call names a table by its type, and the calls below name the same types again and
    // again: they count on getting the same table each time, so that the entries add up.
    RegisterAppClasses(context.State<CClassRegistry>());
    RegisterModelReaders(context.State<CElementXmlReaders>(), context.State<CElementMakers>());
    RegisterEnvelopeReaders(context.State<CElementXmlReaders>(), context.State<CElementMakers>());
    RegisterServiceReaders(context.State<CElementXmlReaders>(), context.State<CElementMakers>());
    // This goes into a table of its own for IFC occupants, not into the XML readers and makers
    // that the neighbouring calls fill.
    CPersons::RegisterIfcMaker(context.State<CIfcOccupantsMaker>());
    RegisterVentilationReaders(context.State<CElementXmlReaders>(), context.State<CElementMakers>());
    RegisterSimulationReaders(context.State<CElementXmlReaders>(), context.State<CElementMakers>());
    // From here on single classes register themselves, with one call for the readers and one for
    // the makers. A class added in this manner needs both calls, and its descriptor in
    // RegisterAppClasses as well.
    CTiltak::RegisterXmlReaders(context.State<CElementXmlReaders>());
    CTiltak::RegisterMaker(context.State<CElementMakers>());
    CLonnsomSim::RegisterXmlReader(context.State<CElementXmlReaders>());
    CLonnsomSim::RegisterMaker(context.State<CElementMakers>());
    CEvaluationSim::RegisterXmlReader(context.State<CElementXmlReaders>());
    CEvaluationSim::RegisterMaker(context.State<CElementMakers>());
    CPassivSim::RegisterXmlReader(context.State<CElementXmlReaders>());
    CPassivSim::RegisterMaker(context.State<CElementMakers>());
    CEnergyMark::RegisterXmlReader(context.State<CElementXmlReaders>());
    CEnergyMark::RegisterMaker(context.State<CElementMakers>());
    RegisterElementCreators(context.State<CElementCreators>());
}
