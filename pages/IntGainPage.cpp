// pages/IntGainPage.cpp: the internal-gains page's controls, exchange by part and month, handlers, and
// the element's side of the exchange.
#include "pages/IntGainPage.h"

#include "pages/IntGainPageParts.h"
#include "pages/MonthTabs.h"
#include "ui/Button.h"

namespace {

using namespace int_gain_page;

// Edits the power, heat share, vapour and operating hours of four kinds of internal gain, for one
// month or twelve. The page works on its own copy in `values`: CIntGain::FillPage puts it there,
// the exchange and the typing handlers move the shown month's numbers between it and the edits,
// and CIntGain::TakeFromPage returns it to the element. `shownMonth` says which month each part's
// edits stand for, so they are taken before a handler changes it. With `partOnly` set, an exchange
// is confined to one part; below zero it covers the whole page.
constexpr int kTabs = 1549;
constexpr int kCopy = 1798;
constexpr int kMeanGain = 2134;
constexpr int kNameGroup = 3400; // group boxes of our own
constexpr int kUseGroup = 3401;
constexpr int kInformationIcon = 32516;

// These lists serve twice: kPageTabs gives them to the page's tabs, and EnableControls greys a
// part's list while the part is not used. The part's own check box under "Internlaster i sonen" is
// therefore left out, or it could not be ticked again; so is the month tab control, which
// EnableControls shows by a rule of its own. Captions share IDC_STATIC and cannot be named singly.
constexpr int kLightingTab[] = {3410, 1784, 3420, 1817, 1818, 1819, 1092, 1093, 1101, 1614, 1616, 1202,
                                1884, 1849, 1848, 2236, 2250};
constexpr int kEquipmentTab[] = {3411, 1792, 3421, 1823, 1825, 1827, 1098, 1099, 1100, 1199, 1200, 1795,
                                 1885, 1850, 1851, 2237, 2248};
// Tap water has no operating-hours dial and no computed gain rows, hence the tests for
// GainPart::kTapWater further down.
constexpr int kTapWaterTab[] = {3412, 1831, 3422, 1857, 1858, 1840, 1841, 1844, 1118,
                                1852, 1853, 2238, 2249, 2166, 2167};
constexpr int kPersonsTab[] = {3413, 2120, 3423, 2122, 2123, 2124, 2129, 2130, 2131, 2119, 2239, 2247};
constexpr int kCommentTab[] = {PageControl::kComment};
// The order is that of the GainPart numbers, since the handlers use GetCurrentTab's result as a
// part. The comment tab comes last, where its index is not below GainPart::kCount, and that marks
// it as no part.
constexpr CPageTab kPageTabs[] = {
    {"Belysning", kLightingTab},
    {"Teknisk utstyr", kEquipmentTab},
    {"Tappevann", kTapWaterTab},
    {"Varmetilskudd personer", kPersonsTab},
    {"Kommentar", kCommentTab},
};
constexpr std::array<std::span<const int>, GainPart::kCount> kPartControls{kLightingTab, kEquipmentTab,
                                                                           kTapWaterTab, kPersonsTab};

// The rows of a part with three periods: its captions, and the edits or displays beside them.
#define GAIN_ROWS(tab, group, kind, first, second, third)                                                        \
    {IDC_STATIC, ControlKind::Static, "I driftstiden:", 0, {}, tab, group},                                \
        {first, kind, "", 0, {}, tab, group},                                                              \
        {IDC_STATIC, ControlKind::Static, "Utenfor driftstiden:", 0, {}, tab, group},                      \
        {second, kind, "", 0, {}, tab, group},                                                             \
        {IDC_STATIC, ControlKind::Static, "Helg/fridager:", 0, {}, tab, group},                            \
        {third, kind, "", 0, {}, tab, group}

// In a row the sixth field is the index in kPageTabs of the tab the control lies on, with -1 for
// the boxes outside the tabs, and the seventh is the id of the group box around it. A control's
// part is thus written both here and in the id lists above. EnableControls looks each listed id up
// without a null check, so an id may not be removed here alone.
constexpr auto kControls = WithNavigation({
        {kNameGroup, ControlKind::GroupBox, "Navn"},
        {PageControl::kName, ControlKind::Edit, "", 0, {}, -1, kNameGroup},
        {kUseGroup, ControlKind::GroupBox, "Internlaster i sonen"},
        {1328, ControlKind::CheckBox, "Belysning", 0, {}, -1, kUseGroup},
        {1327, ControlKind::CheckBox, "Teknisk utstyr", 0, {}, -1, kUseGroup},
        {1345, ControlKind::CheckBox, "Tappevann", 0, {}, -1, kUseGroup},
        {1192, ControlKind::CheckBox, "Personer", 0, {}, -1, kUseGroup},
        {2566, ControlKind::Frame, "", kHidden, {}, -1, kUseGroup},
        {2567, ControlKind::Frame, "", kHidden, {}, -1, kUseGroup},
        {2568, ControlKind::Frame, "", kHidden, {}, -1, kUseGroup},
        {2569, ControlKind::Frame, "", kHidden, {}, -1, kUseGroup},
        {kTabs, ControlKind::TabControl, ""},
        // Belysning
        {3410, ControlKind::GroupBox, "", 0, {}, 0},
        {1784, ControlKind::CheckBox, "Separate verdier for hver enkelt måned", 0, {}, 0, 3410},
        {1791, ControlKind::TabControl, "", 0, {}, 0, 3410},
        {2571, ControlKind::Frame, "", kHidden, {}, 0, 3410},
        {3420, ControlKind::GroupBox, "", 0, {}, 0},
        {IDC_STATIC, ControlKind::Static, "Midlere effekt [W/m²]", 0, {}, 0, 3420},
        GAIN_ROWS(0, 3420, ControlKind::Edit, 1817, 1818, 1819),
        {IDC_STATIC, ControlKind::Static, "Varmetilskudd [%]", 0, {}, 0, 3420},
        GAIN_ROWS(0, 3420, ControlKind::Edit, 1092, 1093, 1101),
        {IDC_STATIC, ControlKind::Static, "Varmetilsk. med gitt sonestørrelse:", 0, {}, 0, 3420},
        GAIN_ROWS(0, 3420, ControlKind::Static, 1614, 1616, 1202),
        {2570, ControlKind::Frame, "", kHidden, {}, 0, 3420},
        {1884, ControlKind::Bitmap, "", 0, {}, 0, 0, COpHoursCtrl::kDialsId, OpHoursGeometry::kSize},
        {1849, ControlKind::Static, "Årlig energibruk for belysningen: ", 0, {}, 0},
        {1848, ControlKind::Static, "", 0, {}, 0},
        {2236, ControlKind::Icon, "", 0, {}, 0, 0, kInformationIcon, {32, 32}},
        {2250, ControlKind::Static,
         "Ved evaluering mot byggeforskrifter og energimerking vil programmet bruke effekt, varmetilskudd og "
         "driftstid for belysning gitt i tillegg A i NS 3031:2014. Ved andre simuleringer brukes verdiene gitt her.",
         0, {}, 0},
        // Teknisk utstyr
        {3411, ControlKind::GroupBox, "", 0, {}, 1},
        {1792, ControlKind::CheckBox, "Separate verdier for hver enkelt måned", 0, {}, 1, 3411},
        {1793, ControlKind::TabControl, "", 0, {}, 1, 3411},
        {2573, ControlKind::Frame, "", kHidden, {}, 1, 3411},
        {3421, ControlKind::GroupBox, "", 0, {}, 1},
        {IDC_STATIC, ControlKind::Static, "Midlere effekt [W/m²]", 0, {}, 1, 3421},
        GAIN_ROWS(1, 3421, ControlKind::Edit, 1823, 1825, 1827),
        {IDC_STATIC, ControlKind::Static, "Varmetilskudd [%]", 0, {}, 1, 3421},
        GAIN_ROWS(1, 3421, ControlKind::Edit, 1098, 1099, 1100),
        {IDC_STATIC, ControlKind::Static, "Varmetilsk. med gitt sonestørrelse:", 0, {}, 1, 3421},
        GAIN_ROWS(1, 3421, ControlKind::Static, 1199, 1200, 1795),
        {2572, ControlKind::Frame, "", kHidden, {}, 1, 3421},
        {1885, ControlKind::Bitmap, "", 0, {}, 1, 0, COpHoursCtrl::kDialsId, OpHoursGeometry::kSize},
        {1850, ControlKind::Static, "Årlig energibruk for teknisk utstyr: ", 0, {}, 1},
        {1851, ControlKind::Static, "", 0, {}, 1},
        {2237, ControlKind::Icon, "", 0, {}, 1, 0, kInformationIcon, {32, 32}},
        {2248, ControlKind::Static,
         "Ved evaluering mot byggeforskrifter og energimerking vil programmet bruke effekt, varmetilskudd og "
         "driftstid for teknisk utstyr gitt i tillegg A i NS 3031:2014. Ved andre simuleringer brukes verdiene "
         "gitt her.",
         0, {}, 1},
        // Tappevann
        {3412, ControlKind::GroupBox, "", 0, {}, 2},
        {1831, ControlKind::CheckBox, "Separate verdier for hver enkelt måned", 0, {}, 2, 3412},
        {1845, ControlKind::TabControl, "", 0, {}, 2, 3412},
        {2575, ControlKind::Frame, "", kHidden, {}, 2, 3412},
        {3422, ControlKind::GroupBox, "", 0, {}, 2},
        {IDC_STATIC, ControlKind::Static, "Midlere effekt [W/m²]", 0, {}, 2, 3422},
        {IDC_STATIC, ControlKind::Static, "På driftsdager:", 0, {}, 2, 3422},
        {1857, ControlKind::Edit, "", 0, {}, 2, 3422},
        {IDC_STATIC, ControlKind::Static, "Helg/fridager:", 0, {}, 2, 3422},
        {1858, ControlKind::Edit, "", 0, {}, 2, 3422},
        {IDC_STATIC, ControlKind::Static, "Varmetilskudd [%]", 0, {}, 2, 3422},
        {IDC_STATIC, ControlKind::Static, "På driftsdager:", 0, {}, 2, 3422},
        {1840, ControlKind::Edit, "", 0, {}, 2, 3422},
        {IDC_STATIC, ControlKind::Static, "Helg/fridager:", 0, {}, 2, 3422},
        {1841, ControlKind::Edit, "", 0, {}, 2, 3422},
        {IDC_STATIC, ControlKind::Static, "Vanndamp [g/h]", 0, {}, 2, 3422},
        {IDC_STATIC, ControlKind::Static, "På driftsdager:", 0, {}, 2, 3422},
        {1844, ControlKind::Edit, "", 0, {}, 2, 3422},
        {IDC_STATIC, ControlKind::Static, "Helg/fridager:", 0, {}, 2, 3422},
        {1118, ControlKind::Edit, "", 0, {}, 2, 3422},
        {2574, ControlKind::Frame, "", kHidden, {}, 2, 3422},
        {1852, ControlKind::Static, "Årlig energibruk for oppvarming av tappevann: ", 0, {}, 2},
        {1853, ControlKind::Static, "", 0, {}, 2},
        {2166, ControlKind::Static, "Effekten er midlere effekt over døgnet, på driftsdager og på helge- og fridager.",
         0, {}, 2},
        {2167, ControlKind::Static,
         "Varmetilskuddet er den delen av effekten som avgis til sonen (fra bereder og rør); vanndampen er "
         "fuktavgivelsen til sonen.",
         0, {}, 2},
        {2238, ControlKind::Icon, "", 0, {}, 2, 0, kInformationIcon, {32, 32}},
        {2249, ControlKind::Static,
         "Ved evaluering mot byggeforskrifter og energimerking vil programmet bruke effekt og varmetilskudd for "
         "oppvarming av tappevann gitt i tillegg A i NS 3031:2014. Ved andre simuleringer brukes verdiene gitt her.",
         0, {}, 2},
        // Varmetilskudd personer
        {3413, ControlKind::GroupBox, "", 0, {}, 3},
        {2120, ControlKind::CheckBox, "Separate verdier for hver enkelt måned", 0, {}, 3, 3413},
        {2118, ControlKind::TabControl, "", 0, {}, 3, 3413},
        {2577, ControlKind::Frame, "", kHidden, {}, 3, 3413},
        {3423, ControlKind::GroupBox, "", 0, {}, 3},
        {IDC_STATIC, ControlKind::Static, "Gjennomsnittlig varmetilskudd [W/m²]", 0, {}, 3, 3423},
        {IDC_STATIC, ControlKind::Static, "I arbeidstiden:", 0, {}, 3, 3423},
        {2122, ControlKind::Edit, "", 0, {}, 3, 3423},
        {IDC_STATIC, ControlKind::Static, "Utenfor arbeidstiden:", 0, {}, 3, 3423},
        {2123, ControlKind::Edit, "", 0, {}, 3, 3423},
        {IDC_STATIC, ControlKind::Static, "Helg/fridager:", 0, {}, 3, 3423},
        {2124, ControlKind::Edit, "", 0, {}, 3, 3423},
        {IDC_STATIC, ControlKind::Static, "Varmetilskudd med gitt sonestørrelse:", 0, {}, 3, 3423},
        {IDC_STATIC, ControlKind::Static, "I arbeidstiden:", 0, {}, 3, 3423},
        {2129, ControlKind::Static, "", 0, {}, 3, 3423},
        {IDC_STATIC, ControlKind::Static, "Utenfor arbeidstiden:", 0, {}, 3, 3423},
        {2130, ControlKind::Static, "", 0, {}, 3, 3423},
        {IDC_STATIC, ControlKind::Static, "Helg/fridager:", 0, {}, 3, 3423},
        {2131, ControlKind::Static, "", 0, {}, 3, 3423},
        {2576, ControlKind::Frame, "", kHidden, {}, 3, 3423},
        {2119, ControlKind::Bitmap, "", 0, {}, 3, 0, COpHoursCtrl::kDialsId, OpHoursGeometry::kSize},
        {2239, ControlKind::Icon, "", 0, {}, 3, 0, kInformationIcon, {32, 32}},
        {2247, ControlKind::Static,
         "Ved evaluering mot byggeforskrifter og energimerking vil programmet bruke varmetilskudd og arbeidstid for "
         "personer gitt i tillegg A i NS 3031:2014. Ved andre simuleringer brukes verdiene gitt her.",
         0, {}, 3},
        // Kommentar
        {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn | kGroup, {}, 4},
        {kCopy, ControlKind::PushButton, "Kopier verdier til gjenstående måneder", kGroup},
        {IDC_STATIC, ControlKind::Static, "Gjennomsnittlig varmetilskudd over året (alle internlaster):"},
        {kMeanGain, ControlKind::Static, ""},
    {PageControl::kHelp, ControlKind::PushButton, "Hjelp", kGroup},
});

#undef GAIN_ROWS

constexpr CDialogTemplate kTemplate{136, "Internlaster", {345, 339}, kControls, kDialogChild};

// The part a value edit belongs to; -1 for another control.
const CGainField* FindField(int id) {
    // nullptr means the id is no value edit. OnValueTyped and OnVapourTyped use the result
    // unchecked, because the constructor registers them for ids from kFields alone.
    for (const CGainField& field : kFields) {
        if (field.id == id) {
            return &field;
        }
    }
    return nullptr;
}

} // namespace

