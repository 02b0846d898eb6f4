// reference/ClimateHourRecords.h: the stored records of consecutive hours, in one piece.
#pragma once

#include <span>

class CArchive;
class CClimateHour;

// Stores or loads the records of `hours` one after the other, as each hour's Serialize would,
// with one copy to or from the archive: a climate year holds 8 760 of them. A value that is not
// finite is refused as the archive refuses such a float.
void SerializeHours(CArchive& ar, std::span<CClimateHour> hours);
