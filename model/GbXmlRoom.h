// model/GbXmlRoom.h: what the surfaces of a gbXML file tell of the geometry of one room: the walls
// on its floor's edges, its exterior walls that cannot be placed, and the shell whose inside tells
// which way a surface of the room faces.
#pragma once

#include "model/GbXmlBoxTree.h"
#include "model/GbXmlOutline.h"
#include "model/GbXmlWallEdges.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CGbXmlShell;

// Which side of a room a surface's normal points to, as the room's surfaces tell: kUndecided where
// they do not, kUntried where the room's work ran out before.
enum class GbXmlNormalSide { kOutOf, kInto, kUndecided, kUntried };

// The import gathers every room's surfaces before it reads any, so that a floor read before its
// walls finds them. A surface bounds the room whether or not its outline can be used; only one
// that can be used is kept for the shell. Each room's questions take work of its own, as much as
// its size allows, so that a room is answered alike wherever it stands in the file, and a room of
// any shape is answered in time in proportion to its size.
class CGbXmlRoom {
public:
    CGbXmlRoom();
    ~CGbXmlRoom();
    CGbXmlRoom(CGbXmlRoom&&) noexcept;
    CGbXmlRoom& operator=(CGbXmlRoom&&) noexcept;

    // A surface that bounds the room: a wall, floor, ceiling, roof or boundary of air.
    void AddBoundary(const CGbXmlOutline& outline);
    // An exterior wall the room's zone reads, which the notes call `noteName` (GbXmlNoteName).
    void AddExteriorWall(const CGbXmlOutline& outline, std::string_view noteName);
    // An interior wall, or a boundary of air, between the room and another.
    void AddInteriorWall(const CGbXmlOutline& outline);

    // The note names of the room's exterior walls without an outline that can be used: where they
    // stand is not known.
    std::span<const std::string> UnplacedExteriorWalls() const { return unplacedExteriorWalls; }
    // Whether the room has an exterior wall with an outline that can be used.
    bool HasPlacedExteriorWalls() const { return placedExteriorWalls > 0; }

    // What the room's walls stand on of the edges of `floor` (CGbXmlWallEdges); nothing when
    // the room's work for its edges ran out.
    std::optional<CGbXmlEdgesUnderWalls> EdgesUnderWalls(const CGbXmlOutline& floor);

    // Which way the normal of `outline`, a usable surface of the room, points. Several points of
    // the surface vote, and the side most of them tell wins; as many for each side leave it
    // undecided. A point tells by the floor where it can: a ray crosses the shell an odd number
    // of times from a point inside the room, whichever way its surfaces are drawn, so the normal
    // points in where the point a step in front of the surface is inside, by a ray straight down,
    // and the point a step behind it outside. Where the floor does not tell (a room drawn without
    // one, a floor drawn short of the wall), the point tells only where exactly one of the rays
    // from it along the normal and against it crosses the shell an odd number of times. A ray
    // that grazes an edge of the shell, where it might count a crossing twice or not at all,
    // tells nothing.
    GbXmlNormalSide SideOf(const CGbXmlOutline& outline);

    // The work of each kind, facing and edges, one room may take, for each point of its shell
    // and besides them: far more than a room of a real building needs (a round room of 100 000
    // facets takes some 130 a point), so that however a room is drawn its questions take time in
    // proportion to its size, and those of a whole import in proportion to the rooms and points
    // it may hold (CProjectFileBounds).
    static constexpr std::size_t kWorkPerShellPoint = 1000;
    static constexpr std::size_t kWorkPerRoom = 10'000;

private:
    CGbXmlWorkLeft& Work(std::optional<CGbXmlWorkLeft>& work) const;

    std::vector<CGbXmlOutline> shell; // the outlines that can be used
    std::size_t shellPoints = 0;
    CGbXmlWallEdges wallEdges;
    std::size_t placedExteriorWalls = 0;
    std::vector<std::string> unplacedExteriorWalls;
    // Made at the first question, once every surface is gathered.
    std::unique_ptr<CGbXmlShell> shellIndex;
    std::optional<CGbXmlWorkLeft> facingWork;
    std::optional<CGbXmlWorkLeft> edgeWork;
};

// How `outline`, of an exterior wall or a roof (`roof`) of `room`, faces once turned round where its
// normal points the wrong way, so that it points out of the room: for a roof where it points down,
// for a wall, and a roof that stands upright, where it points into the room (SideOf). An outline
// the room cannot tell of keeps its way as the file draws it, its facing saying why. Nothing for
// an outline that cannot be used.
CGbXmlFacing FacingOutOf(CGbXmlOutline outline, CGbXmlRoom& room, bool roof);
