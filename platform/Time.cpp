// platform/Time.cpp: civil calendar arithmetic and the CET/CEST rule.
#include "platform/Time.h"

#include "platform/Archive.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::uint32_t kTime64Marker = 0x8000000A;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CTimeFields CivilFromSeconds(std::int64_t t) {
    std::int64_t days = t / kSecondsPerDay;
    std::int64_t rest = t % kSecondsPerDay;
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    CTimeFields f;
    f.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    f.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    f.year = static_cast<int>(yoe + era * 400 + (f.month <= 2));
    f.hour = static_cast<int>(rest / 3600);
    f.minute = static_cast<int>(rest / 60 % 60);
    f.second = static_cast<int>(rest % 60);
    f.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7); // 1970-01-01 was a Thursday
    return f;
}

// UTC instant of 01:00 UTC on the last Sunday of a month: when summer time starts or ends.
std::int64_t LastSundayAtOneUtc(int year, int month) {
    const int lastDay = 31; // March and October both have 31 days
    const std::int64_t days = DaysFromCivil(year, month, lastDay);
    const std::int64_t dayOfWeek = ((days % 7) + 11) % 7;
    return (days - dayOfWeek) * kSecondsPerDay + 3600;
}

// The calendar, and with it the summer-time rule, repeats every 400 years (a whole number of
// days). A time further out than any real date, which a damaged file may hold, is moved by whole
// cycles, so that its clock time stays the same and the arithmetic stays within range.
std::int64_t WithinCalendarRange(std::int64_t t) {
    constexpr std::int64_t kCycle = 146097 * kSecondsPerDay;
    constexpr std::int64_t kLimit = 1000 * kCycle;
    return (t < -kLimit || t > kLimit) ? t % kCycle : t;
}

int LocalOffsetAt(std::int64_t t) {
    const int year = CivilFromSeconds(t).year;
    const bool summer = t >= LastSundayAtOneUtc(year, 3) && t < LastSundayAtOneUtc(year, 10);
    return summer ? 7200 : 3600;
}

} // namespace

int CTime::GetLocalOffset() const { return LocalOffsetAt(WithinCalendarRange(seconds)); }

CTimeFields CTime::GetUtc() const { return CivilFromSeconds(WithinCalendarRange(seconds)); }

CTimeFields CTime::GetLocal() const {
    const std::int64_t t = WithinCalendarRange(seconds);
    return CivilFromSeconds(t + LocalOffsetAt(t));
}

CTime CTime::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t local = DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    const CTime standard(local - 3600);
    if (standard.GetLocalOffset() == 3600) {
        return standard;
    }
    const CTime summer(local - 7200);
    return summer.GetLocalOffset() == 7200 ? summer : standard;
}

void SerializeTime(CArchive& ar, CTime& time) {
    if (ar.IsStoring()) {
        ar << kTime64Marker;
        ar.WriteInt64(time.GetTime());
        return;
    }
    const std::uint32_t first = ar.ReadUInt();
    if (first == kTime64Marker) {
        time = CTime(ar.ReadInt64());
    } else {
        time = CTime(static_cast<std::int32_t>(first));
    }
}
