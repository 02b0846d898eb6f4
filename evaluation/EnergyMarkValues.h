// evaluation/EnergyMarkValues.h: the inputs of an energy label, with their defaults.
#pragma once

#include "platform/Time.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class CMunicipality;

namespace EnergyMarkScale {
inline constexpr int kOld = 0;
inline constexpr int kNew = 1;
inline constexpr int kNew2 = 2;
} // namespace EnergyMarkScale

// Measured energy use: per year electricity kWh, oil litres, gas Sm³, district heating kWh,
// biofuel kg, other carrier kWh, total kWh.
inline constexpr std::size_t kMeasuredYears = 3;
inline constexpr std::size_t kMeasuredAmounts = 7;
inline constexpr std::size_t kMeasuredTotal = 6;
// The technical assessments: boiler, heating, cooling, ventilation.
inline constexpr std::size_t kAssessmentCount = 4;
// The national cadastre's identifiers: matrikkelenhet, bygg, bruksenhet, adresse, vegadresse.
inline constexpr std::size_t kCadastreIdCount = 5;

// The defaults are those of a label made without a document; its construction puts the project's,
// the settings' and the clock's values over some of them.
struct CEnergyMarkValues {
    int lightingGiven = 0;       // 1: the label's lighting power replaces the zones'
    float lightingPower = 8.0f;  // [W/m²]
    int writeCertificate = 1;    // 1: the certificate XML follows the result file
    std::string certificateFile; // path of the certificate XML
    int buildingSubtype = 0;     // index into the category's subtype list
    int yearBuilt = 2000;
    std::string company; // the energy adviser's
    std::string person;  // the energy adviser
    std::array<float, kMeasuredYears> measuredYears{};
    std::array<std::array<float, kMeasuredAmounts>, kMeasuredYears> measuredAmounts{};
    CTime airtightnessDate;     // of the n50 test
    int measuredGiven = 0;      // 1: measured energy use was entered
    int measuredIncomplete = 0; // 1: only the first year counts
    int airtightnessDateGiven = 0;
    int scale = EnergyMarkScale::kNew2;
    int idInputGiven = 0; // 1: the cadastral identification is part of the label
    int idInputMode = 0;  // 0 manual (numbers and address), 1 automatic (cadastre identifiers)
    std::string sectionDescription;
    const CMunicipality* municipality = nullptr; // chosen; the program's table owns it
    int municipalityGiven = 0;                   // 1: the number was typed
    int municipalityNumber = 301;
    float gNumber = 0; // farm (gårdsnummer)
    float bNumber = 0; // use (bruksnummer)
    float sNumber = 0; // section (seksjonsnummer)
    float fNumber = 0; // leasehold (festenummer)
    std::int64_t buildingNumber = 0;
    std::string unitNumber; // dwelling unit
    std::string address;
    std::string postPlace;
    float zipNumber = 0;
    float unheatedFloorArea = 0; // [m²], added to the heated floor area for the grade
    int techCheckGiven = 0;      // 1: a technical assessment was entered
    std::array<int, kAssessmentCount> assessed{};
    std::array<int, kAssessmentCount> assessmentDone{};
    std::array<CTime, kAssessmentCount> assessmentDates{};
    int projectType = 0;  // 0 existing building, 1 new building
    int buildingCode = 3; // 0 tek97, 1 tek07, 2 tek10, 3 tek16
    std::array<std::int64_t, kCadastreIdCount> cadastreIds{};

    friend bool operator==(const CEnergyMarkValues&, const CEnergyMarkValues&) = default;
};
