// reference/ClimateArchive.cpp: the climate element in project documents and in the older programs' files.
#include "reference/Climate.h"

#include "model/OlderProgramImport.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "reference/ClimateList.h"
#include "reference/Location.h"
#include "reference/OldNewClimate.h"

namespace {

// The name of the location record that follows the older programs' climate element: a record
// with an hourly year after a nonzero flag, the older location record after 0.
std::string ReadLegacyLocationName(CArchive& ar) {
    if (ar.ReadInt() != 0) {
        COldNewClimate record;
        record.Serialize(ar);
        return record.GetName();
    }
    CLocation record;
    record.Serialize(ar);
    return record.GetName();
}

} // namespace

void CClimate::Serialize(CArchive& ar) {
    if (IsLoadingOlderProgramFile(ar)) {
        LegacyLoad(ar);
        return;
    }
    CInputPage::Serialize(ar);
    if (ar.IsStoring()) {
        if (location != nullptr) {
            location->Serialize(ar);
        } else {
            CNewClimate::WritePlaceholder(ar);
        }
        return;
    }
    if (HasChildren()) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "a climate element with children");
    }
    // The climate element's own record opens every project document, before its location's year:
    // a file that fails from here on began as one and is damaged.
    ar.MarkKindRecognised();
    std::string storedName;
    CNewClimate* resolved = CNewClimate::ReadAndResolve(ar, ListFor(ar), storedName);
    TakeLocation(resolved);
    // A location renamed or replaced while it was matched with the list is known by its new
    // name from now on: the old one would find another location, or none, in the next import.
    if (resolved != nullptr && resolved->GetName() != storedName) {
        SetName(resolved->GetName());
    }
}

// The older programs' element record opens with name, id and child list; id and children are
// not used. A location of the record's name that the list lacks leaves the element on the
// location it had, or on the list's first; its name then still says which one is wanted.
void CClimate::LegacyLoad(CArchive& ar) {
    CClimateList& list = ListFor(ar);
    const std::string legacyName = ar.ReadString();
    ar.ReadInt();
    std::vector<std::unique_ptr<CObject>> children;
    SerializeObList(ar, children);
    const std::string locationName = ReadLegacyLocationName(ar);
    SetName(legacyName);
    if (CNewClimate* found = list.Find(locationName)) {
        TakeLocation(found);
        SetComment("\r\n<Importmelding: Klimadata er konvertert til timebaserte verdier>");
        return;
    }
    SetComment(
        FormatString("\r\n<Importmelding: Klimastedet i den importerte filen (%s) finnes ikke i TERVAK,"
                     "\r\nnytt klimasted må velges.>",
                     locationName.c_str()));
    if (location == nullptr && !list.GetLocations().empty()) {
        TakeLocation(list.GetLocations().front().get());
    }
}

// The list of the program whose archive it is; an element read without a program has none.
CClimateList& CClimate::ListFor(CArchive& ar) {
    AttachList(ar.GetContext());
    if (climateList == nullptr) {
        throw CArchiveException(CArchiveException::Cause::Malformed,
                                "a climate element read without the program's climate list");
    }
    return *climateList;
}
