// model/GbXmlShell.h: the surfaces that bound a room of a gbXML file, as a shell a ray crosses.
#pragma once

#include "model/GbXmlBoxTree.h"
#include "model/GbXmlOutline.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The outlines of a room's surfaces, each with the boxes of its edges in a tree, and their boxes in
// a tree: a ray looks only at the surfaces whose boxes it passes through, and on each only at the
// edges near where it meets the plane or across from there, so that a ray through a room of many
// surfaces, or across a surface of many points, costs about as much as one through a box.
class CGbXmlShell {
public:
    // `outlines`, each usable.
    explicit CGbXmlShell(const std::vector<CGbXmlOutline>& outlines);
    ~CGbXmlShell();
    CGbXmlShell(const CGbXmlShell&) = delete;
    CGbXmlShell& operator=(const CGbXmlShell&) = delete;

    // How many times the ray from `start` along the unit `direction` crosses the shell, a
    // crossing less than kSameCrossing beyond the start not counted, nor one less than
    // kSameCrossing beyond another (a surface the file writes twice, or two that overlap).
    // Nothing where the ray passes near an edge of a surface, or runs in its plane, where it
    // might count a crossing twice or not at all, or where `work` runs out on the way.
    std::optional<std::size_t> Crossings(const CGbXmlPoint& start, const CGbXmlPoint& direction,
                                         CGbXmlWorkLeft& work) const;

    // A ray that runs this near the plane of a surface, or passes this near an edge of it, tells
    // nothing: of a surface narrower than some ten times this, a share of its width [m].
    static constexpr double kNearEdge = 0.01;
    // Crossings nearer each other than this along a ray are one [m].
    static constexpr double kSameCrossing = 0.05;

private:
    class CFace;
    std::vector<CFace> faces;
    CGbXmlBoxTree tree;
};
