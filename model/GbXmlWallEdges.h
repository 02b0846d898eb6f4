// model/GbXmlWallEdges.h: the edges of the walls of a gbXML room, and how much of a floor's edges
// they stand on.
#pragma once

#include "model/GbXmlBoxTree.h"
#include "model/GbXmlOutline.h"

#include <optional>
#include <vector>

// How much of the edges of a floor the walls of its room stand on [m].
struct CGbXmlEdgesUnderWalls {
    double underWalls = 0; // under any wall
    double exterior = 0;   // under a wall whose nearest is an exterior wall
    bool exteriorOnEdges = false; // an exterior wall stands on some part of them
};

// A floor's edge lies under a wall that runs along it, overlaps it and stands within
// kMostAcross of it across: a surface of the file has no thickness, and a wall may be drawn at
// its outer face or its middle while the floor is drawn to its inner face. Where several walls
// stand on one stretch of an edge, the nearest decides whether the stretch lies under an
// exterior wall.
class CGbXmlWallEdges {
public:
    // The edges of `outline`, a wall, exterior or not.
    void Add(const CGbXmlOutline& outline, bool exterior);
    // The edges of `floor` under the walls added; nothing where `work` runs out. The walls'
    // edges are put in a tree at the first question.
    std::optional<CGbXmlEdgesUnderWalls> Under(const CGbXmlOutline& floor, CGbXmlWorkLeft& work);

    // How far a wall may stand from a floor's edge across it [m].
    static constexpr double kMostAcross = 0.6;
    // How much farther one end of a wall's edge may stand across the floor's edge than its other
    // end, for the wall still to run along it [m].
    static constexpr double kMostSkew = 0.05;

private:
    // Adds to `under` what stands on `edge`; false where `work` runs out.
    bool AddUnder(const CGbXmlEdge& edge, CGbXmlWorkLeft& work, CGbXmlEdgesUnderWalls& under) const;

    std::vector<CGbXmlEdge> edges;
    std::vector<bool> exterior; // of each edge
    std::optional<CGbXmlBoxTree> tree;
};
