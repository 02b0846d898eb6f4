// pages/AirUnitPage.cpp: the shared part of the ventilation and VAV pages, and the exchange of
// what both kinds of ventilation element store alike.
#include "pages/AirUnitPage.h"

#include "model/Project.h"
#include "model/Rounding.h"
#include "platform/Numbers.h"
#include "services/RoomUnit.h"
#include "ui/DecimalComma.h"
#include "ventilation/CavValues.h"
#include "ventilation/VavValues.h"

namespace {

// Runs the shared half of two ventilation pages as a class template over their value structs. The
// page edits its own copies: values, heatPump and contamination. Tables in the layout pair control
// ids with struct members, and the constructor, the exchange and the global replacement all loop
// over them, so the code needs no knowledge of which struct it has. A handler stores its input
// first, then refreshes the texts derived from it and ends in OnCtrlChanged, which sets the
// enabled state anew. The methods that compare with a model say which parts of the copy deviate
// from it.
constexpr int kOpHours = 1881;
constexpr int kPicture = 1453;
constexpr int kMinimumFlowText = 2652;
constexpr int kNormNote = 2104;
constexpr int kNormIcon = 2236;
constexpr int kContamination = 2359;
constexpr int kTapWater = 2381;
constexpr int kRoomHeating = 2382;
constexpr int kHeatingCoilSupply = 2383;
constexpr int kHeatingCoilCheck = 1087;
constexpr int kCoolingCoilCheck = 1088;
constexpr int kRecoveryCheck = 1085;
constexpr int kSupplyFan = 1488;
constexpr int kExtractFan = 1489;
constexpr int kFanGroup = 1588;
constexpr int kNightCheck = 1735;
constexpr int kNormalTemp = 1084;
constexpr int kEfficiency = 1086;
constexpr int kSfpOn = 2501;
constexpr int kSfpOff = 2502;
constexpr int kOperatingTab = 2;

// Capacity edit [W/m²] and its power text.
constexpr CFlowDisplay kPowerDisplays[] = {{1090, 2627}, {1091, 2630}};

// The check box for water-borne heat, 1981, is in this list and not in the next: it becomes usable
// with the coil, while the water edits need both the coil and this check.
constexpr int kHeatingCoil[] = {1090, 1948, 2627, 2628, 1981};
constexpr int kHeatingWater[] = {1993, 1992, 1986, 1985};
constexpr int kCoolingCoil[] = {1091, 1949, 2629, 2630, 1982};
constexpr int kCoolingWater[] = {1995, 1994, 1326, 1325};
// Holds the check boxes 1452 and 1454 but not the edits they govern; EnableRecovery handles those
// one by one, since each also depends on its own check.
constexpr int kRecovery[] = {1086, 1186, 1452, 1454};
// Depends on the page's permission alone, not on the state of a component, so that a component
// that is off can be switched on again. The fans' group box takes its contents with it.
constexpr int kComponentChecks[] = {kHeatingCoilCheck, kCoolingCoilCheck, kRecoveryCheck,
                                    kSupplyFan,        kExtractFan,       kFanGroup};

// The diagram: 240 × 96 px with its eight overlays; the alternative for a system without a
// supply side.
const CImage kBaseBitmap{240, 240, 96};
const CImage kAlternativeBitmap{247, 240, 96};
// The order is shared with the flags in UpdatePicture, entry by entry. Bitmaps 241 and 242 occur
// twice because a fan can stand on either side of the exchanger.
const CPictureOverlay kOverlays[] = {
    {CImage{246, 102, 22}, CPoint(77, 3)},  {CImage{243, 36, 83}, CPoint(60, 5)},
    {CImage{245, 23, 23}, CPoint(95, 5)},   {CImage{244, 23, 22}, CPoint(120, 5)},
    {CImage{241, 22, 26}, CPoint(145, 63)}, {CImage{242, 22, 19}, CPoint(40, 8)},
    {CImage{241, 22, 26}, CPoint(40, 63)},  {CImage{242, 22, 19}, CPoint(145, 8)},
};

constexpr std::string_view kBeforeExchanger = "Før varmegjenvinner";
constexpr std::string_view kAfterExchanger = "Etter varmegjenvinner";
// The flows with a decimal comma: "%.0f" each, or "%.2f" for a dwelling.
constexpr const char* kMinimumFlows =
    "Min. luftmengde for valgt bygningskategori er %s m³/hm² i driftstiden og %s m³/hm² utenfor.";
constexpr const char* kDwellingMinimumFlow =
    "Min. luftmengde for gitt bygningskategori og bruksareal er %s m³/hm²";

// What a global change of the ventilation group replaces besides the air flows.
constexpr int kRecoveryChange[] = {kEfficiency};
// These are edit ids, not members: ReplaceFields looks them up in the layout, and an id without a
// field there is passed over.
constexpr int kSupplyTempChange[] = {kNormalTemp};
constexpr int kFanPowerChange[] = {kSfpOn, kSfpOff};

} // namespace

