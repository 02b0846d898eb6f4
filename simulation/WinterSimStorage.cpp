// simulation/WinterSimStorage.cpp: the design winter day in the project document (with its older
// layouts), in clipboard text, and taken over from an older program's file.
#include "simulation/WinterSim.h"

#include "model/TextLineReader.h"
#include "platform/Archive.h"
#include "simulation/OlderRunRecords.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

// Carries the winter run's values through the archive, the clipboard text and an older program's
// record. All depend on position, so writer and reader must change together. The archive has grown
// in two places, each announced by the layout marker, and LoadLayout therefore decides twice while
// reading a single stream. The text uses a different field order from the archive, so neither can
// serve as a pattern for the other.
constexpr std::string_view kImportComment =
    "\r\n<Importmelding: Simuleringsdata for dimensjonerende vinterforhold er endret i TERVAK.\r\n"
    "Dato, antall simuleringsdøgn og egendefinerte klimadata er importert>";

} // namespace

void CWinterSim::Serialize(CArchive& ar) {
    CSimPage::Serialize(ar);
    SerializeDayHead(ar);
    if (!ar.IsStoring()) {
        LoadLayout(ar);
        return;
    }
    // The first marker follows the transmissivity here, whereas the summer run puts its marker
    // first. A second one goes before the metabolism and announces the no-sun flag and the
    // constant gain after it.
    ar << transmissivity << kLayoutMarker << waterContent << groundReflection << meanTemperature << amplitude
       << outdoorCO2 << windSpeed << static_cast<std::int32_t>(climateType);
    SerializeTime(ar, maxTemperatureTime);
    ar << static_cast<std::int32_t>(constantGains) << static_cast<std::int32_t>(noPowerLimit) << clothing
       << kLayoutMarker << metabolism << static_cast<std::int32_t>(noSun) << constantGain;
}

// The older layouts lack the water content and the last three values: they keep their defaults.
void CWinterSim::LoadLayout(CArchive& ar) {
    transmissivity = ReadFiniteFloat(ar);
    // The test uses up one value in either case. With the marker, the water content follows;
    // without it, the value just read is dropped and the ground reflection comes next.
    if (ReadFiniteFloat(ar) == kLayoutMarker) {
        waterContent = ReadFiniteFloat(ar);
    }
    groundReflection = ReadFiniteFloat(ar);
    meanTemperature = ReadFiniteFloat(ar);
    amplitude = ReadFiniteFloat(ar);
    outdoorCO2 = ReadFiniteFloat(ar);
    windSpeed = ReadFiniteFloat(ar);
    climateType = ar.ReadInt();
    SerializeTime(ar, maxTemperatureTime);
    constantGains = ar.ReadInt();
    noPowerLimit = ar.ReadInt();
    clothing = ReadFiniteFloat(ar);
    const float next = ReadFiniteFloat(ar);
    // Without the marker, the value just read is itself the metabolism: 1.2 is stored as 1.2, and
    // noSun and constantGain keep what they had. This test is independent of the first, so a
    // document may have one marker and not the other.
    if (next == kLayoutMarker) {
        metabolism = ReadFiniteFloat(ar);
        noSun = ar.ReadInt();
        constantGain = ReadFiniteFloat(ar);
    } else {
        metabolism = next;
    }
    ClampLoadedValues();
    // ClampLoadedValues is inherited and cannot reach this class's private flags, so they are
    // clamped here.
    constantGains = ClampFlag(constantGains);
    noSun = ClampFlag(noSun);
}

void CWinterSim::WriteText(std::string& text) {
    CSimPage::WriteText(text);
    const CTimeFields time = maxTemperatureTime.GetLocal();
    AppendLines(text, {dayOfYear, numberOfDays, dayType, climateType});
    AppendLines(text, std::initializer_list<float>{transmissivity, waterContent, meanTemperature, amplitude,
                                                   outdoorCO2, groundReflection, windSpeed});
    AppendLines(text, {noPowerLimit, time.hour, time.minute, noSun, constantGains});
    AppendLines(text, std::initializer_list<float>{constantGain, clothing, metabolism});
}

// The run's own lines are read before any is taken: a text that ends early changes none of them.
bool CWinterSim::ReadText(std::string_view& text) {
    if (!CSimPage::ReadText(text)) {
        return false;
    }
    // The arrays take 4 + 7 + 5 + 3 = 19 lines in the order of WriteText. A new line there needs a
    // larger array and a matching place below.
    CTextLineReader reader(text);
    std::array<int, 4> head{};
    ReadLines(reader, head);
    std::array<float, 7> climate{};
    ReadLines(reader, climate);
    std::array<int, 5> options{};
    ReadLines(reader, options);
    std::array<float, 3> tail{};
    ReadLines(reader, tail);
    reader.Text();
    if (!reader.Ok()) {
        return false;
    }
    // Assignment is by position, so the tied names must keep the order in which WriteText appends
    // them.
    std::tie(dayOfYear, numberOfDays, dayType, climateType) = std::tuple_cat(head);
    std::tie(transmissivity, waterContent, meanTemperature, amplitude, outdoorCO2, groundReflection,
             windSpeed) = std::tuple_cat(climate);
    noPowerLimit = options[0];
    // Hour and minute go through TakeTextTime together, which is why the options are taken by
    // index and not tied to fields.
    TakeTextTime(options[1], options[2]);
    noSun = ClampFlag(options[3]);
    constantGains = ClampFlag(options[4]);
    std::tie(constantGain, clothing, metabolism) = std::tuple_cat(tail);
    ClampLoadedValues();
    return true;
}

void CWinterSim::ImportLegacySettings(const CExtremeSim& record) {
    dayOfYear = record.GetDayOfYear();
    numberOfDays = record.GetDayCount();
    dayType = record.GetDayType();
    transmissivity = record.GetTransmissivity();
    // Mean and amplitude are copied directly, since this run stores them in that form; the summer
    // run has to convert them. The winter options, noSun and the constant gain with its switch,
    // are not taken from the record.
    meanTemperature = record.GetMeanTemperature();
    amplitude = record.GetAmplitude();
    outdoorCO2 = record.GetCO2();
    groundReflection = record.GetGroundReflection();
    windSpeed = record.GetWindSpeed();
    maxTemperatureTime = record.GetMaxTemperatureTime();
    ClampLoadedValues();
    SetComment(std::string(kImportComment));
}
