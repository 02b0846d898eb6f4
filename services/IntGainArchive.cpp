// services/IntGainArchive.cpp: the internal gains in the project document, the older programs' record,
// and the occupants of older files turned into internal gains.
#include "services/IntGain.h"

#include "model/OlderProgramImport.h"
#include "platform/Archive.h"
#include "reference/DatabaseItemOf.h"
#include "reference/EmbeddedRecords.h"
#include "reference/MonthlySineValue.h"
#include "services/IntGainParts.h"
#include "services/Persons.h"

#include <vector>

namespace {

// Written before the per-month flags; the older layout starts with the lighting flag instead
// and has no flag for persons.
constexpr std::int32_t kLayoutMarker = 128;
constexpr std::size_t kOlderLayoutFlags = 3;

constexpr const char* kLegacyGainsNote =
    "\r\n<Importmelding: Ved importering er det antatt 100% varmetilskudd for belysning og utstyr.>";
constexpr const char* kLegacyPersonsNote =
    "\r\n<Importmelding: I TERVAK er varmetilskudd fra personer en del av interlastelementet\r\n"
    "Bekledning og aktivitetsnivå angis i sommer/vintersimuleringselementet.>";

// The older programs assumed that all of the lighting and equipment power heats the zone [%].
constexpr float kLegacyGainShare = 100.0f;

void SerializePerMonthFlags(CArchive& ar, std::array<int, GainPart::kCount>& perMonth) {
    if (ar.IsStoring()) {
        ar << kLayoutMarker;
        SerializeValues(ar, perMonth);
        return;
    }
    const std::int32_t first = ar.ReadInt();
    if (first == kLayoutMarker) {
        SerializeValues(ar, perMonth);
        return;
    }
    perMonth[0] = first;
    for (std::size_t part = 1; part < kOlderLayoutFlags; ++part) {
        ar >> perMonth[part];
    }
}

// A month: its 21 values, then per quarter hour the lighting, equipment and persons entries.
void SerializeMonth(CArchive& ar, CIntGainValues& values, std::size_t month) {
    static constexpr std::array<CMonthField, kStoredMonthValues> kFields = StoredMonthFields(false);
    for (const CMonthField field : kFields) {
        SerializeField(ar, (values.*field)[month]);
    }
    for (std::size_t q = 0; q < kSlotsPerDay; ++q) {
        for (const CScheduleField schedule : kScheduleFields) {
            SerializeField(ar, (values.*schedule)[month].day[q]);
        }
    }
}

// What the older programs' record holds of one month of lighting or equipment.
struct CLegacyLoad {
    float off = 0; // [W/m²]
    float on = 0;
    float holiday = 0;
    float start = 0; // [h]
    float end = 0;
};

CLegacyLoad ReadLegacyLoad(CArchive& ar) {
    CLegacyLoad load;
    ar >> load.off >> load.on >> load.holiday >> load.start >> load.end;
    return load;
}

void TakeLegacyLoad(CIntGainValues& values, const CScheduledPart& part, std::size_t month,
                    const CLegacyLoad& load) {
    (values.*part.value[GainPeriod::kOff])[month] = load.off;
    (values.*part.value[GainPeriod::kOn])[month] = load.on;
    (values.*part.value[GainPeriod::kHoliday])[month] = load.holiday;
    for (const CMonthField share : part.share) {
        (values.*share)[month] = kLegacyGainShare;
    }
    FillSchedule((values.*part.schedule)[month].day, load.start, load.end);
}

} // namespace

// While an input file of the older programs is imported, their record is read instead; storing
// always writes the current layout.
void CIntGain::Serialize(CArchive& ar) {
    if (IsLoadingOlderProgramFile(ar)) {
        LoadLegacy(ar);
        return;
    }
    CInputPage::Serialize(ar);
    SerializePerMonthFlags(ar, values.perMonth);
    SerializeValues(ar, values.used);
    for (std::size_t month = 0; month < 12; ++month) {
        SerializeMonth(ar, values, month);
    }
}

// The record's moisture becomes the tap water's vapour, without tap-water power; the values the
// record does not hold stay those of an element without document.
void CIntGain::LoadLegacy(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    SetName(ar.ReadString());
    SetStoredId(ar.ReadInt());
    std::vector<std::unique_ptr<CInputPage>> children;
    SerializeObList(ar, children);
    std::array<std::int32_t, 3> perMonth{};
    std::array<std::int32_t, 3> used{};
    SerializeValues(ar, perMonth);
    SerializeValues(ar, used);
    for (std::size_t m = 0; m < 12; ++m) {
        TakeLegacyLoad(values, kLightingPart, m, ReadLegacyLoad(ar));
        TakeLegacyLoad(values, kEquipmentPart, m, ReadLegacyLoad(ar));
        SkipFloats(ar, 1);
        const float vapourOn = ar.ReadFloat();
        values.vapourOff[m] = ar.ReadFloat();
        SkipFloats(ar, 2);
        if (used[GainPart::kTapWater] != 0) {
            values.vapourOn[m] = vapourOn;
            values.tapWaterOn[m] = values.tapWaterOff[m] = 0.0f;
        }
    }
    values.perMonth[GainPart::kLighting] = perMonth[GainPart::kLighting];
    values.perMonth[GainPart::kEquipment] = perMonth[GainPart::kEquipment];
    values.used = {used[GainPart::kLighting], used[GainPart::kEquipment],
                   used[GainPart::kTapWater] != 0 ? 1 : 0, 0};
    if (used[GainPart::kTapWater] != 0) {
        values.perMonth[GainPart::kTapWater] = perMonth[GainPart::kTapWater];
    }
    SetComment(kLegacyGainsNote);
}

// The occupants' heat per person follows the year between their winter and summer value.
void CIntGain::TakeLegacyPersons(const CPersons& persons) {
    const CPersonsValues& source = persons.GetValues();
    SetName(persons.GetNameText());
    SetStoredId(persons.GetId());
    values.used = {0, 0, 0, 1};
    values.perMonth[GainPart::kPersons] = source.perMonth;
    for (std::size_t m = 0; m < 12; ++m) {
        values.personsSchedule[m].day = source.schedule[m];
        const float heat =
            MonthlySineValue(static_cast<int>(m), source.winter.heatGain, source.summer.heatGain);
        values.personsOn[m] = source.countOn[m] * heat;
        values.personsOff[m] = source.countOff[m] * heat;
        values.personsHoliday[m] = source.countHoliday[m] * heat;
    }
    SetComment(kLegacyPersonsNote);
}

void CIntGain::DivideByArea(float floorArea) {
    if (!(floorArea > 0.0f)) {
        return;
    }
    for (const CMonthField field : kPersonsPart.value) {
        for (float& value : values.*field) {
            value /= floorArea;
        }
    }
}
