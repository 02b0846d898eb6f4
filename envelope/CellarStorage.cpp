// envelope/CellarStorage.cpp: the cellar in the project document, the older programs' record, project XML
// and clipboard text, and its reader and maker.
#include "envelope/Cellar.h"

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
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "reference/DatabaseItemOf.h"
#include "reference/GroundCondition.h"
#include "xml/XmlElem.h"

namespace {

// These two selectors pick the database lists for the walls. Archive, XML and clipboard text use
// the same ones, so an item is looked for in the same list whichever way the cellar comes in.
constexpr int kWallLayer = 0;
constexpr int kCellarWallConstruction = 1;

// What the XML reader accepts. Wall heights and heat capacities go up to what the page takes,
// so that every project the program writes reads back.
constexpr float kMaxWallLength = 10000.0f;     // [m]
constexpr float kMaxWallHeight = 10000.0f;     // [m]
constexpr float kMaxWallThickness = 10.0f;     // [m]
constexpr float kMaxWallUValue = 20.0f;        // [W/(m²K)]
constexpr float kMaxWallHeatCapacity = 200.0f; // [Wh/(m²K)]

// The cellar is made below its parent before its values are read, because ReadXml fills an
// existing page and links items to it.
int ReadCellar(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CCellar::Create(parent.GetDocument(), parent, -1).ReadXml(element, context);
}

// Gives a cellar with the constructor's defaults; filling it is left to the caller.
CInputPage& MakeCellar(CInputPage& parent) {
    return CCellar::Create(parent.GetDocument(), parent, -1);
}

} // namespace

// The order of the values is the file format: storing and loading run through the same
// SerializeValues calls, so a field moved or added here changes how existing files are read.
void CCellar::Serialize(CArchive& ar) {
    if (IsLoadingOlderProgramFile(ar)) {
        LoadLegacy(ar);
        return;
    }
    CConstrPage::Serialize(ar);
    CConstructionData& wall = inputs.wall;
    CGroundInputs& ground = inputs.ground;
    SerializeValues(ar, inputs.wallLength, inputs.wallHeight, inputs.wallThickness);
    SerializeValues(ar, wall.heatCapacity, wall.uValue);
    SerializeValues(ar, ground.own, wall.ownLayer, wall.ownConstruction);
    SerializeValues(ar, ground.heatCapacity, ground.conductivity);
    // Storing ends here. The items follow the values as layer, construction, ground, and the
    // loading part below must resolve them in that same order.
    if (ar.IsStoring()) {
        StoreItem(ar, wall.layer);
        StoreItem(ar, wall.construction);
        StoreItem(ar, ground.item);
        return;
    }
    // Flags are brought to 0 or 1, so a stored 7 counts as 1.
    wall.ownLayer = wall.ownLayer != 0 ? 1 : 0;
    wall.ownConstruction = wall.ownConstruction != 0 ? 1 : 0;
    ground.own = ground.own != 0 ? 1 : 0;
    // The old link is dropped before the stored item is resolved, and both steps go through Relink
    // because the cellar must be on an item's user list exactly while it points to it.
    Relink<CAccLayer>(*this, wall.layer, nullptr);
    Relink(*this, wall.layer, ResolveItem<CAccLayer>(ar, *this, LayerTypeList(kWallLayer)));
    Relink<CConstruction>(*this, wall.construction, nullptr);
    Relink(*this, wall.construction,
           ResolveItem<CConstruction>(ar, *this, ConstructionTypeList(kCellarWallConstruction)));
    UseGround(*this, ground, nullptr);
    UseGround(*this, ground, ResolveItem<CGroundCondition>(ar, *this));
}

