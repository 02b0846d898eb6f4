// envelope/PartitionStorage.cpp: the partition in the project document, the older programs' record, project
// XML, the version-7 export and clipboard text, and its reader and maker.
#include "envelope/Partition.h"

#include "model/ElementItems.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/OlderProgramImport.h"
#include "model/TakeXmlItem.h"
#include "model/TextLineReader.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "reference/DatabaseItemOf.h"
#include "reference/EmbeddedRecords.h"
#include "reference/UnheatedZone.h"
#include "reference/WindowType.h"
#include "xml/XmlElem.h"

#include <array>

namespace {

// These numbers choose the list wherever an item is looked up by archive, XML name or text line,
// so all three ways of storing a partition must use the same pair.
constexpr int kWindowTypeList = 11;
constexpr int kUnheatedZoneList = 19;

// The words of the types and facings, by their numbers.
constexpr std::array<std::string_view, 4> kTypeWords{"vegg", "vindu", "himling", "gulv"};
// The position of a word is the number held in the facing field and stored in the archive and the
// text: "annen_sone" is 1, "uoppvarmet_sone" is 2. Reordering the words would change the meaning
// of stored projects; the type words are bound in the same way.
constexpr std::array<std::string_view, 3> kFacingWords{"samme_sone", "annen_sone", "uoppvarmet_sone"};

// What each type word sets besides the type: the layer kind and construction type (-1: a window
// keeps its kinds). A ceiling takes construction type 6, which names the same list as 3.
struct CTypeWordKinds {
    int layerKind;
    // The -1 of a window never reaches SetKinds, because ReadXml skips that call for windows.
    int constructionType;
};
// Indexed by type number, so the rows must keep the order of kTypeWords: "himling" is word 2 and
// takes row 2, layer kind 1 and construction type 6.
constexpr std::array<CTypeWordKinds, 4> kKindsOfTypeWord{{{0, 2}, {-1, -1}, {1, 6}, {2, 6}}};

constexpr const char* kTypeMessage =
    "Feil ved lesing av xml-fil: Ukjent skillekonstruksjonstype (må være 'vegg', "
    "'vindu', 'himling' eller 'gulv')";
constexpr const char* kFacingMessage =
    "Feil ved lesing av xml-fil: Skillekonstruksjoner må vende mot 'samme sone', "
    "'annen sone' eller 'uoppvarmet sone'";

// The index of `word` in `words`; -1 when it is none of them.
template <std::size_t N>
int IndexOfWord(const std::array<std::string_view, N>& words, std::string_view word) {
    // Only an exact match counts, so callers pass the attribute already in lower case.
    for (std::size_t i = 0; i < N; ++i) {
        if (words[i] == word) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A stored type or facing outside its choices is taken as the first choice.
int ChoiceOrFirst(int value, std::size_t count) {
    // The result indexes the word tables, which have no bounds check of their own. With four
    // types, 3 stays 3, while 4 and -1 both become 0, a wall.
    return value >= 0 && value < static_cast<int>(count) ? value : 0;
}

// The six conditions in their stored order after the facing: temperatures, air exchange, humidities, CO2.
void SerializeConditions(CArchive& ar, CPartitionConditions& c) {
    // Summer stands before winter here, as in the older record, but the clipboard text has winter
    // first. One call serves both directions, so a changed order would make existing project files
    // load with exchanged values.
    SerializeValues(ar, c.summerTemp, c.winterTemp, c.airExchange, c.summerHumidity, c.winterHumidity, c.co2);
}

// What the XML reader accepts, by attribute.
struct CConditionField {
    std::string_view name;
    // A pointer to the member lets one table drive both the writing and the range-checked reading,
    // so a new condition needs only a new row to take part in both.
    float CPartitionConditions::*value;
    float minimum;
    float maximum;
    const char* format;
};
// The row order is also the order in which attributes are written and checked. The formats round
// what is saved: a winter temperature of 18.26 goes out as 18.3, and CO2 as a whole number.
constexpr std::array<CConditionField, 6> kConditionFields{{
    {"summer_temp", &CPartitionConditions::summerTemp, -50.0f, 100.0f, "%.1f"},
    {"winter_temp", &CPartitionConditions::winterTemp, -50.0f, 100.0f, "%.1f"},
    {"summer_humidity", &CPartitionConditions::summerHumidity, 0.0f, 100.0f, "%.1f"},
    {"winter_humidity", &CPartitionConditions::winterHumidity, 0.0f, 100.0f, "%.1f"},
    {"co2", &CPartitionConditions::co2, 100.0f, 10000.0f, "%.0f"},
    {"air_exchange", &CPartitionConditions::airExchange, 0.0f, 100000.0f, "%.1f"},
}};
constexpr float kMaxHeatLossCoeff = 1.0f;
constexpr float kMaxWindowUValue = 20.0f; // [W/(m²K)]

// The partition is created with its parent before its element is read, so when ReadXml returns 0
// the new page already exists.
int ReadPartition(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CPartition::Create(parent.GetDocument(), parent, -1).ReadXml(element, context);
}

CInputPage& MakePartition(CInputPage& parent) {
    return CPartition::Create(parent.GetDocument(), parent, -1);
}

} // namespace

void CPartition::Serialize(CArchive& ar) {
    // The older record has a layout of its own, read in full by LoadLegacy, so none of the steps
    // below may run after it.
    if (IsLoadingOlderProgramFile(ar)) {
        LoadLegacy(ar);
        return;
    }
    CConstrPage::Serialize(ar);
    SerializeValues(ar, partitionType, facing);
    SerializeConditions(ar, conditions);
    SerializeValues(ar, ownHeatLossFactor, heatLossCoeff);
    // The choices are brought into range on loading only, before anything uses them as an index.
    if (ar.IsLoading()) {
        partitionType = ChoiceOrFirst(partitionType, kTypeWords.size());
        facing = ChoiceOrFirst(facing, kFacingWords.size());
    }
    SerializeItems(ar);
}

// The window type comes first and the unheated zone second, in both directions. Both are handled
// whatever the partition's type and facing, so the record always has the same sequence of parts.
void CPartition::SerializeItems(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreItem(ar, windowType);
        StoreItem(ar, unheatedZone);
        return;
    }
    // The present item is let go before the archive is asked for the new one, so the partition
    // holds none while the lookup runs; the zone below is treated likewise.
    UseWindowType(nullptr);
    UseWindowType(ResolveItem<CWindowType>(ar, *this, kWindowTypeList));
    UseUnheatedZone(nullptr);
    UseUnheatedZone(ResolveItem<CUnheatedZone>(ar, *this, kUnheatedZoneList));
}

// The older programs typed a window's U-value into the embedded window type's record.
void CPartition::LoadLegacy(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    // The base class reads its part of the record first and hands back the own-construction flag
    // as it was stored, which decides below whether the window's U-value applies.
    const int storedOwnConstruction = CConstrPage::LoadLegacy(ar);
    ar >> partitionType >> facing;
    partitionType = ChoiceOrFirst(partitionType, kTypeWords.size());
    facing = ChoiceOrFirst(facing, kFacingWords.size());
    CPartitionConditions& c = conditions;
    ar >> c.summerTemp >> c.winterTemp >> c.airExchange >> c.summerHumidity >> c.winterHumidity >> c.co2;
    // This string and the three floats below are read only to move past them; leaving one out
    // would shift whatever is read next.
    ar.ReadString();
    const float windowUValue = ar.ReadFloat();
    SkipFloats(ar, 3);
    // Only a window without a construction of its own takes the typed U-value. GetConstructionData
    // fills a local record, so the change counts only once SetConstructionData hands it back.
    if (storedOwnConstruction == 0 && partitionType == PartitionType::kWindow) {
        CConstructionData data;
        GetConstructionData(data);
        data.uValue = windowUValue;
        SetConstructionData(data);
    }
}

std::unique_ptr<XmlElem> CPartition::WriteXml() {
    std::unique_ptr<XmlElem> element = CConstrPage::WriteXml();
    AddPartitionXmlAttributes(*element);
    return element;
}

// Attributes that depend on the type or facing are left out when they do not apply: a wall facing
// a zone of equal temperature gets just "type" and "facing" here.
void CPartition::AddPartitionXmlAttributes(XmlElem& element) const {
    WriteXmlString(element, "type", kTypeWords[static_cast<std::size_t>(partitionType)]);
    WriteXmlString(element, "facing", kFacingWords[static_cast<std::size_t>(facing)]);
    if (partitionType == PartitionType::kWindow) {
        CConstructionData data;
        GetConstructionData(data);
        WriteXmlFloat(element, "window_uvalue", data.uValue, "%.2f");
        // A construction flagged as own is written as the own-value text in place of the type's
        // name, and IsOwnValueXml turns that text back into the flag on reading.
        WriteXmlString(element, "window_type", OwnValueXmlOr(data.ownConstruction, GetWindowTypeName()));
    }
    if (facing == PartitionFacing::kDefinedHere) {
        AddConditionXmlAttributes(element);
    }
    if (facing == PartitionFacing::kUnheated) {
        WriteXmlString(element, "unheated_zone", OwnValueXmlOr(ownHeatLossFactor, GetUnheatedZoneName()));
        // The stored field is written, not the result of GetHeatLossFactor() that the reports and
        // the run work with.
        WriteXmlFloat(element, "heat_loss_coeff", heatLossCoeff, "%.2f");
    }
}

void CPartition::AddConditionXmlAttributes(XmlElem& element) const {
    for (const CConditionField& field : kConditionFields) {
        WriteXmlFloat(element, field.name, conditions.*field.value, field.format);
    }
}

// The version-7 export writes what lies behind whatever the facing, and no window attributes.
std::unique_ptr<XmlElem> CPartition::WriteXmlV7() {
    std::unique_ptr<XmlElem> element = CConstrPage::WriteXmlV7();
    WriteXmlString(*element, "type", kTypeWords[static_cast<std::size_t>(partitionType)]);
    WriteXmlString(*element, "facing", kFacingWords[static_cast<std::size_t>(facing)]);
    AddConditionXmlAttributes(*element);
    WriteXmlString(*element, "unheated_zone", OwnValueXmlOr(ownHeatLossFactor, GetUnheatedZoneName()));
    WriteXmlFloat(*element, "heat_loss_coeff", heatLossCoeff, "%.2f");
    return element;
}

// The type comes first, since it chooses the lists the construction's names are looked up in.
int CPartition::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    const int type = IndexOfWord(kTypeWords, ReadXmlLowerString(element, "type"));
    if (type < 0) {
        context.ShowMessage(kTypeMessage);
        return 0;
    }
    partitionType = type;
    const CTypeWordKinds& kinds = kKindsOfTypeWord[static_cast<std::size_t>(type)];
    // The kinds must be set before the base class reads the element, and a window's row holds no
    // kinds to set.
    if (type != PartitionType::kWindow) {
        SetKinds(kinds.layerKind, kinds.constructionType);
    }
    // A failure here or further down returns 0 without undoing anything: the type, and whatever
    // was read before the failure, stay in the partition.
    if (CConstrPage::ReadXml(element, context) == 0) {
        return 0;
    }
    const int readFacing = IndexOfWord(kFacingWords, ReadXmlLowerString(element, "facing"));
    if (readFacing < 0) {
        context.ShowMessage(kFacingMessage);
        return 0;
    }
    facing = readFacing;
    if (ReadXmlValues(element, context) == 0) {
        return 0;
    }
    ReadXmlItems(element, context.itemNotes.Of(*this));
    return 1;
}

