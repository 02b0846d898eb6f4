// model/ValidationMessages.h: the messages of the input check that the elements report, and reporting them.
#pragma once

#include "model/InputPage.h"

#include <array>
#include <string_view>

// A message of the input check: the id an error record keeps, and its text (a "%s" in it takes
// the element's name).
struct CValidationMessage {
    // An error record stores this number and not the text, and CErrorList tells findings apart by
    // it, so two messages must not share an id. GetValidationMessageText leads from it back to the
    // text.
    int id;
    // A view of a string literal here, which lives as long as the program, so copying a message
    // copies no characters. A text built at run time would have to outlive every copy.
    std::string_view text;
};

// Zones that do not exist cannot be named, so this text has no %s.
inline constexpr CValidationMessage kNoZonesMessage{1001, "Det er ikke definert noen rom/soner"};
inline constexpr CValidationMessage kNoClimateLocationMessage{62150, "Velg klimasted. %s"};

// The zone's messages.
namespace ZoneMessage {
// When the element's name is empty, the %s adds nothing and the text still reads as a whole up to
// its full stop.
inline constexpr CValidationMessage kNoName{1101, "Sone uten navn. %s"};
inline constexpr CValidationMessage kNoFurniture{1102,
                                                 "Velg varmekapasitet for møbler og interiør i sone : %s"};
inline constexpr CValidationMessage kNoOperatingDays{1103, "Velg driftsdager for sonen: %s"};
// The wording sets a strict bound, so an area of 0 breaks it. For a zone named Kontor the text
// becomes "Gulvareal må være større enn 0 i: Kontor".
inline constexpr CValidationMessage kNoFloorArea{1104, "Gulvareal må være større enn 0 i: %s"};
inline constexpr CValidationMessage kNoVolume{1105, "Volum må være større enn 0 i: %s"};
inline constexpr CValidationMessage kDuplicateName{1106, "Det finnes allerede en sone med dette navnet: %s"};
// This text and the next four have no %s and so do not say which zone is meant; the record still
// knows it by its element pointer and the recorded name.
inline constexpr CValidationMessage kNoHeatCapacity{1107, "Sonen har ingen innvendig varmekapasitet"};
inline constexpr CValidationMessage kNoBuildingBody{1108, "Sonen har ikke bygningskropp (gulv, tak, vegg)"};
inline constexpr CValidationMessage kNoHeating{1109, "Det er ikke definert noe oppvarmingsanlegg"};
inline constexpr CValidationMessage kNoVentilation{1110, "Det er ikke definert noen form for ventilasjon"};
inline constexpr CValidationMessage kNoInternalGains{
    1111, "Internlaster (belysning, utstyr, vannoppv.) er ikke definert"};
} // namespace ZoneMessage

// The internal gains' messages.
namespace IntGainMessage {
inline constexpr CValidationMessage kNoName{62154, "Internlaster uten navn. %s"};
// The %s stands inside the sentence, so the name has to replace it there; appending the name to
// the end of a text would not do.
inline constexpr CValidationMessage kNoParts{62155, "Elementet %s inneholder ingen internlaster."};
} // namespace IntGainMessage

// Messages this program adds to the older ones take ids from 90001 on, which no older message uses.

