// app/GlobalChangeTemplate.cpp: the controls of the global-change dialog, tab by tab.
#include "app/GlobalChangeTables.h"

namespace GlobalChange {
namespace {

// The captions that Lists puts on each pair, and that Numbers uses unless its caller passes its
// own, as the shading tab does to tell two pairs apart.
constexpr std::string_view kBefore = "Verdi som skal endres:";
constexpr std::string_view kAfter = "Verdien endres til:";

// Appends the controls of the tab in hand, in tab order. A pair of number fields or lists goes
// as caption, control (and unit) before, then the same after.
template <std::size_t Capacity> struct CTemplateBuilder {
    // Value-initialised, so the array can be filled during constant evaluation; entries from count
    // onwards stay blank.
    std::array<CControlTemplate, Capacity> controls{};
    std::size_t count = 0;
    // The tab that Add stamps on each control. -1 marks a control that belongs to no tab, such as
    // the tab control itself and the closing buttons.
    int tab = -1;

    // Everything goes through here, so the order of calls is the order of the template. The text
    // is a view and is not copied: pass literals or other text that outlives the template. One
    // control more than Capacity stops the compilation, since the builders run in constant
    // evaluation.
    constexpr void Add(int id, ControlKind kind, std::string_view text = "", unsigned style = 0) {
        controls[count++] = CControlTemplate{id, kind, text, style, {}, tab};
    }
    // These texts all share IDC_STATIC, so one of them cannot be picked out by its id.
    constexpr void Text(std::string_view text) { Add(IDC_STATIC, ControlKind::Static, text); }
    constexpr void Radio(int id, std::string_view text, unsigned style = 0) {
        Add(id, ControlKind::RadioButton, text, style);
    }
    // With a unit a pair gives six controls, without one four: the leakage pair adds caption,
    // field and "1/h" twice, the recovery pair only caption and field twice.
    constexpr void Numbers(int before, int after, std::string_view unit, std::string_view beforeCaption = kBefore,
                           std::string_view afterCaption = kAfter) {
        for (const auto& [id, caption] : {std::pair{before, beforeCaption}, std::pair{after, afterCaption}}) {
            Add(CaptionOf(id), ControlKind::Static, caption);
            Add(id, ControlKind::Edit);
            // Without a unit there is no control with the id UnitOf(id), so code that looks one up
            // must allow for that.
            if (!unit.empty()) {
                Add(UnitOf(id), ControlKind::Static, unit);
            }
        }
    }
    constexpr void Lists(int before, int after) {
        for (const auto& [id, caption] : {std::pair{before, kBefore}, std::pair{after, kAfter}}) {
            Add(CaptionOf(id), ControlKind::Static, caption);
            Add(id, ControlKind::ComboBox, "", kSorted);
        }
    }
    // The four sliders of a tab, each with its caption and the text of its time: before, then after.
    constexpr void Times(std::size_t first) {
        // The offsets follow kTimeSliders, which holds start before, start after, end before, end
        // after; the dialog shows both times before the change first, hence 0, 2, 1, 3.
        constexpr std::pair<std::size_t, std::string_view> kOrder[] = {
            {0, "Start driftstid før endring:"},
            {2, "Slutt driftstid før endring:"},
            {1, "Start driftstid etter endring:"},
            {3, "Slutt driftstid etter endring:"},
        };
        for (const auto& [offset, caption] : kOrder) {
            const CTimeSlider& slider = kTimeSliders[first + offset];
            Add(CaptionOf(slider.id), ControlKind::Static, caption);
            Add(slider.id, ControlKind::Slider);
            // Added without text; the time itself is not part of the template.
            Add(slider.labelId, ControlKind::Static);
        }
    }
    // The tab's button and status text.
    constexpr void End(std::string_view button = "Utfør endring") {
        // Needs tab set to a real tab first, because -1 would become a huge index. The tab's value
        // is the index, so kTabs must keep the order of the Tab values.
        const CTab& shown = kTabs[static_cast<std::size_t>(tab)];
        // A tab whose entry has 0 as executeId gets kNormativeButton instead. kGroup keeps the
        // button out of the radio set before it.
        Add(shown.executeId != 0 ? shown.executeId : kNormativeButton, ControlKind::PushButton, button, kGroup);
        Add(shown.statusId, ControlKind::Static);
    }
};

// A template because the same calls run on two builders of different capacity. Only the first
// radio carries kGroup, so all five on this tab form one choice.
template <class Builder> constexpr void BuildBuilding(Builder& b) {
    b.tab = Tab::kBuildingTab;
    b.Radio(2409, "Endring av lekkasjetall (tetthet bygningskropp)", kGroup);
    b.Numbers(kLeakageBefore, kLeakageAfter, "1/h");
    b.Radio(2415, "Endring av normalisert kuldebroverdi");
    b.Numbers(kBridgeBefore, kBridgeAfter, "W/m²K");
    b.Radio(2422, "Endring av settpunkttemperatur oppvarming");
    b.Numbers(kSetPointBefore, kSetPointAfter, "°C");
    b.Radio(2428, "Endring av effektkapasitet oppvarming");
    b.Numbers(kCapacityBefore, kCapacityAfter, "W/m²");
    b.Radio(2466, "Endring av driftstid oppvarming");
    b.Times(kHeatingTimes);
    b.End();
}

// Fills three tabs in turn. Each End must come before the next tab is set, as it takes its ids
// from the tab in hand.
template <class Builder> constexpr void BuildEnvelope(Builder& b) {
    b.tab = Tab::kConstructionTab;
    b.Radio(2253, "U-verdi fasader", kGroup);
    b.Radio(2254, "U-verdi yttertak");
    b.Radio(2255, "U-verdi gulv");
    // kGroup starts a second, independent choice: the first three radios pick the surface, these
    // two where the value comes from.
    b.Radio(2331, "Endring av U-verdi fra database", kGroup);
    b.Lists(kConstructionOld, kConstructionNew);
    b.Radio(2336, "Endring av egendefinert U-verdi");
    b.Numbers(kUValueBefore, kUValueAfter, "W/m²K");
    b.End();
    b.tab = Tab::kWindowTab;
    b.Radio(2312, "Endring av egendefinert total U-verdi", kGroup);
    b.Numbers(kTotalUBefore, kTotalUAfter, "W/m²K");
    b.Radio(2313, "Endring av U-verdi vindusrute");
    b.Radio(2318, "Endring av verdi fra database", kGroup);
    b.Lists(kWindowTypeOld, kWindowTypeNew);
    b.Radio(2319, "Endring av egendefinert verdi");
    b.Numbers(kPaneUBefore, kPaneUAfter, "W/m²K");
    b.End();
    b.tab = Tab::kShadingTab;
    b.Radio(2328, "Fast solskjerming", kGroup);
    b.Radio(2329, "Bevegelig solskjerming");
    b.Radio(2350, "Endring av verdi fra database", kGroup);
    b.Lists(kShadingOld, kShadingNew);
    b.Radio(2351, "Endring av egendefinert verdi");
    // Two pairs stand under one radio here, so each needs captions of its own.
    b.Numbers(kInactiveBefore, kInactiveAfter, "", "Ikke aktivert, verdi som skal endres:",
              "Ikke aktivert, verdien endres til:");
    b.Numbers(kActiveBefore, kActiveAfter, "", "Aktivert, verdi som skal endres:", "Aktivert, verdien endres til:");
    b.End();
}

template <class Builder> constexpr void BuildSystems(Builder& b) {
    b.tab = Tab::kVentilationTab;
    b.Radio(2265, "Endring av luftmengde", kGroup);
    b.Numbers(kFlowBefore, kFlowAfter, "m³/hm²");
    b.Radio(2266, "Endring av virkningsgrad varmegjenvinner");
    b.Numbers(kRecoveryBefore, kRecoveryAfter, "");
    b.Radio(2267, "Endring av tilluftstemperatur");
    b.Numbers(kSupplyBefore, kSupplyAfter, "°C");
    b.Radio(2277, "Endring av SFP (vifter)");
    b.Numbers(kSfpBefore, kSfpAfter, "kW/m³/s");
    b.Radio(2281, "Endring av driftstid");
    b.Times(kVentilationTimes);
    b.End();
    b.tab = Tab::kGainsTab;
    b.Radio(2285, "Endring av effekt belysning", kGroup);
    b.Numbers(kLightingBefore, kLightingAfter, "W/m²");
    b.Radio(2290, "Endring av effekt teknisk utstyr");
    b.Numbers(kEquipmentBefore, kEquipmentAfter, "W/m²");
    b.Radio(2298, "Endring av effekt varmtvann");
    b.Numbers(kHotWaterBefore, kHotWaterAfter, "W/m²");
    b.Radio(2292, "Endring av varmetilskudd fra personer");
    b.Numbers(kPersonsBefore, kPersonsAfter, "W/m²");
    b.Radio(2303, "Endring av driftstid");
    b.Times(kGainsTimes);
    // One caption serves all three check boxes; its id derives from the first.
    b.Add(CaptionOf(kLightingCheck), ControlKind::Static, "Endringen av driftstid gjelder:");
    b.Add(kLightingCheck, ControlKind::CheckBox, "Belysning");
    b.Add(kEquipmentCheck, ControlKind::CheckBox, "Teknisk utstyr");
    b.Add(kPersonsCheck, ControlKind::CheckBox, "Personer");
    b.End();
}

template <class Builder> constexpr void BuildNormative(Builder& b) {
    b.tab = Tab::kNormativeTab;
    b.Text("Ved evaluering mot byggeforskrifter og ved energimerking brukes faste normerte verdier for noen av "
           "inndataene:");
    b.Text("* Klimasted settes til Oslo");
    b.Text("* Antall driftsdager, skjermingskoeffisient og fasadesituasjon i rom/sone");
    b.Text("* Driftstid for ventilasjon, belysning, teknisk utstyr, personer og romoppvarming/kjøling");
    b.Text("* Effekt og varmetilskudd for belysning, teknisk utstyr og oppvarming av tappevann");
    b.Text("* Varmetilskudd fra personer og settpunkttemperatur for romoppvarming/kjøling");
    b.Text("Verdiene er hentet fra tillegg A i NS 3031 og avhenger av bygningskategorien.");
    b.Text("Knappen under setter disse verdiene i hele prosjektet, slik at en vanlig årssimulering gir samme "
           "resultat som en evaluering eller energimerking.");
    b.End("Sett normerte verdier");
}

// Must give the same controls on every call, since one pass counts them and the next stores them.
template <class Builder> constexpr void Build(Builder& b) {
    b.Add(kTabControl, ControlKind::TabControl);
    BuildBuilding(b);
    BuildEnvelope(b);
    BuildSystems(b);
    BuildNormative(b);
    // Without this reset the two closing buttons would be stamped with the normative tab.
    b.tab = -1;
    b.Add(IDOK, ControlKind::DefPushButton, "Avslutt", kGroup);
    b.Add(kHelpButtonId, ControlKind::PushButton, "Hjelp...");
}

// First pass, only for the count: 198 controls on the seven tabs, the tab control and two closing
// buttons make 201. Beyond 256 the scratch capacity must be raised.
constexpr std::size_t kControlCount = [] {
    CTemplateBuilder<256> counter;
    Build(counter);
    return counter.count;
}();

// Second pass, into an array of exactly that size, so no blank control trails the list.
constexpr auto kControls = [] {
    CTemplateBuilder<kControlCount> builder;
    Build(builder);
    return builder.controls;
}();

constexpr CDialogTemplate kTemplate{572, "Globale endringer", {395, 275}, kControls};

} // namespace

// The reference stays valid for the whole program, and the template is a compile-time constant, so
// it can be used during static initialisation too.
const CDialogTemplate& DialogTemplate() {
    return kTemplate;
}

} // namespace GlobalChange