template <class Values>
CAirUnitPage<Values>::CAirUnitPage(CUiContext& ui, const CDialogTemplate& dialogTemplate, IInputView& view,
                                   std::string_view helpTopic, std::span<const CPageTab> tabs,
                                   const CAirUnitLayout<Values>& layout)
    : CElementPage(ui, dialogTemplate, view, helpTopic, 1549, tabs), layout(layout) {
    // Typed values go through OnTyped because flow and power texts are computed from them at once.
    for (const CPageFloatField<Values>& field : layout.fields) {
        this->On(field.id, Notification::EditChange, &CAirUnitPage::OnTyped);
    }
    // No text is derived from the heat pump's numbers, so typing merely reports a change; they are
    // picked up when the page is saved.
    for (const CPageFloatField<CExtractHeatPump>& field : layout.heatPumpFields) {
        this->On(field.id, Notification::EditChange, &CAirUnitPage::OnCtrlChanged);
    }
    // These flags control no other control. They are left to the check box until DDX_Check reads
    // them on saving, unlike heatPump.present, which OnCheck must flip at once because enabling
    // depends on it.
    for (int id : {kTapWater, kRoomHeating, kHeatingCoilSupply}) {
        this->On(id, Notification::Clicked, &CAirUnitPage::OnCtrlChanged);
    }
    for (const CCheckField<Values>& check : layout.checks) {
        this->On(check.id, Notification::Clicked, &CAirUnitPage::OnCheck);
    }
    this->On(kHeatPumpCheck, Notification::Clicked, &CAirUnitPage::OnCheck);
    this->On(kContamination, Notification::Clicked, &CAirUnitPage::OnCheck);
    for (const CMonthSlider<Values>& slider : layout.sliders) {
        this->On(slider.id, Notification::Scroll, &CAirUnitPage::OnSlider);
    }
}

// Runs in both directions. The check boxes are exchanged either way; saving then validates the
// numbers and stops, while displaying goes on to fill the edits and all that is derived from the
// values. Slider values need no saving step, as OnSlider has already stored them.
template <class Values> void CAirUnitPage<Values>::ExchangeShared(CDataExchange& dx) {
    for (const CCheckField<Values>& check : layout.checks) {
        DDX_Check(dx, check.id, values.*check.flag);
    }
    DDX_Check(dx, kContamination, contamination);
    DDX_Check(dx, kHeatPumpCheck, heatPump.present);
    DDX_Check(dx, kTapWater, heatPump.tapWater);
    DDX_Check(dx, kRoomHeating, heatPump.roomHeating);
    DDX_Check(dx, kHeatingCoilSupply, heatPump.heatingCoil);
    if (dx.saveAndValidate) {
        ValidateFloats(dx, values, layout.fields);
        ValidateFloats(dx, heatPump, layout.heatPumpFields);
        return;
    }
    WriteFloats(values, layout.fields);
    WriteFloats(heatPump, layout.heatPumpFields);
    SetupMonthSliders(values, layout.sliders);
    WriteFanCaptions();
    ShowFlows();
    // Init must precede UpdatePicture, which sets the state and overlays of the picture made here.
    picture.Init(*this, kPicture, kBaseBitmap, kAlternativeBitmap, kOverlays);
    UpdatePicture();
    opHours.Init(kOpHours, *this, values.operatingSchedule);
    // Without an element or project the norm schedule falls back to a default one, and the minimum
    // flow text stays empty.
    const CProject* project = GetElement() != nullptr ? ProjectOf(*GetElement()) : nullptr;
    normSchedule = project != nullptr ? project->GetNormVentilationSchedule() : CDaySchedule{};
    WriteMinimumFlowText();
    ShowPowers();
}

