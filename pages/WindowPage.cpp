// pages/WindowPage.cpp: the window page's controls, exchange, total U-value, picks, sketches and
// difference frames, and the window's side of the exchange.
#include "pages/WindowPage.h"

#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "model/Rounding.h"
#include "pages/ShownValues.h"
#include "reference/ConstShading.h"
#include "reference/VarShading.h"
#include "reference/WindowFrame.h"
#include "reference/WindowType.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace {

// Lays out a window's input page in constant tables and keeps the controls, the page's members and
// the picked database items in step. Handlers store a typed, ticked or picked value, recompute the
// total U-value where it depends on the change, and end in OnCtrlChanged, which renews the enabled
// state, difference frames and sketches through EnableControls. A picked item writes its values
// into the same edits the user can type in, so both ways share one path to the total.
// DoDataExchange fills or checks the whole page and also binds the four combo boxes, whose
// pointers are tested for null in the functions that can run before it. OnDatabaseChanged and
// ReplaceValue follow changes in the item database.
constexpr int kTabs = 1549;
constexpr int kNumber = 1067;
constexpr int kSketch = 1913;
constexpr int kHeight = 1068;
constexpr int kWidth = 1069;
constexpr int kShareLabel = 2113;
constexpr int kShare = 2114;
constexpr int kFrameWidthGiven = 1899;
constexpr int kFrameWidth = 1070;
constexpr int kPaneLabel = 1914;
constexpr int kPanes = 2034;
constexpr int kOwnPane = 2035;
constexpr int kPaneULabel = 2036;
constexpr int kPaneU = CWindowPage::kPaneU;
constexpr int kFramesLabel = 1911;
constexpr int kFrames = 1910;
constexpr int kOwnFrame = 1912;
constexpr int kFrameULabel = 1172;
constexpr int kFrameU = CWindowPage::kFrameU;
constexpr int kEdgeLabel = 1173;
constexpr int kEdge = CWindowPage::kEdge;
constexpr int kOwnTotal = 1905;
constexpr int kTotalLabel = 1194;
constexpr int kTotal = 1072;
constexpr int kConstant = 2593;
constexpr int kVariable = 2594;
constexpr int kConstShadings = 2024;
constexpr int kOwnConst = 2592;
constexpr int kConstLabel = 2029;
constexpr int kConstFactor = CWindowPage::kConstFactor;
constexpr int kVarShadings = 1058;
constexpr int kOwnVar = 1196;
constexpr int kActiveLabel = 1195;
constexpr int kActive = CWindowPage::kActive;
constexpr int kInactiveLabel = 1197;
constexpr int kInactive = CWindowPage::kInactive;
constexpr int kManual = 2026;
constexpr int kAutomatic = 2028;
constexpr int kFluxLabel = 1906;
constexpr int kFlux = 1314;
constexpr int kShadingNote = 2078;
constexpr int kOverhang = 1456;
constexpr int kRightFin = 1457;
constexpr int kLeftFin = 1459;
constexpr int kOverhangDepth = 1231;
constexpr int kOverhangDistance = 1233;
constexpr int kRightDepth = 1234;
constexpr int kRightDistance = 1235;
constexpr int kLeftDepth = 1237;
constexpr int kLeftDistance = 1241;
constexpr int kWithOverhang = 2068; // sketches, each pair in one place
constexpr int kWithoutOverhang = 2071;
constexpr int kWithRightFin = 2069;
constexpr int kWithoutRightFin = 2072;
constexpr int kWithLeftFin = 2070;
constexpr int kWithoutLeftFin = 2073;
constexpr int kNameGroup = 3401; // group boxes of our own, which the frames surround
constexpr int kSizeGroup = 3402;
constexpr int kPaneGroup = 3403;
constexpr int kFrameGroup = 3404;
constexpr int kTotalGroup = 3405;
constexpr int kConstGroup = 3406;
constexpr int kVarGroup = 3407;
constexpr int kOverhangGroup = 3408;
constexpr int kRightGroup = 3409;
constexpr int kLeftGroup = 3410;
constexpr int kSketchGroup = 3411;
constexpr CSize kSketchSize{96, 96};      // [px] of the projection sketches
constexpr CSize kWindowSketchSize{120, 120};
// Tells FillItemCombo and RefillItemCombo which list a combo box shows. DoDataExchange and
// OnDatabaseChanged have to pass the same number for the same combo box.
constexpr int kPaneList = 11;
constexpr int kFrameList = 12;
constexpr int kConstList = 13;
constexpr int kVarList = 14;

// The controls of each tab. The difference frames are not listed; kDifferenceFrames gives their
// tab.
constexpr int kSizeTab[] = {kSketch, 1170, kHeight, 1171, kWidth, kShareLabel, kShare, kFrameWidthGiven,
                            kFrameWidth, kSizeGroup};
constexpr int kHeatLossTab[] = {kPaneLabel, kPanes,      kOwnPane,    kPaneULabel, kPaneU,     kOwnTotal,
                                kTotal,     kTotalLabel, kFramesLabel, kFrames,    kOwnFrame,  kFrameULabel,
                                kEdgeLabel, kFrameU,     kEdge,       kPaneGroup,  kFrameGroup, kTotalGroup};
constexpr int kGainTab[] = {kConstant, kVariable,  kConstShadings, kOwnConst,  kConstLabel, kConstFactor,
                            kVarShadings, kOwnVar, kActiveLabel,   kActive,    kInactiveLabel, kInactive,
                            kAutomatic, kManual,   kFlux,          kFluxLabel, kShadingNote, kConstGroup,
                            kVarGroup};
// The six sketches are left out on purpose: of each pair only one may show, and ShowSketches makes
// that choice.
constexpr int kProjectionTab[] = {kOverhang,   kRightFin,    kLeftFin,     kOverhangDepth, kOverhangDistance,
                                  kRightDepth, kRightDistance, kLeftDistance, kLeftDepth,  2048,
                                  2049,        2050,         2051,         2052,           2053,
                                  kOverhangGroup, kRightGroup, kLeftGroup, kSketchGroup};
