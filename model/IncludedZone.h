// model/IncludedZone.h: a zone's entry in the zone choice of an evaluation or an energy label.
#pragma once

#include <vector>

class CInputPage;

struct CIncludedZone {
    CInputPage* zone = nullptr; // link: a zone of the project, not owned
    bool included = true;
};

using CIncludedZoneList = std::vector<CIncludedZone>;