// EnableControls decides from the page's copies, so a handler must store its change before it
// calls this.
template <class Values> void CAirUnitPage<Values>::OnCtrlChanged() {
    CInputPropPage::OnCtrlChanged();
    EnableControls();
}

template <class Values> void CAirUnitPage<Values>::OnOpHoursChanged() {
    OnCtrlChanged();
}

template <class Values> void CAirUnitPage<Values>::OnTyped(CNotify& notify) {
    // Must come first: both Show methods compute from values, not from the text in the edit.
    ReadTypedFloat(values, layout.fields, notify.id);
    ShowFlows();
    ShowPowers();
    OnCtrlChanged();
}

// Flips the stored flag instead of asking the control. This works as long as flag and check box
// agree beforehand, which the displaying pass of ExchangeShared sets up.
template <class Values> void CAirUnitPage<Values>::OnCheck(CNotify& notify) {
    const auto toggle = [](int& flag) { flag = flag != 0 ? 0 : 1; };
    if (notify.id == kHeatPumpCheck) {
        toggle(heatPump.present);
    } else if (notify.id == kContamination) {
        toggle(contamination);
    }
    for (const CCheckField<Values>& check : layout.checks) {
        if (check.id == notify.id) {
            toggle(values.*check.flag);
            // Redraws only for checks marked as visible in the diagram.
            if (check.picture) {
                UpdatePicture();
            }
        }
    }
    WriteFanCaptions();
    OnCtrlChanged();
}

template <class Values> void CAirUnitPage<Values>::OnSlider(CNotify& notify) {
    ReadMonthSlider(values, layout.sliders, notify.id);
    OnCtrlChanged();
}

// The fan check boxes have empty captions in the template; their text tells the position instead,
// before the exchanger when set and after it when clear.
template <class Values> void CAirUnitPage<Values>::WriteFanCaptions() {
    GetDlgItem(kSupplyFan)->SetWindowText(values.positionSupplyFan != 0 ? kBeforeExchanger : kAfterExchanger);
    GetDlgItem(kExtractFan)
        ->SetWindowText(values.positionExtractFan != 0 ? kBeforeExchanger : kAfterExchanger);
}

// Flow [m³/(h·m²)] over the zone's floor area [m³/h].
template <class Values> void CAirUnitPage<Values>::ShowFlows() {
    const float area = ShownZoneFloorArea();
    for (const CFlowDisplay& pair : layout.flowDisplays) {
        // The layout pairs an edit with a text, and the search by id finds the member behind the
        // edit. A flow of 7 over 200 m² shows as 1400 m³/h.
        for (const CPageFloatField<Values>& field : layout.fields) {
            if (field.id == pair.edit) {
                GetDlgItem(pair.display)
                    ->SetWindowText(FormatFloatComma(values.*field.value * area, 0) + " m³/h");
            }
        }
    }
}

// Coil capacity [W/m²] over the zone's floor area [kW].
template <class Values> void CAirUnitPage<Values>::ShowPowers() {
    const float area = ShownZoneFloorArea();
    // Same order as kPowerDisplays, heating before cooling, because one index serves both.
    const float capacities[] = {values.heatingCoilCap, values.coolingCoilCap};
    for (std::size_t i = 0; i < std::size(kPowerDisplays); ++i) {
        // The division by 1000 turns W into kW: 50 W/m² over 200 m² is 10000 W and shows as 10,0
        // kW.
        GetDlgItem(kPowerDisplays[i].display)
            ->SetWindowText(FormatFloatComma(capacities[i] * area / 1000, 1) + " kW");
    }
}