CIntGainPage::CIntGainPage(CUiContext& ui, IInputView& view)
    : CElementPage(ui, kTemplate, view, "int_gain", kTabs, kPageTabs) {
    for (int part = 0; part < GainPart::kCount; ++part) {
        On(kMonthTabIds[static_cast<std::size_t>(part)], Notification::SelChange, &CIntGainPage::OnMonthTab);
        On(kUseIds[static_cast<std::size_t>(part)], Notification::Clicked, &CIntGainPage::OnUsed);
        On(kSeparateIds[static_cast<std::size_t>(part)], Notification::Clicked, &CIntGainPage::OnSeparateMonths);
    }
    for (const CGainField& field : kFields) {
        // Vapour does not enter the gains and annual figures shown, so its edits get a handler
        // that leaves those alone.
        if (field.kind == FieldKind::Vapour) {
            On(field.id, Notification::EditChange, &CIntGainPage::OnVapourTyped);
        } else {
            On(field.id, Notification::EditChange, &CIntGainPage::OnValueTyped);
        }
    }
    On(kCopy, Notification::Clicked, &CIntGainPage::OnCopyToRemainingMonths);
}

void CIntGainPage::DoDataExchange(CDataExchange& dx) {
    // The whole-page steps: name, comment, tabs and check boxes. TakePart and ShowPart skip them
    // by setting `partOnly`, so a month switch neither checks the name nor reads a check box. On a
    // fill January must be settled first, since the parts below are written from the month that
    // leaves in `shownMonth`.
    if (partOnly < 0) {
        ShowJanuaryWithoutSeparateMonths(dx);
        CInputPropPage::DoDataExchange(dx);
        ExchangeTabs(dx);
        for (std::size_t part = 0; part < GainPart::kCount; ++part) {
            DDX_Control(dx, kMonthTabIds[part], monthTabs[part]);
            DDX_Check(dx, kUseIds[part], values.used[part]);
            DDX_Check(dx, kSeparateIds[part], values.perMonth[part]);
        }
    }
    for (int part : kExchangeOrder) {
        if (partOnly < 0 || part == partOnly) {
            ExchangePart(dx, part);
        }
    }
    if (!dx.saveAndValidate && partOnly < 0) {
        FinishFullFill();
    }
}

