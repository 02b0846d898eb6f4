// app/InsertableElements.cpp: one creator per type code an insert command makes.
#include "app/InsertableElements.h"

#include "envelope/Cellar.h"
#include "envelope/Door.h"
#include "envelope/Floor.h"
#include "envelope/Partition.h"
#include "envelope/Roof.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "envelope/ZoneConnection.h"
#include "evaluation/EnergyMark.h"
#include "evaluation/EvaluationSim.h"
#include "evaluation/LonnsomSim.h"
#include "evaluation/PassivSim.h"
#include "evaluation/Tiltak.h"
#include "model/ElementCreators.h"
#include "model/ElementType.h"
#include "model/Zone.h"
#include "services/Cooling.h"
#include "services/Heating.h"
#include "services/IntGain.h"
#include "services/SolarPanel.h"
#include "simulation/SummerSim.h"
#include "simulation/WinterSim.h"
#include "simulation/YearSimulation.h"
#include "ventilation/CAV.h"
#include "ventilation/VAV.h"
#include "ventilation/WindowAiring.h"

namespace {

using Creator = CInputPage& (*)(IElementDocument*, CInputPage&, int);

// Gives the Create functions of different classes one common signature, so that a plain table can
// pair type codes with functions. The result is returned as the base class, which is all a caller
// that knows only a type code can work with.
template <class T> CInputPage& Placed(IElementDocument* document, CInputPage& parent, int afterId) {
    return T::Create(document, parent, afterId);
}

// Runs always go to the end of the project's children.
template <class T> CInputPage& Appended(IElementDocument* document, CInputPage& parent, int) {
    // The place asked for is dropped: the unnamed parameter is there only to match the Creator
    // signature.
    return T::Create(document, parent);
}

// The inserted connection faces another zone, where its twin is made; below anything but a zone
// there is no zone to face.
CInputPage& InsertedConnection(IElementDocument* document, CInputPage& parent, int afterId) {
    // The pointer form of the cast gives null for a parent of another class instead of throwing,
    // and that null selects the plain Create below.
    auto* zone = dynamic_cast<CZone*>(&parent);
    return zone != nullptr ? CZoneConnection::Insert(document, *zone, afterId)
                           : CZoneConnection::Create(document, parent, afterId);
}

// A plain function pointer keeps the entry a constant, so the whole table can be constexpr.
struct CCreatorEntry {
    int type;
    Creator create;
};

// The template chosen decides whether the caller's place counts: a solar panel or a measure is
// created with afterId, while a run ignores it. Each row carries its own type code, so the order
// of the rows has no meaning.
constexpr CCreatorEntry kCreators[] = {
    {ElementType::Zone, &Placed<CZone>},
    {ElementType::Wall, &Placed<CWall>},
    {ElementType::Roof, &Placed<CRoof>},
    {ElementType::Floor, &Placed<CFloor>},
    {ElementType::Cellar, &Placed<CCellar>},
    {ElementType::Partition, &Placed<CPartition>},
    {ElementType::ZoneConnection, &InsertedConnection},
    {ElementType::Window, &Placed<CWindow>},
    {ElementType::Cav, &Placed<CCAV>},
    {ElementType::Vav, &Placed<CVAV>},
    {ElementType::WindowAiring, &Placed<CWindowAiring>},
    {ElementType::IntGain, &Placed<CIntGain>},
    {ElementType::Heating, &Placed<CHeating>},
    {ElementType::Cooling, &Placed<CCooling>},
    {ElementType::Door, &Placed<CDoor>},
    {ElementType::SummerSim, &Appended<CSummerSim>},
    {ElementType::WinterSim, &Appended<CWinterSim>},
    {ElementType::YearSim, &Appended<CYearSimulation>},
    {ElementType::EvaluationSim, &Appended<CEvaluationSim>},
    {ElementType::EnergyMark, &Appended<CEnergyMark>},
    {ElementType::PassivSim, &Appended<CPassivSim>},
    {ElementType::Measure, &Placed<CTiltak>},
    {ElementType::ProfitSim, &Appended<CLonnsomSim>},
    {ElementType::SolarPanel, &Placed<CSolarPanel>},
};

} // namespace

// Has to run before an element is made through `creators`, which learns of these classes only
// here.
void RegisterElementCreators(CElementCreators& creators) {
    for (const CCreatorEntry& entry : kCreators) {
        creators.Register(entry.type, entry.create);
    }
}
