// model/GbXmlPointMath.h: the arithmetic of the points and directions of gbXML outlines.
#pragma once

#include <array>
#include <cmath>

using CGbXmlPoint = std::array<double, 3>; // x, y, z [m], or a direction

inline CGbXmlPoint Plus(const CGbXmlPoint& a, const CGbXmlPoint& b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

inline CGbXmlPoint Minus(const CGbXmlPoint& a, const CGbXmlPoint& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

inline double Dot(const CGbXmlPoint& a, const CGbXmlPoint& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline CGbXmlPoint Cross(const CGbXmlPoint& a, const CGbXmlPoint& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

inline double Length(const CGbXmlPoint& a) {
    return std::sqrt(Dot(a, a));
}

inline CGbXmlPoint Scaled(const CGbXmlPoint& a, double factor) {
    return {a[0] * factor, a[1] * factor, a[2] * factor};
}