template <class Values> void CAirUnitPage<Values>::WriteMinimumFlowText() {
    const CProject* project = GetElement() != nullptr ? ProjectOf(*GetElement()) : nullptr;
    if (project == nullptr) {
        GetDlgItem(kMinimumFlowText)->SetWindowText("");
        return;
    }
    const CNormAirFlows flows = project->GetNormAirFlows();
    // A dwelling has one flow with two decimals; other buildings get two whole numbers, inside and
    // outside operating time. The strings behind c_str() are temporaries that live until the whole
    // expression ends, so they must not be split off into pointers set earlier.
    const std::string text = project->IsDwelling() != 0
                                 ? FormatString(kDwellingMinimumFlow, FormatFloatComma(flows.on, 2).c_str())
                                 : FormatString(kMinimumFlows, FormatFloatComma(flows.on, 0).c_str(),
                                                FormatFloatComma(flows.off, 0).c_str());
    GetDlgItem(kMinimumFlowText)->SetWindowText(text);
}

template <class Values> void CAirUnitPage<Values>::UpdatePicture() {
    const int recovery = values.heatExchangerOn != 0;
    const int heating = values.heatingCoilOn != 0;
    const int cooling = values.coolingCoilOn != 0;
    const int supplyBefore = values.positionSupplyFan != 0;
    const int extractBefore = values.positionExtractFan != 0;
    // One flag for each entry of kOverlays, in its order. The first overlay belongs to the
    // components together and shows when at least one of them is on. With recovery and heating on,
    // cooling off and both fans after the exchanger, the flags are 1, 1, 1, 0, 0, 0, 1, 1. A fan
    // has two opposite flags, so exactly one of its two places is drawn.
    const int visible[] = {recovery || heating || cooling,
                           recovery,
                           heating,
                           cooling,
                           extractBefore,
                           supplyBefore,
                           !extractBefore,
                           !supplyBefore};
    picture.SetNormalState(PictureState());
    picture.SetVisible(visible);
}

// Compares with the norm schedule fetched when the page was last displayed.
template <class Values> bool CAirUnitPage<Values>::DiffersFromNormSchedule() const {
    return values.operatingSchedule != normSchedule;
}

// Depends on both the current tab and the schedule, so it has to run again when either changes.
template <class Values> void CAirUnitPage<Values>::ShowNormNote() {
    const bool shown = GetCurrentTab() == kOperatingTab && DiffersFromNormSchedule();
    ShowAll(std::to_array({kNormNote, kNormIcon}), shown);
}

// Works in three steps: the permission frees the check boxes, a coil that is on frees its own
// controls, and a water-borne coil also frees the water edits. A false at one step holds for those
// below it, whatever their flags say.
template <class Values> void CAirUnitPage<Values>::EnableCoils(bool allowed) {
    EnableAll(kComponentChecks, allowed);
    const bool heating = allowed && values.heatingCoilOn != 0;
    EnableAll(kHeatingCoil, heating);
    EnableAll(kHeatingWater, heating && values.heatingCoilWater != 0);
    const bool cooling = allowed && values.coolingCoilOn != 0;
    EnableAll(kCoolingCoil, cooling);
    EnableAll(kCoolingWater, cooling && values.coolingCoilWater != 0);
}

// The frost edit has a different id on each page and so comes from the layout; 2080, the humidity
// efficiency, is the same on both.
template <class Values> void CAirUnitPage<Values>::EnableRecovery(bool allowed) {
    const bool recovery = allowed && values.heatExchangerOn != 0;
    EnableAll(kRecovery, recovery);
    GetDlgItem(layout.frostTemp)->EnableWindow(recovery && values.frostProtectOn != 0);
    GetDlgItem(2080)->EnableWindow(recovery && values.humidityRecoveryOn != 0);
}

// The check box itself ignores heatPump.present; otherwise a pump that is off could not be
// switched on.
template <class Values> void CAirUnitPage<Values>::EnableHeatPump(bool checkAllowed) {
    GetDlgItem(kHeatPumpCheck)->EnableWindow(checkAllowed);
    EnableAll(layout.heatPumpControls, checkAllowed && heatPump.present != 0);
}

template <class Values> void CAirUnitPage<Values>::EnableNightCooling(bool checkAllowed) {
    GetDlgItem(kNightCheck)->EnableWindow(checkAllowed);
    EnableAll(layout.nightControls, checkAllowed && values.nightCoolingOn != 0);
}

// Null when the page has no element or when its measure is not a CVentilation, so the result must
// be tested before use.
template <class Values> const CVentilation* CAirUnitPage<Values>::ModelElement() const {
    const CInputPage* element = GetElement();
    return element != nullptr ? dynamic_cast<const CVentilation*>(element->GetMeasure()) : nullptr;
}

