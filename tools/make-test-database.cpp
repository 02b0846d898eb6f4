// tools/make-test-database.cpp: writes a component database with a few test items in each of its lists.
#include "model/BuildingCategories.h"
#include "platform/RetryFile.h"
#include "platform/SystemClock.h"
#include "reference/AccLayer.h"
#include "reference/ConstShading.h"
#include "reference/Construction.h"
#include "reference/Database.h"
#include "reference/DoorType.h"
#include "reference/EdgeInsulation.h"
#include "reference/GroundCondition.h"
#include "reference/OperatingScheme.h"
#include "reference/Person.h"
#include "reference/ThermalCapInterior.h"
#include "reference/UnheatedZone.h"
#include "reference/VarShading.h"
#include "reference/WindowFrame.h"
#include "reference/WindowType.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: make-test-database OUT\n"
    "Writes the component database OUT with TEST DATA: a few items in each of its twenty lists\n"
    "(furniture, heat-storing layers, constructions, doors, panes, frames, shadings, persons,\n"
    "edge insulations, grounds, operating days, unheated zones), named for what they are, with\n"
    "values of the usual order for Norwegian buildings inside the ranges the item dialogs accept.\n"
    "They are not taken from any standard or product sheet. The shadings are there for each\n"
    "pane, named for it, with total solar factors of pane and shading together. The operating\n"
    "days are the four schemes the building categories' standard values name.\n";

// Values of the items with one or two numbers, in the units of their classes.
struct COneValue {
    const char* name;
    float value;
};
struct CTwoValues {
    const char* name;
    float first;
    float second;
};
struct CTypedValue {
    int type; // the construction or layer type
    const char* name;
    float value;
};

constexpr COneValue kInteriors[] = {{"Lett interiør (kontor)", 4.0f},
                                    {"Middels interiør (bolig)", 8.0f},
                                    {"Tungt interiør (bibliotek)", 16.0f}};

// Layer types: 0 wall, 1 ceiling, 2 floor [Wh/m²K].
constexpr CTypedValue kLayers[] = {
    {0, "Gipsplate på stenderverk", 6.0f}, {0, "Tegl 108 mm", 35.0f},
    {0, "Betong 150 mm", 60.0f},           {1, "Gipshimling", 5.0f},
    {1, "Betongdekke 200 mm", 60.0f},      {2, "Parkett på bjelkelag", 10.0f},
    {2, "Flis på betong 100 mm", 45.0f},
};

// Construction types: 0 facade, 1 cellar wall, 2 partition, 4 roof, 5 floor on the ground, 6 floor
// divider [W/m²K].
constexpr CTypedValue kConstructions[] = {
    {0, "Yttervegg 250 mm isolasjon", 0.15f},
    {0, "Yttervegg 200 mm isolasjon", 0.18f},
    {0, "Yttervegg 100 mm isolasjon (1970-tallet)", 0.40f},
    {0, "Murvegg uten isolasjon", 1.50f},
    {1, "Kjellervegg 100 mm isolasjon", 0.30f},
    {1, "Kjellervegg betong uten isolasjon", 1.20f},
    {2, "Lettvegg med isolasjon", 0.40f},
    {2, "Lettvegg uten isolasjon", 1.80f},
    {4, "Tak 350 mm isolasjon", 0.11f},
    {4, "Tak 200 mm isolasjon", 0.18f},
    {4, "Tak 100 mm isolasjon (1970-tallet)", 0.35f},
    {5, "Gulv på grunn 250 mm isolasjon", 0.10f},
    {5, "Gulv på grunn 100 mm isolasjon", 0.20f},
    {5, "Gulv på grunn uten isolasjon", 0.60f},
    {6, "Etasjeskiller trebjelkelag", 0.50f},
    {6, "Etasjeskiller betong", 2.00f},
};

