// envelope/DoorStorage.cpp: the door in the project document, the older programs' record, project XML and
// clipboard text, and its reader and maker.
#include "envelope/Door.h"

#include "envelope/Window.h"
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
#include "reference/DoorType.h"
#include "reference/EmbeddedRecords.h"
#include "xml/XmlElem.h"

namespace {

constexpr int kDoorTypeList = 10;

// What the door takes of the older programs' record, after name, id and children. The sizes,
// the glass, the overhang and the fins are a glazed door's, which the import takes as a window.
struct CLegacyDoorRecord {
    std::int32_t count = 0;     // doors of the size below
    float height = 0;           // [m]
    float width = 0;            // [m]
    float uValue = 0;           // typed [W/(m²K)]
    float glazedShare = 0;      // typed; above 0 for a glazed door
    float solarFactor = 0;      // typed, of the glass
    std::int32_t ownUValue = 0; // 0: the embedded door type's values count
    CWindowProjections projections;
    float typeUValue = 0;      // of the embedded door type [W/(m²K)]
    float typeGlazedShare = 0; // of the embedded door type
    float typeSolarFactor = 0; // of the embedded door type
};

CLegacyDoorRecord ReadLegacyRecord(CArchive& ar) {
    CLegacyDoorRecord record;
    ar >> record.count >> record.height >> record.width >> record.uValue >> record.glazedShare;
    SkipFloats(ar, 1);
    ar >> record.solarFactor >> record.ownUValue;
    record.projections = CWindow::ReadLegacyProjections(ar);
    ar.ReadString();
    ar >> record.typeUValue >> record.typeGlazedShare >> record.typeSolarFactor;
    SkipFloats(ar, 1);
    return record;
}

int ReadDoor(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CDoor::Create(parent.GetDocument(), parent, -1).ReadXml(element, context);
}

CInputPage& MakeDoor(CInputPage& parent) {
    return CDoor::Create(parent.GetDocument(), parent, -1);
}

} // namespace

void CDoor::Serialize(CArchive& ar) {
    if (IsLoadingOlderProgramFile(ar)) {
        LoadLegacy(ar);
        return;
    }
    CInputPage::Serialize(ar);
    SerializeValues(ar, area, data.uValue, data.ownUValue);
    if (ar.IsStoring()) {
        StoreItem(ar, data.doorType);
        return;
    }
    UseDoorType(nullptr);
    UseDoorType(ResolveItem<CDoorType>(ar, *this));
}

// The door type stays the constructor's; its record's values become the user's own. A glazed
// door goes to the import as a window, which takes the door's place once its zone is read.
void CDoor::LoadLegacy(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    LoadLegacyBasePart(ar);
    const CLegacyDoorRecord record = ReadLegacyRecord(ar);
    const bool typed = record.ownUValue != 0;
    data.ownUValue = 1;
    data.uValue = typed ? record.uValue : record.typeUValue;
    const float glazedShare = typed ? record.glazedShare : record.typeGlazedShare;
    if (!(glazedShare > 0.0f)) {
        area = record.width * record.height * static_cast<float>(record.count);
        return;
    }
    COlderProgramImport* import = GetOlderProgramImport(ar);
    if (import == nullptr) {
        return;
    }
    const CGlazedDoorRecord glazed{
        GetNameText(),     GetId(),     record.count, record.height,
        record.width,      data.uValue, glazedShare,  typed ? record.solarFactor : record.typeSolarFactor,
        record.projections};
    auto window = std::make_unique<CWindow>();
    window->LoadLegacyGlazedDoor(glazed, ar.GetContext());
    import->replacements.push_back(std::move(window));
}

std::unique_ptr<XmlElem> CDoor::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    AddXmlAttributes(*element);
    return element;
}

std::unique_ptr<XmlElem> CDoor::WriteXmlV7() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXmlV7();
    AddXmlAttributes(*element);
    return element;
}

void CDoor::AddXmlAttributes(XmlElem& element) const {
    WriteXmlFloat(element, "area", area, "%.1f");
    WriteXmlFloat(element, "uvalue", data.uValue, "%.2f");
    WriteXmlString(element, "type", data.ownUValue != 0 ? std::string(kOwnValueXml) : GetDoorTypeName());
}

// A type the database does not know keeps the door's, with a note; the flag follows the text alone.
int CDoor::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    ReadXmlIdentity(element);
    ReadXmlMeasureId(element);
    if (ReadXmlFloat(context, element, "area", area, kAreaRange, XmlUnit::None) == kXmlBadValue ||
        ReadXmlFloat(context, element, "uvalue", data.uValue, kUValueRange, XmlUnit::None) ==
            kXmlBadValue) {
        return 0;
    }
    const std::string typeName = ReadXmlString(element, "type");
    UseDoorType(
        TakeXmlItem(GetAppContext(), kDoorTypeList, typeName, data.doorType, context.itemNotes.Of(*this)));
    data.ownUValue = IsOwnValueXml(typeName) ? 1 : 0;
    return 1;
}

void CDoor::WriteText(std::string& text) {
    text +=
        FormatString("%.2f\n%d\n%s\n%.2f\n", area, data.ownUValue, GetDoorTypeName().c_str(), data.uValue);
}

// A door has no children: a text that gives it some cannot be read.
bool CDoor::ReadText(std::string_view& text) {
    if (!CInputPage::ReadText(text)) {
        return false;
    }
    CTextLineReader lines(text);
    const float readArea = lines.Float();
    const int ownUValue = lines.Int();
    const std::string typeName = ValidUtf8(lines.Text());
    const float uValue = lines.Float();
    if (!lines.Ok()) {
        return false;
    }
    area = readArea;
    data.ownUValue = ownUValue != 0 ? 1 : 0;
    data.uValue = uValue;
    UseDoorType(FindInList<CDoorType>(GetAppContext(), kDoorTypeList, typeName));
    return ReadChildrenText(text, [](int) -> CInputPage* { return nullptr; });
}

void CDoor::RegisterXmlReaders(CElementXmlReaders& readers) {
    readers.Register(ElementType::Wall, "door", &ReadDoor);
    readers.Register(ElementType::Measure, "door", &ReadDoor);
}

void CDoor::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::Door, &MakeDoor);
}
