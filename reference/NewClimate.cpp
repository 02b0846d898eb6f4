// reference/NewClimate.cpp: a location's data, users, comparison and statistics.
#include "reference/NewClimate.h"

#include "reference/Climate.h"
#include "reference/SolarGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Implements a location's defaults, comparison, key figures and distance, and keeps the climate
// elements that use it. Location and elements hold plain pointers to each other, so when a copy
// replaces a location, RepointUsers must run on the copy or its users still point at the original.
constexpr const char* kDefaultName = "Std. klima";
constexpr float kEarthRadius = 6371.0f; // [km]

} // namespace

const CRuntimeClass CNewClimate::runtimeClass{"CNewClimate", 1, &CObject::runtimeClass,
                                              &CreateObject<CNewClimate>};

CNewClimate::CNewClimate() : name(kDefaultName) {}

void CNewClimate::SetPosition(float newLatitude, float newLongitude) {
    latitude = newLatitude;
    longitude = newLongitude;
}

void CNewClimate::SetUser(CClimate* element) {
    // Null and repeated registrations are ignored, so a single ClearUser is enough to remove an
    // element.
    if (element != nullptr && !IsUsedBy(element)) {
        users.push_back(element);
    }
}

void CNewClimate::ClearUser(CClimate* element) {
    std::erase(users, element);
}

bool CNewClimate::IsUsedBy(const CClimate* element) const {
    return std::find(users.begin(), users.end(), element) != users.end();
}

void CNewClimate::RepointUsers() {
    for (CClimate* user : users) {
        // Must leave `users` unchanged, since adding or erasing an entry would invalidate the loop
        // running over it.
        user->SetLocationPtr(this);
        user->SetName(name);
    }
}

// Compares the floats exactly, without a tolerance.
bool CNewClimate::IsDifferent(const CNewClimate& other) const {
    return latitude != other.latitude || longitude != other.longitude || timeZone != other.timeZone ||
           designWinterDay.IsDifferent(other.designWinterDay) ||
           designSummerDay.IsDifferent(other.designSummerDay) || year.IsDifferent(other.year);
}

ClimateKeyFigures CNewClimate::GetKeyFigures() const {
    ClimateKeyFigures figures;
    figures.latitude = latitude;
    figures.longitude = longitude;
    figures.designSummerMeanTemp = designSummerDay.GetMeanTemperatureN50();
    figures.designWinterMeanTemp = designWinterDay.GetTemperature();
    figures.annualMeanTemp = year.GetAnnualMeanTemperature();
    figures.annualMeanGlobalRadiation = year.GetAnnualMeanGlobalRadiation();
    figures.annualMeanRH = year.GetAnnualMeanRH();
    figures.annualMeanWind = year.GetAnnualMeanWind();
    return figures;
}

float CNewClimate::GetDistance(float otherLatitude, float otherLongitude) const {
    const float phi1 = otherLatitude * kRadiansPerDegree;
    const float phi2 = latitude * kRadiansPerDegree;
    const float lambda1 = otherLongitude * kRadiansPerDegree;
    const float lambda2 = longitude * kRadiansPerDegree;
    // Degrees of longitude shrink with the cosine of the latitude, taken midway between the two
    // points: at 60° one degree counts as about 55.6 km, against 111.2 km for a degree of
    // latitude.
    const float x = (lambda2 - lambda1) * std::cos((phi1 + phi2) / 2.0f);
    const float y = phi2 - phi1;
    return kEarthRadius * std::sqrt(x * x + y * y);
}
