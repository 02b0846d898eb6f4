// envelope/ConstrPageStorage.cpp: the construction base in the project document, the older programs' record,
// project XML and clipboard text.
#include "envelope/ConstrPage.h"

#include "envelope/ItemChoice.h"
#include "model/ElementItems.h"
#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/TextLineReader.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "reference/DatabaseItemOf.h"
#include "reference/EmbeddedRecords.h"
#include "xml/XmlElem.h"

namespace {

// What the XML reader accepts beside the ranges of the header. Heat capacities go up to the
// 200 Wh/(m²K) the construction pages take, so that every project the program writes reads back.
constexpr float kMaxAbsorption = 1.0f;

// The kinds index the database lists: a stored kind without a list is a damaged record.
void RequireKinds(int layerKind, int constructionType) {
    // A negative list index means that the kind has no list. Throwing here ends the load before
    // such an index is used to look up an item.
    if (LayerTypeList(layerKind) < 0 || ConstructionTypeList(constructionType) < 0) {
        throw CArchiveException(CArchiveException::Cause::Malformed,
                                "construction element of an unknown kind");
    }
}

} // namespace

// Reads the two items embedded in an older record, the layer first and then the construction. The
// reads follow the record's layout, so the values that are thrown away must still be read in their
// places, or everything after them shifts.
void TakeLegacyItems(CArchive& ar, CConstructionData& record) {
    ar.ReadString();
    ar.ReadFloat();
    float heatCapacity = 0;
    ar >> heatCapacity;
    ar.ReadInt();
    ar.ReadString();
    float uValue = 0;
    ar >> uValue;
    SkipFloats(ar, 3);
    ar.ReadInt();
    // A flag of 0 means the item's value was in force, so it replaces the record's own. With
    // ownLayer 0, a record value of 5 and an item value of 12 the result is 12; with ownLayer 1 it
    // stays 5. The flags are raised only after both tests, which need their old values.
    if (record.ownLayer == 0) {
        record.heatCapacity = heatCapacity;
    }
    if (record.ownConstruction == 0) {
        record.uValue = uValue;
    }
    record.ownLayer = 1;
    record.ownConstruction = 1;
}

void CConstrPage::Serialize(CArchive& ar) {
    CInputPage::Serialize(ar);
    // The order of these values is the archive format for both storing and loading; a change here
    // makes existing archives unreadable.
    SerializeValues(ar, area, data.heatCapacity, data.uValue, data.ownLayer, data.ownConstruction);
    // The kinds come before the items because they choose the lists in which the items are
    // resolved below.
    SerializeKinds(ar);
    if (ar.IsStoring()) {
        StoreItem(ar, data.layer);
        StoreItem(ar, data.construction);
        return;
    }
    // The link from before the load is let go first, so that an exception while the item is read
    // does not leave the element on its former layer. The construction is handled the same way.
    UseLayer(nullptr);
    UseLayer(ResolveItem<CAccLayer>(ar, *this, LayerTypeList(layerKind)));
    UseConstruction(nullptr);
    UseConstruction(ResolveItem<CConstruction>(ar, *this, ConstructionTypeList(constructionType)));
}

void CConstrPage::SerializeKinds(CArchive& ar) {
    SerializeValues(ar, layerKind, constructionType);
    if (ar.IsLoading()) {
        RequireKinds(layerKind, constructionType);
    }
}

// The item links stay the constructor's unless the record's kinds name other lists; the
// records' values become the user's own.
int CConstrPage::LoadLegacy(CArchive& ar) {
    // The older record is only ever read; a storing archive is left untouched and gets 0.
    if (ar.IsStoring()) {
        return 0;
    }
    LoadLegacyBasePart(ar);
    ar >> area;
    ar.ReadFloat();
    ar >> data.heatCapacity >> data.uValue >> data.ownLayer >> data.ownConstruction;
    // The kinds are read into locals and checked before SetKinds, so a damaged record throws while
    // the element still has its former kinds.
    const int readLayerKind = ar.ReadInt();
    const int readConstructionType = ar.ReadInt();
    RequireKinds(readLayerKind, readConstructionType);
    SetKinds(readLayerKind, readConstructionType);
    SkipFloats(ar, 3);
    // Saved before TakeLegacyItems sets both flags to 1, so that the caller still learns whether
    // the record had a U-value of its own.
    const int storedOwnConstruction = data.ownConstruction;
    TakeLegacyItems(ar, data);
    return storedOwnConstruction;
}

std::unique_ptr<XmlElem> CConstrPage::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    AddXmlAttributes(*element);
    AddKindXmlAttributes(*element);
    return element;
}

std::unique_ptr<XmlElem> CConstrPage::WriteXmlV7() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXmlV7();
    AddXmlAttributes(*element);
    AddKindXmlAttributes(*element);
    return element;
}

// Does nothing here; a derived kind overrides it to add attributes of its own, which both XML
// writers put after the common ones.
void CConstrPage::AddKindXmlAttributes(XmlElem&) {}

void CConstrPage::AddXmlAttributes(XmlElem& element) const {
    // The formats round what is stored: an area of 12.34 is written as 12.3 and reads back as
    // that.
    WriteXmlFloat(element, "area", area, "%.1f");
    WriteXmlFloat(element, "uvalue", data.uValue, "%.2f");
    WriteXmlFloat(element, "thermal_cap", data.heatCapacity, "%.1f");
    WriteXmlString(element, "construction", ChoiceXmlText(data.ownConstruction, data.construction));
    WriteXmlString(element, "internal_layer", ChoiceXmlText(data.ownLayer, data.layer));
}