constexpr COneValue kDoors[] = {{"Ytterdør isolert", 1.0f}, {"Ytterdør eldre", 2.5f}};
// A pane, and the share of the sun it lets in (its g-value), which every shading item for it
// multiplies in; the shadings name the pane by its short name.
struct CPane {
    const char* name;
    float uValue; // [W/m²K]
    const char* shortName;
    int sunPercent;
};
constexpr CPane kPanes[] = {{"3-lags glass, lavemisjon og argon", 0.6f, "3-lags glass", 50},
                            {"2-lags glass, lavemisjon", 1.1f, "2-lags glass, lavemisjon", 60},
                            {"2-lags glass, klart", 2.8f, "2-lags glass, klart", 75}};
// [W/m²K], edge thermal bridge [W/mK]
constexpr CTwoValues kFrames[] = {{"Trekarm", 1.4f, 0.05f}, {"Aluminiumskarm med kuldebrudd", 2.0f, 0.08f}};

// The share of the sun a shading lets past it [%], each month from January; a total solar factor
// is that of the pane times this.
using CMonthlyPercent = std::array<int, 12>;
struct CFixedShading {
    const char* name;
    CMonthlyPercent sunPercent;
};
constexpr CFixedShading kFixedShadings[] = {
    {"Ingen fast solskjerming", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {"Takutstikk sørvendt", {90, 90, 80, 70, 60, 50, 50, 60, 70, 80, 90, 90}},
    {"Fast utvendig skjerm", {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30}},
};

// The share in use, the same every month; not in use a movable shading lets in what its pane does.
struct CMovableShading {
    const char* name;
    int sunPercentInUse;
};
constexpr CMovableShading kMovableShadings[] = {
    {"Utvendig persienne", 15}, {"Mellomliggende persienne", 35}, {"Innvendig gardin", 60}};

struct CPersonItem {
    const char* name;
    CPersonValues summer; // [W], [g/h], [clo], [met]
    CPersonValues winter;
};
constexpr CPersonItem kPersons[] = {
    {"Hvile (bolig)", {80.0f, 40.0f, 0.5f, 0.8f}, {80.0f, 40.0f, 1.2f, 0.8f}},
    {"Stillesittende arbeid (kontor)", {100.0f, 60.0f, 0.5f, 1.2f}, {100.0f, 50.0f, 1.0f, 1.2f}},
    {"Lett aktivitet (butikk)", {130.0f, 80.0f, 0.5f, 1.6f}, {130.0f, 70.0f, 0.9f, 1.6f}},
};

// [W/mK], [cm]
constexpr CTwoValues kEdgeInsulations[] = {{"XPS 50 mm", 0.035f, 5.0f}, {"XPS 100 mm", 0.035f, 10.0f}};
// [Wh/m³K], [W/mK]
constexpr CTwoValues kGrounds[] = {
    {"Sand og grus", 556.0f, 2.0f}, {"Leire", 830.0f, 1.5f}, {"Fjell (granitt)", 620.0f, 3.5f}};
constexpr COneValue kUnheatedZones[] = {
    {"Uoppvarmet kjeller", 0.5f}, {"Uoppvarmet loft", 0.9f}, {"Garasje", 0.8f}};

class CTestDatabase {
public:
    void Add(std::unique_ptr<CDatabaseItem> item, std::string_view name) {
        item->SetName(std::string(name));
        lists.at(static_cast<std::size_t>(item->GetListIndex())).push_back(std::move(item));
    }
    // One item of class T per entry of `table`, its values set by `fill`.
    template <class T, class Entry, std::size_t N, class Fill>
    void AddAll(const Entry (&table)[N], Fill fill) {
        for (const Entry& entry : table) {
            auto item = std::make_unique<T>();
            fill(*item, entry);
            Add(std::move(item), entry.name);
        }
    }
    DatabaseItemLists Take() { return std::move(lists); }

private:
    DatabaseItemLists lists;
};

void AddTypedItems(CTestDatabase& database) {
    for (const CTypedValue& layer : kLayers) {
        auto item = std::make_unique<CAccLayer>(layer.type);
        item->SetHeatCapacity(layer.value);
        database.Add(std::move(item), layer.name);
    }
    for (const CTypedValue& construction : kConstructions) {
        auto item = std::make_unique<CConstruction>(construction.type);
        item->SetUValue(construction.value);
        database.Add(std::move(item), construction.name);
    }
}

// The total solar factor of `pane` behind a shading that lets `sunPercent` past it, rounded to
// the hundredth the item dialogs show.
float TotalSolarFactor(const CPane& pane, int sunPercent) {
    return static_cast<float>((pane.sunPercent * sunPercent + 50) / 100) / 100.0f;
}

std::string ShadingName(const char* shading, const CPane& pane) {
    return std::string(shading) + ", " + pane.shortName;
}

// Each shading once for every pane, the panes in their order under each shading, so that the
// first item, the one a new window takes, is for the first pane.
void AddShadings(CTestDatabase& database) {
    for (const CFixedShading& shading : kFixedShadings) {
        for (const CPane& pane : kPanes) {
            auto item = std::make_unique<CConstShading>();
            for (int month = 0; month < 12; ++month) {
                item->SetSolarFactor(
                    month, TotalSolarFactor(pane, shading.sunPercent[static_cast<std::size_t>(month)]));
            }
            database.Add(std::move(item), ShadingName(shading.name, pane));
        }
    }
    for (const CMovableShading& shading : kMovableShadings) {
        for (const CPane& pane : kPanes) {
            auto item = std::make_unique<CVarShading>();
            for (int month = 0; month < 12; ++month) {
                item->SetSolarFactorActive(month, TotalSolarFactor(pane, shading.sunPercentInUse));
                item->SetSolarFactorInactive(month, TotalSolarFactor(pane, 100));
            }
            database.Add(std::move(item), ShadingName(shading.name, pane));
        }
    }
}

void AddOperatingSchemes(CTestDatabase& database) {
    for (const CNormScheme& scheme : kNormSchemes) {
        auto item = std::make_unique<COperatingScheme>();
        for (int month = 0; month < 12; ++month) {
            item->SetMonthMask(month, scheme.masks[static_cast<std::size_t>(month)]);
        }
        database.Add(std::move(item), scheme.name);
    }
}

DatabaseItemLists MakeTestItems() {
    CTestDatabase database;
    database.AddAll<CThermalCapInterior>(kInteriors, [](CThermalCapInterior& item, const COneValue& entry) {
        item.SetHeatCapacity(entry.value);
    });
    AddTypedItems(database);
    database.AddAll<CDoorType>(kDoors,
                               [](CDoorType& item, const COneValue& entry) { item.SetUValue(entry.value); });
    database.AddAll<CWindowType>(kPanes,
                                 [](CWindowType& item, const CPane& entry) { item.SetUValue(entry.uValue); });
    database.AddAll<CWindowFrame>(kFrames, [](CWindowFrame& item, const CTwoValues& entry) {
        item.SetUValue(entry.first);
        item.SetEdgePsi(entry.second);
    });
    AddShadings(database);
    database.AddAll<CPerson>(kPersons, [](CPerson& item, const CPersonItem& entry) {
        item.SetSummer(entry.summer);
        item.SetWinter(entry.winter);
    });
    database.AddAll<CEdgeInsulation>(kEdgeInsulations, [](CEdgeInsulation& item, const CTwoValues& entry) {
        item.SetConductivity(entry.first);
        item.SetThickness(entry.second);
    });
    database.AddAll<CGroundCondition>(kGrounds, [](CGroundCondition& item, const CTwoValues& entry) {
        item.SetHeatCapacity(entry.first);
        item.SetConductivity(entry.second);
    });
    AddOperatingSchemes(database);
    database.AddAll<CUnheatedZone>(kUnheatedZones, [](CUnheatedZone& item, const COneValue& entry) {
        item.SetHeatLossFactor(entry.value);
    });
    return database.Take();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const DatabaseItemLists items = MakeTestItems();
    if (const std::string fault = CDatabase::FindListFault(items); !fault.empty()) {
        std::fprintf(stderr, "make-test-database: the lists would not read back: %s\n", fault.c_str());
        return 1;
    }
    CSystemClock clock;
    std::string error;
    if (!SaveFileWithRetry(argv[1], CDatabase::Store(items), clock, error)) {
        std::fprintf(stderr, "make-test-database: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