// A part without separate months uses January alone: another month shown there (kept from the
// element shown before) would take typed values where nothing reads them.
void CIntGainPage::ShowJanuaryWithoutSeparateMonths(const CDataExchange& dx) {
    // Runs on a fill only. With month 6 left from the former element, a part with separate months
    // stays on July, while one without goes back to 0.
    for (std::size_t part = 0; part < GainPart::kCount && !dx.saveAndValidate; ++part) {
        shownMonth[part] = values.perMonth[part] != 0 ? shownMonth[part] : 0;
    }
}

void CIntGainPage::ExchangePart(CDataExchange& dx, int part) {
    const auto month = static_cast<std::size_t>(GetShownMonth(part));
    for (const CGainField& field : kFields) {
        if (field.part != part) {
            continue;
        }
        float& value = (values.*field.value)[month];
        // Two decimals are shown, yet saving does not round: 1.237 shows as 1,24, and while the
        // field still reads as filled ValidateFloat gives 1.237 back. A typed number must lie
        // between 0 and field.maximum. A refused one makes the exchange fail, when earlier fields
        // may already have gone into `values`.
        if (!dx.saveAndValidate) {
            SetFloatValue(value, field.id, 2);
        } else if (dx.PrepareEditCtrl(field.id), ValidateFloat(value, field.id, 0, field.maximum, field.name) == 0) {
            dx.Fail();
        }
    }
    // The rest is output: the gains worked out from the values, and the dial. Saving does not read
    // the dial.
    if (dx.saveAndValidate) {
        return;
    }
    ShowPartGains(part);
    // During the first fill the dials are not initialised yet; FinishFullFill does that and points
    // them afterwards.
    if (opHoursAttached != 0) {
        PointOpHours(part);
    }
}