constexpr int kCommentTab[] = {PageControl::kComment};
// The position in this list is the tab index used in kControls and kDifferenceFrames.
constexpr CPageTab kPageTabs[] = {
    {"Størrelse", kSizeTab},
    {"Varmetapsegenskaper", kHeatLossTab},
    {"Varmetilskuddsegenskaper", kGainTab},
    {"Bygningsutspring", kProjectionTab},
    {"Kommentar", kCommentTab},
};
// The place of the projection tab in kPageTabs. ShowSketches compares the current tab with it, so
// it has to move when a tab is put in before it.
constexpr int kProjectionTabIndex = 3;

// In the order the page checks them when it is left.
constexpr CPageFloatField<CWindowPage> kFields[] = {
    {kHeight, &CWindowPage::height, 2, 0.01f, 1000, 1, 0.01f, 1000, "Høyde vindu"},
    {kWidth, &CWindowPage::width, 2, 0.01f, 1000, 1, 0.01f, 1000, "Bredde vindu"},
    {kShare, &CWindowPage::frameShare, 2, 0, 1, 0.1f, 0, 1, "Arealandel karm og ramme"},
    {kFrameWidth, &CWindowPage::frameWidth, 2, 0, 10, 0.1f, 0.01f, 10, "Bredde/høyde karme + ramme"},
    {kFrameU, &CWindowPage::frameU, 2, 0.1f, 20, 1, 0.01f, 10, "Uverdi karm/ramme"},
    {kEdge, &CWindowPage::edgePsi, 2, 0, 20, 0.1f, 0.01f, 10, "Kuldebroverdi randsone"},
    {kPaneU, &CWindowPage::paneU, 2, 0.1f, 20, 1, 0.01f, 20, "Uverdi vindusrute"},
    {kTotal, &CWindowPage::totalU, 2, 0.01f, 20, 1, 0.1f, 20, "Total Uverdi vindu"},
    {kActive, &CWindowPage::activeFactor, 2, 0, 1, 0.5f, 0.01f, 1, "Total solfaktor aktivert stilling"},
    {kInactive, &CWindowPage::inactiveFactor, 2, 0, 1, 0.5f, 0.01f, 1, "Total solfaktor ikke aktivert stilling"},
    {kConstFactor, &CWindowPage::constFactor, 2, 0, 1, 0.5f, 0.01f, 1, "Total solfaktor fast solskjerming"},
    {kFlux, &CWindowPage::activationFlux, 0, 0, 1000, 100, 1, 1000,
     "Utvendig solflux for aktivering av solskjerming"},
    {kOverhangDepth, &CWindowPage::overhangDepth, 2, 0, 20, 1, 0.1f, 100, "Dybde veggliv - overheng"},
    {kOverhangDistance, &CWindowPage::overhangDistance, 2, 0, 20, 1, 0, 100, "Avstand topp vindu - overheng"},
    {kRightDepth, &CWindowPage::rightFinDepth, 2, 0, 20, 1, 0.1f, 100, "Dybde veggliv - utspring høyre"},
    {kLeftDepth, &CWindowPage::leftFinDepth, 2, 0, 20, 1, 0.1f, 100, "Dybde veggliv - utspring venstre"},
    {kRightDistance, &CWindowPage::rightFinDistance, 2, 0, 20, 1, 0, 100, "Avstand vindu - utspring høyre"},
    {kLeftDistance, &CWindowPage::leftFinDistance, 2, 0, 20, 1, 0, 100, "Avstand vindu - utspring venstre"},
};
// The edits whose change recomputes the total U-value.
constexpr int kRecomputed[] = {kHeight, kWidth, kFrameWidth, kShare, kPaneU, kFrameU, kEdge};

// Number, height, width, frame share, frame width, pane, frame, total U, constant shading,
// variable factors, control, overhang, right fin, left fin.
constexpr CDifferenceFrame kDifferenceFrames[] = {{2548, -1}, {2533, 0}, {2534, 0}, {2536, 0}, {2535, 0},
                                                  {2537, 1},  {2538, 1}, {2539, 1}, {2543, 2}, {2544, 2},
                                                  {2545, 2},  {2540, 3}, {2542, 3}, {2541, 3}};

