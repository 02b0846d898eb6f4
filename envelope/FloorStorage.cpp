// envelope/FloorStorage.cpp: the floor in the project document, the older programs' record, project XML and
// clipboard text, and its reader and maker.
#include "envelope/Floor.h"

#include "envelope/ItemChoice.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/OlderProgramImport.h"
#include "model/TextLineReader.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "reference/DatabaseItemOf.h"
#include "reference/EdgeInsulation.h"
#include "reference/GroundCondition.h"
#include "reference/UnheatedZone.h"
#include "xml/XmlElem.h"

#include <array>

namespace {

// The floor types' words in XML, by type.
constexpr std::array<std::string_view, 3> kTypeWords{"grunn", "friluft", "uoppvarmet"};

// What the XML reader accepts. The edge insulation's thickness goes up to the 1000 cm the page
// takes, so that every project the program writes reads back.
constexpr float kMaxFoundation = 10.0f;       // [m]
constexpr float kMaxEdgeDepth = 10.0f;        // [m]
constexpr float kMaxEdgeThickness = 1000.0f;  // [cm]
constexpr float kMaxEdgeConductivity = 10.0f; // [W/(mK)]
// At 1 a floor over an unheated zone loses as much as one over outdoor air; at 0 it loses nothing.
constexpr float kMaxHeatLossFactor = 1.0f;

constexpr std::string_view kUnknownType =
    "Feil ved lesing av xml-fli: Ukjent gulvtype; må være 'Grunn', 'Friluft' eller 'Uoppvarmet'";
constexpr std::string_view kUnknownEdge =
    "Feil ved lesing av xml-fli: Ukjent kantisolasjon; må være 'Vertikal', eller 'Horisontal'";

// The floor is created under its parent before its element is read, so it already exists when
// ReadXml returns 0 for a bad value.
int ReadFloor(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CFloor::Create(parent.GetDocument(), parent, -1).ReadXml(element, context);
}

CInputPage& MakeFloor(CInputPage& parent) {
    return CFloor::Create(parent.GetDocument(), parent, -1);
}

std::string TypeWord(int floorType) {
    // The type is the index into kTypeWords and must be 0 to 2; a new floor type needs its word
    // there, in the same position.
    return std::string(kTypeWords[static_cast<std::size_t>(floorType)]);
}

// The type of a word, or -1.
int TypeOfWord(std::string_view word) {
    for (std::size_t k = 0; k < kTypeWords.size(); ++k) {
        // The comparison is exact and the words are in lower case, so the caller lowers the text
        // first; "Grunn" in a file then matches "grunn" and gives 0.
        if (kTypeWords[k] == word) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

} // namespace

// The same SerializeValues calls store and load, so their order is the file format: moving, adding
// or removing a value changes what existing project files read back as. A file of an older program
// has another layout and is handled wholly by LoadLegacy.
void CFloor::Serialize(CArchive& ar) {
    if (IsLoadingOlderProgramFile(ar)) {
        LoadLegacy(ar);
        return;
    }
    CConstrPage::Serialize(ar);
    // Loading fills this copy, and the values reach the floor together through SetInputs. Starting
    // from the current inputs keeps the item links, which are not among the values streamed here.
    CInputs record = inputs;
    CGroundInputs& ground = record.ground;
    CEdgeInsulationInputs& edge = record.edge;
    SerializeValues(ar, record.perimeter, record.foundation, record.floorType, ground.heatCapacity);
    SerializeValues(ar, ground.conductivity, edge.conductivity, edge.thickness);
    SerializeValues(ar, edge.present, edge.depth, edge.vertical);
    SerializeValues(ar, ground.own, edge.own, record.unheated.own, record.unheated.factor);
    if (ar.IsStoring()) {
        // The links follow the values in the order ground, edge insulation, unheated zone, and
        // loading must resolve them in that same order.
        StoreItem(ar, inputs.ground.item);
        StoreItem(ar, inputs.edge.item);
        StoreItem(ar, inputs.unheated.item);
        return;
    }
    // SetInputs comes before the links are resolved, since it takes the whole record, old links
    // included. Each link is then dropped with nullptr before the one from the archive is set.
    SetInputs(record);
    UseGround(*this, inputs.ground, nullptr);
    UseGround(*this, inputs.ground, ResolveItem<CGroundCondition>(ar, *this));
    Relink<CEdgeInsulation>(*this, inputs.edge.item, nullptr);
    Relink(*this, inputs.edge.item, ResolveItem<CEdgeInsulation>(ar, *this));
    Relink<CUnheatedZone>(*this, inputs.unheated.item, nullptr);
    Relink(*this, inputs.unheated.item, ResolveItem<CUnheatedZone>(ar, *this));
}

// The item links stay the constructor's; the records' values become the user's own.
void CFloor::LoadLegacy(CArchive& ar) {
    // The older layout is read but not written; storing leaves the archive untouched.
    if (ar.IsStoring()) {
        return;
    }
    CConstrPage::LoadLegacy(ar);
    CInputs record = inputs;
    CGroundInputs& ground = record.ground;
    CEdgeInsulationInputs& edge = record.edge;
    // The older record holds no unheated zone values, so those keep what the floor had before. The
    // rest come in the same order as in Serialize, up to the two own flags.
    ar >> record.perimeter >> record.foundation >> record.floorType >> ground.heatCapacity;
    ar >> ground.conductivity >> edge.conductivity >> edge.thickness;
    ar >> edge.present >> edge.depth >> edge.vertical;
    ar >> ground.own >> edge.own;
    // Works on the copy, after the own flags and the values it takes have been read and before
    // SetInputs hands the record to the floor.
    TakeLegacyRecord(ar, ground.own, ground.heatCapacity, ground.conductivity);
    TakeLegacyRecord(ar, edge.own, edge.thickness, edge.conductivity);
    SetInputs(record);
}

std::unique_ptr<XmlElem> CFloor::WriteXml() {
    std::unique_ptr<XmlElem> element = CConstrPage::WriteXml();
    // The type's word is written for each floor, as ReadXml refuses an element without one.
    WriteXmlString(*element, "type", TypeWord(inputs.floorType));
    AddFloorXmlAttributes(*element, false);
    return element;
}

std::unique_ptr<XmlElem> CFloor::WriteXmlV7() {
    std::unique_ptr<XmlElem> element = CConstrPage::WriteXmlV7();
    // Differs from WriteXml in the attribute's name, "floor_type" instead of "type", and in
    // writing all attributes whatever the floor's type.
    WriteXmlString(*element, "floor_type", TypeWord(inputs.floorType));
    AddFloorXmlAttributes(*element, true);
    return element;
}

// The project XML holds what the floor's type uses; the version-7 export holds everything.
void CFloor::AddFloorXmlAttributes(XmlElem& element, bool allAttributes) {
    const bool ground = allAttributes || inputs.floorType == FloorType::kGround;
    if (ground) {
        WriteXmlFloat(element, "perimeter", inputs.perimeter, "%.2f");
        WriteXmlFloat(element, "foundation", inputs.foundation, "%.2f");
        WriteGroundXml(element, inputs.ground);
    }
    // The project XML has no flag for the edge insulation: ReadXmlValues tells its presence from
    // the depth and thickness attributes.
    if (allAttributes) {
        WriteXmlBool(element, "edge_insulation", inputs.edge.present);
    }
    // In the project XML a floor that is not on the ground leaves these out even when edge
    // insulation is present, so the edge inputs do not survive a write and a read there.
    if (allAttributes || (ground && inputs.edge.present != 0)) {
        const CEdgeInsulationInputs& edge = inputs.edge;
        WriteXmlString(element, "edge_insulation_type", edge.vertical != 0 ? "vertikal" : "horisontal");
        WriteXmlFloat(element, "edge_insulation_depth", edge.depth, "%.2f");
        WriteXmlFloat(element, "edge_insulation_thickness", edge.thickness, "%.2f");
        WriteXmlString(element, "edge_insulation_product", ChoiceXmlText(edge.own, edge.item));
        // Three decimals, because insulation conductivities are small: 0.036 would become 0.04
        // with two.
        WriteXmlFloat(element, "edge_insulation_lambda", edge.conductivity, "%.3f");
    }
    if (allAttributes || inputs.floorType == FloorType::kUnheatedZone) {
        WriteXmlString(element, "unheated_zone", ChoiceXmlText(inputs.unheated.own, inputs.unheated.item));
        WriteXmlFloat(element, "heat_loss_coeff", inputs.unheated.factor, "%.2f");
    }
}

// The type must be given. The edge insulation is present exactly when its depth or thickness is.
int CFloor::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    // The base class reads its part first, and its 0 ends the reading. A 0 from any step means the
    // element was not accepted.
    if (CConstrPage::ReadXml(element, context) == 0) {
        return 0;
    }
    const int floorType = TypeOfWord(ReadXmlLowerString(element, "type"));
    if (floorType < 0) {
        context.ShowMessage(std::string(kUnknownType));
        return 0;
    }
    inputs.floorType = floorType;
    // The numbers and words are checked before the database items are looked up, so a bad value
    // stops the reading before the links below are touched.
    if (ReadXmlValues(element, context) == 0) {
        return 0;
    }
    CAppContext* app = GetAppContext();
    CItemNotes& notes = context.itemNotes.Of(*this);
    ReadGroundXmlItem(element, app, *this, inputs.ground, notes);
    // The temporary CEdgeInsulation serves just to tell which database list to search; the same
    // goes for CUnheatedZone below.
    ReadXmlChoice(element, "edge_insulation_product", app, CEdgeInsulation().GetListIndex(), *this,
                  inputs.edge.item, inputs.edge.own, notes);
    ReadXmlChoice(element, "unheated_zone", app, CUnheatedZone().GetListIndex(), *this, inputs.unheated.item,
                  inputs.unheated.own, notes);
    return 1;
}

// Reads straight into the floor's inputs, not into a copy as ReadText does, so what was read
// before a bad value stays there when this returns 0.
int CFloor::ReadXmlValues(const XmlElem& element, CXmlReadContext& context) {
    CEdgeInsulationInputs& edge = inputs.edge;
    if (ReadXmlFloat(context, element, "perimeter", inputs.perimeter, kPerimeterRange, XmlUnit::None) ==
            kXmlBadValue ||
        ReadXmlFloat(context, element, "foundation", inputs.foundation, 0.0f, kMaxFoundation,
                     XmlUnit::None) == kXmlBadValue ||
        !ReadGroundXmlValues(context, element, inputs.ground)) {
        return 0;
    }
    const std::string orientation = ReadXmlLowerString(element, "edge_insulation_type");
    // Without the attribute the orientation stays as it was; any word but the two is refused with
    // a message. The text is already in lower case, so "Vertikal" is accepted.
    if (!orientation.empty()) {
        if (orientation != "vertikal" && orientation != "horisontal") {
            context.ShowMessage(std::string(kUnknownEdge));
            return 0;
        }
        edge.vertical = orientation == "vertikal" ? 1 : 0;
    }
    // The outcome is kept, not just tested for a bad value, because a value that was read and a
    // missing attribute must be told apart for the presence below.
    const int depth = ReadXmlFloat(context, element, "edge_insulation_depth", edge.depth, 0.0f, kMaxEdgeDepth,
                                   XmlUnit::None);
    if (depth == kXmlBadValue) {
        return 0;
    }
    const int thickness = ReadXmlFloat(context, element, "edge_insulation_thickness", edge.thickness, 0.0f,
                                       kMaxEdgeThickness, XmlUnit::None);
    if (thickness == kXmlBadValue) {
        return 0;
    }
    // A depth of 0.60 alone gives 1; an orientation, product or conductivity without depth and
    // thickness gives 0, even if the inputs had edge insulation before.
    edge.present = depth == kXmlRead || thickness == kXmlRead ? 1 : 0;
    // The tests stop at the first bad value, so a bad conductivity leaves the heat-loss factor
    // unread.
    const bool bad = ReadXmlFloat(context, element, "edge_insulation_lambda", edge.conductivity, 0.0f,
                                  kMaxEdgeConductivity, XmlUnit::None) == kXmlBadValue ||
                     ReadXmlFloat(context, element, "heat_loss_coeff", inputs.unheated.factor, 0.0f,
                                  kMaxHeatLossFactor, XmlUnit::None) == kXmlBadValue;
    return bad ? 0 : 1;
}

// The clipboard text has no field names: a value is known by its line alone, so ReadText must read
// the same lines in the same order. Numbers are rounded as printed, so a foundation of 0.254 m
// comes back as 0.25.
void CFloor::WriteText(std::string& text) {
    CConstrPage::WriteText(text);
    text += FormatString("%d\n%.2f\n%.2f\n", inputs.floorType, static_cast<double>(inputs.perimeter),
                         static_cast<double>(inputs.foundation));
    WriteGroundText(text, inputs.ground);
    const CEdgeInsulationInputs& edge = inputs.edge;
    // Database items go by name, not by link, so that the reader can look them up in its own
    // database. An item without a name still takes up its line.
    text += FormatString("%d\n%d\n%.2f\n%d\n%s\n%.3f\n%.2f\n", edge.present, edge.vertical,
                         static_cast<double>(edge.depth), edge.own, ItemName(edge.item).c_str(),
                         static_cast<double>(edge.conductivity), static_cast<double>(edge.thickness));
    text += FormatString("%d\n%s\n%.2f\n", inputs.unheated.own, ItemName(inputs.unheated.item).c_str(),
                         static_cast<double>(inputs.unheated.factor));
}

// Names the database does not hold leave the floor without that item. A floor has no children.
bool CFloor::ReadText(std::string_view& text) {
    if (!CConstrPage::ReadText(text)) {
        return false;
    }
    CTextLineReader lines(text);
    // Values go into a copy, so that text ending too early or holding a bad number leaves the
    // floor's own inputs as they were.
    CInputs record = inputs;
    record.floorType = lines.Int();
    record.perimeter = lines.Float();
    record.foundation = lines.Float();
    const CGroundText ground = ReadGroundText(lines);
    CEdgeInsulationInputs& edge = record.edge;
    edge.present = lines.Int();
    edge.vertical = lines.Int();
    edge.depth = lines.Float();
    // Any number but 0 counts as the user's own choice and is stored as 1.
    edge.own = lines.Int() != 0 ? 1 : 0;
    // The name comes from the clipboard, which may hold any bytes, and is made valid UTF-8 before
    // it is looked up.
    const std::string edgeName = ValidUtf8(lines.Text());
    edge.conductivity = lines.Float();
    edge.thickness = lines.Float();
    record.unheated.own = lines.Int() != 0 ? 1 : 0;
    const std::string unheatedName = ValidUtf8(lines.Text());
    record.unheated.factor = lines.Float();
    // One check after the last line covers all the reads above; nothing from them may be used
    // before it.
    if (!lines.Ok()) {
        return false;
    }
    CAppContext* app = GetAppContext();
    record.ground.item = inputs.ground.item;
    edge.item = FindInList<CEdgeInsulation>(app, CEdgeInsulation().GetListIndex(), edgeName);
    record.unheated.item = FindInList<CUnheatedZone>(app, CUnheatedZone().GetListIndex(), unheatedName);
    SetInputs(record);
    // Must follow SetInputs: the record still carries the old ground inputs and would overwrite
    // what this puts in place.
    TakeGroundText(*this, app, ground, inputs.ground);
    // Still called for a floor, so that the text's part about children is read; the maker returns
    // nullptr for whatever element type it is asked for.
    return ReadChildrenText(text, [](int) -> CInputPage* { return nullptr; });
}

// A "floor" element is read alike under a zone and under a measure; under other parents this
// registers nothing.
void CFloor::RegisterXmlReaders(CElementXmlReaders& readers) {
    readers.Register(ElementType::Zone, "floor", &ReadFloor);
    readers.Register(ElementType::Measure, "floor", &ReadFloor);
}

void CFloor::RegisterMaker(CElementMakers& makers) {
    // MakeFloor gives a floor with the constructor's values, to be filled afterwards, whereas
    // ReadFloor creates and reads in one step.
    makers.Register(ElementType::Floor, &MakeFloor);
}
