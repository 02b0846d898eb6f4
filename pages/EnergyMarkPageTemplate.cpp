// pages/EnergyMarkPageTemplate.cpp: the energy label page's controls, tabs and inner tabs.
#include "pages/EnergyMarkPage.h"

namespace {

using namespace EnergyMarkControl;
using namespace IncludedZoneControl;
using namespace SimPageControl;

// The group boxes' ids are named because they are used twice: by the box itself and as the last
// field of the controls that lie inside it.
constexpr int kAdviserGroup = 2059;
constexpr int kDescriptionGroup = 2061;

// Above the tabs: the certificate file and the grade scale.
constexpr auto kHeadControls = std::to_array<CControlTemplate>({
    {kCertificate, ControlKind::CheckBox, "Lag xml-fil for opplasting til energimerkesystemet"},
    {kCertificatePath, ControlKind::Edit, ""},
    {kSetCertificatePath, ControlKind::PushButton, "Sett sti..."},
    {kScaleGroup, ControlKind::GroupBox, "Karakterskala"},
    {kScale, ControlKind::RadioButton, "Bruk skala gyldig til 1/7-2013", kGroup, {}, -1, kScaleGroup},
    {2402, ControlKind::RadioButton, "Bruk skala gyldig fra 1/7-2013", 0, {}, -1, kScaleGroup},
    {2403, ControlKind::RadioButton, "Bruk skala gyldig fra 12/6-2015", 0, {}, -1, kScaleGroup},
});

// The air-flow note starts without text. CheckResidentialAirflow writes it when the flow is too
// low, and it is visible only while `airflowLow` is set.
constexpr auto kZoneControls = std::to_array<CControlTemplate>({
    {kZonesLabel,
     ControlKind::Static,
     "Velg sonene som skal være med i energimerkesimuleringen:",
     kGroup,
     {},
     kZoneTab},
    {kZones, ControlKind::CheckListBox, "", 0, {}, kZoneTab},
    {kExcludeZones, ControlKind::PushButton, "Fjern alle soner", 0, {}, kZoneTab},
    {kAirflowNote, ControlKind::Static, "", 0, {}, kZoneTab},
});

// kGroup starts a new radio group, and the buttons after it without the style belong to it. The
// year label's kGroup therefore ends the existing/new pair, and kRules opens the separate group of
// the four building rules. Moving a control across these borders changes which buttons exclude
// each other.
constexpr auto kProjectTypeControls = std::to_array<CControlTemplate>({
    {kInfoTabs, ControlKind::TabControl, "", 0, {}, kInfoTab},
    {kExisting, ControlKind::RadioButton, "Eksisterende bygg", kGroup, {}, kInfoTab},
    {kNew, ControlKind::RadioButton, "Nybygg", 0, {}, kInfoTab},
    {kYearBuiltLabel, ControlKind::Static, "Byggeår:", kGroup, {}, kInfoTab},
    {kYearBuiltText, ControlKind::Static, "", 0, {}, kInfoTab},
    {kYearBuilt, ControlKind::Slider, "", 0, {}, kInfoTab},
    {kRulesGroup, ControlKind::GroupBox, "Bygges etter:", 0, {}, kInfoTab},
    {kRules,
     ControlKind::RadioButton,
     "Energiregler introdusert i 1997 (TEK97)",
     kGroup,
     {},
     kInfoTab,
     kRulesGroup},
    {2620, ControlKind::RadioButton, "Energiregler introdusert i 2007 (TEK07)", 0, {}, kInfoTab, kRulesGroup},
    {2621, ControlKind::RadioButton, "Energiregler introdusert i 2010 (TEK10)", 0, {}, kInfoTab, kRulesGroup},
    {2622, ControlKind::RadioButton, "Energiregler introdusert i 2016 (TEK17)", 0, {}, kInfoTab, kRulesGroup},
});

// These share the outer tab with the project type and the assessments; what separates the three
// sets is their id lists further down, not the tab number given here.
constexpr auto kBuildingTypeControls = std::to_array<CControlTemplate>({
    {kSubtype, ControlKind::ComboBox, "", kGroup, {}, kInfoTab},
    {kSubtypeNote,
     ControlKind::Static,
     "Nedtrekkslisten inneholder underkategorier for valgt bygningskategori. For korrekt behandling i "
     "energimerkeordningen må både bygningskategori og bygningstype settes korrekt.",
     0,
     {},
     kInfoTab},
    {kShowProject, ControlKind::PushButton, "Gå til siden hvor bygningskategorien settes", 0, {}, kInfoTab},
    {kUnheatedAreaLabel, ControlKind::Static, "Bruksareal i uoppvarmede rom [m²]:", 0, {}, kInfoTab},
    {kUnheatedArea, ControlKind::Edit, "", 0, {}, kInfoTab},
    {kUnheatedAreaNote, ControlKind::Static, "Gjelder rom som faller utenfor merkeplikten", 0, {}, kInfoTab},
});

// One caption for the four done boxes, so that their wording cannot drift apart.
constexpr std::string_view kDoneCaption = "Energivurderingen er utført og lastet opp:";
// The index ties an installation to its done box and date: 0 boiler, 1 heating, 2 cooling, 3
// ventilation. EnableAssessments uses the same index for `values.assessed` and
// `values.assessmentDone`, so the captions cannot be reordered without moving the stored data
// along.
constexpr auto kAssessmentControls = std::to_array<CControlTemplate>({
    {kDuty,
     ControlKind::CheckBox,
     "Bygningen har tekniske anlegg med plikt til energivurdering",
     0,
     {},
     kInfoTab},
    {kInstallations[0], ControlKind::CheckBox, "Kjelanlegg", 0, {}, kInfoTab},
    {kDone[0], ControlKind::CheckBox, kDoneCaption, 0, {}, kInfoTab},
    {kDates[0], ControlKind::DateTimePicker, "", 0, {}, kInfoTab},
    {kInstallations[1], ControlKind::CheckBox, "Varmeanlegg", 0, {}, kInfoTab},
    {kDone[1], ControlKind::CheckBox, kDoneCaption, 0, {}, kInfoTab},
    {kDates[1], ControlKind::DateTimePicker, "", 0, {}, kInfoTab},
    {kInstallations[2], ControlKind::CheckBox, "Kjøleanlegg", 0, {}, kInfoTab},
    {kDone[2], ControlKind::CheckBox, kDoneCaption, 0, {}, kInfoTab},
    {kDates[2], ControlKind::DateTimePicker, "", 0, {}, kInfoTab},
    {kInstallations[3], ControlKind::CheckBox, "Ventilasjonsanlegg", 0, {}, kInfoTab},
    {kDone[3], ControlKind::CheckBox, kDoneCaption, 0, {}, kInfoTab},
    {kDates[3], ControlKind::DateTimePicker, "", 0, {}, kInfoTab},
});

// The tab constants are positions in kTabTitles; 2 is "Energirådgiver". A title inserted before it
// would require this number to move too.
constexpr int kAdviserTab = 2;
// The description group has only its box and explanation here; SimPageCommentGroup adds to the
// same group when kControls is joined.
constexpr auto kAdviserControls = std::to_array<CControlTemplate>({
    {kAdviserGroup, ControlKind::GroupBox, "Energirådgiver", 0, {}, kAdviserTab},
    {2210, ControlKind::Static, "Selskap:", 0, {}, kAdviserTab, kAdviserGroup},
    {kCompany, ControlKind::Edit, "", 0, {}, kAdviserTab, kAdviserGroup},
    {2214, ControlKind::Static, "Navn:", 0, {}, kAdviserTab, kAdviserGroup},
    {kPerson, ControlKind::Edit, "", 0, {}, kAdviserTab, kAdviserGroup},
    {kDescriptionGroup, ControlKind::GroupBox, "Beskrivelse av simuleringen", 0, {}, kAdviserTab},
    {2213,
     ControlKind::Static,
     "Her kan du legge inn spesielle forutsetninger som er lagt til grunn for energimerkingen.",
     0,
     {},
     kAdviserTab,
     kDescriptionGroup},
});

// Position of "Internlaster" in kTabTitles.
constexpr int kGainsTab = 3;
// The power's label and edit follow `values.lightingGiven` in UpdateControls, not the check box
// for lighting control that stands above them.
constexpr auto kGainsControls = std::to_array<CControlTemplate>({
    {2063,
     ControlKind::Static,
     "For internlaster brukes normative (faste) verdier (fra NS3031) for driftstid, effekt og varmetilskudd.",
     0,
     {},
     kGainsTab},
    {2064,
     ControlKind::Static,
     "Ved bruk av styringssystem for utnyttelse av dagslys og/eller tilstedeværelse kan belysningseffekten "
     "reduseres med 20%. Alternativt kan man dokumentere en lavere effekt gjennom beregninger etter NS-EN "
     "15193-1 eller tilsvarende.",
     0,
     {},
     kGainsTab},
    {kLighting, ControlKind::CheckBox, "Belysning med styringssystem", 0, {}, kGainsTab},
    {kLightingPowerLabel, ControlKind::Static, "Midlere effekt i driftstiden [W/m²]:", 0, {}, kGainsTab},
    {kLightingPower, ControlKind::Edit, "", 0, {}, kGainsTab},
});

// Position of "Målte verdier" in kTabTitles.
constexpr int kMeasuredTab = 6;
// By default the edit carries kSameRow, as the second and third year do; callers pass 0 for the
// first year's column.
constexpr CControlTemplate MeasuredEdit(int id, unsigned style = kSameRow) {
    return {id, ControlKind::Edit, "", style, {}, kMeasuredTab, kMeasuredGroup};
}
// Has neither kGroup nor kSameRow, so a label can open a row of the measured group.
constexpr CControlTemplate MeasuredLabel(int id, std::string_view caption) {
    return {id, ControlKind::Static, caption, 0, {}, kMeasuredTab, kMeasuredGroup};
}
// Builds one energy carrier's row: the label and then the three years' amounts. `row` picks the
// ids from kRowLabels and kAmounts, so MeasuredRow(1, "Olje [liter]:") takes kRowLabels[1] and
// kAmounts[1][0] to kAmounts[1][2]. As kControls is constexpr, a row outside the id tables stops
// the compilation.
constexpr std::array<CControlTemplate, 4> MeasuredRow(std::size_t row, std::string_view caption) {
    return {MeasuredLabel(kRowLabels[row], caption), MeasuredEdit(kAmounts[row][0], 0),
            MeasuredEdit(kAmounts[row][1]), MeasuredEdit(kAmounts[row][2])};
}
// The last four entries form the heading row with the same shape as MeasuredRow, a label and three
// edits, so that the years stand over their amounts. EnableMeasured treats the columns alike too:
// the first year needs measured use, the other two also need complete data.
constexpr auto kMeasuredHead = std::to_array<CControlTemplate>({
    {kMeasured, ControlKind::CheckBox, "Årlig energibruk er målt", 0, {}, kMeasuredTab},
    {kIncomplete, ControlKind::CheckBox, "Ufullstendige måledata", 0, {}, kMeasuredTab},
    {kMeasuredNote,
     ControlKind::Static,
     "Målte verdier for de tre siste år skal legges til grunn der dette er mulig. Dersom dette ikke er mulig "
     "krysser du av over og legger inn klimakorrigerte verdier for siste målte år i den første kolonnen.",
     0,
     {},
     kMeasuredTab},
    {kMeasuredGroup, ControlKind::GroupBox, "", 0, {}, kMeasuredTab},
    MeasuredLabel(kPeriodLabel, "Måleperiode:"),
    MeasuredEdit(kYears[0], 0),
    MeasuredEdit(kYears[1]),
    MeasuredEdit(kYears[2]),
});
// The leakage measurement shares the tab but stays outside kMeasuredGroup: its date depends on
// `values.airtightnessDateGiven` alone and is open for new buildings as well, unlike the energy
// amounts.
constexpr auto kLeakageControls = std::to_array<CControlTemplate>({
    {kLeakage, ControlKind::CheckBox, "Lekkasjetallet er målt", 0, {}, kMeasuredTab},
    {kLeakageDateLabel, ControlKind::Static, "Dato for måling:", 0, {}, kMeasuredTab},
    {kLeakageDate, ControlKind::DateTimePicker, "", 0, {}, kMeasuredTab},
});

// Carries only the outer tab. Which inner tab the label belongs to is decided by the id lists
// below.
constexpr CControlTemplate CadastreLabel(int id, std::string_view caption) {
    return {id, ControlKind::Static, caption, 0, {}, kCadastreTab};
}
// As with the labels, the inner tab comes from the id lists.
constexpr CControlTemplate CadastreEdit(int id) {
    return {id, ControlKind::Edit, "", 0, {}, kCadastreTab};
}
// A control added here also needs its id in kSourceIds, kAddressIds or kCadastreDataIds; without
// it IsShownWithinTab answers true and the control appears on all three inner tabs. That is wanted
// for just two entries, the check box that includes the cadastral data and the inner tab control
// itself. The two source buttons form one radio group although a note stands between them, because
// the note has no kGroup; the import button's kGroup ends it.
constexpr auto kCadastreControls = std::to_array<CControlTemplate>({
    {kIncludeCadastre,
     ControlKind::CheckBox,
     "Inkluder matrikkelinformasjon (nødvendig for å bruke portføljeløsningen ved opplasting)",
     0,
     {},
     kCadastreTab},
    {kCadastreTabs, ControlKind::TabControl, "", 0, {}, kCadastreTab},
    // "Innhenting av data"
    {kManualSource,
     ControlKind::RadioButton,
     "Manuell innlegging av matrikkelinformasjon",
     kGroup,
     {},
     kCadastreTab},
    CadastreLabel(kManualNote,
                  "Bruksenheten som skal merkes indentifiseres ved å legge inn adresse, gårds- og bruksnummer. "
                  "Dette skal kun gjøres for prosjekterte bygg som ikke er registrert i matrikkelen."),
    {kFileSource, ControlKind::RadioButton, "Hent matrikkelinformasjon fra en xml-fil", 0, {}, kCadastreTab},
    CadastreLabel(kFileNote,
                  "Bruksenhetens matrikkeldata hentes fra en xml-fil. Slike filer lages på nettsiden "
                  "https://tervak.example/matrikkel, der enheten søkes opp etter adresse eller gårds- og "
                  "bruksnummer."),
    {kImportCadastre, ControlKind::PushButton, "Hent matrikkeldata fra fil...", kGroup, {}, kCadastreTab},
    {kCadastreHelp, ControlKind::PushButton, "Mer informasjon om matrikkeldata...", 0, {}, kCadastreTab},
    // "Bygningsadresse"
    CadastreLabel(kCountyLabel, "Fylke:"),
    {kCounty, ControlKind::ComboBox, "", 0, {}, kCadastreTab},
    CadastreLabel(kMunicipalityLabel, "Kommune:"),
    {kMunicipality, ControlKind::ComboBox, "", 0, {}, kCadastreTab},
    {kNumberTyped, ControlKind::CheckBox, "Kommunenummer:", 0, {}, kCadastreTab},
    CadastreEdit(kMunicipalityNumber),
    CadastreLabel(kAddressLabel, "Vegadresse:"),
    CadastreEdit(kAddress),
    CadastreLabel(kZipLabel, "Postnummer:"),
    CadastreEdit(kZip),
    CadastreLabel(kPostPlaceLabel, "Poststed:"),
    CadastreEdit(kPostPlace),
    CadastreLabel(kDescriptionLabel, "Beskrivelse av simulert del:"),
    CadastreEdit(kDescription),
    // "Matrikkeldata"
    CadastreLabel(kGNumberLabel, "Gårdsnummer:"),
    CadastreEdit(kGNumber),
    CadastreLabel(kBNumberLabel, "Bruksnummer:"),
    CadastreEdit(kBNumber),
    CadastreLabel(kSNumberLabel, "Seksjonsnummer:"),
    CadastreEdit(kSNumber),
    CadastreLabel(kFNumberLabel, "Festenummer:"),
    CadastreEdit(kFNumber),
    CadastreLabel(kBuildingNumberLabel, "Bygningsnummer:"),
    CadastreEdit(kBuildingNumber),
    CadastreLabel(kUnitNumberLabel, "Bruksenhet (bolignummer):"),
    CadastreEdit(kUnitNumber),
    CadastreLabel(kCadastreNote,
                  "Trykk 'Hjelp' for en beskrivelse av ulike fremgangsmåter når matrikkeldata skal innhentes."),
});

// The joining order is the order of the controls in the dialog, which in Windows is also the order
// of the Tab key. The rows 0 to 6 give EnableMeasured the controls that it looks up by row, so a
// new amount needs a row here as well as its ids. The literal 4 is the position of "Dok." in
// kTabTitles.
constexpr auto kControls = JoinControls(
    kNavigationControls, SimPageNameAndPath(), kHeadControls, SimPageTabControl(), kZoneControls,
    kProjectTypeControls, kBuildingTypeControls, kAssessmentControls, kAdviserControls,
    SimPageCommentGroup(kAdviserTab, kDescriptionGroup), kGainsControls, SimPageDocumentationGroup(4),
    SimPageErrorsGroup(kErrorTab, kEvaluationErrorsNoteText), kMeasuredHead,
    MeasuredRow(0, "Elektrisitet [kWh]:"), MeasuredRow(1, "Olje [liter]:"), MeasuredRow(2, "Gass [Sm³]:"),
    MeasuredRow(3, "Fjernvarme [kWh]:"), MeasuredRow(4, "Biobrensel [kg]:"),
    MeasuredRow(5, "Annen energivare [kWh]:"), MeasuredRow(6, "Total energibruk [kWh]:"), kLeakageControls,
    kCadastreControls, SimPageFoot("Start energimerking...", kHelp));

// Made as a child dialog, since the page is shown inside another window.
constexpr CDialogTemplate kTemplate{752, "Energimerke", {345, 334}, kControls, kDialogChild};

// The position is the tab number that the controls carry, so a new title is best added last;
// elsewhere it shifts the tabs after it and the constants that name them.
constexpr std::array<std::string_view, 8> kTabTitles{
    "Soner", "Bygningsinfo", "Energirådgiver", "Internlaster", "Dok.", "Feil", "Målte verdier", "Matrikkel"};
// Runs parallel to kInfoTabIds: title 0 belongs to kProjectTypeIds, 1 to kBuildingTypeIds and 2 to
// kAssessmentIds.
constexpr std::array<std::string_view, 3> kInfoTabTitles{"Prosjekttype", "Bygningstype", "Tekniske anlegg"};
// Runs parallel to kCadastreTabIds in the same way.
constexpr std::array<std::string_view, 3> kCadastreTabTitles{"Innhenting av data", "Bygningsadresse",
                                                             "Matrikkeldata"};

// The order inside an id list has no effect, since the lists are only searched or walked through;
// an id should stand in one list only, because IsShownWithinTab stops at the first match.
constexpr int kProjectTypeIds[] = {kNew,   kExisting, kYearBuiltText, kYearBuilt, kYearBuiltLabel,
                                   kRules, 2620,      2621,           2622,       kRulesGroup};
// Includes the button that leads to the project's page, so it is hidden together with the subtype
// list.
constexpr int kBuildingTypeIds[] = {kSubtype,           kSubtypeNote,  kShowProject,
                                    kUnheatedAreaLabel, kUnheatedArea, kUnheatedAreaNote};
// Must hold the same installations, done boxes and dates as kAssessmentControls, or the ones left
// out stay visible on the other inner tabs.
constexpr int kAssessmentIds[] = {
    kDuty,     kInstallations[0], kDone[0], kDates[0], kInstallations[1], kDone[1],
    kDates[1], kInstallations[2], kDone[2], kDates[2], kInstallations[3], kDone[3],
    kDates[3]};
// The index is the one compared with `currentInfoTab`.
constexpr std::array<std::span<const int>, 3> kInfoTabIds{kProjectTypeIds, kBuildingTypeIds, kAssessmentIds};

// EnableCadastre opens this whole list once cadastral data are included, and then narrows the
// import button to file input.
constexpr int kSourceIds[] = {kManualSource, kManualNote, kFileSource, kFileNote, kImportCadastre, kCadastreHelp};
// The description is listed here for its visibility, although it is enabled by another rule than
// the address around it.
constexpr int kAddressIds[] = {kCountyLabel, kCounty,      kMunicipalityLabel, kMunicipality, kNumberTyped,
                               kMunicipalityNumber, kAddressLabel, kAddress, kZipLabel, kZip,
                               kPostPlaceLabel, kPostPlace, kDescriptionLabel, kDescription};
// These are open for manual input only; with a file as source they still show what was read.
constexpr int kCadastreDataIds[] = {kGNumberLabel, kGNumber,         kBNumberLabel,        kBNumber, kSNumberLabel,
                                    kSNumber,      kFNumberLabel,    kFNumber,             kBuildingNumberLabel,
                                    kBuildingNumber, kUnitNumberLabel, kUnitNumber,         kCadastreNote};
// EnableCadastre counts on this order: 0 is the choice of source, while 1 and 2 are what is typed
// by hand.
constexpr std::array<std::span<const int>, 3> kCadastreTabIds{kSourceIds, kAddressIds, kCadastreDataIds};

} // namespace

