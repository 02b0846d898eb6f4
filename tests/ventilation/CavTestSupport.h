// Test support for the ventilation elements: a document with a project and one zone holding a
// ventilation element, a run, and the archive's class registry.
#pragma once

#include "model/ZoneRunDoubles.h"

#include "model/Project.h"
#include "model/SimpleDocument.h"
#include "model/Zone.h"
#include "platform/Object.h"
#include "platform/TestContext.h"
#include "results/Table.h"
#include "ventilation/CAV.h"
#include "xml/XmlElem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cav_test {

inline constexpr float kFloorArea = 100.0f; // of the fixture's zone [m²]

// A project of `category` and a zone of 100 m² and 250 m³ in it; the run is a design winter day
// at 0 °C without power limits.
struct CZoneFixture {
    explicit CZoneFixture(int category);
    CTestContext test;
    CSimpleDocument document;
    CProject& project;
    CZone& zone;
    zone_run::CTestZoneRun run;

    // Prepares the run of the zone and its elements for the run's kind.
    void Prepare();
    // Steps the zone through quarter hour `q` of the prepared run with the room air at `roomTemp`
    // [°C] and `roomHumidity` [g/kg] at its start.
    void Step(int q, float roomTemp, float roomHumidity = 6.0f);
    // `element` stored with its class tag, and read back as an object of class `expected` that is
    // appended to the zone, with the context of the fixture as the project document's archives
    // have it.
    std::vector<std::uint8_t> Store(CInputPage& element);
    CInputPage& LoadChild(const std::vector<std::uint8_t>& bytes, const CRuntimeClass& expected);
    // The texts of the message boxes shown so far.
    std::vector<std::string> Messages();
};

// The zone with a constant-air-volume element made as the insert command makes it.
struct CCavFixture : CZoneFixture {
    explicit CCavFixture(int category = 3);
    CCAV& cav;

    // The element's inputs changed by `change`.
    template <class Change> void Edit(Change change) {
        CCavValues values = cav.GetValues();
        change(values);
        cav.SetValues(values);
    }
    CCAV& Load(const std::vector<std::uint8_t>& bytes);
};

// Inputs away from their defaults in values that the XML and the text formats hold, all of them
// that a balanced system with a variable supply temperature writes to XML; a heat pump, a
// contamination risk and a comment of two lines.
void FillInputs(CCavFixture& f);

// The element's own part of the document layout, without its class tag, and the size of the
// element base's part at its front [bytes].
std::vector<std::uint8_t> OwnPart(CInputPage& element);
std::size_t BasePartSize(CInputPage& element);
// The little-endian int at `offset` of `bytes`.
std::int32_t IntAt(const std::vector<std::uint8_t>& bytes, std::size_t offset);
// Reads the element's own part into a new element of class T appended to the fixture's zone.
template <class T> T& LoadOwnPart(CZoneFixture& f, const std::vector<std::uint8_t>& bytes) {
    auto& element = f.zone.AddChild(std::make_unique<T>(), -1);
    ReadOwnPart(f, element, bytes);
    return element;
}
void ReadOwnPart(CZoneFixture& f, CInputPage& element, const std::vector<std::uint8_t>& bytes);

// The names of the attributes of `element`, in their order.
std::vector<std::string> AttributeNames(const XmlElem& element);
// Reads `xml`, one element, below the fixture's zone with the reader the zone finds for it: the
// result. The new element is the zone's last child.
int ReadZoneChild(CZoneFixture& f, const std::string& xml);
// The start of the message of a value out of its range.
inline constexpr const char* kRangeMessage = "Feil ved lesing av xml-fil: Tillatt intervall for variabelen";

// The label and value of each row of an input table below its header.
using CRows = std::vector<std::pair<std::string, std::string>>;
CRows Rows(const CTable& table);

// The text after the type line of `element`'s clipboard text, as the paste hands it to a new element.
std::string PastedPart(CInputPage& element);
// The lines of `text`, each ended by a line feed; and back.
std::vector<std::string> Lines(const std::string& text);
std::string Join(const std::vector<std::string>& lines);

// The model's and the ventilation's persistent classes.
CClassRegistry Registry();

} // namespace cav_test