// Tab -1 marks the name and number controls, which belong to no tab. The order of the radio
// buttons matters: kConstant opens one group with kGroup and kManual the next, and kFlux closes
// the second by opening another. So each pair counts as 0 and 1 in DDX_Radio, however many
// controls stand between the two buttons.
constexpr auto kControls = WithNavigation({
    {kNameGroup, ControlKind::GroupBox, ""},
    {IDC_STATIC, ControlKind::Static, "Navn:", 0, {}, -1, kNameGroup},
    {PageControl::kName, ControlKind::Edit, "", 0, {}, -1, kNameGroup},
    {IDC_STATIC, ControlKind::Static, "Antall (like) vinduer:", 0, {}, -1, kNameGroup},
    {kNumber, ControlKind::Edit, "", 0, {}, -1, kNameGroup},
    {2548, ControlKind::Frame, "", kHidden, {}, -1, kNameGroup},
    {kTabs, ControlKind::TabControl, ""},
    // Størrelse
    {kSizeGroup, ControlKind::GroupBox, "", 0, {}, 0},
    {kSketch, ControlKind::Bitmap, "", 0, {}, 0, kSizeGroup, 520, kWindowSketchSize},
    {1170, ControlKind::Static, "Høyde (inkludert karm og ramme) [m]:", 0, {}, 0, kSizeGroup},
    {kHeight, ControlKind::Edit, "", 0, {}, 0, kSizeGroup},
    {1171, ControlKind::Static, "Bredde (inkludert karm og ramme) [m]:", 0, {}, 0, kSizeGroup},
    {kWidth, ControlKind::Edit, "", 0, {}, 0, kSizeGroup},
    {kShareLabel, ControlKind::Static, "Arealandel karm og ramme:", 0, {}, 0, kSizeGroup},
    {kShare, ControlKind::Edit, "", 0, {}, 0, kSizeGroup},
    {kFrameWidthGiven, ControlKind::CheckBox, "Bredde/høyde karm+ramme [m]:", 0, {}, 0, kSizeGroup},
    {kFrameWidth, ControlKind::Edit, "", 0, {}, 0, kSizeGroup},
    {2533, ControlKind::Frame, "", kHidden, {}, 0, kSizeGroup},
    {2534, ControlKind::Frame, "", kHidden, {}, 0, kSizeGroup},
    {2536, ControlKind::Frame, "", kHidden, {}, 0, kSizeGroup},
    {2535, ControlKind::Frame, "", kHidden, {}, 0, kSizeGroup},
    // Varmetapsegenskaper
    {kPaneGroup, ControlKind::GroupBox, "", 0, {}, 1},
    {kPaneLabel, ControlKind::Static, "Type vindusrute:", 0, {}, 1, kPaneGroup},
    {kPanes, ControlKind::ComboBox, "", kSorted, {}, 1, kPaneGroup},
    {kOwnPane, ControlKind::CheckBox, "Egendefinert vindusrute:", 0, {}, 1, kPaneGroup},
    {kPaneULabel, ControlKind::Static, "Uverdi vindusrute [W/m²K]:", 0, {}, 1, kPaneGroup},
    {kPaneU, ControlKind::Edit, "", 0, {}, 1, kPaneGroup},
    {2537, ControlKind::Frame, "", kHidden, {}, 1, kPaneGroup},
    {kFrameGroup, ControlKind::GroupBox, "", 0, {}, 1},
    {kFramesLabel, ControlKind::Static, "Konstruksjon karm/ramme:", 0, {}, 1, kFrameGroup},
    {kFrames, ControlKind::ComboBox, "", kSorted, {}, 1, kFrameGroup},
    {kOwnFrame, ControlKind::CheckBox, "Egendefinert karm/ramme", 0, {}, 1, kFrameGroup},
    {kFrameULabel, ControlKind::Static, "Uverdi [W/m²K]:", 0, {}, 1, kFrameGroup},
    {kFrameU, ControlKind::Edit, "", 0, {}, 1, kFrameGroup},
    {kEdgeLabel, ControlKind::Static, "Kuldebroverdi randsone [W/mK]:", 0, {}, 1, kFrameGroup},
    {kEdge, ControlKind::Edit, "", 0, {}, 1, kFrameGroup},
    {2538, ControlKind::Frame, "", kHidden, {}, 1, kFrameGroup},
    {kTotalGroup, ControlKind::GroupBox, "", 0, {}, 1},
    {kOwnTotal, ControlKind::CheckBox, "Egendefinert total Uverdi for hele vinduskonstruksjonen", 0, {}, 1,
     kTotalGroup},
    {kTotalLabel, ControlKind::Static, "Total Uverdi vindu [W/m²K]:", 0, {}, 1, kTotalGroup},
    {kTotal, ControlKind::Edit, "", 0, {}, 1, kTotalGroup},
    {2539, ControlKind::Frame, "", kHidden, {}, 1, kTotalGroup},
    // Varmetilskuddsegenskaper
    {kConstGroup, ControlKind::GroupBox, "", 0, {}, 2},
    {kConstant, ControlKind::RadioButton, "Fast (konstant) solskjerming", kGroup, {}, 2, kConstGroup},
    {kConstShadings, ControlKind::ComboBox, "", kSorted, {}, 2, kConstGroup},
    {kOwnConst, ControlKind::CheckBox, "Egendefinert fast solskjerming", 0, {}, 2, kConstGroup},
    {kConstLabel, ControlKind::Static, "Total solfaktor (glass+solskjerming):", 0, {}, 2, kConstGroup},
    {kConstFactor, ControlKind::Edit, "", 0, {}, 2, kConstGroup},
    {2543, ControlKind::Frame, "", kHidden, {}, 2, kConstGroup},
    {kVarGroup, ControlKind::GroupBox, "", 0, {}, 2},
    {kVariable, ControlKind::RadioButton, "Variabel (regulerbar) solskjerming", 0, {}, 2, kVarGroup},
    {kVarShadings, ControlKind::ComboBox, "", kSorted, {}, 2, kVarGroup},
    {kOwnVar, ControlKind::CheckBox, "Egendefinert bevegelig solskjerming:", 0, {}, 2, kVarGroup},
    {kActiveLabel, ControlKind::Static, "Solfaktor aktivisert stilling:", 0, {}, 2, kVarGroup},
    {kActive, ControlKind::Edit, "", 0, {}, 2, kVarGroup},
    {kInactiveLabel, ControlKind::Static, "Solfaktor ikke aktivisert stilling:", 0, {}, 2, kVarGroup},
    {kInactive, ControlKind::Edit, "", 0, {}, 2, kVarGroup},
    {kManual, ControlKind::RadioButton,
     "Solskjermingen styres manuelt (solskjermingen aktiviserer ved solflux gitt i NS 3031)", kGroup, {}, 2,
     kVarGroup},
    {kAutomatic, ControlKind::RadioButton, "Solskjermingen styres automatisk", 0, {}, 2, kVarGroup},
    {kFluxLabel, ControlKind::Static, "Utvendig solflux for aktivisering av bevegelig solskjerming [W/m²]:", 0, {},
     2, kVarGroup},
    {kFlux, ControlKind::Edit, "", kGroup, {}, 2, kVarGroup},
    {2544, ControlKind::Frame, "", kHidden, {}, 2, kVarGroup},
    {2545, ControlKind::Frame, "", kHidden, {}, 2, kVarGroup},
    {kShadingNote, ControlKind::Static,
     "For vinduer uten solskjerming velges fast solskjerming (total solfaktor = g-faktor for vindustypen)", 0,
     {}, 2},
    // Bygningsutspring
    {kOverhangGroup, ControlKind::GroupBox, "", 0, {}, 3},
    {kOverhang, ControlKind::CheckBox, "Overheng over vinduet", 0, {}, 3, kOverhangGroup},
    {2048, ControlKind::Static, "Dybde veggliv - overheng [m]:", 0, {}, 3, kOverhangGroup},
    {kOverhangDepth, ControlKind::Edit, "", 0, {}, 3, kOverhangGroup},
    {2049, ControlKind::Static, "Avstand topp vindu - overheng [m]:", 0, {}, 3, kOverhangGroup},
    {kOverhangDistance, ControlKind::Edit, "", 0, {}, 3, kOverhangGroup},
    {2540, ControlKind::Frame, "", kHidden, {}, 3, kOverhangGroup},
    {kRightGroup, ControlKind::GroupBox, "", 0, {}, 3},
    {kRightFin, ControlKind::CheckBox, "Vertikalt utspring på høyre side (sett utenfra)", 0, {}, 3, kRightGroup},
    {2050, ControlKind::Static, "Dybde veggliv - utspring [m]:", 0, {}, 3, kRightGroup},
    {kRightDepth, ControlKind::Edit, "", 0, {}, 3, kRightGroup},
    {2051, ControlKind::Static, "Avstand vindu - utspring [m]:", 0, {}, 3, kRightGroup},
    {kRightDistance, ControlKind::Edit, "", 0, {}, 3, kRightGroup},
    {2542, ControlKind::Frame, "", kHidden, {}, 3, kRightGroup},
    {kLeftGroup, ControlKind::GroupBox, "", 0, {}, 3},
    {kLeftFin, ControlKind::CheckBox, "Vertikalt utspring på venstre side (sett utenfra)", 0, {}, 3, kLeftGroup},
    {2052, ControlKind::Static, "Dybde veggliv - utspring [m]:", 0, {}, 3, kLeftGroup},
    {kLeftDepth, ControlKind::Edit, "", 0, {}, 3, kLeftGroup},
    {2053, ControlKind::Static, "Avstand vindu - utspring [m]:", 0, {}, 3, kLeftGroup},
    {kLeftDistance, ControlKind::Edit, "", 0, {}, 3, kLeftGroup},
    {2541, ControlKind::Frame, "", kHidden, {}, 3, kLeftGroup},
    {kSketchGroup, ControlKind::GroupBox, "", 0, {}, 3},
    {kWithOverhang, ControlKind::Bitmap, "", kHidden, {}, 3, kSketchGroup, 259, kSketchSize},
    {kWithoutOverhang, ControlKind::Bitmap, "", kHidden, {}, 3, kSketchGroup, 530, kSketchSize},
    {kWithRightFin, ControlKind::Bitmap, "", kHidden, {}, 3, kSketchGroup, 525, kSketchSize},
    {kWithoutRightFin, ControlKind::Bitmap, "", kHidden, {}, 3, kSketchGroup, 528, kSketchSize},
    {kWithLeftFin, ControlKind::Bitmap, "", kHidden, {}, 3, kSketchGroup, 526, kSketchSize},
    {kWithoutLeftFin, ControlKind::Bitmap, "", kHidden, {}, 3, kSketchGroup, 529, kSketchSize},
    {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn, {}, 4},
    {PageControl::kHelp, ControlKind::PushButton, "Hjelp"},
});

