// pages/AirUnitControls.h: the controls the ventilation and VAV pages share: the components,
// the extract-air heat pump and night cooling, with the ids of each page where they differ.
#pragma once

#include "pages/InputPropPage.h"

#include <array>

namespace AirUnitControls {

// Builds the control rows of three dialog tabs as constexpr arrays, so that two pages can compose
// their templates from the same tables. A function's argument supplies what differs between the
// pages: a control id or a caption. Rows are tied together by numbers alone: a row names its tab
// and, where it has one, the id of its group box. The page code finds the controls by the same
// ids, so an id changed here must change there as well.
inline constexpr int kComponentsTab = 3;
inline constexpr int kHeatPumpTab = 4;
inline constexpr int kNightTab = 5;
// The night-cooling group boxes have names because their ids occur twice over: once as the id of
// the box and again as the group of the rows inside it. The two uses must agree, or a row loses
// its box.
inline constexpr int kNightGroup = 1736;
inline constexpr int kNightFlowGroup = 1746;
inline constexpr int kNightStopGroup = 2095;

// Tab 3: coils, heat recovery with frost protection in edit `frostTemp`, fans, the diagram and
// the contamination flag, with the page's frames of recovery and contamination. The SFP values
// stand outside the fans' group box, which a system without supply air disables with all it
// holds, while they stay usable.
constexpr std::array<CControlTemplate, 43> ComponentsTab(int frostTemp, int recoveryFrame,
                                                         int contaminationFrame) {
    // A short name for the tab keeps the rows readable. In a row the sixth value is the tab and
    // the seventh the group box; a row that leaves out the seventh stands directly on the tab, as
    // the SFP rows do.
    constexpr int t = kComponentsTab;
    // The array size is part of the return type and must follow the rows: one row too many does
    // not compile, but one too few compiles and leaves a blank row at the end. The bitmap row
    // passes 0 as its group just to reach the fields behind it, bitmap 240 and its size of 240 ×
    // 96, which must match the base bitmap the page code draws. The frames start hidden.
    return {{
        {1987, ControlKind::GroupBox, "", 0, {}, t},
        {1087, ControlKind::CheckBox, "Varmebatteri", 0, {}, t, 1987},
        {1948, ControlKind::Static, "Maks. kapasitet [W/m²]:", 0, {}, t, 1987},
        {1090, ControlKind::Edit, "", 0, {}, t, 1987},
        {2628, ControlKind::Static, "Effekt med gitt gulvareal:", 0, {}, t, 1987},
        {2627, ControlKind::Static, "", 0, {}, t, 1987},
        {1981, ControlKind::CheckBox, "Vannbårent varmebatteri", 0, {}, t, 1987},
        {1992, ControlKind::Static, "Delta-T vannside  [K]:", 0, {}, t, 1987},
        {1993, ControlKind::Edit, "", 0, {}, t, 1987},
        {1985, ControlKind::Static, "Sp. pumpeeffekt [kW/(l/s)]:", 0, {}, t, 1987},
        {1986, ControlKind::Edit, "", 0, {}, t, 1987},
        {1988, ControlKind::GroupBox, "", 0, {}, t},
        {1088, ControlKind::CheckBox, "Kjølebatteri", 0, {}, t, 1988},
        {1949, ControlKind::Static, "Maks. kapasitet [W/m²]:", 0, {}, t, 1988},
        {1091, ControlKind::Edit, "", 0, {}, t, 1988},
        {2629, ControlKind::Static, "Effekt med gitt gulvareal:", 0, {}, t, 1988},
        {2630, ControlKind::Static, "", 0, {}, t, 1988},
        {1982, ControlKind::CheckBox, "Vannbårent kjølebatteri", 0, {}, t, 1988},
        {1994, ControlKind::Static, "Delta-T vannside [K]:", 0, {}, t, 1988},
        {1995, ControlKind::Edit, "", 0, {}, t, 1988},
        {1325, ControlKind::Static, "Sp. pumpeeffekt [kW/(l/s)]:", 0, {}, t, 1988},
        {1326, ControlKind::Edit, "", 0, {}, t, 1988},
        {1989, ControlKind::GroupBox, "", 0, {}, t},
        {1085, ControlKind::CheckBox, "Varmegjenvinner", 0, {}, t, 1989},
        {1186, ControlKind::Static, "Temperaturvirkningsgrad:", 0, {}, t, 1989},
        {1086, ControlKind::Edit, "", 0, {}, t, 1989},
        {1454, ControlKind::CheckBox, "Frostsikringstemperatur [°C]:", 0, {}, t, 1989},
        {frostTemp, ControlKind::Edit, "", 0, {}, t, 1989},
        {1452, ControlKind::CheckBox, "Hygroskopisk fuktvirkningsgrad:", 0, {}, t, 1989},
        {2080, ControlKind::Edit, "", 0, {}, t, 1989},
        {1588, ControlKind::GroupBox, "Vifter", 0, {}, t},
        {2100, ControlKind::Static, "Tilluftsvifte:", 0, {}, t, 1588},
        {1488, ControlKind::CheckBox, "", 0, {}, t, 1588},
        {1591, ControlKind::Static, "Avtrekksvifte:", 0, {}, t, 1588},
        {1489, ControlKind::CheckBox, "", 0, {}, t, 1588},
        {2503, ControlKind::Static, "SFP-faktor i driftstiden [kW/m³/s]:", 0, {}, t},
        {2501, ControlKind::Edit, "", 0, {}, t},
        {2504, ControlKind::Static, "SFP utenfor driftstiden [kW/m³/s]:", 0, {}, t},
        {2502, ControlKind::Edit, "", 0, {}, t},
        {1453, ControlKind::Bitmap, "", 0, {}, t, 0, 240, {240, 96}},
        {2359,
         ControlKind::CheckBox,
         "Varmegjenvinning av ventilasjonsluft medfører risiko for spredning av forurensning/smitte",
         0,
         {},
         t},
        {recoveryFrame, ControlKind::Frame, "", kHidden, {}, t, 1989},
        {contaminationFrame, ControlKind::Frame, "", kHidden, {}, t},
    }};
}

// The coil and fan frames, which both pages number alike.
constexpr std::array<CControlTemplate, 3> ComponentFrames() {
    constexpr int t = kComponentsTab;
    // The last number ties a frame to a group box from ComponentsTab: 1987 is the heating coil,
    // 1988 the cooling coil and 1588 the fans. These rows are therefore of use only together with
    // that table.
    return {{
        {2558, ControlKind::Frame, "", kHidden, {}, t, 1987},
        {2559, ControlKind::Frame, "", kHidden, {}, t, 1988},
        {2560, ControlKind::Frame, "", kHidden, {}, t, 1588},
    }};
}

// Tab 4: the extract-air heat pump with its COP in edit `cop`.
constexpr std::array<CControlTemplate, 15> HeatPumpTab(int cop) {
    constexpr int t = kHeatPumpTab;
    // A delivery check box is followed by the edit of its factor: 2381 with 2601 for hot water,
    // 2382 with 1768 for room heating, 2383 with 1769 for the heating coils. Despite its caption,
    // the factor is the share of the heat that comes to use, as the note in row 2600 says: 0.9
    // means that 90 % is used, not that 90 % is lost.
    return {{
        {2377, ControlKind::CheckBox, "Avtrekksvarmepumpe", 0, {}, t},
        {2379, ControlKind::Static, "Minimum avkasttemperatur [°C]:", 0, {}, t},
        {2378, ControlKind::Edit, "", 0, {}, t},
        {2380, ControlKind::Static, "Effektfaktor varmepumpe (COP):", 0, {}, t},
        {cop, ControlKind::Edit, "", 0, {}, t},
        {2381, ControlKind::CheckBox, "Leverer til varmtvann, tapsfaktor**:", 0, {}, t},
        {2601, ControlKind::Edit, "", 0, {}, t},
        {2382, ControlKind::CheckBox, "Leverer til romoppvarming, tapsfaktor*:", 0, {}, t},
        {1768, ControlKind::Edit, "", 0, {}, t},
        {2383, ControlKind::CheckBox, "Leverer til varmebatterier, tapsfaktor*:", 0, {}, t},
        {1769, ControlKind::Edit, "", 0, {}, t},
        {2600,
         ControlKind::Static,
         "*/** Tapsfaktoren er den andelen av varmen fra varmepumpen som kommer til nytte.",
         0,
         {},
         t},
        {2384, ControlKind::Static, "Varmepumpens bidrag beregnes etter tillegg N i NS 3031:2014.", 0, {}, t},
        {2385,
         ControlKind::Static,
         "Når avtrekksvarmepumpe er lagt inn her, skal energiforsyningen ikke også ha en varmepumpe.",
         0,
         {},
         t},
        {2598, ControlKind::Frame, "", kHidden, {}, t},
    }};
}

// Tab 5, first part: the check box and the supply flow captioned `flowCaption`.
constexpr std::array<CControlTemplate, 6> NightTabHead(std::string_view flowCaption) {
    // Tab 5 comes in two parts so that a page can place rows of its own between them, for instance
    // more flows in kNightFlowGroup. The caption is a view and does not own its characters; they
    // must outlive the table, as those of a literal do.
    constexpr int t = kNightTab;
    return {{
        {1735, ControlKind::CheckBox, "Ventilasjonssystemet brukes til nattkjøling (frikjøling)", 0, {}, t},
        {kNightFlowGroup, ControlKind::GroupBox, "Luftmengder ved nattkjøling", 0, {}, t},
        {1747, ControlKind::Static, flowCaption, 0, {}, t, kNightFlowGroup},
        {1733, ControlKind::Edit, "", 0, {}, t, kNightFlowGroup},
        {2096, ControlKind::Static, "Luftmengde ved gitt gulvareal:", 0, {}, t, kNightFlowGroup},
        {2097, ControlKind::Static, "", 0, {}, t, kNightFlowGroup},
    }};
}

// Tab 5, the rest: the limits, the holiday flag and the page's night-cooling frame.
constexpr std::array<CControlTemplate, 19> NightTabTail(int nightFrame) {
    constexpr int t = kNightTab;
    // The captions carry the rule for the user: night cooling starts when at least two of the
    // three temperature criteria in kNightGroup are met, but one of the two limits in
    // kNightStopGroup is enough to stop it. The last two rows do not belong to tab 5: the comment
    // edit stands on tab 6, and the help button names no tab. A page that appends this part
    // therefore gets both and must not add them again.
    return {{
        {kNightGroup,
         ControlKind::GroupBox,
         "Nattkjølingen aktiveres når minst to av disse kriteriene oppfylles:",
         0,
         {},
         t},
        {2084,
         ControlKind::Static,
         "Gjennomsnittlig utetemperatur i driftstiden overstiger [°C]:",
         0,
         {},
         t,
         kNightGroup},
        {1330, ControlKind::Edit, "", 0, {}, t, kNightGroup},
        {2085,
         ControlKind::Static,
         "Gjennomsnittlig romlufttemperatur i driftstiden overstiger [°C]:",
         0,
         {},
         t,
         kNightGroup},
        {2087, ControlKind::Edit, "", 0, {}, t, kNightGroup},
        {2086,
         ControlKind::Static,
         "Maksimal romlufttemperatur i driftstiden overstiger [°C]:",
         0,
         {},
         t,
         kNightGroup},
        {2088, ControlKind::Edit, "", 0, {}, t, kNightGroup},
        {kNightStopGroup,
         ControlKind::GroupBox,
         "Nattkjølingen avbrytes hvis en av disse kriteriene inntreffer:",
         0,
         {},
         t},
        {2092,
         ControlKind::Static,
         "Tilluftstemperaturen blir lavere enn denne grenseverdien [°C]:",
         0,
         {},
         t,
         kNightStopGroup},
        {2089, ControlKind::Edit, "", 0, {}, t, kNightStopGroup},
        {1760,
         ControlKind::Static,
         "Romlufttemperaturen blir lavere enn denne grenseverdien [°C]:",
         0,
         {},
         t,
         kNightStopGroup},
        {2090, ControlKind::Edit, "", 0, {}, t, kNightStopGroup},
        {1737,
         ControlKind::CheckBox,
         "Nattkjølingen aktiveres også når neste dag er en helg-/feriedag",
         0,
         {},
         t},
        {1641, ControlKind::Static, "", 0, {}, t},
        {1642, ControlKind::Static, "", 0, {}, t},
        {2094, ControlKind::Static, "", 0, {}, t},
        {nightFrame, ControlKind::Frame, "", kHidden, {}, t},
        {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn | kGroup, {}, 6},
        {PageControl::kHelp, ControlKind::PushButton, "Hjelp", kGroup},
    }};
}

} // namespace AirUnitControls