int CPartition::ReadXmlValues(const XmlElem& element, CXmlReadContext& context) {
    // Each value goes straight into its field, whatever the facing. If "co2" is bad, the four
    // temperatures and humidities before it have already been handled and the air exchange is not
    // reached.
    for (const CConditionField& field : kConditionFields) {
        if (ReadXmlFloat(context, element, field.name, conditions.*field.value, field.minimum, field.maximum,
                         XmlUnit::None) == kXmlBadValue) {
            return 0;
        }
    }
    if (ReadXmlFloat(context, element, "heat_loss_coeff", heatLossCoeff, 0.0f, kMaxHeatLossCoeff,
                     XmlUnit::None) == kXmlBadValue) {
        return 0;
    }
    if (partitionType != PartitionType::kWindow) {
        return 1;
    }
    CConstructionData data;
    GetConstructionData(data);
    // The U-value is read into the local record, so a bad one leaves the stored construction as it
    // was.
    if (ReadXmlFloat(context, element, "window_uvalue", data.uValue, 0.0f, kMaxWindowUValue, XmlUnit::None) ==
        kXmlBadValue) {
        return 0;
    }
    const std::string typeName = ReadXmlString(element, "window_type");
    data.ownConstruction = IsOwnValueXml(typeName) ? 1 : 0;
    SetConstructionData(data);
    UseWindowType(
        TakeXmlItem(GetAppContext(), kWindowTypeList, typeName, windowType, context.itemNotes.Of(*this)));
    return 1;
}

