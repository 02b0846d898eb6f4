// reference/ClimateXml.cpp: the climate element in project XML, in gbXML building models and in the version-7
// export.
#include "reference/Climate.h"

#include "model/ElementDocument.h"
#include "model/ElementType.h"
#include "model/ElementXmlReaders.h"
#include "model/XmlFields.h"
#include "model/XmlReadContext.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "reference/ClimateList.h"
#include "xml/XmlElem.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

// A gbXML location beyond this distance from every location of the list is not matched [km].
constexpr float kNearestLimit = 100.0f;

constexpr std::string_view kLineBreak = "\r\n";

// A gbXML position's latitude or longitude [degrees] into `out`; false, and 0, when its text
// holds no number or several: the location is then as good as not given.
bool ReadDegrees(const XmlElem& element, const CXmlReadContext& context, float& out) {
    const std::optional<float> degrees = ReadXmlContentFloat(context.units, element, 0, XmlUnit::None);
    out = degrees.value_or(0.0f);
    return degrees.has_value();
}

constexpr std::array<std::string_view, 12> kAlbedoAttributes{
    "albedo_jan", "albedo_feb", "albedo_mar", "albedo_apr", "albedo_may", "albedo_jun",
    "albedo_jul", "albedo_aug", "albedo_sep", "albedo_oct", "albedo_nov", "albedo_dec"};

// The letters the hour-value file name spells out in plain ASCII.
struct CLetterSpelling {
    char32_t letter;
    std::string_view spelling;
};
constexpr std::array<CLetterSpelling, 3> kFileNameSpellings{{{U'ø', "o"}, {U'å', "a"}, {U'æ', "ae"}}};

// Lower case of the ASCII and Latin-1 capitals (À to Þ, without the multiplication sign).
char32_t LowerLatin1(char32_t c) {
    const bool ascii = c >= U'A' && c <= U'Z';
    const bool latin1 = c >= U'\u00C0' && c <= U'\u00DE' && c != U'\u00D7';
    return ascii || latin1 ? c + 0x20 : c;
}

// The version-7 format names a location's hourly values by its name in lower case, with ø, å
// and æ spelt out.
std::string HourValueFileName(std::string_view name) {
    std::string fileName;
    std::size_t position = 0;
    while (position < name.size()) {
        const char32_t c = LowerLatin1(DecodeUtf8(name, position));
        const auto spelled = std::find_if(kFileNameSpellings.begin(), kFileNameSpellings.end(),
                                          [c](const CLetterSpelling& s) { return s.letter == c; });
        if (spelled != kFileNameSpellings.end()) {
            fileName += spelled->spelling;
        } else {
            AppendUtf8(fileName, c);
        }
    }
    return fileName;
}

int ReadDocumentClimate(CInputPage& project, const XmlElem& element, CXmlReadContext& context) {
    IElementDocument* document = project.GetDocument();
    CInputPage* climate = document != nullptr ? document->GetClimate() : nullptr;
    if (climate == nullptr || !climate->IsKindOf(&CClimate::runtimeClass)) {
        return 1; // nothing to read into
    }
    return static_cast<CClimate&>(*climate).ReadXml(element, context);
}

} // namespace

void RegisterClimateXmlReader(CElementXmlReaders& readers) {
    readers.Register(ElementType::Project, GetElementTypeInfo(ElementType::Climate).xmlTag,
                     &ReadDocumentClimate);
}

// The element's name is its location's, never the file's.
int CClimate::ReadXml(const XmlElem& element, const CXmlReadContext& context) {
    AttachList(&context.app);
    const std::string keptName = GetNameText();
    ReadXmlIdentity(element);
    SetName(keptName);
    const std::string locationName = ReadXmlString(element, "name");
    CNewClimate* found = FindLocation(locationName);
    if (found == nullptr) {
        context.ShowMessage(
            FormatString("Feil ved lesing av xml-fil: Ukjent klimasted ('%s')", locationName.c_str()));
        return 0;
    }
    TakeLocationAndName(found);
    return 1;
}

