// app/InsertCommands.cpp: the table of the insert commands.
#include "app/InsertCommands.h"

#include "model/ElementType.h"
#include "shell/CommandIds.h"

namespace {

using P = InsertParent;
using At = InsertPosition;
using E = InsertEnabling;
namespace T = ElementType;

// Describes each insert command as one row of data: its id, the type of element it makes, how the
// parent is found, where among the children the element goes and when the command is offered. The
// door row, for example, makes a door in the nearest facade, right after the child that holds the
// current element. Runs go to the end of the project, while zones and measures follow the current
// element. Each type listed here also has a creator in app/InsertableElements.cpp, so a new row
// needs one there too.
constexpr CInsertCommand kInsertCommands[] = {
    {kCmdInsertZone, T::Zone, P::Project, At::CurrentOrEnd, E::Always},
    {kCmdInsertWall, T::Wall, P::Zone, At::Current, E::ZoneChild},
    {kCmdInsertRoof, T::Roof, P::Zone, At::Current, E::ZoneChild},
    {kCmdInsertFloor, T::Floor, P::Zone, At::Current, E::ZoneChild},
    {kCmdInsertPartition, T::Partition, P::Zone, At::Current, E::ZoneChild},
    {kCmdInsertZoneConnection, T::ZoneConnection, P::Zone, At::Current, E::ZoneConnection},
    {kCmdInsertCellar, T::Cellar, P::Zone, At::Current, E::ZoneChild},
    {kCmdInsertDoor, T::Door, P::Facade, At::Current, E::Door},
    {kCmdInsertWindow, T::Window, P::FacadeOrRoof, At::Current, E::Window},
    {kCmdInsertCav, T::Cav, P::Zone, At::Current, E::ZoneChild},
    {kCmdInsertVav, T::Vav, P::Zone, At::Current, E::OnePerZone},
    {kCmdInsertWindowAiring, T::WindowAiring, P::Zone, At::Current, E::ZoneChild},
    {kCmdInsertInternalGains, T::IntGain, P::Zone, At::Current, E::ZoneChild},
    {kCmdInsertHeating, T::Heating, P::Zone, At::Current, E::OnePerZone},
    {kCmdInsertCooling, T::Cooling, P::Zone, At::Current, E::OnePerZone},
    {kCmdInsertSolarPanel, T::SolarPanel, P::Project, At::End, E::Always},
    {kCmdInsertMeasure, T::Measure, P::Project, At::CurrentOrEnd, E::Always},
    {kCmdInsertSummerRun, T::SummerSim, P::Project, At::End, E::Always},
    {kCmdInsertWinterRun, T::WinterSim, P::Project, At::End, E::Always},
    {kCmdInsertYearRun, T::YearSim, P::Project, At::End, E::Always},
    {kCmdInsertEvaluation, T::EvaluationSim, P::Project, At::End, E::Always},
    {kCmdInsertEnergyLabel, T::EnergyMark, P::Project, At::End, E::Always},
    {kCmdInsertPassiveHouse, T::PassivSim, P::Project, At::End, E::Always},
    {kCmdInsertProfitability, T::ProfitSim, P::Project, At::End, E::OnePerProject},
};

} // namespace

// The span points into a constant table of static lifetime, so it stays valid while the program
// runs.
std::span<const CInsertCommand> InsertCommands() {
    return kInsertCommands;
}