constexpr CDialogTemplate kTemplate{226, "Window", {345, 300}, kControls, kDialogChild};

// Both have it and its depth or distance differs, or only one of the two has it.
bool ProjectionDiffers(int on, float depth, float distance, int modelOn, float modelDepth, float modelDistance) {
    // Compared as yes or no, so two different non-zero flags still count as the same choice.
    if ((on != 0) != (modelOn != 0)) {
        return true;
    }
    // With the projection absent on both sides its depth and distance have no effect, so a
    // difference in them is not reported.
    return on != 0 && (Differs(depth, modelDepth, 2) || Differs(distance, modelDistance, 2));
}

} // namespace

// Binds the float edits straight from kFields, so a new row there gets its handler without further
// work. An edit that enters into the total U-value has to be listed in kRecomputed as well.
CWindowPage::CWindowPage(CUiContext& ui, IInputView& view)
    : CElementPage(ui, kTemplate, view, "window", kTabs, kPageTabs) {
    for (const CPageFloatField<CWindowPage>& field : kFields) {
        // kTotal has to stay out of kRecomputed: ShowTotalU writes that edit, and a recomputation
        // on its change would write it again.
        const bool recomputes = std::find(std::begin(kRecomputed), std::end(kRecomputed), field.id) !=
                                std::end(kRecomputed);
        On(field.id, Notification::EditChange, recomputes ? &CWindowPage::OnRecompute : &CWindowPage::OnTyped);
    }
    On(kNumber, Notification::EditChange, &CWindowPage::OnNumberTyped);
    // These clicks only change how the page's values are used. The boxes for user-defined values
    // have handlers of their own below, because switching one off also brings back an item's value
    // or the computed total.
    for (int id : {kFrameWidthGiven, kConstant, kVariable, kManual, kAutomatic, kOverhang, kRightFin, kLeftFin}) {
        On(id, Notification::Clicked, &CWindowPage::OnChecked);
    }
    On(kOwnPane, Notification::Clicked, &CWindowPage::OnOwnPane);
    On(kOwnFrame, Notification::Clicked, &CWindowPage::OnOwnFrame);
    On(kOwnTotal, Notification::Clicked, &CWindowPage::OnOwnTotalU);
    On(kOwnConst, Notification::Clicked, &CWindowPage::OnOwnConstShading);
    On(kOwnVar, Notification::Clicked, &CWindowPage::OnOwnVarShading);
    On(kPanes, Notification::SelChange, &CWindowPage::OnSelectPane);
    On(kFrames, Notification::SelChange, &CWindowPage::OnSelectFrame);
    On(kConstShadings, Notification::SelChange, &CWindowPage::OnSelectConstShading);
    On(kVarShadings, Notification::SelChange, &CWindowPage::OnSelectVarShading);
}

