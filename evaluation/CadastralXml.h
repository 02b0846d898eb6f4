// evaluation/CadastralXml.h: the building unit's cadastral data, read from the XML file that the
// cadastre gives out for the energy label.
#pragma once

#include "evaluation/EnergyMarkValues.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class CMunicipality;
class CMunicipalityList;
class CXmlReadContext;

// What a cadastral file gives. The optional numbers stay as the label has them when the file
// leaves them out.
struct CCadastralData {
    const CMunicipality* municipality = nullptr;
    float gNumber = 0;
    float bNumber = 0;
    std::optional<float> sNumber;
    std::optional<float> fNumber;
    std::int64_t buildingNumber = 0;
    std::string unitNumber;
    std::string address;
    std::string postPlace;
    std::optional<float> zipNumber;
    std::array<std::int64_t, kCadastreIdCount> ids{};
};

// Reads the file at `path` whole: its data, or nothing after the message of the first fault
// (shown through `context`). The municipality is looked up in `list` by its number.
std::optional<CCadastralData> ReadCadastralXml(const std::string& path, const CXmlReadContext& context,
                                               const CMunicipalityList* list);