// The item links stay the constructor's; the records' values become the user's own.
void CCellar::LoadLegacy(CArchive& ar) {
    // Older records are only read; when storing, nothing is written, not even the base's part.
    if (ar.IsStoring()) {
        return;
    }
    CConstrPage::LoadLegacy(ar);
    CConstructionData& wall = inputs.wall;
    CGroundInputs& ground = inputs.ground;
    ar >> inputs.wallLength >> inputs.wallHeight >> inputs.wallThickness;
    // The record has one more float here, which the cellar does not keep. It must still be read,
    // or heat capacity, U-value and all that follows would be taken from the wrong place.
    ar.ReadFloat();
    ar >> wall.heatCapacity >> wall.uValue;
    ar >> ground.own >> wall.ownLayer >> wall.ownConstruction;
    ar >> ground.heatCapacity >> ground.conductivity;
    // Both calls take the archive as well, so they stay in this order after the plain values:
    // first the walls, then the ground.
    TakeLegacyItems(ar, wall);
    TakeLegacyRecord(ar, ground.own, ground.heatCapacity, ground.conductivity);
}

std::unique_ptr<XmlElem> CCellar::WriteXml() {
    std::unique_ptr<XmlElem> element = CConstrPage::WriteXml();
    AddCellarXmlAttributes(*element, false);
    return element;
}

// The basement's walls stand wholly below ground: the version-7 export's fill depth is their height.
std::unique_ptr<XmlElem> CCellar::WriteXmlV7() {
    std::unique_ptr<XmlElem> element = CConstrPage::WriteXmlV7();
    AddCellarXmlAttributes(*element, true);
    return element;
}

// The values are rounded as they are written: a wall U-value of 0.254 goes out as 0.25, so a
// project read back from XML can differ slightly from the one in memory.
void CCellar::AddCellarXmlAttributes(XmlElem& element, bool withFillDepth) {
    const CConstructionData& wall = inputs.wall;
    WriteXmlFloat(element, "wall_length", inputs.wallLength, "%.2f");
    WriteXmlFloat(element, "wall_height", inputs.wallHeight, "%.2f");
    if (withFillDepth) {
        // ReadXmlValues does not read this attribute; the depth comes back through wall_height
        // alone.
        WriteXmlFloat(element, "fill_depth", inputs.wallHeight, "%.2f");
    }
    WriteXmlFloat(element, "wall_thickness", inputs.wallThickness, "%.2f");
    WriteXmlFloat(element, "wall_uvalue", wall.uValue, "%.2f");
    WriteXmlFloat(element, "wall_thermal_cap", wall.heatCapacity, "%.1f");
    // The own flag and the item go into one text, from which ReadXmlChoice sets both again.
    WriteXmlString(element, "wall_construction", ChoiceXmlText(wall.ownConstruction, wall.construction));
    WriteXmlString(element, "wall_internal_layer", ChoiceXmlText(wall.ownLayer, wall.layer));
    WriteGroundXml(element, inputs.ground);
}

// Numbers come before items: a refused value returns 0 before a wall or ground item is looked up.
int CCellar::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    if (CConstrPage::ReadXml(element, context) == 0 || ReadXmlValues(element, context) == 0) {
        return 0;
    }
    CAppContext* app = GetAppContext();
    CItemNotes& notes = context.itemNotes.Of(*this);
    CConstructionData& wall = inputs.wall;
    ReadXmlChoice(element, "wall_internal_layer", app, LayerTypeList(kWallLayer), *this, wall.layer,
                  wall.ownLayer, notes);
    ReadXmlChoice(element, "wall_construction", app, ConstructionTypeList(kCellarWallConstruction), *this,
                  wall.construction, wall.ownConstruction, notes);
    ReadGroundXmlItem(element, app, *this, inputs.ground, notes);
    return 1;
}