void CIntGainPage::FinishFullFill() {
    // Done once, on the first full fill. The dials are numbered without tap water: lighting 0,
    // equipment 1, and persons, which is part 3, in place 2. January's hours are just the start,
    // as PointOpHours below goes on to the shown month's.
    if (opHoursAttached == 0) {
        for (int part : {GainPart::kLighting, GainPart::kEquipment, GainPart::kPersons}) {
            const auto index = static_cast<std::size_t>(part == GainPart::kPersons ? 2 : part);
            opHours[index].Init(kOpHoursIds[static_cast<std::size_t>(part)], *this,
                                (values.*kScheduleOf[static_cast<std::size_t>(part)])[0].day);
        }
        opHoursAttached = 1;
    }
    for (int part = 0; part < GainPart::kCount; ++part) {
        CTabCtrl& tabs = *monthTabs[static_cast<std::size_t>(part)];
        InsertMonthTabs(tabs);
        tabs.SetCurSel(GetShownMonth(part));
        if (part != GainPart::kTapWater) {
            PointOpHours(part);
        }
    }
    UpdateAnnualFigures();
    FetchNormativeValues();
    EnableControls();
}

// Gives a part's dial the hours of the month the edits show. It has to follow each change of
// `shownMonth`, which ShowPart sees to through ExchangePart.
void CIntGainPage::PointOpHours(int part) {
    if (part == GainPart::kTapWater) {
        return;
    }
    const auto index = static_cast<std::size_t>(part == GainPart::kPersons ? 2 : part);
    const auto month = static_cast<std::size_t>(GetShownMonth(part));
    opHours[index].SetData((values.*kScheduleOf[static_cast<std::size_t>(part)])[month].day);
}