// Binds the combo boxes, then moves the plain values in the direction given by dx. On saving it
// stops after the checks; on filling it goes on to the combo boxes, the total and the enabled
// state.
void CWindowPage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    ExchangeTabs(dx);
    // These four bindings come before anything is filled, since the code below goes through the
    // pointers. Until the first exchange the pointers are null, which OnDatabaseChanged and
    // ReplaceValue test for.
    DDX_Control(dx, kPanes, panes);
    DDX_Control(dx, kFrames, frames);
    DDX_Control(dx, kConstShadings, constShadings);
    DDX_Control(dx, kVarShadings, varShadings);
    DDX_Text(dx, kNumber, number);
    DDV_MinMaxInt(dx, number, 1, 10000);
    for (auto [id, flag] : {std::pair{kFrameWidthGiven, &frameWidthGiven}, {kOwnPane, &ownPane},
                            {kOwnFrame, &ownFrame}, {kOwnTotal, &ownTotalU}, {kOwnConst, &ownConstShading},
                            {kOwnVar, &ownVarShading}, {kOverhang, &overhang}, {kRightFin, &rightFin},
                            {kLeftFin, &leftFin}}) {
        DDX_Check(dx, id, *flag);
    }
    // The position of the button is the value: shadingKind 0 is constant and 1 variable, automatic
    // 0 is manual and 1 automatic. OnChecked sets the same numbers by hand, so the order of the
    // buttons and those cases belong together.
    DDX_Radio(dx, kConstant, shadingKind);
    DDX_Radio(dx, kManual, automatic);
    // The picked items are not read here on saving, because the selection handlers have already
    // stored them in the page's pointers.
    if (dx.saveAndValidate) {
        ValidateFloats(dx, kFields);
        return;
    }
    WriteFloats(kFields);
    // Each of the four items may be null, when none was picked or the page has forgotten them, so
    // the name is asked for behind a check.
    FillItemCombo(*panes, kPaneList, pane != nullptr ? pane->GetName() : std::string());
    FillItemCombo(*frames, kFrameList, frame != nullptr ? frame->GetName() : std::string());
    FillItemCombo(*constShadings, kConstList, constShading != nullptr ? constShading->GetName() : std::string());
    FillItemCombo(*varShadings, kVarList, varShading != nullptr ? varShading->GetName() : std::string());
    // Calls ShowTotalU rather than CalcTotalU: the members hold the values just filled in and need
    // not be read back from the edits. With a user-defined total, the value written by WriteFloats
    // stays.
    if (ownTotalU == 0) {
        ShowTotalU();
    }
    EnableControls();
}

// The enabled state and the frames are worked out from the members, so a handler has to store its
// change before it calls this.
void CWindowPage::OnCtrlChanged() {
    CInputPropPage::OnCtrlChanged();
    EnableControls();
}

// While the user types: the values the total depends on are read from their edits first.
void CWindowPage::CalcTotalU() {
    // A user-defined total is the user's own number and must not be overwritten by the computed
    // one.
    if (ownTotalU != 0) {
        return;
    }
    // Picks write an item's value to the edit and not to the member, so this loop is also what
    // carries a picked U-value into paneU, or a frame's values into frameU and edgePsi.
    for (int id : kRecomputed) {
        ReadTypedFloat(kFields, id);
    }
    ShowTotalU();
}

// Computes the area-weighted mean of the pane and frame U-values plus the heat loss along the
// pane's edge, from the members alone. For a 1 m by 1 m window with a 0.1 m frame, the pane is
// 0.64 m², the frame 0.36 m² and the edge 3.2 m. With U-values 1.0 and 2.0 and an edge value of
// 0.05 the total is 0.64 + 0.72 + 0.16 = 1.52.
void CWindowPage::ShowTotalU() {
    const float area = width * height;
    float paneArea = 0;
    float side = 0; // frame width on each side [m]
    // The frame is given either by its width or by its share of the area, and the other quantity
    // is derived. The width counts on both sides of the window, hence twice in each direction.
    if (frameWidthGiven != 0) {
        side = frameWidth;
        paneArea = (width - 2 * side) * (height - 2 * side);
    } else {
        paneArea = (1 - frameShare) * area;
        // Spreads the frame's area along the outer perimeter to get a width, which is needed only
        // for the edge length below. A share of 0.2 on a 1 m by 1 m window gives 0.2 / 4 = 0.05 m.
        // The corners are not treated separately, so this is an approximation.
        side = area * frameShare / (2 * (width + height));
    }
    const float frameArea = area - paneArea;
    // The length of the joint between pane and frame, which is the perimeter of the pane and not
    // of the window.
    const float edge = 2 * (width - 2 * side) + 2 * (height - 2 * side);
    // The edge value is per metre and the U-values per square metre; multiplied by length and area
    // they become the same unit and can be added. The division relies on a width and height above
    // zero, and kFields sets 0.01 as the lower limit for both.
    totalU = (paneArea * paneU + frameArea * frameU + edgePsi * edge) / area;
    SetFloatValue(totalU, kTotal, 2);
}

// Serves the edits that do not enter into the total U-value, the total's own edit among them.
void CWindowPage::OnTyped(CNotify& notify) {
    ReadTypedFloat(kFields, notify.id);
    OnCtrlChanged();
}

void CWindowPage::OnNumberTyped() {
    // The cast drops the decimals, so 3.9 counts as 3. The lower limit is 0 here, while
    // DoDataExchange asks for at least 1.
    number = static_cast<int>(GetFloat(kNumber, 0, 10000, 1));
    OnCtrlChanged();
}

// Serves the seven edits of kRecomputed.
void CWindowPage::OnRecompute(CNotify& notify) {
    // Looks doubled, as CalcTotalU reads the same edits, but with a user-defined total CalcTotalU
    // returns at once and the typed value would not reach its member.
    ReadTypedFloat(kFields, notify.id);
    CalcTotalU();
    OnCtrlChanged();
}

