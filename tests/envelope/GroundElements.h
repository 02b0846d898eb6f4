// Floors and cellars in the envelope's fixture, and the database lists they choose from.
#pragma once

#include "EnvelopeFixture.h"

#include "envelope/Cellar.h"
#include "envelope/Floor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace envelope_test {

// Lists of the component database.
inline constexpr int kFloorConstructionList = 8;
inline constexpr int kCellarWallConstructionList = 5;
inline constexpr int kWallLayerList = 1;
inline constexpr int kFloorLayerList = 3;
inline constexpr int kEdgeInsulationList = 16;
inline constexpr int kGroundList = 17;
inline constexpr int kUnheatedZoneList = 19;

inline CFloor& AddFloor(CEnvelopeFixture& f, const std::string& name) {
    CFloor& floor = CFloor::Create(&f.document, f.zone, -1);
    floor.SetName(name);
    return floor;
}

inline CCellar& AddCellar(CEnvelopeFixture& f, const std::string& name) {
    CCellar& cellar = CCellar::Create(&f.document, f.zone, -1);
    cellar.SetName(name);
    return cellar;
}

// The first item of list `listIndex`, the default one.
inline CDatabaseItem* FirstItem(CEnvelopeFixture& f, int listIndex) {
    return f.database->GetList(listIndex).front().get();
}

// Agreement to four significant digits.
inline void ExpectFourDigits(float actual, double expected) {
    const double tolerance = 0.5e-3 * std::pow(10.0, std::floor(std::log10(std::fabs(expected))));
    EXPECT_NEAR(actual, expected, tolerance);
}

} // namespace envelope_test