int CCellar::ReadXmlValues(const XmlElem& element, CXmlReadContext& context) {
    // The first bad value ends the chain. With a wall thickness of 12 m, above the limit of 10,
    // length and height are already taken over, U-value and heat capacity are not read, and the
    // result is 0.
    const bool bad = ReadXmlFloat(context, element, "wall_length", inputs.wallLength, 0.0f, kMaxWallLength,
                                  XmlUnit::None) == kXmlBadValue ||
                     ReadXmlFloat(context, element, "wall_height", inputs.wallHeight, 0.0f, kMaxWallHeight,
                                  XmlUnit::None) == kXmlBadValue ||
                     ReadXmlFloat(context, element, "wall_thickness", inputs.wallThickness, 0.0f,
                                  kMaxWallThickness, XmlUnit::None) == kXmlBadValue ||
                     ReadXmlFloat(context, element, "wall_uvalue", inputs.wall.uValue, 0.0f, kMaxWallUValue,
                                  XmlUnit::None) == kXmlBadValue ||
                     ReadXmlFloat(context, element, "wall_thermal_cap", inputs.wall.heatCapacity, 0.0f,
                                  kMaxWallHeatCapacity, XmlUnit::None) == kXmlBadValue ||
                     !ReadGroundXmlValues(context, element, inputs.ground);
    return bad ? 0 : 1;
}

// The line order is the format ReadText expects: base, three wall sizes (30.00, 1.50 and 0.30 for
// the defaults), ground, then flag, name and value for the construction and again for the layer.
// Unlike in the archive, the construction precedes the layer.
void CCellar::WriteText(std::string& text) {
    CConstrPage::WriteText(text);
    const CConstructionData& wall = inputs.wall;
    text += FormatString("%.2f\n%.2f\n%.2f\n", static_cast<double>(inputs.wallLength),
                         static_cast<double>(inputs.wallHeight), static_cast<double>(inputs.wallThickness));
    WriteGroundText(text, inputs.ground);
    text += FormatString("%d\n%s\n%.2f\n", wall.ownConstruction, ItemName(wall.construction).c_str(),
                         static_cast<double>(wall.uValue));
    text += FormatString("%d\n%s\n%.2f\n", wall.ownLayer, ItemName(wall.layer).c_str(),
                         static_cast<double>(wall.heatCapacity));
}

// Names the database does not hold leave the cellar without that item. A cellar has no children.
bool CCellar::ReadText(std::string_view& text) {
    if (!CConstrPage::ReadText(text)) {
        return false;
    }
    CTextLineReader lines(text);
    // Works on a copy, so a text that breaks off leaves the cellar's own inputs as they were,
    // though the base has already taken its part. The copy also holds the old item pointers, and
    // SetInputs compares items to move the cellar between user lists.
    CInputs record = inputs;
    record.wallLength = lines.Float();
    record.wallHeight = lines.Float();
    record.wallThickness = lines.Float();
    const CGroundText ground = ReadGroundText(lines);
    CConstructionData& wall = record.wall;
    wall.ownConstruction = lines.Int() != 0 ? 1 : 0;
    const std::string constructionName = ValidUtf8(lines.Text());
    wall.uValue = lines.Float();
    wall.ownLayer = lines.Int() != 0 ? 1 : 0;
    const std::string layerName = ValidUtf8(lines.Text());
    wall.heatCapacity = lines.Float();
    // One check covers all the reads above; the names are looked up only once the text has proved
    // complete.
    if (!lines.Ok()) {
        return false;
    }
    CAppContext* app = GetAppContext();
    wall.construction =
        FindInList<CConstruction>(app, ConstructionTypeList(kCellarWallConstruction), constructionName);
    wall.layer = FindInList<CAccLayer>(app, LayerTypeList(kWallLayer), layerName);
    // This must come before TakeGroundText: the record still carries the old ground, and taking it
    // afterwards would overwrite the ground just read.
    SetInputs(record);
    TakeGroundText(*this, app, ground, inputs.ground);
    return ReadChildrenText(text, [](int) -> CInputPage* { return nullptr; });
}

void CCellar::RegisterXmlReaders(CElementXmlReaders& readers) {
    // The parent's type is part of the registration, so a cellar element is registered once for
    // zones and once for measures, with the same reader.
    readers.Register(ElementType::Zone, "cellar", &ReadCellar);
    readers.Register(ElementType::Measure, "cellar", &ReadCellar);
}

void CCellar::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::Cellar, &MakeCellar);
}