// Checks and stores the shown month's edits of one part, through DoDataExchange with `partOnly`
// set; false when one was refused. A bad number on another tab does not stand in the way and is
// left for the full exchange to check.
bool CIntGainPage::TakePart(int part) {
    const CGroupOnlyScope scope(partOnly, part);
    return UpdateData(true);
}

// Writes one part's edits, gains and dial anew from `values`. The name, the check boxes and the
// other parts are not touched, so text typed there stays.
void CIntGainPage::ShowPart(int part) {
    const CGroupOnlyScope scope(partOnly, part);
    UpdateData(false);
}

void CIntGainPage::OnCtrlChanged() {
    CInputPropPage::OnCtrlChanged();
    EnableControls();
}

void CIntGainPage::OnOpHoursChanged() {
    CInputPropPage::OnOpHoursChanged();
    EnableControls();
}

// A refused switch puts the month tab back on the month the edits show.
void CIntGainPage::OnMonthTab(CNotify& notify) {
    const int part = PartOfControl(kMonthTabIds, notify.id);
    CTabCtrl& tabs = *monthTabs[static_cast<std::size_t>(part)];
    if (tabs.GetCurSel() < 0 || tabs.GetCurSel() == GetShownMonth(part)) {
        return;
    }
    // Order matters: on a switch from March to June the edits go to month 2 while `shownMonth` is
    // still 2; then it becomes 5 and ShowPart writes month 5. Changed earlier, it would send
    // March's text into June.
    if (!TakePart(part)) {
        tabs.SetCurSel(GetShownMonth(part));
        return;
    }
    shownMonth[static_cast<std::size_t>(part)] = tabs.GetCurSel();
    ShowPart(part);
    OnTabSwitched();
}