// The template is a constant with static lifetime, so the reference stays valid for as long as the
// program runs.
const CDialogTemplate& EnergyMarkPageTemplate() {
    return kTemplate;
}

// The spans returned here and below view static arrays, so callers may keep them.
std::span<const std::string_view> EnergyMarkTabTitles() {
    return kTabTitles;
}

std::span<const std::string_view> EnergyMarkInfoTabTitles() {
    return kInfoTabTitles;
}

std::span<const std::string_view> EnergyMarkCadastreTabTitles() {
    return kCadastreTabTitles;
}

// Gives the ids on one inner tab, or an empty span when the tab control is unknown or the index
// lies outside. Callers use the empty answer as the end of the list and need not know the number
// of tabs.
std::span<const int> EnergyMarkInnerTabControls(int tabControlId, int index) {
    const std::span<const std::span<const int>> tabs = tabControlId == kInfoTabs       ? kInfoTabIds
                                                       : tabControlId == kCadastreTabs ? kCadastreTabIds
                                                                                       : std::span<const std::span<const int>>();
    // An unknown tab control has a size of 0, so this one test covers it too. For the info tabs,
    // index 2 gives the assessments and index 3 gives nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= tabs.size()) {
        return {};
    }
    return tabs[static_cast<std::size_t>(index)];
}
