// envelope/ConstrPageGbXml.cpp: what the construction kinds share of the gbXML import: the surface's
// header, its area, its openings, and the constructions, layers and materials the file names.
#include "envelope/ConstrPage.h"

#include "envelope/Door.h"
#include "envelope/Window.h"
#include "model/GbXmlChildren.h"
#include "model/GbXmlFields.h"
#include "model/GbXmlOutline.h"
#include "platform/Numbers.h"
#include "xml/XmlElem.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view kNoUValue = "U-verdi for konstruksjonen er ikke gitt i importfilen";
constexpr const char* kOpeningLeftOut =
    "Åpningen %s er ikke importert: åpningstypen %s hører ikke til denne flaten";
constexpr std::string_view kWayOutUndecided =
    "Rommets flater i importfilen viser ikke hvilken side av flaten som vender ut; himmelretningen er "
    "tatt fra omrisset (PlanarGeometry) slik det er tegnet";
constexpr std::string_view kWayOutUntried =
    "Flaten er ikke prøvd mot rommets andre flater (for mange flater eller punkter i rommet i importfilen); "
    "himmelretningen er tatt fra omrisset (PlanarGeometry) slik det er tegnet";

// The thickness, density and specific heat of a material are taken in the units their own "unit"
// attributes name, else as written in metres, kilograms per cubic metre and J/(kg K).
constexpr CXmlRange kAnyNumber{-HUGE_VALF, HUGE_VALF};

// An element the file names by an id matches only a reference that was given.
bool Names(const XmlElem& element, const std::string& reference) {
    return !reference.empty() && ReadXmlString(element, "id") == reference;
}

bool Contains(std::span<const std::string_view> words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

} // namespace

int CConstrPage::ReadGbXmlSurfaceHeader(const XmlElem& surface, std::size_t& namedByKey) {
    const int result = ReadGbXmlHeader(surface);
    NameGbXmlElement(*this, namedByKey);
    gbXmlConstruction = ReadXmlString(surface, "constructionIdRef");
    return result;
}

int CConstrPage::ImportGbXmlWithOpenings(
    const XmlElem& surface, const CGbXmlSurfaceContext& context,
    const std::function<void(const XmlElem&, const CGbXmlOutline&)>& readGeometry, std::string_view noArea,
    std::span<const std::string_view> windowTypes, std::span<const std::string_view> doorTypes) {
    const CGbXmlUnits& units = context.units;
    ReadGbXmlSurfaceHeader(surface, context.namedByKey);
    const CGbXmlOutline outline = ReadGbXmlOutline(units, surface);
    if (readGeometry) {
        // A surface without a "RectangularGeometry" is read as one without values, so that what
        // the element keeps is noted.
        const XmlElem none("RectangularGeometry");
        const XmlElem* geometry = FindGbXmlChild(surface, "rectangulargeometry");
        readGeometry(geometry != nullptr ? *geometry : none, outline);
    }
    if (const std::optional<float> read =
            ReadGbXmlAreaOrNote(units, surface, outline, *this, kAreaRange, noArea)) {
        area = *read;
    }
    for (const auto& child : surface.GetChildren()) {
        if (child == nullptr || GetXmlElementName(*child) != "opening") {
            continue;
        }
        const std::string type = ReadXmlString(*child, "openingType");
        if (Contains(windowTypes, type)) {
            CWindow& window = CWindow::Create(GetDocument(), *this, -1);
            window.ImportGbXml(*child, units);
            NameGbXmlElement(window, context.namedByKey);
        } else if (Contains(doorTypes, type)) {
            CDoor& door = CDoor::Create(GetDocument(), *this, -1);
            door.ImportGbXml(*child, units);
            NameGbXmlElement(door, context.namedByKey);
        } else {
            AddImportNote(*this, FormatString(kOpeningLeftOut, GbXmlNoteName(*child).c_str(), type.c_str()));
        }
    }
    return 1;
}

// The rectangle's azimuth wins where the file gives both: it is what the file says of the
// surface's bearing, the outline only what follows from the order of its points, and, where the
// room could not tell which way the surface faces out, only that.
void CConstrPage::ImportGbXmlDirection(const XmlElem& geometry, const CGbXmlUnits& units, CXmlRange range,
                                       const CGbXmlFacing& outline, bool levelFacesNone, float& direction) {
    const XmlElem* azimuth = FindGbXmlChild(geometry, "azimuth");
    std::optional<float> read;
    if (azimuth != nullptr) {
        read = ReadGbXmlFloat(units, *azimuth, XmlUnit::None, range);
    } else if (outline.azimuth && range.Contains(static_cast<float>(*outline.azimuth))) {
        read = static_cast<float>(*outline.azimuth);
        if (outline.wayOut != GbXmlWayOut::kTold) {
            AddImportNote(*this, outline.wayOut == GbXmlWayOut::kUndecided ? kWayOutUndecided : kWayOutUntried);
        }
    }
    if (read) {
        direction = *read;
    } else if (azimuth != nullptr || !(outline.level && levelFacesNone)) {
        NoteGbXmlDefault(*this, azimuth, kNoDirectionNote);
    }
}

int CConstrPage::ApplyGbXmlConstruction(const XmlElem& element) {
    if (Names(element, gbXmlConstruction)) {
        bool uValueGiven = false;
        const XmlElem* refused = nullptr;
        for (const auto& child : element.GetChildren()) {
            if (child == nullptr) {
                continue;
            }
            const std::string name = GetXmlElementName(*child);
            if (name == "layerid") {
                gbXmlLayer = ReadXmlString(*child, "layerIdRef");
            } else if (name == "u-value") {
                if (const std::optional<float> value =
                        ReadGbXmlFloat(CGbXmlUnits{}, *child, XmlUnit::UValue, kUValueRange, this)) {
                    data.uValue = *value;
                    data.ownConstruction = 1;
                    uValueGiven = true;
                } else {
                    refused = child.get();
                }
            }
        }
        if (!uValueGiven) {
            NoteGbXmlDefault(*this, refused, kNoUValue);
        }
    }
    return CInputPage::ApplyGbXmlConstruction(element);
}

int CConstrPage::ApplyGbXmlLayer(const XmlElem& element) {
    if (Names(element, gbXmlLayer)) {
        if (const XmlElem* material = FindGbXmlChild(element, "materialid")) {
            gbXmlMaterial = ReadXmlString(*material, "materialIdRef");
        }
    }
    return CInputPage::ApplyGbXmlLayer(element);
}

int CConstrPage::ApplyGbXmlMaterial(const XmlElem& element) {
    if (Names(element, gbXmlMaterial)) {
        // A value given that is not one number leaves the layer as it was, noted, rather than
        // making a heat capacity of 0.
        bool refused = false;
        const auto number = [this, &element, &refused](std::string_view name, XmlUnit unit) {
            const XmlElem* child = FindGbXmlChild(element, name);
            if (child == nullptr) {
                return 0.0f;
            }
            const std::optional<float> read = ReadGbXmlFloat(CGbXmlUnits{}, *child, unit, kAnyNumber, this);
            if (!read) {
                NoteGbXmlDefault(*this, child, {});
                refused = true;
            }
            return read.value_or(0.0f);
        };
        const float capacity = number("thickness", XmlUnit::Length) * number("density", XmlUnit::Density) *
                               number("specificheat", XmlUnit::SpecificHeat) / 3600.0f;
        if (!refused && std::isfinite(capacity) && kHeatCapacityRange.Contains(capacity)) {
            data.heatCapacity = capacity;
            data.ownLayer = 1;
        }
    }
    return CInputPage::ApplyGbXmlMaterial(element);
}
