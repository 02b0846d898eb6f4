// platform/Time.h: points in time as seconds since 1970 UTC, shown in the fixed CET/CEST zone.
#pragma once

#include <cstdint>

class CArchive;

// Calendar fields of a point in time; month 1 to 12, day 1 to 31, dayOfWeek 0 = Sunday.
struct CTimeFields {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 4;
};

// A point in time. Stored times and clock readings are shown in Central European time with
// the European summer-time rule, whatever the host's zone is.
class CTime {
public:
    CTime() = default;
    explicit CTime(std::int64_t secondsSince1970) : seconds(secondsSince1970) {}
    // The instant at which the local (CET/CEST) clock shows these fields. In the hour that the
    // spring change skips, the fields are read as standard time.
    static CTime FromLocal(int year, int month, int day, int hour, int minute, int second);

    std::int64_t GetTime() const { return seconds; }
    CTimeFields GetLocal() const;
    CTimeFields GetUtc() const;
    // Offset of the local clock from UTC at this instant: 3600 or 7200 seconds.
    int GetLocalOffset() const;

    friend bool operator==(CTime, CTime) = default;

private:
    std::int64_t seconds = 0;
};

// The archive form: the 32-bit marker 0x8000000A and the 64-bit count of seconds. Loading also
// takes the older form, a bare 32-bit count (sign-extended).
void SerializeTime(CArchive& ar, CTime& time);