// Settings behind a switch that is off do not count. Two coils that are both off are equal even
// with capacities of 50 and 60, and the water values matter only when both sides are water-borne.
template <class Values> bool CAirUnitPage<Values>::HeatingCoilDiffers(const Values& model) const {
    const Values& v = values;
    if (v.heatingCoilOn != model.heatingCoilOn) {
        return true;
    }
    if (v.heatingCoilOn == 0) {
        return false;
    }
    return Differs(v.heatingCoilCap, model.heatingCoilCap, 1) ||
           v.heatingCoilWater != model.heatingCoilWater ||
           (v.heatingCoilWater != 0 && (Differs(v.deltaTHeatingCoil, model.deltaTHeatingCoil, 1) ||
                                        Differs(v.sppHeatingCoil, model.sppHeatingCoil, 2)));
}

template <class Values> bool CAirUnitPage<Values>::CoolingCoilDiffers(const Values& model) const {
    const Values& v = values;
    if (v.coolingCoilOn != model.coolingCoilOn) {
        return true;
    }
    if (v.coolingCoilOn == 0) {
        return false;
    }
    return Differs(v.coolingCoilCap, model.coolingCoilCap, 1) ||
           v.coolingCoilWater != model.coolingCoilWater ||
           (v.coolingCoilWater != 0 && (Differs(v.deltaTCoolingCoil, model.deltaTCoolingCoil, 1) ||
                                        Differs(v.sppCoolingCoil, model.sppCoolingCoil, 2)));
}

template <class Values> bool CAirUnitPage<Values>::FansDiffer(const Values& model) const {
    return values.positionSupplyFan != model.positionSupplyFan ||
           values.positionExtractFan != model.positionExtractFan || Differs(values.sfpOff, model.sfpOff, 2) ||
           Differs(values.sfpOn, model.sfpOn, 2);
}

// Frost protection is compared on its own, outside the test for the exchanger: a different frost
// flag counts as a deviation even when both exchangers are off.
template <class Values> bool CAirUnitPage<Values>::RecoveryDiffers(const Values& model) const {
    const Values& v = values;
    const bool recovery =
        v.heatExchangerOn != model.heatExchangerOn ||
        (v.heatExchangerOn != 0 &&
         (Differs(v.efficiencyHeatExchanger, model.efficiencyHeatExchanger, 2) ||
          v.humidityRecoveryOn != model.humidityRecoveryOn ||
          (v.humidityRecoveryOn != 0 && Differs(v.humidityEfficiency, model.humidityEfficiency, 2))));
    const bool frost = v.frostProtectOn != model.frostProtectOn ||
                       (v.frostProtectOn != 0 && Differs(v.frostProtectTemp, model.frostProtectTemp, 1));
    return recovery || frost;
}

// Once both pumps are present, a loss factor counts even if its delivery flag is 0.
template <class Values> bool CAirUnitPage<Values>::HeatPumpDiffers(const CExtractHeatPump& model) const {
    const CExtractHeatPump& h = heatPump;
    if (h.present != model.present) {
        return true;
    }
    return h.present != 0 &&
           (Differs(h.minTemp, model.minTemp, 1) || Differs(h.efficiency, model.efficiency, 2) ||
            Differs(h.lossFactorTapWater, model.lossFactorTapWater, 2) ||
            Differs(h.lossFactorRoomHeating, model.lossFactorRoomHeating, 2) ||
            Differs(h.lossFactorHeatingCoil, model.lossFactorHeatingCoil, 2) ||
            h.tapWater != model.tapWater || h.roomHeating != model.roomHeating ||
            h.heatingCoil != model.heatingCoil);
}

// Does not look at nightCoolingOn; whether the limits matter when night cooling is off is up to
// the caller.
template <class Values> bool CAirUnitPage<Values>::NightLimitsDiffer(const Values& model) const {
    const Values& v = values;
    return Differs(v.minSupplyTempNightCooling, model.minSupplyTempNightCooling, 1) ||
           Differs(v.minRoomTempNightCooling, model.minRoomTempNightCooling, 1) ||
           Differs(v.roomTempNightCooling, model.roomTempNightCooling, 1) ||
           Differs(v.maxRoomTempNightCooling, model.maxRoomTempNightCooling, 1) ||
           Differs(v.extTempNightCooling, model.extTempNightCooling, 1) ||
           v.nightCoolingHoliday != model.nightCoolingHoliday;
}