// A name found ends the read: a position given beside it is not looked at.
void CClimate::ReadGbXmlLocation(const XmlElem& element, const CXmlReadContext& context) {
    AttachList(&context.app);
    if (element.GetChildCount() == 0) {
        return;
    }
    SetComment(std::string());
    float latitude = 0;
    float longitude = 0;
    bool hasLatitude = false;
    bool hasLongitude = false;
    for (const auto& child : element.GetChildren()) {
        if (child == nullptr) {
            continue;
        }
        const std::string tag = GetXmlElementName(*child);
        if (tag == "name" && SetLocationByName(ReadXmlContentText(*child, 0)) == 1) {
            return;
        }
        if (tag == "latitude") {
            hasLatitude = ReadDegrees(*child, context, latitude);
        } else if (tag == "longitude") {
            hasLongitude = ReadDegrees(*child, context, longitude);
        }
    }
    if (hasLatitude && hasLongitude) {
        SetNearestLocation(latitude, longitude);
        return;
    }
    SetComment(
        "<IMPORTMELDING: Filen inneholder ikke kjent navn eller posisjon for klimasted; beholder Oslo>" +
        std::string(kLineBreak));
}

int CClimate::SetLocationByName(const std::string& name) {
    CNewClimate* found = FindLocation(name);
    if (found == nullptr) {
        SetComment(GetComment() + std::string(kLineBreak) +
                   "<IMPORTMELDING: Klimastedet finnes ikke i klimadatabasen: " + name + ">");
        return 0;
    }
    TakeLocationAndName(found);
    // On the comment's first line, as the import's other notes start an empty comment.
    SetComment("<IMPORTMELDING: Klimasted satt etter navn (" + name + ")>");
    return 1;
}

// Of locations at the same smallest distance the first in the list is taken.
void CClimate::SetNearestLocation(float latitude, float longitude) {
    float smallest = kNearestLimit;
    CNewClimate* nearest = nullptr;
    if (climateList != nullptr) {
        for (const auto& candidate : climateList->GetLocations()) {
            const float distance = candidate->GetDistance(latitude, longitude);
            if (distance < smallest) {
                smallest = distance;
                nearest = candidate.get();
            }
        }
    }
    if (nearest == nullptr) {
        SetComment("<IMPORTMELDING: Avstanden fra nærmeste klimasted til gitt posisjon er mer enn 100 km; "
                   "Beholder Oslo.>" +
                   std::string(kLineBreak));
        return;
    }
    TakeLocationAndName(nearest);
    SetComment("<IMPORTMELDING: Klimasted er satt etter gitt posisjon. Nærmeste klimasted i databasene er " +
               nearest->GetName() + "." + FormatString(" Avstand fra gitt posisjon: %.0f km>", smallest) +
               std::string(kLineBreak));
}

std::unique_ptr<XmlElem> CClimate::WriteXmlV7() {
    const CExactXmlNumbers exact; // for the version-7 export alone
    std::unique_ptr<XmlElem> element = CInputPage::WriteXmlV7();
    WriteXmlString(*element, "hour_val_file", HourValueFileName(GetNameText()));
    if (location == nullptr) {
        return element;
    }
    WriteXmlFloat(*element, "latitude", location->GetLatitude(), "%.2f");
    WriteXmlFloat(*element, "longitude", location->GetLongitude(), "%.2f");
    WriteXmlFloat(*element, "mean_temperature", location->GetAnnualMeanTemperature(), "%.1f");
    WriteXmlFloat(*element, "time_zone", location->GetTimeZone(), "%.1f");
    WriteXmlFloat(*element, "dim_summer_temperature", location->GetDesignSummerTemperature(), "%.1f");
    WriteXmlFloat(*element, "dim_winter_temperature", location->GetDesignWinterTemperature(), "%.1f");
    WriteXmlString(*element, "albedo", "std");
    for (std::size_t month = 0; month < kAlbedoAttributes.size(); ++month) {
        WriteXmlFloat(*element, kAlbedoAttributes[month], location->GetAlbedo(static_cast<int>(month)),
                      "%.2f");
    }
    return element;
}