// A click on a radio button always means that it is now chosen, so those cases set fixed numbers;
// the check boxes can go either way and are read.
void CWindowPage::OnChecked(CNotify& notify) {
    switch (notify.id) {
    case kFrameWidthGiven:
        frameWidthGiven = IsChecked(kFrameWidthGiven);
        // The width and the share of the frame give different areas, so changing between them
        // changes the total even though no number was typed.
        CalcTotalU();
        break;
    case kConstant: shadingKind = 0; break;
    case kVariable: shadingKind = 1; break;
    case kManual: automatic = 0; break;
    case kAutomatic: automatic = 1; break;
    case kOverhang: overhang = IsChecked(kOverhang); break;
    case kRightFin: rightFin = IsChecked(kRightFin); break;
    case kLeftFin: leftFin = IsChecked(kLeftFin); break;
    }
    OnCtrlChanged();
}

// Switched off, the item's value comes back (and recomputes through its edit); without an item
// the typed value stays.
void CWindowPage::OnOwnPane() {
    ownPane = IsChecked(kOwnPane);
    if (ownPane == 0 && pane != nullptr) {
        SetFloatValue(pane->GetUValue(), kPaneU, 2);
    }
    OnCtrlChanged();
}

// Works as OnOwnPane does, but for two values. Both edits written by ShowFrameValues are in
// kRecomputed, so the total follows from their change.
void CWindowPage::OnOwnFrame() {
    ownFrame = IsChecked(kOwnFrame);
    if (ownFrame == 0 && frame != nullptr) {
        ShowFrameValues();
    }
    OnCtrlChanged();
}

// Switched on, the last computed total stays in the edit as a starting point for the user.
// Switched off, it is worked out again from the edits, which replaces what was typed.
void CWindowPage::OnOwnTotalU() {
    ownTotalU = IsChecked(kOwnTotal);
    if (ownTotalU == 0) {
        CalcTotalU();
    }
    OnCtrlChanged();
}

void CWindowPage::OnOwnConstShading() {
    ownConstShading = IsChecked(kOwnConst);
    if (ownConstShading == 0 && constShading != nullptr) {
        // The page shows one solar factor for the whole year and takes the one at index 0, as
        // ShowVarFactors does with January's. Solar factors do not enter into the U-value, so no
        // recomputation is needed.
        SetFloatValue(constShading->GetSolarFactor(0), kConstFactor, 2);
    }
    OnCtrlChanged();
}

// Switched off, both factors of the picked shading replace the typed ones. Without a picked
// shading the typed ones stay.
void CWindowPage::OnOwnVarShading() {
    ownVarShading = IsChecked(kOwnVar);
    if (ownVarShading == 0 && varShading != nullptr) {
        ShowVarFactors();
    }
    OnCtrlChanged();
}

// Expects a frame: it uses the pointer without a test, and its callers check it first. The U-value
// and the edge value belong to the same item and are written together.
void CWindowPage::ShowFrameValues() {
    SetFloatValue(frame->GetUValue(), kFrameU, 2);
    SetFloatValue(frame->GetEdgePsi(), kEdge, 2);
}

// January's factors: the page shows one value for the year.
void CWindowPage::ShowVarFactors() {
    // Needs a picked shading, which its callers check before they come here.
    SetFloatValue(varShading->GetSolarFactorInactive(0), kInactive, 2);
    SetFloatValue(varShading->GetSolarFactorActive(0), kActive, 2);
}

// Also called by OnDatabaseChanged, to bring the values of a changed item into the page. It goes
// on only when PickItem returns true and a pane is set; otherwise edit and total are left as they
// are.
void CWindowPage::OnSelectPane() {
    if (!PickItem(*panes, ownPane, pane) || pane == nullptr) {
        return;
    }
    SetFloatValue(pane->GetUValue(), kPaneU, 2);
    // Has to come before OnCtrlChanged, which compares the total with the measured window's when
    // it sets the frames.
    CalcTotalU();
    OnCtrlChanged();
}

// The same path as for the pane, with two values taken from the item instead of one.
void CWindowPage::OnSelectFrame() {
    if (!PickItem(*frames, ownFrame, frame) || frame == nullptr) {
        return;
    }
    ShowFrameValues();
    CalcTotalU();
    OnCtrlChanged();
}

// Ends without CalcTotalU, since the shading has no part in the total U-value.
void CWindowPage::OnSelectConstShading() {
    if (!PickItem(*constShadings, ownConstShading, constShading) || constShading == nullptr) {
        return;
    }
    SetFloatValue(constShading->GetSolarFactor(0), kConstFactor, 2);
    OnCtrlChanged();
}

// Writes the withdrawn and the drawn factor together, so the page does not mix the factors of two
// shadings.
void CWindowPage::OnSelectVarShading() {
    if (!PickItem(*varShadings, ownVarShading, varShading) || varShading == nullptr) {
        return;
    }
    ShowVarFactors();
    OnCtrlChanged();
}

// Works out the enabled state from the members and never changes a value, so it can be run after
// any change. Its rule is that of two ways to give the same quantity only one is open at a time.
void CWindowPage::EnableControls() {
    GetDlgItem(kFrameWidth)->EnableWindow(frameWidthGiven != 0);
    for (int id : {kShare, kShareLabel}) {
        GetDlgItem(id)->EnableWindow(frameWidthGiven == 0);
    }
    // A user-defined total makes the pane and frame data irrelevant, so it closes all of them,
    // whatever the boxes for own pane and own frame say. Those boxes keep their state for when the
    // total is computed again.
    const bool total = ownTotalU != 0;
    for (int id : {kPaneLabel, kOwnPane, kFramesLabel, kOwnFrame}) {
        GetDlgItem(id)->EnableWindow(!total);
    }
    // The combo box and the edit below exclude each other: the value comes from the picked item or
    // from the user. The frame follows the same pattern.
    panes->EnableWindow(!total && ownPane == 0);
    for (int id : {kPaneU, kPaneULabel}) {
        GetDlgItem(id)->EnableWindow(!total && ownPane != 0);
    }
    frames->EnableWindow(!total && ownFrame == 0);
    for (int id : {kFrameU, kFrameULabel, kEdge, kEdgeLabel}) {
        GetDlgItem(id)->EnableWindow(!total && ownFrame != 0);
    }
    for (int id : {kTotal, kTotalLabel}) {
        GetDlgItem(id)->EnableWindow(total);
    }
    EnableShading();
    EnableProjections();
    ShowFrames();
    ShowTabControls();
    ShowSketches();
    for (CComboBox* combo : {panes, frames, constShadings, varShadings}) {
        combo->Invalidate();
    }
}

