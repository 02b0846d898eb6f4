// pages/PageTitles.h: the title line of each element type's page, by type code.
#pragma once

#include <array>
#include <string_view>

// Gives each element type's page its title by using the type code as an index into one table.
inline constexpr int kPageCount = 28; // one page per element type code 0-27

// The order is the order of the type codes: code 25 gives "Tiltak". A new type needs a higher
// kPageCount and its title at the position of its code; with too few titles the last ones would be
// empty, with too many the table does not compile.
inline constexpr std::array<std::string_view, kPageCount> kPageTitles{
    "Prosjektdata og bygningskategori",
    "Valg av klimasted",
    "Inndata for rom/sone",
    "Inndata for en fasade (yttervegg)",
    "Inndata for yttertak",
    "Inndata for gulv mot friluft/kryprom/grunn",
    "Inndata for et kjellerelement",
    "Inndata for skillevegg, himling eller gulv",
    "Inndata for kobling av to soner",
    "Inndata for ett eller flere vinduer",
    "Inndata for ventilasjon (avtrekk eller balansert)",
    "Inndata for ventilasjon med variable luftmengder",
    "Inndata for vinduslufting",
    "Inndata for internlaster (belysning og teknisk ustyr)",
    "Inndata for personer",
    "Inndata for oppvarmingsanlegg",
    "Inndata for lokal kjøling (i sonen)",
    "Inndata for en eller flere ytterdører",
    "Inndata for energikilder",
    "Simulering av dimensjonerende sommerforhold",
    "Simulering av dimensjonerende vinterforhold",
    "Simulering av et helt år",
    "Evaluering mot byggeforskrifter",
    "Energimerke",
    "Passivhusevaluering",
    "Tiltak",
    "Lønnsomhet tiltak",
    "Solcellepanel (PV-system)",
};

// The title of type `type`; empty outside 0-27.
constexpr std::string_view PageTitle(int type) {
    // The range is tested before the cast, which would turn a negative code into a huge index.
    return type >= 0 && type < kPageCount ? kPageTitles[static_cast<std::size_t>(type)] : std::string_view();
}