void CIntGainPage::OnUsed(CNotify& notify) {
    const int part = PartOfControl(kUseIds, notify.id);
    // Only the flag changes: the part's numbers stay in `values` while its controls are greyed.
    values.used[static_cast<std::size_t>(part)] = IsChecked(notify.id);
    UpdateAnnualFigures();
    OnCtrlChanged();
    if (part != GainPart::kTapWater) {
        opHours[static_cast<std::size_t>(part == GainPart::kPersons ? 2 : part)].Invalidate();
    }
}

// Clearing the flag goes back to January, after the shown month's values were accepted; a
// refused value leaves the flag set.
void CIntGainPage::OnSeparateMonths(CNotify& notify) {
    const int part = PartOfControl(kSeparateIds, notify.id);
    const auto index = static_cast<std::size_t>(part);
    // Setting the flag needs no check, as the edits show January and stay on it. Clearing it must
    // take the shown month first, while `shownMonth` still names it, or the text would land in
    // January. The other months keep their numbers in `values`, so setting the flag again finds
    // them there.
    if (values.perMonth[index] == 0) {
        values.perMonth[index] = 1;
        CInputPropPage::OnCtrlChanged();
    } else if (TakePart(part)) {
        values.perMonth[index] = 0;
        shownMonth[index] = 0;
        monthTabs[index]->SetCurSel(0);
        CInputPropPage::OnCtrlChanged();
        ShowPart(part);
    }
    // The box is put back from the flag: after a refused value the flag is still 1, although the
    // click has cleared the box.
    SetChecked(notify.id, values.perMonth[index]);
    UpdateAnnualFigures();
    EnableControls();
}

