// A project document for the tests of the technical systems: a project of a building category,
// a component database of the default items, zones, the readers of zones and of this folder's
// elements, and a run of any kind with one day of climate.
#pragma once

#include "model/Project.h"
#include "model/SimpleDocument.h"
#include "model/XmlReadContext.h"
#include "model/Zone.h"
#include "model/ZoneRunDoubles.h"
#include "platform/Object.h"
#include "platform/TestContext.h"
#include "reference/Database.h"
#include "results/GraphicsItem.h"
#include "services/GainValues.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace services_test {

using Bytes = std::vector<std::uint8_t>;

struct CServicesFixture {
    explicit CServicesFixture(int category = 3);

    // The document's tree is destroyed before the database whose items it uses.
    CTestContext test;
    std::unique_ptr<CDatabase> database;
    CSimpleDocument document;
    CProject& project;

    // A zone of `floorArea` [m²] with one construction (a building body, so that its balance
    // solves), below the project.
    CZone& AddZone(const std::string& name, float floorArea);
    CXmlReadContext Reader() { return CXmlReadContext(test.Context()); }
    // The texts of the message boxes shown so far.
    std::vector<std::string> Messages();
};

// The element tree's classes and this folder's.
CClassRegistry Registry();

// The element stored with its class tag, and read back with `context` (which must use every byte).
Bytes Store(CObject& object);
std::unique_ptr<CObject> Load(const Bytes& bytes, CAppContext* context);

// Every entry of `schedule` from hour `on` to `off`, as the schedules of the tests are given.
CDaySchedule Period(float on, float off);

// Twelve months of `value`.
CMonthValues Every(float value);

// The lines of a text, each without its line feed; a last line without one is left out.
std::vector<std::string> Lines(const std::string& text);

// The rows below the header of an input table ("Beskrivelse", "Verdi"): label and value.
using CRows = std::vector<std::pair<std::string, std::string>>;
CRows TableRows(const CGraphicsItem& item);

} // namespace services_test
