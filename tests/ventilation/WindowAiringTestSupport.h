// Test support for the window airing: a document with a project and one zone of 40 m² holding a
// window-airing element, a run of any kind, and the archive's class registry.
#pragma once

#include "model/ZoneRunDoubles.h"

#include "model/Project.h"
#include "model/SimpleDocument.h"
#include "model/Zone.h"
#include "platform/Object.h"
#include "platform/TestContext.h"
#include "ventilation/WindowAiring.h"

#include <string>
#include <vector>

namespace airing_test {

// The outdoor and room air of a quarter hour.
struct CAir {
    float outdoor = 15.0f; // [°C]
    float room = 25.0f;    // at the start of the step [°C]
    float wind = 0.0f;     // [m/s]
};

// The element made as the insert command makes it, in June of a design summer day whose days
// are operating days.
struct CAiringFixture {
    CAiringFixture();
    CTestContext test;
    CSimpleDocument document;
    CProject& project;
    CZone& zone;
    CWindowAiring& airing;
    zone_run::CTestZoneRun run;

    // The element's inputs changed by `change`.
    template <class Change> void Edit(Change change) {
        CWindowAiringValues values = airing.GetValues();
        change(values);
        airing.SetValues(values);
    }
    // Prepares the zone and its children for the run's kind.
    void Prepare();
    // Steps the zone through quarter hour `q` of the prepared run in `air`.
    void Step(int q, const CAir& air);
    // What the element booked in the zone in the last step of quarter hour `q`.
    float Flow(int q) const; // [m³/h]
    float Loss(int q) const; // [W]
    float Conductance();     // [W/K]
    // The texts of the message boxes shown so far.
    std::vector<std::string> Messages();
};

// Inputs away from their defaults in values every stored form holds: a hinged window in the
// temperature mode, aired 22:00–06:00 from October to February, and a comment of two lines.
void FillInputs(CAiringFixture& f);

// The model's and the ventilation's persistent classes.
CClassRegistry Registry();

// The lines of a text, each without its line feed.
std::vector<std::string> Lines(const std::string& text);

} // namespace airing_test
