// app/ListEditTables.h: the list-editing dialog's controls, kinds and the columns of each kind.
#pragma once

#include "ui/ListCtrl.h"

#include <array>
#include <span>
#include <string_view>

namespace ListEdit {

// Controls of dialog 1091.
inline constexpr int kTable = 2385;
inline constexpr int kFacadesRadio = 2386;
inline constexpr int kFloorsRadio = 2388;
inline constexpr int kRoofsRadio = 2389;
inline constexpr int kOpeningsRadio = 2387;
inline constexpr int kShadingRadio = 2390;
inline constexpr int kAllScopeRadio = 2654;
inline constexpr int kModelScopeRadio = 2655;
inline constexpr int kMeasureScopeRadio = 2656;
inline constexpr int kSelectAllButton = 1768;
inline constexpr int kEditButton = 2392;
inline constexpr int kDeleteButton = 1713;
inline constexpr int kImportButton = 1770;
inline constexpr int kCopyButton = 1769;
inline constexpr int kHintLine = 2664;

// What the table lists, and from where.
enum Kind { kFacades, kRoofs, kFloors, kOpenings, kShading };
enum Scope { kAllElements, kModelElements, kMeasureElements };

// The radio buttons in the order of the template, with the kind each chooses.
struct CKindRadio {
    int id;
    Kind kind;
};
inline constexpr std::array<CKindRadio, 5> kKindRadios{{{kFacadesRadio, kFacades},
                                                        {kFloorsRadio, kFloors},
                                                        {kRoofsRadio, kRoofs},
                                                        {kOpeningsRadio, kOpenings},
                                                        {kShadingRadio, kShading}}};

// The hint line's text while the mouse is over each action button.
struct CHint {
    int buttonId;
    std::string_view text;
};
inline constexpr std::array<CHint, 5> kHints{{
    {kSelectAllButton, "Alle elementer velges for redigering."},
    {kEditButton, "Rediger konstruksjonsdata for valgte elementer."},
    {kDeleteButton, "Slett alle valgte elementer."},
    {kImportButton, "Importer bygningsgeometri fra en tekstfil. Se hjelpetekst eller TERVAK Wiki for en "
                    "beskrivelse av formatet."},
    {kCopyButton, "Kopier elementdata til utklippstavlen (kan f.eks. limes inn i Excel)."},
}};

// What a row shows in a column.
enum class Cell {
    Name,            // the element's name
    NameWithKind,    // + " (vindu)" or " (dør)"
    Parent,          // the parent's name
    ModelParent,     // the parent's name; of a measure's copy, that of the element it stands for
    Grandparent,     // the parent's parent's name
    ZoneOrMeasure,   // the parent's parent's name; of a measure's copy, the measure's
    Area,            // the kind's area
    Construction,    // the construction label
    UValue,          // the kind's U-value (of kind 4, the solar factor)
    EquivalentU,     // UA ÷ area
    UA,              // heat-loss coefficient
    CapacityPerArea, // total heat capacity ÷ area
    Count,           // windows in the group; 1 for a door
    Width,           // of one window; "-" for a door
    Height,
    Type,    // glazing label or door type
    Shading, // shading label
};

// What the "Sum/snitt" row shows in a column.
enum class Sum {
    None,
    Label,           // "Sum/snitt"
    Area,            // Σ area
    UAOverArea,      // Σ UA ÷ Σ area
    WeightedMean,    // Σ area × U ÷ Σ area
    UA,              // Σ UA
    CapacityPerArea, // Σ area × capacity per area ÷ Σ area
};

struct CColumn {
    std::string_view heading;
    int width; // [px]
    ColumnAlign align;
    Cell cell;
    const char* format;
    Sum sum;
    const char* sumFormat;
};

constexpr ColumnAlign L = ColumnAlign::Left;
constexpr ColumnAlign R = ColumnAlign::Right;

inline constexpr std::array<CColumn, 7> kConstructionColumns{{
    {"Navn", 100, L, Cell::Name, "", Sum::Label, ""},
    {"Sone/tiltak", 100, L, Cell::Parent, "", Sum::None, ""},
    {"Areal [m²]", 100, R, Cell::Area, "%.1f", Sum::Area, "%.1f"},
    {"Konstruksjon", 200, L, Cell::Construction, "", Sum::None, ""},
    {"U-verdi [W/m²K]", 120, R, Cell::UValue, "%.2f", Sum::UAOverArea, "%.2f"},
    {"Spesifikt varmetap [W/K]", 200, R, Cell::UA, "%.1f", Sum::UA, "%.1f"},
    {"Varmekapasitet [Wh/m²K]", 200, R, Cell::CapacityPerArea, "%.1f", Sum::CapacityPerArea, "%.1f"},
}};

inline constexpr std::array<CColumn, 8> kFloorColumns{{
    {"Navn", 100, L, Cell::Name, "", Sum::Label, ""},
    {"Sone/tiltak", 100, L, Cell::Parent, "", Sum::None, ""},
    {"Areal [m²]", 100, R, Cell::Area, "%.1f", Sum::Area, "%.1f"},
    {"Konstruksjon", 200, L, Cell::Construction, "", Sum::None, ""},
    {"U-verdi [W/m²K]", 120, R, Cell::UValue, "%.2f", Sum::WeightedMean, "%.2f"},
    {"Ekv. U-verdi [W/m²K]", 150, R, Cell::EquivalentU, "%.2f", Sum::UAOverArea, "%.1f"},
    {"Spesifikt varmetap [W/K]", 180, R, Cell::UA, "%.1f", Sum::UA, "%.1f"},
    {"Varmekapasitet [Wh/m²K]", 180, R, Cell::CapacityPerArea, "%.1f", Sum::CapacityPerArea, "%.1f"},
}};

inline constexpr std::array<CColumn, 9> kOpeningColumns{{
    {"Navn", 120, L, Cell::NameWithKind, "", Sum::Label, ""},
    {"Fasade", 120, L, Cell::ModelParent, "", Sum::None, ""},
    {"Sone/tiltak", 120, L, Cell::ZoneOrMeasure, "", Sum::None, ""},
    {"Antall", 50, R, Cell::Count, "%d", Sum::None, ""},
    {"Bredde [m]", 80, R, Cell::Width, "%.2f", Sum::None, ""},
    {"Høyde [m]", 80, R, Cell::Height, "%.2f", Sum::None, ""},
    {"Areal [m²]", 80, R, Cell::Area, "%.2f", Sum::Area, "%.1f"},
    {"Type", 120, L, Cell::Type, "", Sum::None, ""},
    {"U-verdi [W/m²K]", 120, R, Cell::UValue, "%.2f", Sum::WeightedMean, "%.2f"},
}};

inline constexpr std::array<CColumn, 6> kShadingColumns{{
    {"Navn", 100, L, Cell::Name, "", Sum::Label, ""},
    {"Fasade", 100, L, Cell::Parent, "", Sum::None, ""},
    {"Sone/tiltak", 100, L, Cell::Grandparent, "", Sum::None, ""},
    {"Areal [m²]", 70, R, Cell::Area, "%.2f", Sum::Area, "%.1f"},
    {"Solskjerming", 200, L, Cell::Shading, "", Sum::None, ""},
    {"Solfaktor", 70, R, Cell::UValue, "%.2f", Sum::WeightedMean, "%.2f"},
}};

// The numeric flags of each table, for the sorting list: a column that shows numbers (it has a
// format) sorts by them, so that "10,0" comes after "9,5".
template <std::size_t N> constexpr std::array<bool, N> NumericFlags(const std::array<CColumn, N>& columns) {
    std::array<bool, N> flags{};
    for (std::size_t i = 0; i < N; ++i) {
        flags[i] = columns[i].format[0] != '\0';
    }
    return flags;
}

// A kind's columns, its element types in the order they are listed, and its numeric flags.
struct CKindTable {
    std::span<const CColumn> columns;
    std::array<int, 2> types; // type codes; 0 ends
    std::span<const bool> numeric;
};

inline constexpr auto kConstructionNumeric = NumericFlags(kConstructionColumns);
inline constexpr auto kFloorNumeric = NumericFlags(kFloorColumns);
inline constexpr auto kOpeningNumeric = NumericFlags(kOpeningColumns);
inline constexpr auto kShadingNumeric = NumericFlags(kShadingColumns);

// Indexed by Kind.
inline constexpr std::array<CKindTable, 5> kKindTables{{
    {kConstructionColumns, {3, 0}, kConstructionNumeric},
    {kConstructionColumns, {4, 0}, kConstructionNumeric},
    {kFloorColumns, {5, 0}, kFloorNumeric},
    {kOpeningColumns, {9, 17}, kOpeningNumeric},
    {kShadingColumns, {9, 0}, kShadingNumeric},
}};

// The construction and layer lists of the database for kinds 0 to 2.
struct CConstructionLists {
    int construction;
    int layer;
};
inline constexpr std::array<CConstructionLists, 3> kConstructionLists{{{4, 1}, {7, 2}, {8, 3}}};

} // namespace ListEdit
