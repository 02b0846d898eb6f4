// app/InsertCommands.h: the insert commands: the element each makes, its parent, its place and
// when the command is offered.
#pragma once

#include <span>

// The parent of the new element, found from the current element: the project, or the nearest
// zone, facade, or facade or roof at or above the current element.
enum class InsertParent { Project, Zone, Facade, FacadeOrRoof };

// Where among the parent's children the new element goes: right after the child that holds the
// current element; the same, but at the end while the climate element is current; at the end.
enum class InsertPosition { Current, CurrentOrEnd, End };

// When the command is offered (besides never while a run is registered):
// - Always;
// - ZoneChild: a zone lies at or above the current element, which no measure holds;
// - ZoneConnection: as ZoneChild, and the project has at least two zones;
// - OnePerZone: as ZoneChild, and that zone has no child of the command's type;
// - Door: the current element is a facade, a door or a facade's window, which no measure holds;
// - Window: the current element is a facade, a roof, a door or a window, which no measure holds;
// - OnePerProject: the project has no child of the command's type.
enum class InsertEnabling { Always, ZoneChild, ZoneConnection, OnePerZone, Door, Window, OnePerProject };

struct CInsertCommand {
    int command;
    int type; // of the element made
    InsertParent parent;
    InsertPosition position;
    InsertEnabling enabling;
};

// The 24 insert commands of the "Legg inn" menu and the tree's popup.
std::span<const CInsertCommand> InsertCommands();