// The envelope's messages.
namespace EnvelopeMessage {
// The ids do not follow the grouping: this namespace has 1201 to 1223 as well as ids from 90001
// up, while the energy label uses 1225 and 1226. Find the message of an id in kValidationMessages,
// not by its range.
inline constexpr CValidationMessage kNoConstruction{1201, "Velg en konstruksjon i: %s"};
inline constexpr CValidationMessage kNoLayer{1202, "Vegl et akkumulerende sjikt i: %s"};
inline constexpr CValidationMessage kNoWallName{1203, "Veggelement uten navn. %s"};
// Worded for windows and doors together against the given facade area; the roof's counterpart,
// kWindowsBeyondRoof, speaks of windows alone.
inline constexpr CValidationMessage kOpeningsBeyondWall{
    1204, "Det totale vindus-/dørarealet er større enn gitt fasadeareal!"};
inline constexpr CValidationMessage kNoDoorName{1205, "Ytterdørelement uten navn. %s"};
inline constexpr CValidationMessage kNoDoorType{1206, "Velg en dørtype i:  %s"};
inline constexpr CValidationMessage kNoWindowName{1221, "Vinduselement uten navn. %s"};
inline constexpr CValidationMessage kNoWindowType{1222, "Velg en vindustype i:  %s"};
inline constexpr CValidationMessage kNoWindowFrame{1223, "Velg vinduskarm/ramme i:  %s"};
// Width and height share this message, so the finding does not tell which of them is 0.
// kGroundValues joins conductivity and heat capacity in the same way.
inline constexpr CValidationMessage kNoWindowSize{90001, "Bredde og høyde må være større enn 0 i:  %s"};
inline constexpr CValidationMessage kNoWindowNumber{90002, "Antall vinduer må være minst 1 i:  %s"};
inline constexpr CValidationMessage kFrameTooWide{90003,
                                                  "Karmbredden er for stor for vindusstørrelsen i:  %s"};
inline constexpr CValidationMessage kNoUnheatedZone{90004, "Velg uoppvarmet sone i: %s"};
inline constexpr CValidationMessage kNoRoofName{90400, "Takelement uten navn. %s"};
inline constexpr CValidationMessage kWindowsBeyondRoof{
    90401, "Det totale vindusarealet er større enn gitt takareal!"};
inline constexpr CValidationMessage kNoEdgeInsulation{90100, "Velg kantisolasjon i: %s"};
inline constexpr CValidationMessage kGroundValues{
    90101, "Grunnforhold må ha varmeledningsevne og varmekapasitet større enn 0 i: %s"};
inline constexpr CValidationMessage kNoUValue{90102, "U-verdien må være større enn 0 i: %s"};
inline constexpr CValidationMessage kEdgeConductivity{
    90103, "Kantisolasjonens varmeledningsevne må være større enn 0 i: %s"};
inline constexpr CValidationMessage kNoWallLength{90104, "Kjellerveggens lengde må være større enn 0 i: %s"};
inline constexpr CValidationMessage kNoFloorName{90105, "Gulvelement uten navn. %s"};
inline constexpr CValidationMessage kNoGroundCondition{90106, "Velg grunnforhold i: %s"};
inline constexpr CValidationMessage kNoCellarName{90107, "Kjellerelement uten navn. %s"};
inline constexpr CValidationMessage kNoPartitionName{90200, "Skillekonstruksjon uten navn. %s"};
} // namespace EnvelopeMessage

// The ventilation elements' messages.
namespace VentilationMessage {
inline constexpr CValidationMessage kCavNoName{62160, "CAV-ventilasjon uten navn. %s"};
// The wording asks for a high temperature strictly above the low one, so two equal temperatures
// break it too. kSupplyTempOrder words its pair the same way.
inline constexpr CValidationMessage kExtractTempOrder{
    62163, "Feil i %s. Høy utetemperatur må være høyere enn lav utetemperatur."};
inline constexpr CValidationMessage kSupplyTempOrder{
    62164, "Feil i %s. Maks. tillufttemperatur må være høyere enn min. tillufttemperatur."};
// By this wording a COP of exactly 1 is too low, whereas kNoWindowNumber asks for at least 1 and
// so allows 1 itself.
inline constexpr CValidationMessage kHeatPumpCop{
    90700, "Effektfaktoren (COP) for avtrekksvarmepumpen må være større enn 1 i: %s"};
inline constexpr CValidationMessage kNightCooling{
    17, "Nattkjøling vil ikke fungere med denne driftstiden for ventilasjonsanlegget"};
inline constexpr CValidationMessage kVavNoName{62159, "VAV-ventilasjon uten navn. %s"};
// The supply air is held against the temperature that controls the air flow. With control at 22
// degrees, a supply of 22 breaks the wording and 21 meets it.
inline constexpr CValidationMessage kVavSupplyTemp{
    62161, "Tilluftstemperaturen må være lavere enn temperaturen luftmengden reguleres etter (i %s)"};
inline constexpr CValidationMessage kVavFlowOrder{34, "Maks. luftmengde må være større enn min. luftmengde"};
inline constexpr CValidationMessage kAiringNoName{90900, "Vinduslufting uten navn. %s"};
// The word for a warning in the text does not make the record one. The constant carries no
// severity: the caller has to give ReportIf a value other than 0, or the finding counts as an
// error and blocks a run.
inline constexpr CValidationMessage kAiringInWinter{90901,
                                                    "Advarsle: Vinduslufting kan forekomme i vintermånedene"};
// Worded as the fault, not as the demand: airing that starts at 21 degrees and stops at 23 fits
// it, while equal temperatures do not.
inline constexpr CValidationMessage kAiringTempOrder{
    90902, "Temperatur for start lufting er mindre enn temperatur for avsluting"};
} // namespace VentilationMessage

