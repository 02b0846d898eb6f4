// model/GbXmlPlaneFrame.h: the plane of a gbXML outline in directions of its own, level across it
// and up its slope.
#pragma once

#include "model/GbXmlOutline.h"
#include "model/GbXmlPointMath.h"

// A point of the plane of an outline, in the plane's own directions [m].
struct CGbXmlPlanePoint {
    double across;
    double up;
};

// The plane of an outline: a point of it, a level direction across it and the one up its slope.
struct CGbXmlPlaneFrame {
    CGbXmlPoint origin;
    CGbXmlPoint across;
    CGbXmlPoint up;

    // The plane of `outline`, a usable one.
    static CGbXmlPlaneFrame OfOutline(const CGbXmlOutline& outline) {
        const CGbXmlPoint slope = UpTheSlope(outline.normal);
        return {outline.points.front(), Cross(slope, outline.normal), slope};
    }
    // `point`, of the plane, in the plane's directions.
    CGbXmlPlanePoint In(const CGbXmlPoint& point) const {
        const CGbXmlPoint relative = Minus(point, origin);
        return {Dot(relative, across), Dot(relative, up)};
    }
    CGbXmlPoint At(const CGbXmlPlanePoint& point) const {
        return Plus(origin, Plus(Scaled(across, point.across), Scaled(up, point.up)));
    }
};
