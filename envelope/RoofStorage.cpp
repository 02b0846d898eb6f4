// envelope/RoofStorage.cpp: the roof in the project document, the older programs' record, project XML and
// clipboard text, and its reader and maker.
#include "envelope/Roof.h"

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
#include "xml/XmlElem.h"

#include <array>

namespace {

// In the order of the sky grid's sectors: the northern grid's, then the southern grid's.
constexpr std::array<std::string_view, CSkyGrid::kSectors> kSectorAttributes{
    "horizon_sector_w", "horizon_sector_nw", "horizon_sector_n", "horizon_sector_ne",
    "horizon_sector_e", "horizon_sector_se", "horizon_sector_s", "horizon_sector_sw"};

// The roof joins the parent before it is read, so after a refusal (0) it is still a child there,
// holding whatever was read up to that point.
int ReadRoof(CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
    return CRoof::Create(parent.GetDocument(), parent, -1).ReadXml(element, context);
}

CInputPage& MakeRoof(CInputPage& parent) {
    return CRoof::Create(parent.GetDocument(), parent, -1);
}

} // namespace

// One routine for both loading and storing. The order of the calls is the stored format, so moving
// or inserting a value makes existing files unreadable unless loading tells the two layouts apart.
void CRoof::Serialize(CArchive& ar) {
    if (IsLoadingOlderProgramFile(ar)) {
        LoadLegacy(ar);
        return;
    }
    CConstrPage::Serialize(ar);
    // The locals start from the current values, so storing writes them. Loading overwrites them,
    // and SetSolarExposure then puts them into the roof; when storing it merely sets the same
    // values again.
    int exposed = IsSolarExposed();
    float coefficient = GetAbsorption();
    SerializeValues(ar, exposed, coefficient, direction, inclination);
    SetSolarExposure(exposed, coefficient);
    sky.Serialize(ar);
}

// The older programs' roofs were never solar-exposed: exposure and absorption stay the
// constructor's.
void CRoof::LoadLegacy(CArchive& ar) {
    // The older record is only ever read; nothing is written in that layout.
    if (ar.IsStoring()) {
        return;
    }
    CConstrPage::LoadLegacy(ar);
    ar >> direction >> inclination;
    sky.Serialize(ar);
}

// The formats round: a direction of 182.6 is written as 183 and a tilt of 36.25 keeps one decimal,
// so values read back from XML can differ slightly from those in the archive.
void CRoof::AddKindXmlAttributes(XmlElem& element) {
    AddXmlExposure(element);
    WriteXmlFloat(element, "direction", direction, "%.0f");
    WriteXmlFloat(element, "inclination", inclination, "%.1f");
    WriteXmlSectors(element, kSectorAttributes, sky.GetHorizonSectors());
}

// The grids come back as eight stepped sectors, an absent sector as a clear one.
int CRoof::ReadXml(const XmlElem& element, CXmlReadContext& context) {
    if (CConstrPage::ReadXml(element, context) == 0 || ReadXmlExposure(element, context) == 0) {
        return 0;
    }
    // Only kXmlBadValue refuses the roof; any other result lets reading go on.
    if (ReadXmlFloat(context, element, "direction", direction, kDirectionRange, XmlUnit::None) ==
            kXmlBadValue ||
        ReadXmlFloat(context, element, "inclination", inclination, kInclinationRange, XmlUnit::None) ==
            kXmlBadValue) {
        return 0;
    }
    // Collected apart from the roof, so a refused sector leaves both grids as they were.
    CSkyGrid::Sectors angles{};
    if (ReadXmlSectors(context, element, kSectorAttributes, angles) == 0) {
        return 0;
    }
    sky.SetHorizonFromSectors(angles);
    // The skylights come last, once the roof's own values have all been accepted.
    return ReadXmlChildren(element, context);
}

void CRoof::WriteText(std::string& text) {
    CConstrPage::WriteText(text);
    // ReadText takes these two lines and then the grid cells in this same order, so both methods
    // have to change together.
    text += FormatString("%.1f\n%.1f\n", direction, inclination);
    sky.WriteText(text);
}

bool CRoof::ReadText(std::string_view& text) {
    if (!CConstrPage::ReadText(text)) {
        return false;
    }
    CTextLineReader lines(text);
    // Held in locals until the grid lines have been read too. The grid makes the same Ok check on
    // the same reader before it changes, so direction, tilt and sky are replaced together or not
    // at all; what the base has read by then stays.
    const float readDirection = lines.Float();
    const float readInclination = lines.Float();
    sky.ReadText(lines);
    if (!lines.Ok()) {
        return false;
    }
    direction = readDirection;
    inclination = readInclination;
    return ReadOpeningsText(text, false);
}

void CRoof::RegisterXmlReaders(CElementXmlReaders& readers) {
    // Registered for both parents, since a measure can hold a roof of its own just as a zone does.
    readers.Register(ElementType::Zone, "roof", &ReadRoof);
    readers.Register(ElementType::Measure, "roof", &ReadRoof);
}

void CRoof::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::Roof, &MakeRoof);
}
