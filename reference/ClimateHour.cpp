// reference/ClimateHour.cpp: stored order and comparison of an hour.
#include "reference/ClimateHour.h"

#include "platform/Archive.h"
#include "reference/ClimateHourRecords.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace {

// The stored order of the ten values: the sun's position comes before the fluxes.
constexpr std::array<float CClimateHour::*, 10> kStoredOrder{
    &CClimateHour::temperature,       &CClimateHour::relativeHumidity,  &CClimateHour::windSpeed,
    &CClimateHour::windDirection,     &CClimateHour::solarAzimuth,      &CClimateHour::solarAltitude,
    &CClimateHour::directNormal,      &CClimateHour::diffuseHorizontal, &CClimateHour::globalIlluminance,
    &CClimateHour::diffuseIlluminance};

// Each value as the archive stores a float: 32 bits, little-endian.
constexpr std::size_t kRecordBytes = kStoredOrder.size() * 4;
constexpr std::uint32_t kExponentBits = 0x7F800000u; // all set: an infinity or not a number

void StoreRecord(const CClimateHour& hour, std::uint8_t* record) {
    for (float CClimateHour::*value : kStoredOrder) {
        const auto bits = std::bit_cast<std::uint32_t>(hour.*value);
        record[0] = static_cast<std::uint8_t>(bits);
        record[1] = static_cast<std::uint8_t>(bits >> 8);
        record[2] = static_cast<std::uint8_t>(bits >> 16);
        record[3] = static_cast<std::uint8_t>(bits >> 24);
        record += 4;
    }
}

void LoadRecord(CClimateHour& hour, const std::uint8_t* record) {
    for (float CClimateHour::*value : kStoredOrder) {
        // The top byte is widened to unsigned before its shift, because a byte promotes to int and
        // a negative float such as -1.0, top byte 0xBF, would reach the sign bit.
        const std::uint32_t bits = record[0] | record[1] << 8 | record[2] << 16 |
                                   static_cast<std::uint32_t>(record[3]) << 24;
        // Checked on the bits before the value is assigned. Values earlier in the record have
        // already been replaced when this throws.
        if ((bits & kExponentBits) == kExponentBits) {
            throw CArchiveException(CArchiveException::Cause::Malformed, "a number that is not finite");
        }
        hour.*value = std::bit_cast<float>(bits);
        record += 4;
    }
}

} // namespace

// Moves all hours as one block without a count, so the caller must pass the same number when
// loading as when storing. 24 hours take 24 * 40 = 960 bytes.
void SerializeHours(CArchive& ar, std::span<CClimateHour> hours) {
    std::vector<std::uint8_t> records(hours.size() * kRecordBytes);
    if (ar.IsStoring()) {
        for (std::size_t i = 0; i < hours.size(); ++i) {
            StoreRecord(hours[i], records.data() + i * kRecordBytes);
        }
        ar.WriteRaw(records.data(), records.size());
        return;
    }
    ar.ReadRaw(records.data(), records.size());
    for (std::size_t i = 0; i < hours.size(); ++i) {
        LoadRecord(hours[i], records.data() + i * kRecordBytes);
    }
}

const CRuntimeClass CClimateHour::runtimeClass{"CClimateHour", 1, &CObject::runtimeClass,
                                               &CreateObject<CClimateHour>};

void CClimateHour::Serialize(CArchive& ar) {
    // A span of one gives a single hour the same 40-byte layout as an hour within a block.
    SerializeHours(ar, std::span(this, 1));
}

bool CClimateHour::IsDifferent(const CClimateHour& other) const {
    for (float CClimateHour::*value : kStoredOrder) {
        if (this->*value != other.*value) {
            return true;
        }
    }
    return false;
}