void CIntGainPage::OnValueTyped(CNotify& notify) {
    const CGainField* field = FindField(notify.id);
    // Each change of the text goes straight into `values` without a refusal: GetFloat gets a
    // fallback, and the check against field.maximum waits for the exchange.
    const auto month = static_cast<std::size_t>(GetShownMonth(field->part));
    (values.*field->value)[month] = GetFloat(field->id, 0, field->typedMax, field->fallback);
    // Only the displays that use the array just changed, as their power or their share, are
    // written again.
    for (const CGainDisplay& display : kDisplays) {
        if (display.power == field->value || display.share == field->value) {
            ShowGain(display.id);
        }
    }
    UpdateAnnualFigures();
    OnCtrlChanged();
}

void CIntGainPage::OnVapourTyped(CNotify& notify) {
    const CGainField* field = FindField(notify.id);
    const auto month = static_cast<std::size_t>(GetShownMonth(GainPart::kTapWater));
    (values.*field->value)[month] = GetFloat(field->id, 0, field->typedMax, field->fallback);
    OnCtrlChanged();
}

// Later months only: the months before the shown one keep their values.
void CIntGainPage::OnCopyToRemainingMonths() {
    const int part = GetCurrentTab();
    if (part >= GainPart::kCount) {
        return;
    }
    // Taken first, so that the text just typed is checked and is what gets copied. From April,
    // month 3, the loop fills months 4 to 11; after a refusal nothing is copied.
    if (TakePart(part)) {
        const auto from = static_cast<std::size_t>(GetShownMonth(part));
        for (std::size_t month = from + 1; month < 12; ++month) {
            for (const CGainField& field : kFields) {
                if (field.part == part) {
                    (values.*field.value)[month] = (values.*field.value)[from];
                }
            }
            // The hours go along with the numbers. A null member pointer stands for a part without
            // a schedule and must not be applied to `values`.
            if (const CScheduleOf schedule = kScheduleOf[static_cast<std::size_t>(part)]) {
                (values.*schedule)[month] = (values.*schedule)[from];
            }
        }
        CInputPropPage::OnCtrlChanged();
    }
    UpdateAnnualFigures();
    EnableControls();
}

void CIntGainPage::EnableControls() {
    for (std::size_t part = 0; part < GainPart::kCount; ++part) {
        for (int id : kPartControls[part]) {
            GetDlgItem(id)->EnableWindow(values.used[part] != 0);
        }
    }
    ShowFrames();
    ShowTabControls();
    const int tab = GetCurrentTab();
    for (std::size_t part = 0; part < GainPart::kCount; ++part) {
        // Month tabs show for the part whose tab is in front, and only when it has separate
        // months; on the comment tab no part matches, so all are hidden.
        monthTabs[part]->ShowWindow(static_cast<int>(part) == tab && values.perMonth[part] != 0);
    }
    CWnd& copy = *GetDlgItem(kCopy);
    // The comment tab's index would run past the per-part arrays, so part 0 stands in; the `tab <
    // GainPart::kCount` tests below keep its flags from counting.
    const auto shown = static_cast<std::size_t>(tab < GainPart::kCount ? tab : 0);
    copy.ShowWindow(tab < GainPart::kCount && values.perMonth[shown] != 0);
    // Month 11 is December, with no later month to copy to.
    copy.EnableWindow(tab < GainPart::kCount && values.used[shown] != 0 && shownMonth[shown] != 11);
    ShowNormNote();
}

// Gives the page copies, so typing changes the page's `values` while the element keeps its own
// until TakeFromPage. The members are set before the exchange that writes them out; if the
// controls do not exist yet, they wait for the first fill. A page of another type is left alone.
void CIntGain::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CIntGainPage*>(&page);
    if (own == nullptr) {
        return;
    }
    own->name = GetNameText();
    own->comment = GetComment();
    own->values = GetValues();
    page.SafeUpdateData(false);
}

// The result goes to CInputPropPage::TakeChanges, where 0 means refused and keeps the user on the
// page.
int CIntGain::TakeFromPage(CInputPropPage& page) {
    return TakeValuesPage<CIntGainPage>(*this, page);
}