// A name the database does not know keeps the current item, with a note; the flag follows the
// text alone.
void CPartition::ReadXmlItems(const XmlElem& element, CItemNotes& notes) {
    const std::string zoneName = ReadXmlString(element, "unheated_zone");
    UseUnheatedZone(TakeXmlItem(GetAppContext(), kUnheatedZoneList, zoneName, unheatedZone, notes));
    ownHeatLossFactor = IsOwnValueXml(zoneName) ? 1 : 0;
}

// The lines must match ReadTextValues one for one: facing before type, the reverse of the archive,
// then winter before summer. Twelve lines follow those of the base class, and the item names are
// written even where the type or facing does not use them.
void CPartition::WriteText(std::string& text) {
    CConstrPage::WriteText(text);
    const CPartitionConditions& c = conditions;
    text += FormatString("%d\n%d\n", facing, partitionType);
    text += FormatString("%.2f\n%.2f\n%.2f\n%.2f\n", c.winterTemp, c.summerTemp, c.winterHumidity,
                         c.summerHumidity);
    text += FormatString("%.2f\n%.2f\n", c.airExchange, c.co2);
    text += FormatString("%d\n%s\n%.2f\n", ownHeatLossFactor, GetUnheatedZoneName().c_str(), heatLossCoeff);
    text += FormatString("%s\n", GetWindowTypeName().c_str());
}

