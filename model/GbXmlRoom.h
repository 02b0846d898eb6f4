// model/GbXmlRoom.h: what the surfaces of a gbXML file tell of the geometry of one room: the edges
// its walls stand on, its exterior walls that cannot be placed, and the shell whose inside tells
// which way a surface of the room faces.
#pragma once

#include "model/GbXmlOutline.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The import gathers every room's surfaces before it reads any, so that a floor read before its
// walls finds them. A surface bounds the room whether or not its outline can be used; only one
// that can be used is kept for the shell.
class CGbXmlRoom {
public:
    // A surface that bounds the room: a wall, floor, ceiling, roof or boundary of air.
    void AddBoundary(const CGbXmlOutline& outline);
    // An exterior wall the room's zone reads, which the notes call `noteName` (GbXmlNoteName).
    void AddExteriorWall(const CGbXmlOutline& outline, std::string_view noteName);
    // An interior wall between the room and another.
    void AddInteriorWall(const CGbXmlOutline& outline);

    // The edges of the outlines of the room's exterior or interior walls [m].
    std::span<const CGbXmlEdge> ExteriorWallEdges() const { return exteriorWallEdges; }
    std::span<const CGbXmlEdge> InteriorWallEdges() const { return interiorWallEdges; }
    // The note names of the room's exterior walls without an outline that can be used: where they
    // stand is not known.
    std::span<const std::string> UnplacedExteriorWalls() const { return unplacedExteriorWalls; }

    // Whether the normal of `outline`, a surface of the room, points into the room. A ray crosses
    // the room's shell an odd number of times from a point inside it, whichever way the other
    // surfaces are drawn: the normal points in where the point a step in front of the surface is
    // inside, by a ray straight down through the floor, and the point a step behind it outside;
    // else, where the floor does not tell, where a ray from the surface along its normal ends
    // inside. A few points of the surface vote; a ray that meets an edge of the shell, where it
    // might count a crossing twice or not at all, tells nothing. Each ray tests every point of
    // the shell, as many of `testsLeft`; nothing, and no ray cast, when not so many are left, or
    // when the points leave it undecided.
    std::optional<bool> PointsInto(const CGbXmlOutline& outline, std::size_t& testsLeft) const;

private:
    std::vector<CGbXmlEdge> exteriorWallEdges;
    std::vector<CGbXmlEdge> interiorWallEdges;
    std::vector<std::string> unplacedExteriorWalls;
    std::vector<CGbXmlOutline> shell; // the outlines that can be used
    std::size_t shellPoints = 0;
};

// `outline`, of an exterior wall or a roof (`roof`) of `room`, turned round where its normal
// points the wrong way, so that it points out of the room: for a roof where it points down, for
// a wall, and a roof that stands upright, where it points into the room (PointsInto). An outline
// that cannot be used, or whose way the room cannot tell, is left as the file draws it.
CGbXmlOutline TurnedOut(CGbXmlOutline outline, const CGbXmlRoom& room, bool roof, std::size_t& testsLeft);
