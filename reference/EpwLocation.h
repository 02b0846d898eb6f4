// reference/EpwLocation.h: a climate location converted from a weather year in the EPW text format.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class CNewClimate;

// Builds a location named `name` from the text of an EPW file: position and time zone from its
// LOCATION line; from each of the 8760 hourly rows (after the eight header lines, in calendar
// order, no 29 February) the temperature, relative humidity, wind direction and speed, direct
// normal and diffuse horizontal radiation and the global and diffuse illuminances; the sun's
// position of every hour from the location's own solar geometry. Monthly pairs and design days
// keep their defaults. The text is treated as hostile: on any fault (a missing or malformed
// line, a value out of range or marked missing) the result is null and `error` names the line.
std::unique_ptr<CNewClimate> ReadEpwLocation(std::string_view text, const std::string& name,
                                             std::string& error);