// The room heating's and the local cooling's messages.
namespace RoomUnitMessage {
inline constexpr CValidationMessage kHeatingNoName{90500, "Oppvarmingsanlegg uten navn. %s"};
// Heating wants the flow warmer than the return and kCoolingWaterTemps wants the reverse: 55 out
// and 45 back suits heating, 7 out and 12 back suits cooling. The two texts differ in a single
// word.
inline constexpr CValidationMessage kHeatingWaterTemps{
    90501, "Turtemperaturen må være høyere enn returtemperaturen"};
inline constexpr CValidationMessage kCoolingNoName{90502, "Kjøleanlegg uten navn. %s"};
inline constexpr CValidationMessage kCoolingWaterTemps{
    90503, "Turtemperaturen må være lavere enn returtemperaturen"};
} // namespace RoomUnitMessage
// The energy supply's messages.
namespace EnergyMessage {
// Reached by position: 0 room heating, 1 hot tap water, 2 heating coils, 3 cooling coils, 4 room
// cooling, 5 electricity-specific demand. The ids have gaps, as from 57998 to 58001, so a position
// cannot be turned into an id by adding. The texts hold a bare per cent sign beside the %s and are
// no valid printf formats; the name has to go in by plain replacement.
inline constexpr std::array<CValidationMessage, 6> kCoverageSums{{
    {57983, "Feil i %s: Summerte andeler for romoppvarming er ikke 100%"},
    {57996, "Feil i %s: Summerte andeler for oppvarming av tappevann er ikke 100%"},
    {57997, "Feil i %s: Summerte andeler for varmebatterier er ikke 100%"},
    {57998, "Feil i %s: Summerte andeler for kjølebatterier er ikke 100%"},
    {58001, "Feil i %s: Summerte andeler for romkjøling er ikke 100%"},
    {58004, "Feil i %s: Summerte andeler for el. spesifikt energibehov er ikke 100%"},
}};
// Differs from the sums above: shares of 60 and 30 make 90 and break a sum, while this one is for
// an energy supply with no source ticked at all.
inline constexpr CValidationMessage kNoCarrier{57984, "Feil i %s: Du må krysse av minst en energikilde"};
inline constexpr CValidationMessage kZeroEfficiency{
    90300, "Feil i %s: En energikilde i bruk har virkningsgrad eller kjølefaktor 0"};
// The limits in this text and the next three are plain digits, not taken from a constant here.
// When a check's limit changes, the text has to be changed with it.
inline constexpr CValidationMessage kSolarLimit{90301, "Maks. systemvirkningsgrad for solfangere er 100"};
inline constexpr CValidationMessage kHeatPumpLimit{90302, "Maks. systemvirkningsgrad varmepumpe er 5,0"};
inline constexpr CValidationMessage kHeatingLimit{90303, "Maks. systemvirkningsgrad oppv. er 0,98"};
inline constexpr CValidationMessage kCoolingLimit{90304, "Maks. effektfaktor kjøling er 3,0"};
} // namespace EnergyMessage

// The solar panel's messages.
namespace SolarPanelMessage {
inline constexpr CValidationMessage kNoName{90600, "Solcellepanel uten navn."};
} // namespace SolarPanelMessage

// The zone connections' messages.
namespace ZoneConnectionMessage {
inline constexpr CValidationMessage kNoName{62170, "Sonekobling uten navn. %s"};
// The same text as EnvelopeMessage::kNoWindowType, but with id 62167 in place of 1222. The error
// list compares ids, so the two stay separate findings although the user reads the same words.
inline constexpr CValidationMessage kNoWindowType{62167, "Velg en vindustype i:  %s"};
// The text offers two ways out. Undoing the deletion works while CUndoSlot still holds the zone;
// once another element is deleted or cut, the zone is destroyed and deleting the connection is the
// way left.
inline constexpr CValidationMessage kZoneDeleted{
    90800, "Koblet sone er slettet (slett koblingen, eller angre slettingen av sonen) i: %s"};
} // namespace ZoneConnectionMessage