// The kind here selects the group of elements, and field becomes the kind of ReplaceFields. The
// page reports a change only if a value was in fact replaced.
template <class Values>
void CAirUnitPage<Values>::ReplaceValue(int kind, int field, CDatabaseItem*, CDatabaseItem*, float oldValue,
                                        float newValue, float oldValue2, float newValue2) {
    if (kind != VentilationChange::kGroup || GetElement() == nullptr) {
        return;
    }
    if (ReplaceFields(field, oldValue, newValue, oldValue2, newValue2)) {
        OnCtrlChanged();
    }
}

template <class Values>
bool CAirUnitPage<Values>::ReplaceFields(int kind, float oldValue, float newValue, float oldValue2,
                                         float newValue2) {
    // Stays empty until a case picks its edits. The flows come from the layout because the two
    // pages have different flow edits.
    std::span<const int> ids;
    switch (kind) {
    case VentilationChange::kFlows:
        ids = layout.flowEdits;
        break;
    case VentilationChange::kRecoveryEfficiency:
        ids = kRecoveryChange;
        break;
    case VentilationChange::kSupplyTemp:
        ids = kSupplyTempChange;
        break;
    case VentilationChange::kFanPower:
        ids = kFanPowerChange;
        break;
    case VentilationChange::kOperatingTime:
        // Here the numbers work in pairs: the two old values describe the period to look for and
        // the two new ones the period that replaces it. A schedule that does not match is left as
        // it is. The other kinds use just the first of each pair.
        if (ScheduleMatchesPeriod(values.operatingSchedule, oldValue, oldValue2) == 0) {
            return false;
        }
        FillSchedule(values.operatingSchedule, newValue, newValue2);
        // The control is handed the new schedule explicitly, in step with the copy in values.
        opHours.SetData(values.operatingSchedule);
        return true;
    default:
        return false;
    }
    bool replaced = false;
    for (int id : ids) {
        for (const CPageFloatField<Values>& f : layout.fields) {
            if (f.id == id) {
                // The call stands to the left of || on purpose: with replaced first, a hit would
                // short-circuit the rest and leave later fields with the old value.
                replaced = ReplaceField(id, values.*f.value, oldValue, newValue) || replaced;
            }
        }
    }
    return replaced;
}

// The edit shows the new value; its handler reads it back into the page.
template <class Values>
bool CAirUnitPage<Values>::ReplaceField(int id, float& value, float oldValue, float newValue) {
    // An exact comparison, without tolerance: a change from 0.7 leaves a field holding 0.71 alone.
    if (value != oldValue) {
        return false;
    }
    value = newValue;
    SetFloatValue(newValue, id, 2);
    return true;
}

// The element has taken the same schedule already; the page only shows it and stays unmodified.
template <class Values> void CAirUnitPage<Values>::SetNormativeValues() {
    if (GetElement() == nullptr) {
        return;
    }
    values.operatingSchedule = normSchedule;
    opHours.SetData(values.operatingSchedule);
    // Called directly, since OnCtrlChanged would also run the base class's handling of a change.
    EnableControls();
}

// The member definitions stand in this source file, so other files can link only against the
// versions instantiated here. A further value struct needs its own line.
template class CAirUnitPage<CCavValues>;
template class CAirUnitPage<CVavValues>;

// Counterpart of TakeSharedPage: the page gets copies to edit, and the element stays as it is
// until they are handed back.
void CVentilation::FillSharedPage(CExtractHeatPump& pageHeatPump, int& pageContamination) const {
    pageHeatPump = heatPump;
    pageContamination = contaminationRisk;
}

bool CVentilation::TakeSharedPage(const CExtractHeatPump& pageHeatPump, int pageContamination) {
    // Must be worked out before the assignments below, after which both sides would be equal and
    // the result false.
    const bool changed = !(pageHeatPump == heatPump) || pageContamination != contaminationRisk;
    heatPump = pageHeatPump;
    contaminationRisk = pageContamination;
    return changed;
}