// A partition has no children: a text that gives it some cannot be read.
bool CPartition::ReadText(std::string_view& text) {
    // The base class takes its lines first, then the partition's own, and what is left is read as
    // children, so the three steps cannot change places.
    if (!CConstrPage::ReadText(text)) {
        return false;
    }
    CTextLineReader lines(text);
    if (!ReadTextValues(lines)) {
        return false;
    }
    return ReadChildrenText(text, [](int) -> CInputPage* { return nullptr; });
}

// Names the database does not hold leave the partition without that item.
bool CPartition::ReadTextValues(CTextLineReader& lines) {
    const int readFacing = lines.Int();
    const int readType = lines.Int();
    // The values are collected in locals and checked once at the end. A text that breaks off
    // therefore leaves the partition's own fields untouched, though the base class has already
    // taken its part.
    CPartitionConditions c;
    c.winterTemp = lines.Float();
    c.summerTemp = lines.Float();
    c.winterHumidity = lines.Float();
    c.summerHumidity = lines.Float();
    c.airExchange = lines.Float();
    c.co2 = lines.Float();
    const int ownFactor = lines.Int();
    const std::string zoneName = ValidUtf8(lines.Text());
    const float factor = lines.Float();
    const std::string typeName = ValidUtf8(lines.Text());
    if (!lines.Ok()) {
        return false;
    }
    facing = ChoiceOrFirst(readFacing, kFacingWords.size());
    partitionType = ChoiceOrFirst(readType, kTypeWords.size());
    conditions = c;
    SetOwnHeatLossFactor(ownFactor, factor);
    // Unlike the XML reader, which keeps the current item for an unknown name, the text replaces
    // it in every case.
    UseUnheatedZone(FindInList<CUnheatedZone>(GetAppContext(), kUnheatedZoneList, zoneName));
    UseWindowType(FindInList<CWindowType>(GetAppContext(), kWindowTypeList, typeName));
    return true;
}

void CPartition::RegisterXmlReaders(CElementXmlReaders& readers) {
    // One reader serves both parents, so a partition under a measure is read by the same rules as
    // one in a zone.
    readers.Register(ElementType::Zone, "partition", &ReadPartition);
    readers.Register(ElementType::Measure, "partition", &ReadPartition);
}

void CPartition::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::Partition, &MakePartition);
}