// The constant and the variable half of the tab exclude each other. Two separate tests are used
// rather than one and its opposite, so a shadingKind that is neither 0 nor 1 closes both halves.
void CWindowPage::EnableShading() {
    const bool constant = shadingKind == 0;
    const bool variable = shadingKind == 1;
    constShadings->EnableWindow(constant && ownConstShading == 0);
    GetDlgItem(kOwnConst)->EnableWindow(constant);
    for (int id : {kConstFactor, kConstLabel}) {
        GetDlgItem(id)->EnableWindow(constant && ownConstShading != 0);
    }
    varShadings->EnableWindow(variable && ownVarShading == 0);
    for (int id : {kOwnVar, kManual, kAutomatic}) {
        GetDlgItem(id)->EnableWindow(variable);
    }
    for (int id : {kActive, kActiveLabel, kInactive, kInactiveLabel}) {
        GetDlgItem(id)->EnableWindow(variable && ownVarShading != 0);
    }
    // The user gives a flux limit for automatic control alone; for manual control the button's
    // text refers to the limit of NS 3031.
    for (int id : {kFlux, kFluxLabel}) {
        GetDlgItem(id)->EnableWindow(variable && automatic != 0);
    }
}

// Projections can be edited only for a window in a wall. The flags keep their values otherwise, so
// each test below asks for the wall as well as for the flag.
void CWindowPage::EnableProjections() {
    const bool wall = inWall != 0;
    for (int id : {kOverhang, kRightFin, kLeftFin}) {
        GetDlgItem(id)->EnableWindow(wall);
    }
    // The plain numbers here and below are the captions of the depth and distance edits, disabled
    // together with them.
    for (int id : {kOverhangDepth, kOverhangDistance, 2048, 2049}) {
        GetDlgItem(id)->EnableWindow(wall && overhang != 0);
    }
    for (int id : {kRightDepth, kRightDistance, 2050, 2051}) {
        GetDlgItem(id)->EnableWindow(wall && rightFin != 0);
    }
    for (int id : {kLeftDepth, kLeftDistance, 2052, 2053}) {
        GetDlgItem(id)->EnableWindow(wall && leftFin != 0);
    }
}

// Each pair of sketches stands in one place; a window in a roof shows the three without.
void CWindowPage::ShowSketches() {
    const bool onTab = GetCurrentTab() == kProjectionTabIndex;
    const bool wall = inWall != 0;
    const std::tuple<int, int, int> pairs[] = {{kWithOverhang, kWithoutOverhang, overhang},
                                               {kWithRightFin, kWithoutRightFin, rightFin},
                                               {kWithLeftFin, kWithoutLeftFin, leftFin}};
    for (const auto& [with, without, on] : pairs) {
        // On the projection tab the two conditions are opposites, so exactly one sketch of each
        // pair shows; on another tab both are hidden. With the overhang ticked but the window in a
        // roof, the sketch without an overhang is the one shown.
        GetDlgItem(with)->ShowWindow(onTab && wall && on != 0);
        GetDlgItem(without)->ShowWindow(onTab && !(wall && on != 0));
    }
}

// Marks where the page differs from the window that the element names as its measure. The element
// and its measure must both be windows; if either is not, an empty list of flags is passed.
void CWindowPage::ShowFrames() {
    const auto* window = dynamic_cast<const CWindow*>(GetElement());
    const auto* model = window != nullptr ? dynamic_cast<const CWindow*>(window->GetMeasure()) : nullptr;
    if (model == nullptr) {
        ShowDifferenceFrames(kDifferenceFrames, {});
        return;
    }
    // The comparison uses the values ShownWindowInputs gives for the other window instead of
    // reading that window's inputs directly.
    const CWindowInputs m = ShownWindowInputs(*model);
    const bool total = ownTotalU != 0;
    const bool modelTotal = m.glazing.totalUValueGiven != 0;
    // One flag for each entry of kDifferenceFrames, in the same order, which is not the order of
    // the ids: the right fin's frame is 2542 and the left fin's 2541. Where the page offers two
    // ways to give a value, only the way in use can be marked. If the page has a frame share and
    // the other window a frame width, the share is marked even when the numbers agree, and the
    // width is not.
    const bool differs[] = {
        number != m.size.number,
        Differs(height, m.size.height, 2),
        Differs(width, m.size.width, 2),
        frameWidthGiven == 0 && (m.size.frameWidthGiven != 0 || Differs(frameShare, m.size.frameFactor, 2)),
        frameWidthGiven != 0 && (m.size.frameWidthGiven == 0 || Differs(frameWidth, m.size.frameWidth, 2)),
        !total && (modelTotal || Differs(paneU, m.glazing.uValuePane, 2)),
        !total && (modelTotal || Differs(frameU, m.glazing.uValueFrame, 2) ||
                   Differs(edgePsi, m.glazing.thermalBridgeFrame, 2)),
        total && (!modelTotal || Differs(totalU, m.glazing.uValue, 2)),
        shadingKind == 0 && (m.shading.variable != 0 || Differs(constFactor, m.shading.constFactor, 2)),
        shadingKind == 1 && (m.shading.variable != 1 || Differs(activeFactor, m.shading.activeFactor, 2) ||
                             Differs(inactiveFactor, m.shading.inactiveFactor, 2)),
        shadingKind == 1 && ((automatic != 0) != (m.shading.automatic != 0) ||
                             (automatic != 0 && Differs(activationFlux, m.shading.autoFlux, 1))),
        ProjectionDiffers(overhang, overhangDepth, overhangDistance, m.projections.overhang,
                          m.projections.depthOverhang, m.projections.distanceOverhang),
        ProjectionDiffers(rightFin, rightFinDepth, rightFinDistance, m.projections.firstFin,
                          m.projections.depthExtensionRight, m.projections.distanceExtensionRight),
        ProjectionDiffers(leftFin, leftFinDepth, leftFinDistance, m.projections.secondFin,
                          m.projections.depthExtensionLeft, m.projections.distanceExtensionLeft),
    };
    ShowDifferenceFrames(kDifferenceFrames, differs);
}

