// simulation/SummerSimStorage.cpp: the design summer day in the project document (with its older
// layout), in clipboard text, and taken over from an older program's file.
#include "simulation/SummerSim.h"

#include "model/TextLineReader.h"
#include "platform/Archive.h"
#include "simulation/OlderRunRecords.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

// Moves the summer run's values in and out of a binary archive, clipboard text and an older
// program's record. Archive and text hold bare values without names, so a writer and its reader
// must list them in the same order; a value added to one side alone shifts all that follow.
// Archive loading starts in LoadLayout, which hands over to LoadOlderLayout when the layout marker
// is absent. Each route that takes values in calls ClampLoadedValues once they are set, so new
// loading code needs that call too.
constexpr std::string_view kImportComment =
    "\r\n<Importmelding: Simuleringsdata for dimensjonerende sommerforhold er endret i TERVAK.\r\n"
    "Dato, antall simuleringsdøgn og egendefinerte klimadata er importert>";

} // namespace

void CSummerSim::Serialize(CArchive& ar) {
    CSimPage::Serialize(ar);
    SerializeDayHead(ar);
    // The base part and the day head run through the same calls in both directions. The rest
    // splits, because loading must first find out which layout it has.
    if (!ar.IsStoring()) {
        LoadLayout(ar);
        return;
    }
    // The marker stands where the older layout has its transmissivity, which lets LoadLayout tell
    // the two apart from one value. Highest temperature goes before lowest here, the reverse of
    // the clipboard text.
    ar << kLayoutMarker << transmissivity << waterContent << groundReflection << highestTemperature
       << lowestTemperature << outdoorCO2 << windSpeed << static_cast<std::int32_t>(climateType)
       << static_cast<std::int32_t>(designSet);
    SerializeTime(ar, maxTemperatureTime);
    ar << static_cast<std::int32_t>(noPowerLimit) << clothing << metabolism;
}

void CSummerSim::LoadLayout(CArchive& ar) {
    const float first = ReadFiniteFloat(ar);
    // An exact comparison works because the marker is written from the same constant. The value
    // has already left the archive, so it is handed on as the older layout's transmissivity
    // instead of being read again.
    if (first != kLayoutMarker) {
        LoadOlderLayout(ar, first);
        return;
    }
    transmissivity = ReadFiniteFloat(ar);
    waterContent = ReadFiniteFloat(ar);
    groundReflection = ReadFiniteFloat(ar);
    highestTemperature = ReadFiniteFloat(ar);
    lowestTemperature = ReadFiniteFloat(ar);
    outdoorCO2 = ReadFiniteFloat(ar);
    windSpeed = ReadFiniteFloat(ar);
    climateType = ar.ReadInt();
    designSet = ClampFlag(ar.ReadInt());
    SerializeTime(ar, maxTemperatureTime);
    noPowerLimit = ar.ReadInt();
    clothing = ReadFiniteFloat(ar);
    metabolism = ReadFiniteFloat(ar);
    ClampLoadedValues();
}

// The older layout keeps a daily mean and amplitude, and no water content or design set.
void CSummerSim::LoadOlderLayout(CArchive& ar, float storedTransmissivity) {
    transmissivity = storedTransmissivity;
    // This value is dropped, but the read must stay: without it the ground reflection and all
    // later fields would be taken one place too early.
    ReadFiniteFloat(ar);
    groundReflection = ReadFiniteFloat(ar);
    const float mean = ReadFiniteFloat(ar);
    const float amplitude = ReadFiniteFloat(ar);
    outdoorCO2 = ReadFiniteFloat(ar);
    windSpeed = ReadFiniteFloat(ar);
    climateType = ar.ReadInt();
    SerializeTime(ar, maxTemperatureTime);
    noPowerLimit = ar.ReadInt();
    clothing = ReadFiniteFloat(ar);
    metabolism = ReadFiniteFloat(ar);
    // This run stores the two extremes, so they are derived here: a mean of 22 and an amplitude of
    // 6 give 16 and 28.
    SetTemperatures(mean - amplitude, mean + amplitude);
    ClampLoadedValues();
}

void CSummerSim::WriteText(std::string& text) {
    CSimPage::WriteText(text);
    const CTimeFields time = maxTemperatureTime.GetLocal();
    AppendLines(text, {dayOfYear, numberOfDays, dayType, climateType, designSet});
    AppendLines(text,
                std::initializer_list<float>{transmissivity, waterContent, lowestTemperature,
                                             highestTemperature, outdoorCO2, groundReflection, windSpeed});
    // Only the local hour and minute of the time of maximum go into the text; its date does not.
    AppendLines(text, {noPowerLimit, time.hour, time.minute});
    AppendLines(text, std::initializer_list<float>{clothing, metabolism});
}

// The run's own lines are read before any is taken: a text that ends early changes none of them.
bool CSummerSim::ReadText(std::string_view& text) {
    if (!CSimPage::ReadText(text)) {
        return false;
    }
    // The four arrays below cover 5 + 7 + 3 + 2 = 17 lines, grouped by number type just as
    // WriteText appends them. Failure at this stage leaves these fields alone, but
    // CSimPage::ReadText has already run and is not undone here.
    CTextLineReader reader(text);
    std::array<int, 5> head{};
    ReadLines(reader, head);
    std::array<float, 7> climate{};
    ReadLines(reader, climate);
    std::array<int, 3> options{};
    ReadLines(reader, options);
    std::array<float, 2> tail{};
    ReadLines(reader, tail);
    // One further line is taken and dropped. This comes before the Ok check so that the check
    // covers it as well.
    reader.Text();
    if (!reader.Ok()) {
        return false;
    }
    // tuple_cat turns the array into a tuple that can be assigned to the tied fields by position,
    // so the names must follow the order in WriteText.
    std::tie(dayOfYear, numberOfDays, dayType, climateType, designSet) = std::tuple_cat(head);
    std::tie(transmissivity, waterContent, lowestTemperature, highestTemperature, outdoorCO2,
             groundReflection, windSpeed) = std::tuple_cat(climate);
    noPowerLimit = options[0];
    TakeTextTime(options[1], options[2]);
    std::tie(clothing, metabolism) = std::tuple_cat(tail);
    designSet = ClampFlag(designSet);
    ClampLoadedValues();
    return true;
}

void CSummerSim::ImportLegacySettings(const CExtremeSim& record) {
    dayOfYear = record.GetDayOfYear();
    numberOfDays = record.GetDayCount();
    dayType = record.GetDayType();
    transmissivity = record.GetTransmissivity();
    outdoorCO2 = record.GetCO2();
    groundReflection = record.GetGroundReflection();
    windSpeed = record.GetWindSpeed();
    maxTemperatureTime = record.GetMaxTemperatureTime();
    // The record holds mean and amplitude, converted to extremes as in LoadOlderLayout. Climate
    // type, design set, water content, clothing and metabolism are not taken from the record.
    SetTemperatures(record.GetMeanTemperature() - record.GetAmplitude(),
                    record.GetMeanTemperature() + record.GetAmplitude());
    ClampLoadedValues();
    SetComment(std::string(kImportComment));
}
