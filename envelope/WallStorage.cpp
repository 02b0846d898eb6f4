// envelope/WallStorage.cpp: the wall in the project document, the older programs' record, project XML and
// clipboard text, and its reader and maker.
#include "envelope/Wall.h"

#include "envelope/HorizonXml.h"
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
#include "reference/EmbeddedRecords.h"
#include "xml/XmlElem.h"

#include <array>

namespace {

// Carries a wall through each stored form: the archive, the record of older programs, project XML
// and clipboard text. Each method lets CConstrPage handle the shared part first and then adds
// direction and horizon in a fixed order that its counterpart repeats. The text and XML readers go
// on to the openings only once the wall's own values are accepted. The registered functions create
// the wall under its parent before anything is read into it.
constexpr std::array<std::string_view, CHorizonGrid::kSectors> kSectorAttributes{
    "horizon_sector1", "horizon_sector2", "horizon_sector3", "horizon_sector4"};

int ReadWall(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CWall::Create(parent.GetDocument(), parent, -1).ReadXml(element, context);
}

CInputPage& MakeWall(CInputPage& parent) {
    return CWall::Create(parent.GetDocument(), parent, -1);
}

} // namespace

// Serves both storing and loading. Exposure and absorption pass through locals because they are
// reached by getters and a setter: storing writes the current values and sets them again
// unchanged, loading overwrites the locals and hands them on.
void CWall::Serialize(CArchive& ar) {
    if (IsLoadingOlderProgramFile(ar)) {
        LoadLegacy(ar);
        return;
    }
    CConstrPage::Serialize(ar);
    int exposed = IsSolarExposed();
    float coefficient = GetAbsorption();
    SerializeValues(ar, direction, exposed, coefficient);
    SetSolarExposure(exposed, coefficient);
    horizon.Serialize(ar);
}

void CWall::LoadLegacy(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    CConstrPage::LoadLegacy(ar);
    ar >> direction;
    // The record holds an integer and two floats here that the wall does not keep; they must still
    // be consumed, or the horizon would be read from the wrong position.
    ar.ReadInt();
    SkipFloats(ar, 2);
    horizon.Serialize(ar);
}

void CWall::AddKindXmlAttributes(XmlElem& element) {
    AddXmlExposure(element);
    WriteXmlFloat(element, "direction", direction, "%.0f");
    WriteXmlSectors(element, kSectorAttributes, horizon.GetHorizonSectors());
}

// The grid comes back as four stepped sectors, an absent sector as a clear one.
int CWall::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    if (CConstrPage::ReadXml(element, context) == 0 || ReadXmlExposure(element, context) == 0) {
        return 0;
    }
    // Only a bad value stops the reading; any other result, such as for a missing attribute, lets
    // it go on.
    if (ReadXmlFloat(context, element, "direction", direction, kDirectionRange, XmlUnit::None) ==
        kXmlBadValue) {
        return 0;
    }
    CHorizonGrid::Sectors angles{};
    if (ReadXmlSectors(context, element, kSectorAttributes, angles) == 0) {
        return 0;
    }
    horizon.SetHorizonFromSectors(angles);
    return ReadXmlChildren(element, context);
}

void CWall::WriteText(std::string& text) {
    CConstrPage::WriteText(text);
    text += FormatString("%.1f\n", direction);
    horizon.WriteText(text);
}

bool CWall::ReadText(std::string_view& text) {
    if (!CConstrPage::ReadText(text)) {
        return false;
    }
    CTextLineReader lines(text);
    // Held back until the reader has confirmed the lines, so a failed read leaves the direction as
    // it was.
    const float readDirection = lines.Float();
    horizon.ReadText(lines);
    if (!lines.Ok()) {
        return false;
    }
    direction = readDirection;
    return ReadOpeningsText(text, true);
}

void CWall::RegisterXmlReaders(CElementXmlReaders& readers) {
    readers.Register(ElementType::Zone, "facade", &ReadWall);
    readers.Register(ElementType::Measure, "facade", &ReadWall);
}

void CWall::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::Wall, &MakeWall);
}