// A page not shown forgets its items: its window may be gone; the next fill brings them back.
void CWindowPage::OnDatabaseChanged() {
    const auto* window = dynamic_cast<const CWindow*>(GetElement());
    if (!IsShownWithElement() || window == nullptr) {
        // The handlers test these pointers before use, so clearing them keeps a later click from
        // reaching an item that the database may have dropped.
        pane = nullptr;
        frame = nullptr;
        constShading = nullptr;
        varShading = nullptr;
        return;
    }
    // The combo boxes are bound together by the first exchange, so testing one is enough. Before
    // that there is nothing to refill.
    if (panes == nullptr) {
        return;
    }
    // Looks the items up by the names the window holds and not through the page's old pointers,
    // which may no longer be valid after the change.
    RefillItemCombo(*panes, kPaneList, window->GetWindowTypeName(), pane);
    RefillItemCombo(*frames, kFrameList, window->GetFrameName(), frame);
    RefillItemCombo(*constShadings, kConstList, window->GetConstShadingName(), constShading);
    RefillItemCombo(*varShadings, kVarList, window->GetVarShadingName(), varShading);
    // Runs the same handlers as a pick by the user, so changed values of an item reach the edits,
    // the total and the frames. The combo boxes have to be refilled first, because the handlers
    // pick from them.
    OnSelectPane();
    OnSelectFrame();
    OnSelectConstShading();
    OnSelectVarShading();
}

// Passes a replacement on by kind and field: 2 and 0 is the total U-value, 2 and 1 the pane, 3 and
// 0 the constant shading, 3 and 1 the variable shading. Other combinations leave the page as it
// is, and so does a page whose combo boxes are not yet bound.
void CWindowPage::ReplaceValue(int kind, int field, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                               float newValue, float oldValue2, float newValue2) {
    if (panes == nullptr) {
        return;
    }
    // Only a total given by the user can be replaced, and only when it equals the old value
    // exactly. A computed total changes through its parts instead.
    if (kind == 2 && field == 0 && ownTotalU != 0 && totalU == oldValue) {
        SetFloatValue(newValue, kTotal, 2);
        OnCtrlChanged();
    } else if (kind == 2 && field == 1) {
        ReplacePane(oldItem, newItem, oldValue, newValue);
    } else if (kind == 3 && field == 0) {
        ReplaceConstShading(oldItem, newItem, oldValue, newValue);
    } else if (kind == 3 && field == 1) {
        ReplaceVarShading(oldItem, newItem, oldValue, newValue, oldValue2, newValue2);
    }
}

// With an item only the page's own pane item is replaced; without one a matching typed value.
void CWindowPage::ReplacePane(CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue, float newValue) {
    if (oldItem != nullptr) {
        if (oldItem != pane) {
            return;
        }
        // The cast gives null for a missing item as well as for one of another type, so the lines
        // below treat both as no pane.
        pane = dynamic_cast<CWindowType*>(newItem);
        panes->SelectString(-1, pane != nullptr ? pane->GetName() : std::string());
        // With a user-defined value the page takes over the new item but leaves the typed U-value
        // alone.
        if (ownPane != 0 || pane == nullptr) {
            return;
        }
        // The item's own U-value takes the place of the one passed in, which serves only the
        // replacement of typed values.
        newValue = pane->GetUValue();
    } else if (GetFloat(kPaneU, 0, 20, 1.2f) != oldValue) {
        return;
    }
    SetFloatValue(newValue, kPaneU, 2);
    CalcTotalU();
    OnCtrlChanged();
}

// Follows ReplacePane step by step for the solar factor, but without a new total, as the factor
// has no part in it.
void CWindowPage::ReplaceConstShading(CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                                      float newValue) {
    if (oldItem != nullptr) {
        if (oldItem != constShading) {
            return;
        }
        constShading = dynamic_cast<CConstShading*>(newItem);
        constShadings->SelectString(-1, constShading != nullptr ? constShading->GetName() : std::string());
        // The new shading is already stored and selected at this point; the return only protects a
        // typed factor, or stops when there is no new shading to read.
        if (ownConstShading != 0 || constShading == nullptr) {
            return;
        }
        newValue = constShading->GetSolarFactor(0);
    } else if (GetFloat(kConstFactor, 0, 1, 0.5f) != oldValue) {
        return;
    }
    SetFloatValue(newValue, kConstFactor, 2);
    OnCtrlChanged();
}

// The first pair of values is the withdrawn factor's, the second the drawn one's.
void CWindowPage::ReplaceVarShading(CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                                    float newValue, float oldValue2, float newValue2) {
    // With an item given, the four passed values are not used: the factors come from the new
    // shading, and only if the user has not defined his own. The return keeps this case away from
    // the comparison of typed values below.
    if (oldItem != nullptr) {
        if (oldItem != varShading) {
            return;
        }
        varShading = dynamic_cast<CVarShading*>(newItem);
        varShadings->SelectString(-1, varShading != nullptr ? varShading->GetName() : std::string());
        if (ownVarShading == 0 && varShading != nullptr) {
            ShowVarFactors();
            OnCtrlChanged();
        }
        return;
    }
    // Both typed factors have to match, since together they describe one shading. For old values
    // 0.6 and 0.1 and new values 0.5 and 0.08, the page must show 0.6 withdrawn and 0.1 drawn, and
    // then gets 0.5 and 0.08. If only one of them matches, neither is changed.
    if (GetFloat(kActive, 0, 1, 0.5f) == oldValue2 && GetFloat(kInactive, 0, 1, 0.5f) == oldValue) {
        SetFloatValue(newValue, kInactive, 2);
        SetFloatValue(newValue2, kActive, 2);
        OnCtrlChanged();
    }
}