// The measures' and the profitability run's messages.
namespace MeasureMessage {
inline constexpr CValidationMessage kNoName{91200, "Tiltak uten navn."};
inline constexpr CValidationMessage kNoMeasures{91201, "Det er ikke lagt inn noen tiltak"};
// Both limits, 255 and 256, are digits in the text and must be kept in step with the check by
// hand.
inline constexpr CValidationMessage kTooMany{91202,
                                             "For mange tiltak: høyst 255 kan vurderes og 256 aksepteres"};
// Shown, not reported by the input check: what a page refuses while a run has the measures applied.
inline constexpr CValidationMessage kChangedDuringRun{91203, "Tiltak kan ikke endres mens en simulering pågår."};
} // namespace MeasureMessage

// The passive-house evaluation's messages.
namespace PassiveMessage {
inline constexpr CValidationMessage kNoIncludedZone{91400, "Feil: Minst en sone må være med i evalueringen"};
// The passive-house page's warning: the flows of all zones against the passive-house minimums.
inline constexpr CValidationMessage kAirFlowBelowMinimum{91401, "Gitt luftmengde er under min. anbefalt"};
} // namespace PassiveMessage
// What the pages of the evaluation and the energy label add to the input check.
namespace EvaluationPageMessage {
// Refers to a table of the standard NS3031, while PassiveMessage::kAirFlowBelowMinimum speaks of a
// recommended minimum; the two have their own ids and can be told apart in the list.
inline constexpr CValidationMessage kAirFlowTooLow{91500,
                                                   "Gitt luftmengde er for lav (se tabell A.6 i NS3031)"};
} // namespace EvaluationPageMessage

// The energy label's messages (its own input check, in mode 2 only).
namespace EnergyMarkMessage {
// None of the texts in this group has a %s, so the user sees what is lacking but no element name.
inline constexpr CValidationMessage kNoMunicipality{1506, "Fylke og kommune er ikke valgt"};
inline constexpr CValidationMessage kNoFarmNumber{1225, "Gardsnummer må alltid oppgis"};
inline constexpr CValidationMessage kNoUseNumber{1226, "Bruksnummer må alltid oppgis"};
inline constexpr CValidationMessage kNoZipNumber{1231, "Postnummer må allitd oppgis"};
inline constexpr CValidationMessage kNoPostPlace{1232, "Poststed må alltid oppgis"};
inline constexpr CValidationMessage kNoAddress{1233, "Adresse må alltid oppgis"};
inline constexpr CValidationMessage kNoCadastreIds{1234, "Matrikkeldata er ikke satt"};
inline constexpr CValidationMessage kNoMeasuredTotal{3361, "Målt total energibruk kan ikke være null"};
} // namespace EnergyMarkMessage