void CConstrPage::AddXmlExposure(XmlElem& element) const {
    // An unexposed surface writes no coefficient, and the reader takes a missing attribute as no
    // change to the exposure.
    if (solarExposed != 0) {
        WriteXmlFloat(element, "ext_absorption_coeff", absorption, "%.2f");
    }
}

int CConstrPage::ReadXmlExposure(const XmlElem& element, CXmlReadContext& context) {
    float coefficient = absorption;
    const int read = ReadXmlFloat(context, element, "ext_absorption_coeff", coefficient, 0.0f, kMaxAbsorption,
                                  XmlUnit::None);
    // The attribute's presence alone marks the surface as exposed. Only a bad value makes the
    // result 0; a missing one counts as success.
    if (read == kXmlRead) {
        SetSolarExposure(1, coefficient);
    }
    return read == kXmlBadValue ? 0 : 1;
}

int CConstrPage::ReadXmlChildren(const XmlElem& element, CXmlReadContext& context) {
    for (const auto& child : element.GetChildren()) {
        // The first child that fails ends the reading; the children read before it are not
        // removed.
        if (child != nullptr && ReadXmlChild(*this, *child, context) == 0) {
            return 0;
        }
    }
    return 1;
}

int CConstrPage::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    ReadXmlIdentity(element);
    ReadXmlMeasureId(element);
    // The tests stop at the first bad value, so a bad area leaves the U-value, heat capacity and
    // items unread. Values taken before the bad one stay in the element, and the caller learns of
    // the failure from the 0.
    const bool bad =
        ReadXmlFloat(context, element, "area", area, kAreaRange, XmlUnit::None) == kXmlBadValue ||
        ReadXmlFloat(context, element, "uvalue", data.uValue, kUValueRange, XmlUnit::None) ==
            kXmlBadValue ||
        ReadXmlFloat(context, element, "thermal_cap", data.heatCapacity, kHeatCapacityRange, XmlUnit::None) ==
            kXmlBadValue;
    return bad ? 0 : ReadXmlItems(element, context.itemNotes.Of(*this));
}

// A name the database does not know keeps the current item, with a note; the flag follows the
// text alone.
int CConstrPage::ReadXmlItems(const XmlElem& element, CItemNotes& notes) {
    ReadXmlChoice(element, "internal_layer", GetAppContext(), LayerTypeList(layerKind), *this, data.layer,
                  data.ownLayer, notes);
    ReadXmlChoice(element, "construction", GetAppContext(), ConstructionTypeList(constructionType), *this,
                  data.construction, data.ownConstruction, notes);
    // Comes last, when both links and both flags hold what the XML chose.
    TakeItemValues();
    return 1;
}

void CConstrPage::WriteText(std::string& text) {
    // Writes eleven lines that ReadTextValues reads back by position alone, the construction
    // before the layer. A line added, dropped or moved here must be changed there too.
    text += FormatString("%.1f\n%d\n%d\n%s\n%.2f\n", area, constructionType, data.ownConstruction,
                         GetConstructionName().c_str(), data.uValue);
    text += FormatString("%d\n%d\n%s\n%.1f\n", layerKind, data.ownLayer, GetLayerName().c_str(),
                         data.heatCapacity);
    text += FormatString("%d\n%.2f\n", solarExposed, absorption);
}

bool CConstrPage::ReadOpeningsText(std::string_view& text, bool withDoors) {
    CAppContext* context = GetAppContext();
    const CElementMakers* makers = context != nullptr ? &context->State<CElementMakers>() : nullptr;
    // Returning null turns a child type down: a door where withDoors is false, anything that is
    // not an opening, and every type when there is no application context to get the makers from.
    return ReadChildrenText(text, [this, makers, withDoors](int type) -> CInputPage* {
        const bool opening = type == ElementType::Window || (withDoors && type == ElementType::Door);
        return opening && makers != nullptr ? makers->Make(type, *this) : nullptr;
    });
}

bool CConstrPage::ReadText(std::string_view& text) {
    // The base part stands first in the text and must be taken off before the values here can be
    // read by position.
    if (!CInputPage::ReadText(text)) {
        return false;
    }
    CTextLineReader lines(text);
    return ReadTextValues(lines);
}

// The kinds read choose the lists the names are looked up in; a name they do not hold leaves
// the element without that item. A kind without a list makes the text unreadable.
bool CConstrPage::ReadTextValues(CTextLineReader& lines) {
    // Everything is read into locals and tested as a whole, so a short or malformed text leaves
    // the values set below as they were.
    const float readArea = lines.Float();
    const int readConstructionType = lines.Int();
    const int ownConstruction = lines.Int();
    const std::string constructionName = ValidUtf8(lines.Text());
    const float uValue = lines.Float();
    const int readLayerKind = lines.Int();
    const int ownLayer = lines.Int();
    const std::string layerName = ValidUtf8(lines.Text());
    const float heatCapacity = lines.Float();
    const int exposed = lines.Int();
    const float coefficient = lines.Float();
    if (!lines.Ok() || LayerTypeList(readLayerKind) < 0 || ConstructionTypeList(readConstructionType) < 0) {
        return false;
    }
    area = readArea;
    constructionType = readConstructionType;
    layerKind = readLayerKind;
    // Any flag other than 0 is stored as 1.
    data.ownConstruction = ownConstruction != 0 ? 1 : 0;
    data.uValue = uValue;
    data.ownLayer = ownLayer != 0 ? 1 : 0;
    data.heatCapacity = heatCapacity;
    // The lookups need the new kinds, so they come after constructionType and layerKind are set.
    UseConstruction(
        FindInList<CConstruction>(GetAppContext(), ConstructionTypeList(constructionType), constructionName));
    UseLayer(FindInList<CAccLayer>(GetAppContext(), LayerTypeList(layerKind), layerName));
    SetSolarExposure(exposed, coefficient);
    return true;
}
