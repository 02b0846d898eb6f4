// gbXML files of buildings made in code, of any size: storeys of rooms in a grid, and a round
// tower of one room a storey, written without whitespace or indented, their outlines drawn as
// the schema asks (counter-clockwise seen from outside) or the other way round. The tests and the
// benchmarks of the import share them.
#pragma once

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace gbxml_generated {

using CPoint = std::vector<double>; // x, y, z [m]

// The pieces joined, appended one by one.
inline std::string Cat(std::initializer_list<std::string_view> pieces) {
    std::string joined;
    for (const std::string_view piece : pieces) {
        joined.append(piece);
    }
    return joined;
}

// Writes elements, one a line indented two blanks a level where `indent`, else all on one line,
// the coordinates of points to `decimals` places.
class CWriter {
public:
    explicit CWriter(bool indent, int decimals = 3) : indent(indent), decimals(decimals) {}

    void Open(std::string_view tag, std::string_view attributes = {}) {
        Line({"<", tag, attributes.empty() ? "" : " ", attributes, ">"});
        ++depth;
    }
    void Close(std::string_view tag) {
        --depth;
        Line({"</", tag, ">"});
    }
    void Leaf(std::string_view tag, std::string_view content, std::string_view attributes = {}) {
        Line({"<", tag, attributes.empty() ? "" : " ", attributes, ">", content, "</", tag, ">"});
    }
    void Empty(std::string_view tag, std::string_view attributes) {
        Line({"<", tag, " ", attributes, "/>"});
    }
    // A number as exporters write lengths, to the millimetre unless told, without trailing zeros.
    static std::string Number(double value, int decimals = 3) {
        char text[40];
        std::snprintf(text, sizeof text, "%.*f", decimals,
                      std::fabs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value);
        std::string written = text;
        written.erase(written.find_last_not_of('0') + 1);
        if (written.back() == '.') {
            written.pop_back();
        }
        return written;
    }
    void Loop(const std::vector<CPoint>& points, bool reversed) {
        Open("PlanarGeometry");
        Open("PolyLoop");
        for (std::size_t i = 0; i < points.size(); ++i) {
            const CPoint& point = points[reversed ? points.size() - 1 - i : i];
            Open("CartesianPoint");
            for (const double coordinate : point) {
                Leaf("Coordinate", Number(coordinate, decimals));
            }
            Close("CartesianPoint");
        }
        Close("PolyLoop");
        Close("PlanarGeometry");
    }
    std::string Take() { return std::move(text); }

private:
    // The pieces of a line, appended one by one.
    void Line(std::initializer_list<std::string_view> pieces) {
        if (indent) {
            text.append(2 * static_cast<std::size_t>(depth), ' ');
        }
        for (const std::string_view piece : pieces) {
            text.append(piece);
        }
        if (indent) {
            text.append("\n");
        }
    }

    bool indent;
    int decimals;
    int depth = 0;
    std::string text;
};

// How a building's file is written.
struct CLayout {
    bool indent = false;      // one element a line, indented
    bool clockwise = false;   // every outline drawn the other way round, its normal into its room
    bool rectangles = true;   // each surface with its "RectangularGeometry" (azimuth, tilt, sizes)
    bool zones = false;       // each room in a gbXML "Zone" of its own, with design temperatures
};

inline std::string Header() {
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           "\n"
           R"(<gbXML xmlns="http://www.gbxml.org/schema" temperatureUnit="C" lengthUnit="Meters" )"
           R"(areaUnit="SquareMeters" volumeUnit="CubicMeters" useSIUnitsForResults="true" version="0.37">)";
}

// A surface of `type` between `first` and, when given, `second` (the room its normal points to),
// of the loop `points`, counter-clockwise seen from the side of `second`, facing `azimuth` at
// `tilt` [degrees], with a window of the middle fifth when `window`.
inline void Surface(CWriter& out, const CLayout& layout, const std::string& id, std::string_view type,
                    const std::string& first, const std::string& second, const std::vector<CPoint>& points,
                    double azimuth, double tilt, double height, double width, bool window) {
    out.Open("Surface", Cat({"id=\"", id, "\" surfaceType=\"", type, "\""}));
    out.Leaf("Name", id);
    out.Empty("AdjacentSpaceId", Cat({"spaceIdRef=\"", first, "\""}));
    if (!second.empty()) {
        out.Empty("AdjacentSpaceId", Cat({"spaceIdRef=\"", second, "\""}));
    }
    if (layout.rectangles) {
        out.Open("RectangularGeometry");
        out.Leaf("Azimuth", CWriter::Number(azimuth));
        out.Leaf("Tilt", CWriter::Number(tilt));
        out.Leaf("Height", CWriter::Number(height));
        out.Leaf("Width", CWriter::Number(width));
        out.Close("RectangularGeometry");
    }
    out.Loop(points, layout.clockwise);
    if (window) {
        // The middle fifth of a quadrilateral.
        const auto at = [&points](double u, double v) {
            CPoint point(3);
            for (std::size_t k = 0; k < 3; ++k) {
                const double bottom = points[0][k] + u * (points[1][k] - points[0][k]);
                const double top = points[3][k] + u * (points[2][k] - points[3][k]);
                point[k] = bottom + v * (top - bottom);
            }
            return point;
        };
        out.Open("Opening", Cat({"id=\"", id, "-v\" openingType=\"FixedWindow\""}));
        out.Loop({at(0.4, 0.4), at(0.6, 0.4), at(0.6, 0.6), at(0.4, 0.6)}, layout.clockwise);
        out.Close("Opening");
    }
    out.Close("Surface");
}

// `storeys` storeys of `columns` × `rows` rooms of 5 × 4 × 3 m, their walls between them
// "InteriorWall" (or `between`), a window in each exterior wall; room (s, c, r) is "r<s>-<c>-<r>".
struct CGridBuilding {
    int storeys = 1;
    int columns = 1;
    int rows = 1;
    std::string between = "InteriorWall";
    CLayout layout;
};

inline std::string RoomId(int storey, int column, int row) {
    return Cat({"r", std::to_string(storey), "-", std::to_string(column), "-", std::to_string(row)});
}

inline std::string GridBuildingText(const CGridBuilding& building) {
    constexpr double kWidth = 5.0;
    constexpr double kDepth = 4.0;
    constexpr double kHeight = 3.0;
    CWriter out(building.layout.indent);
    out.Open("Campus", "id=\"campus\"");
    out.Open("Building", "id=\"bygg\" buildingType=\"Office\"");
    out.Leaf("Name", "Blokk");
    for (int s = 0; s < building.storeys; ++s) {
        for (int c = 0; c < building.columns; ++c) {
            for (int r = 0; r < building.rows; ++r) {
                const std::string zone =
                    building.layout.zones ? Cat({" zoneIdRef=\"z", RoomId(s, c, r), "\""}) : std::string();
                out.Open("Space", Cat({"id=\"", RoomId(s, c, r), "\" conditionType=\"HeatedAndCooled\"", zone}));
                out.Leaf("Name", Cat({"Rom ", RoomId(s, c, r).substr(1)}));
                out.Leaf("Area", CWriter::Number(kWidth * kDepth));
                out.Leaf("Volume", CWriter::Number(kWidth * kDepth * kHeight));
                out.Close("Space");
            }
        }
    }
    out.Close("Building");
    const CLayout& layout = building.layout;
    for (int s = 0; s < building.storeys; ++s) {
        for (int c = 0; c < building.columns; ++c) {
            for (int r = 0; r < building.rows; ++r) {
                const std::string room = RoomId(s, c, r);
                const double x0 = c * kWidth;
                const double x1 = x0 + kWidth;
                const double y0 = r * kDepth;
                const double y1 = y0 + kDepth;
                const double z0 = s * kHeight;
                const double z1 = z0 + kHeight;
                // South and west walls: exterior at the edge, else shared with the room beyond,
                // which this room writes; north and east walls only at the edge.
                const std::string south = r == 0 ? std::string() : RoomId(s, c, r - 1);
                const std::string west = c == 0 ? std::string() : RoomId(s, c - 1, r);
                Surface(out, layout, Cat({room, "-s"}), south.empty() ? "ExteriorWall" : building.between, room, south,
                        {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}, 180, 90, kHeight, kWidth,
                        south.empty());
                Surface(out, layout, Cat({room, "-w"}), west.empty() ? "ExteriorWall" : building.between, room, west,
                        {{x0, y1, z0}, {x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}}, 270, 90, kHeight, kDepth,
                        west.empty());
                if (r == building.rows - 1) {
                    Surface(out, layout, Cat({room, "-n"}), "ExteriorWall", room, {},
                            {{x1, y1, z0}, {x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}}, 0, 90, kHeight, kWidth, true);
                }
                if (c == building.columns - 1) {
                    Surface(out, layout, Cat({room, "-o"}), "ExteriorWall", room, {},
                            {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}, 90, 90, kHeight, kDepth, true);
                }
                const std::string below = s == 0 ? std::string() : RoomId(s - 1, c, r);
                Surface(out, layout, Cat({room, "-g"}), below.empty() ? "SlabOnGrade" : "InteriorFloor", room, below,
                        {{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}}, 0, 180, kDepth, kWidth, false);
                if (s == building.storeys - 1) {
                    Surface(out, layout, Cat({room, "-t"}), "Roof", room, {},
                            {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}, 0, 0, kDepth, kWidth, false);
                }
            }
        }
    }
    out.Close("Campus");
    for (int s = 0; layout.zones && s < building.storeys; ++s) {
        for (int c = 0; c < building.columns; ++c) {
            for (int r = 0; r < building.rows; ++r) {
                out.Open("Zone", Cat({"id=\"z", RoomId(s, c, r), "\""}));
                out.Leaf("Name", Cat({"Sone ", RoomId(s, c, r).substr(1)}));
                out.Leaf("DesignHeatT", "21", "unit=\"C\"");
                out.Leaf("DesignCoolT", "24", "unit=\"C\"");
                out.Close("Zone");
            }
        }
    }
    return Cat({Header(), layout.indent ? "\n" : "", out.Take(), "</gbXML>\n"});
}

// A round tower of `storeys` storeys of one room each, "t<s>", its wall of `facets` flat walls
// "t<s>-<i>" on a circle of `radius`, 3 m high, a slab, floors between the storeys and a roof,
// each a polygon of the circle's points, or each floor "t<s>-g<k>" in `floorSlices` slices from
// the middle, each over as many walls; no rectangles, so that each wall faces as its outline. Its
// points are written to `decimals` places, enough for walls a few millimetres wide.
struct CRoundTower {
    int storeys = 1;
    int facets = 150;
    double radius = 10.0; // [m]
    bool clockwise = false;
    int decimals = 3;
    int floorSlices = 1;
};

// The bearing the outward normal of wall `i` of `facets` faces [degrees clockwise from north].
inline double FacetBearing(int i, int facets) {
    const double middle = 2.0 * std::numbers::pi * (i + 0.5) / facets;
    return std::fmod(std::atan2(std::cos(middle), std::sin(middle)) * 180.0 / std::numbers::pi + 360.0, 360.0);
}

inline std::string RoundTowerText(const CRoundTower& tower) {
    constexpr double kHeight = 3.0;
    CLayout layout;
    layout.rectangles = false;
    layout.clockwise = tower.clockwise;
    CWriter out(false, tower.decimals);
    out.Open("Campus", "id=\"campus\"");
    out.Open("Building", "id=\"taarn\" buildingType=\"Office\"");
    out.Leaf("Name", "Tårn");
    for (int s = 0; s < tower.storeys; ++s) {
        out.Open("Space", Cat({"id=\"t", std::to_string(s), "\" conditionType=\"HeatedAndCooled\""}));
        out.Leaf("Name", Cat({"Etasje ", std::to_string(s)}));
        out.Close("Space");
    }
    out.Close("Building");
    const auto circle = [&tower](double z) {
        std::vector<CPoint> points;
        for (int i = 0; i < tower.facets; ++i) {
            const double angle = 2.0 * std::numbers::pi * i / tower.facets;
            points.push_back({tower.radius * std::cos(angle), tower.radius * std::sin(angle), z});
        }
        return points;
    };
    for (int s = 0; s < tower.storeys; ++s) {
        const std::string room = Cat({"t", std::to_string(s)});
        const std::vector<CPoint> foot = circle(s * kHeight);
        const std::vector<CPoint> top = circle((s + 1) * kHeight);
        for (int i = 0; i < tower.facets; ++i) {
            const std::size_t a = static_cast<std::size_t>(i);
            const std::size_t b = static_cast<std::size_t>((i + 1) % tower.facets);
            Surface(out, layout, Cat({room, "-", std::to_string(i)}), "ExteriorWall", room, {},
                    {foot[a], foot[b], top[b], top[a]}, 0, 90, 0, 0, false);
        }
        // Down: the circle, or each slice, the other way round.
        const std::string below = s == 0 ? std::string() : Cat({"t", std::to_string(s - 1)});
        for (int k = 0; k < tower.floorSlices; ++k) {
            std::vector<CPoint> down;
            if (tower.floorSlices == 1) {
                down.assign(foot.rbegin(), foot.rend());
            } else {
                for (int i = (k + 1) * tower.facets / tower.floorSlices;
                     i >= k * tower.facets / tower.floorSlices; --i) {
                    down.push_back(foot[static_cast<std::size_t>(i % tower.facets)]);
                }
                down.push_back({0.0, 0.0, s * kHeight});
            }
            Surface(out, layout, Cat({room, "-g", tower.floorSlices == 1 ? "" : std::to_string(k)}),
                    below.empty() ? "SlabOnGrade" : "InteriorFloor", room, below, down, 0, 0, 0, 0, false);
        }
        if (s == tower.storeys - 1) {
            Surface(out, layout, Cat({room, "-t"}), "Roof", room, {}, top, 0, 0, 0, 0, false);
        }
    }
    out.Close("Campus");
    return Cat({Header(), out.Take(), "</gbXML>\n"});
}

} // namespace gbxml_generated