// The table GetValidationMessageText searches: a message declared above but not entered here would
// be recorded and then have an empty text. MeasureMessage::kChangedDuringRun is not entered, so
// its id 91203 gives an empty text. The size follows from the list, but the coverage messages are
// entered one by one, and a seventh would need a line of its own here.
inline constexpr auto kValidationMessages =
    std::to_array<CValidationMessage>({kNoZonesMessage,
                                       kNoClimateLocationMessage,
                                       ZoneMessage::kNoName,
                                       ZoneMessage::kNoFurniture,
                                       ZoneMessage::kNoOperatingDays,
                                       ZoneMessage::kNoFloorArea,
                                       ZoneMessage::kNoVolume,
                                       ZoneMessage::kDuplicateName,
                                       ZoneMessage::kNoHeatCapacity,
                                       ZoneMessage::kNoBuildingBody,
                                       ZoneMessage::kNoHeating,
                                       ZoneMessage::kNoVentilation,
                                       ZoneMessage::kNoInternalGains,
                                       IntGainMessage::kNoName,
                                       IntGainMessage::kNoParts,
                                       EnvelopeMessage::kNoConstruction,
                                       EnvelopeMessage::kNoLayer,
                                       EnvelopeMessage::kNoWallName,
                                       EnvelopeMessage::kOpeningsBeyondWall,
                                       EnvelopeMessage::kNoDoorName,
                                       EnvelopeMessage::kNoDoorType,
                                       EnvelopeMessage::kNoWindowName,
                                       EnvelopeMessage::kNoWindowType,
                                       EnvelopeMessage::kNoWindowFrame,
                                       EnvelopeMessage::kNoWindowSize,
                                       EnvelopeMessage::kNoWindowNumber,
                                       EnvelopeMessage::kFrameTooWide,
                                       VentilationMessage::kCavNoName,
                                       VentilationMessage::kExtractTempOrder,
                                       VentilationMessage::kSupplyTempOrder,
                                       VentilationMessage::kHeatPumpCop,
                                       VentilationMessage::kNightCooling,
                                       EnvelopeMessage::kNoUnheatedZone,
                                       RoomUnitMessage::kHeatingNoName,
                                       RoomUnitMessage::kHeatingWaterTemps,
                                       RoomUnitMessage::kCoolingNoName,
                                       RoomUnitMessage::kCoolingWaterTemps,
                                       EnergyMessage::kCoverageSums[0],
                                       EnergyMessage::kCoverageSums[1],
                                       EnergyMessage::kCoverageSums[2],
                                       EnergyMessage::kCoverageSums[3],
                                       EnergyMessage::kCoverageSums[4],
                                       EnergyMessage::kCoverageSums[5],
                                       EnergyMessage::kNoCarrier,
                                       EnergyMessage::kZeroEfficiency,
                                       EnergyMessage::kSolarLimit,
                                       EnergyMessage::kHeatPumpLimit,
                                       EnergyMessage::kHeatingLimit,
                                       EnergyMessage::kCoolingLimit,
                                       SolarPanelMessage::kNoName,
                                       EnvelopeMessage::kNoRoofName,
                                       EnvelopeMessage::kWindowsBeyondRoof,
                                       EnvelopeMessage::kNoEdgeInsulation,
                                       EnvelopeMessage::kGroundValues,
                                       EnvelopeMessage::kNoUValue,
                                       EnvelopeMessage::kEdgeConductivity,
                                       EnvelopeMessage::kNoWallLength,
                                       EnvelopeMessage::kNoFloorName,
                                       EnvelopeMessage::kNoGroundCondition,
                                       EnvelopeMessage::kNoCellarName,
                                       EnvelopeMessage::kNoPartitionName,
                                       VentilationMessage::kAiringNoName,
                                       VentilationMessage::kAiringInWinter,
                                       VentilationMessage::kAiringTempOrder,
                                       VentilationMessage::kVavNoName,
                                       VentilationMessage::kVavSupplyTemp,
                                       VentilationMessage::kVavFlowOrder,
                                       ZoneConnectionMessage::kNoName,
                                       ZoneConnectionMessage::kNoWindowType,
                                       ZoneConnectionMessage::kZoneDeleted,
                                       MeasureMessage::kNoName,
                                       MeasureMessage::kNoMeasures,
                                       MeasureMessage::kTooMany,
                                       PassiveMessage::kNoIncludedZone,
                                       PassiveMessage::kAirFlowBelowMinimum,
                                       EnergyMarkMessage::kNoMunicipality,
                                       EnergyMarkMessage::kNoFarmNumber,
                                       EnergyMarkMessage::kNoUseNumber,
                                       EnergyMarkMessage::kNoZipNumber,
                                       EnergyMarkMessage::kNoPostPlace,
                                       EnergyMarkMessage::kNoAddress,
                                       EnergyMarkMessage::kNoCadastreIds,
                                       EnergyMarkMessage::kNoMeasuredTotal,
                                       EvaluationPageMessage::kAirFlowTooLow});

// The text of a message id; empty for an id the model does not report.
constexpr std::string_view GetValidationMessageText(int id) {
    // Goes through the table in order and stops at the first match, so of two entries with one id
    // the later could not be reached. For 1104 it passes five entries and returns the text of the
    // sixth, kNoFloorArea.
    for (const CValidationMessage& message : kValidationMessages) {
        if (message.id == id) {
            return message.text;
        }
    }
    // No entry of the table has an empty text, so a caller can recognise an unknown id by an empty
    // result.
    return {};
}

// Reports `message` for `element` with `value` (0 an error, else a warning) when the check
// failed: 1 when a record was added.
inline int ReportIf(bool failed, CInputPage& element, CErrorList& errors, const CValidationMessage& message,
                    int value = 0) {
    // Hands over the id and not the text, which is looked up from the id when it is shown. When
    // the check did not fail, the element is not called and the result is 0, so a caller can add
    // up the results of several checks to count the new records.
    return failed ? element.AddValidationMessage(errors, message.id, value) : 0;
}
