// model/ElementType.h: the element type codes and what one code selects: XML tag, key prefix, title.
#pragma once

#include <array>
#include <string_view>

// Type codes of the elements, stored in `CInputPage::type`. The code is also the index of the
// element's property page and of its tree icon.
namespace ElementType {
inline constexpr int Project = 0;
inline constexpr int Climate = 1;
inline constexpr int Zone = 2;
inline constexpr int Wall = 3;
inline constexpr int Roof = 4;
inline constexpr int Floor = 5;
inline constexpr int Cellar = 6;
inline constexpr int Partition = 7;
inline constexpr int ZoneConnection = 8;
inline constexpr int Window = 9;
inline constexpr int Cav = 10;
inline constexpr int Vav = 11;
inline constexpr int WindowAiring = 12;
inline constexpr int IntGain = 13;
inline constexpr int Persons = 14;
inline constexpr int Heating = 15;
inline constexpr int Cooling = 16;
inline constexpr int Door = 17;
inline constexpr int Energy = 18;
inline constexpr int SummerSim = 19;
inline constexpr int WinterSim = 20;
inline constexpr int YearSim = 21;
inline constexpr int EvaluationSim = 22;
inline constexpr int EnergyMark = 23;
inline constexpr int PassivSim = 24;
inline constexpr int Measure = 25;
inline constexpr int ProfitSim = 26;
inline constexpr int SolarPanel = 27;
inline constexpr int Count = 28;
} // namespace ElementType

struct CElementTypeInfo {
    std::string_view xmlTag;
    std::string_view keyPrefix;
    std::string_view title;
};

// Codes 10 and 11 share tag and prefix (the XML attribute "type" tells them apart), so do 13
// and 14; code 24 has the same title as code 23.
inline constexpr std::array<CElementTypeInfo, ElementType::Count> kElementTypes{{
    {"tervak_project", "prosjekt", "Bygning"},
    {"climate", "klima", "Klimadata"},
    {"zone", "sone", "Rom/sone"},
    {"facade", "fasade", "Fasade"},
    {"roof", "tak", "Yttertak"},
    {"floor", "gulv", "Gulv"},
    {"cellar", "kjeller", "Kjeller"},
    {"partition", "skillekonstr", "Skillekonstruksjon"},
    {"zone_connection", "sonekobling", "Sonekobling"},
    {"window", "vindu", "Vindu(er)"},
    {"ventilation", "ventilasjon", "CAV-ventilasjon"},
    {"ventilation", "ventilasjon", "VAV-ventilasjon"},
    {"window_airing", "vinduslufting", "Vinduslufting"},
    {"internal_gain", "internlaster", "Internlaster"},
    {"internal_gain", "internlaster", "Personer"},
    {"heating", "oppvarming", "Oppvarming"},
    {"cooling", "kjoling", "Lokal kjøling"},
    {"door", "dor", "Ytterdør(er)"},
    {"energy_supply", "energiforsyning", "Energiforsyning"},
    {"summersim", "sommersim", "Sommersimulering"},
    {"wintersim", "vintersim", "Vintersimulering"},
    {"yearsim", "aarsim", "Årssimulering"},
    {"evalsim", "evalsim", "Evaluering"},
    {"energymark", "energimerke", "Energimerke"},
    {"passivsim", "passivsim", "Energimerke"},
    {"measure", "tiltak", "Tiltak"},
    {"profitsim", "lonnsomsim", "Lønnsomhet tiltak"},
    {"solarpanel", "solcellepanel", "Solcellepanel (PV-system)"},
}};

inline constexpr CElementTypeInfo kUnknownElementType{};

// The entry of a type code; a code outside 0 to 27 gets empty texts.
constexpr const CElementTypeInfo& GetElementTypeInfo(int type) {
    if (type < 0 || type >= ElementType::Count) {
        return kUnknownElementType;
    }
    return kElementTypes[static_cast<std::size_t>(type)];
}
