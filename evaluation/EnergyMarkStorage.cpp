// evaluation/EnergyMarkStorage.cpp: the energy label in the project document, with the layouts of
// older versions and the short layout of version 5.012, and in clipboard text.
#include "evaluation/EnergyMark.h"

#include "evaluation/Municipality.h"
#include "model/ElementDocument.h"
#include "model/TextLineReader.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "reference/EmbeddedRecords.h"

#include <cstdio>
#include <utility>

namespace {

// The first int of the label's record: the current layout and the older ones.
constexpr std::int32_t kLayout59 = 59;   // 64-bit building number and identifiers
// From 59 to 62 a lower number is a newer layout. LoadLabel relies on this: `marker <= kLayout60`
// picks layouts 59 and 60, the ones that hold more.
constexpr std::int32_t kLayout60 = 60;   // 32-bit building number and identifiers
constexpr std::int32_t kLayout61 = 61;   // no municipality given and number
constexpr std::int32_t kLayout62 = 62;   // no included zones
constexpr std::int32_t kLayout63 = 63;   // identification only, the building number a float
constexpr std::int32_t kLayout64 = 64;   // scale, lighting given, unheated area
constexpr std::int32_t kLayout128 = 128; // scale, lighting given
constexpr std::int32_t kLayout129 = 129; // identification only

// How an older layout stored a 64-bit number.
enum class Width { Int64, Int32, Float };

// The width matters only when reading. Storing writes 64 bits whatever is passed, as only the
// current layout is ever written.
void SerializeWide(CArchive& ar, std::int64_t& value, Width width) {
    if (ar.IsStoring()) {
        ar.WriteInt64(value);
    } else if (width == Width::Int64) {
        value = ar.ReadInt64();
    } else if (width == Width::Int32) {
        value = ar.ReadInt();
    } else {
        const float stored = ar.ReadFloat();
        // Converting a float outside the 64-bit range is undefined in C++, so the limits stay just
        // inside 2^63, about 9.22e18. NaN fails both comparisons and becomes 0 too.
        value = stored > -9.0e18f && stored < 9.0e18f ? static_cast<std::int64_t>(stored) : 0;
    }
}

// Items 2 to 7: scale, lighting, area, the identification and the cadastral numbers.
void ExchangeIdentification(CArchive& ar, CEnergyMarkValues& v, int& chosenNumber, Width building,
                            Width ids) {
    // One function serves both directions, so the order of these calls is the file format. Moving
    // or inserting a field shifts everything after it in existing documents.
    SerializeField(ar, v.scale);
    SerializeField(ar, v.lightingGiven);
    SerializeField(ar, v.unheatedFloorArea);
    SerializeField(ar, v.idInputGiven);
    SerializeField(ar, v.idInputMode);
    // The chosen municipality travels as its number, since a pointer means nothing in a file.
    // Serialize passes the number in; LoadLabel gets it back and looks it up later.
    SerializeField(ar, chosenNumber);
    // Going through pointers lets the same loop store the members and load into them.
    for (float* number : {&v.gNumber, &v.bNumber, &v.sNumber, &v.fNumber}) {
        SerializeField(ar, *number);
    }
    SerializeWide(ar, v.buildingNumber, building);
    SerializeField(ar, v.unitNumber);
    SerializeField(ar, v.zipNumber);
    SerializeField(ar, v.address);
    SerializeField(ar, v.postPlace);
    SerializeField(ar, v.sectionDescription);
    for (std::int64_t& id : v.cadastreIds) {
        SerializeWide(ar, id, ids);
    }
}

// Items 8 to 10: project type, building code and the technical assessments.
void ExchangeAssessments(CArchive& ar, CEnergyMarkValues& v) {
    SerializeField(ar, v.projectType);
    SerializeField(ar, v.buildingCode);
    SerializeField(ar, v.techCheckGiven);
    // All the assessed flags come first, then all the done flags, then all the dates; they are not
    // grouped by assessment. Changing kAssessmentCount would therefore change the stored layout.
    for (int& flag : v.assessed) {
        SerializeField(ar, flag);
    }
    for (int& flag : v.assessmentDone) {
        SerializeField(ar, flag);
    }
    for (CTime& date : v.assessmentDates) {
        SerializeTime(ar, date);
    }
}

// Items 13 and 14.
void ExchangeSettings(CArchive& ar, CEnergyMarkValues& v) {
    // LoadLabel reads this block for each layout, directly after the part that depends on the
    // marker.
    SerializeField(ar, v.lightingPower);
    SerializeField(ar, v.writeCertificate);
    SerializeField(ar, v.certificateFile);
    SerializeField(ar, v.buildingSubtype);
    SerializeField(ar, v.yearBuilt);
    SerializeField(ar, v.company);
    SerializeField(ar, v.person);
}

// Item 15.
void ExchangeMeasured(CArchive& ar, CEnergyMarkValues& v) {
    SerializeField(ar, v.measuredIncomplete);
    // Each year is followed by its own seven amounts, which makes 3 × 8 = 24 numbers. Layouts
    // before 62 to 59 hold less and are not read through here.
    for (std::size_t year = 0; year < kMeasuredYears; ++year) {
        SerializeField(ar, v.measuredYears[year]);
        for (float& amount : v.measuredAmounts[year]) {
            SerializeField(ar, amount);
        }
    }
}

// Item 16.
void ExchangeAirtightness(CArchive& ar, CEnergyMarkValues& v) {
    SerializeField(ar, v.measuredGiven);
    SerializeField(ar, v.airtightnessDateGiven);
    SerializeTime(ar, v.airtightnessDate);
}

std::string Formatted(const char* format, float value) {
    // Large enough for any float in the formats used here: the largest has 39 digits before the
    // point, and a sign and two decimals still fit.
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return text;
}

// A date of year, month and day lines; false for a date outside the calendar.
bool ReadDateLines(CTextLineReader& reader, CTime& time) {
    // All three lines are taken before any check, so a refused date still leaves the reader at the
    // line after it.
    const int year = reader.Int();
    const int month = reader.Int();
    const int day = reader.Int();
    if (year < 1900 || year > 2100 || month < 1 || month > 12 || day < 1 || day > 31) {
        return false;
    }
    // Only the day is kept in the text, so the time is set to local midnight.
    time = CTime::FromLocal(year, month, day, 0, 0, 0);
    return true;
}

void AppendDateLines(std::string& text, CTime time) {
    const CTimeFields fields = time.GetLocal();
    text += std::to_string(fields.year) + '\n' + std::to_string(fields.month) + '\n' +
            std::to_string(fields.day) + '\n';
}

} // namespace

void CEnergyMark::Serialize(CArchive& ar) {
    CSimPage::Serialize(ar);
    if (ar.IsLoading()) {
        // Loading has its own path because the older layouts differ in what they hold and in how
        // wide their numbers are.
        LoadLabel(ar);
        return;
    }
    CEnergyMarkValues& v = values;
    if (GetDocument() == nullptr || !GetDocument()->IsSavingVersion5012()) {
        // The marker goes first, since LoadLabel chooses by it how to read what follows.
        ar << kLayout59;
        // 0 stands for no chosen municipality; TakeStoredMunicipality then falls back on the
        // stored municipality number.
        int chosenNumber = v.municipality != nullptr ? v.municipality->GetNumber() : 0;
        ExchangeIdentification(ar, v, chosenNumber, Width::Int64, Width::Int64);
        ExchangeAssessments(ar, v);
        SerializeField(ar, v.municipalityGiven);
        SerializeField(ar, v.municipalityNumber);
        // Needs a vector of its own because the same exchange call fills the vector when a label
        // is loaded.
        std::vector<std::string> keys = includedZones.GetIncludedKeys();
        SerializeZoneKeys(ar, keys);
    }
    ExchangeSettings(ar, v);
    ExchangeMeasured(ar, v);
    ExchangeAirtightness(ar, v);
}

// Everything is read before anything is taken: a record that ends early leaves the label as it was.
void CEnergyMark::LoadLabel(CArchive& ar) {
    // Starting from the present values means that a field missing in an older layout keeps what
    // the label already has.
    CEnergyMarkValues v = values;
    std::vector<std::string> keys;
    int chosenNumber = 0;
    const std::int32_t marker = ar.ReadInt();
    switch (marker) {
    case kLayout59:
    case kLayout60:
    case kLayout61:
    case kLayout62: {
        // Only layout 59 has 64-bit numbers. The other three differ from it in width and in which
        // of the two blocks below they hold.
        const Width width = marker == kLayout59 ? Width::Int64 : Width::Int32;
        ExchangeIdentification(ar, v, chosenNumber, width, width);
        ExchangeAssessments(ar, v);
        // Holds for 59 and 60; layouts 61 and 62 have no such fields, and reading them there would
        // swallow the start of the next block.
        if (marker <= kLayout60) {
            SerializeField(ar, v.municipalityGiven);
            SerializeField(ar, v.municipalityNumber);
        }
        if (marker <= kLayout61) {
            SerializeZoneKeys(ar, keys);
        }
        break;
    }
    case kLayout129:
        ExchangeIdentification(ar, v, chosenNumber, Width::Int32, Width::Int32);
        break;
    case kLayout63:
        ExchangeIdentification(ar, v, chosenNumber, Width::Float, Width::Int32);
        break;
    case kLayout64:
        SerializeField(ar, v.scale);
        SerializeField(ar, v.lightingGiven);
        SerializeField(ar, v.unheatedFloorArea);
        break;
    case kLayout128:
        SerializeField(ar, v.scale);
        SerializeField(ar, v.lightingGiven);
        break;
    default:
        // Any other number is no marker but the lighting flag itself, from a layout that began
        // with it. A first int of 1 thus means that lighting was given, and the settings follow at
        // once.
        v.lightingGiven = marker;
        break;
    }
    ExchangeSettings(ar, v);
    if (marker >= kLayout59 && marker <= kLayout62) {
        ExchangeMeasured(ar, v);
    } else {
        // These layouts hold the amounts of a single year and no year number. They go into the
        // first year, and the flag makes that year the only one that counts.
        v.measuredIncomplete = 1;
        for (float& amount : v.measuredAmounts[0]) {
            SerializeField(ar, amount);
        }
    }
    ExchangeAirtightness(ar, v);
    // Subtype 8 of the small houses was dropped from the list.
    if (v.buildingSubtype > 7) {
        --v.buildingSubtype;
    }
    // Reached only after the last read. The state set below describes the values taken here.
    SetValues(v);
    if (marker >= kLayout59 && marker <= kLayout62) {
        clockDefaultsPending = false; // these layouts hold the measured years and assessment dates
    }
    // Tells a layout that holds a zone list, even an empty one, from a layout that has none.
    keysLoaded = marker >= kLayout59 && marker <= kLayout61 ? 1 : 0;
    includedZones.GetKeys() = std::move(keys);
    // Must be set before the call below, which does nothing without a stored number. Layouts
    // without identification leave it at 0, no choice.
    storedChosenNumber = chosenNumber;
    TakeStoredMunicipality();
}

// The chosen municipality when the table knows it; else the stored number. A label read into no
// document yet has no table to look in: it keeps the numbers until its links are resolved.
void CEnergyMark::TakeStoredMunicipality() {
    CAppContext* context = GetDocument() != nullptr ? GetDocument()->GetAppContext() : nullptr;
    // Returning here keeps the stored number, so the call can be repeated once the document is
    // known.
    if (!storedChosenNumber || context == nullptr) {
        return;
    }
    // Taking the number also empties the optional. A later call then does nothing and cannot
    // overwrite a municipality chosen in the meantime.
    const int chosenNumber = *std::exchange(storedChosenNumber, std::nullopt);
    const CMunicipality* chosen =
        chosenNumber != 0 ? FindMunicipality(*context, chosenNumber, GetDocument()) : nullptr;
    if (chosen != nullptr) {
        values.municipality = chosen;
        // Taken from the table's entry so that the number and the pointer agree.
        values.municipalityNumber = chosen->GetNumber();
        return;
    }
    ChooseMunicipality(values.municipalityNumber);
}

void CEnergyMark::WriteText(std::string& text) {
    // The base part comes first, as ReadText reads it first. After it the text has no field names,
    // so each value is known only by its line and the two methods must change together.
    CSimPage::WriteText(text);
    const CEnergyMarkValues& v = values;
    const auto line = [&text](const std::string& value) { text += value + '\n'; };
    const auto number = [&line](int value) { line(std::to_string(value)); };
    number(v.scale);
    number(v.lightingGiven);
    // The text keeps only the decimals of its format, so a copied label can differ slightly: 7.456
    // is pasted as 7.46.
    line(Formatted("%.2f", v.lightingPower));
    line(Formatted("%.1f", v.unheatedFloorArea));
    number(v.writeCertificate);
    line(v.certificateFile);
    number(v.buildingSubtype);
    number(v.yearBuilt);
    line(v.company);
    line(v.person);
    number(v.measuredGiven);
    number(v.measuredIncomplete);
    number(v.airtightnessDateGiven);
    AppendDateLines(text, v.airtightnessDate);
    for (std::size_t year = 0; year < kMeasuredYears; ++year) {
        line(Formatted("%.0f", v.measuredYears[year]));
        for (const float amount : v.measuredAmounts[year]) {
            line(Formatted("%.1f", amount));
        }
    }
    number(v.idInputGiven);
    number(v.idInputMode);
    number(v.municipalityGiven);
    // Only the number is written; ReadText finds the municipality again from it.
    number(v.municipalityNumber);
    line(Formatted("%.0f", v.zipNumber));
    line(v.postPlace);
    line(v.address);
    line(v.sectionDescription);
    for (const float cadastral : {v.gNumber, v.bNumber, v.sNumber, v.fNumber}) {
        line(Formatted("%.0f", cadastral));
    }
    // Written as a whole number, because a float would lose digits of a long building number.
    line(std::to_string(v.buildingNumber));
    line(v.unitNumber);
    for (const std::int64_t id : v.cadastreIds) {
        line(std::to_string(id));
    }
    number(v.techCheckGiven);
    for (const int flag : v.assessed) {
        number(flag);
    }
    for (const int flag : v.assessmentDone) {
        number(flag);
    }
    for (const CTime date : v.assessmentDates) {
        AppendDateLines(text, date);
    }
    number(v.projectType);
    number(v.buildingCode);
}

// The label's lines, then the child count that follows every element's part: a label has no
// children. A text refused leaves the label as it was.
bool CEnergyMark::ReadText(std::string_view& text) {
    if (!CSimPage::ReadText(text)) {
        return false;
    }
    CTextLineReader r(text);
    // Filled line by line in the order of WriteText and given to the label only after the check at
    // the end.
    CEnergyMarkValues v = values;
    v.scale = r.Int();
    v.lightingGiven = r.Int();
    v.lightingPower = r.Float();
    v.unheatedFloorArea = r.Float();
    v.writeCertificate = r.Int();
    v.certificateFile = CInputPage::ValidUtf8(r.Text());
    v.buildingSubtype = r.Int();
    v.yearBuilt = r.Int();
    v.company = CInputPage::ValidUtf8(r.Text());
    v.person = CInputPage::ValidUtf8(r.Text());
    v.measuredGiven = r.Int();
    v.measuredIncomplete = r.Int();
    v.airtightnessDateGiven = r.Int();
    bool datesValid = ReadDateLines(r, v.airtightnessDate);
    for (std::size_t year = 0; year < kMeasuredYears; ++year) {
        v.measuredYears[year] = r.Float();
        for (float& amount : v.measuredAmounts[year]) {
            amount = r.Float();
        }
    }
    v.idInputGiven = r.Int();
    v.idInputMode = r.Int();
    v.municipalityGiven = r.Int();
    // Kept apart from the other values because ChooseMunicipality takes it once they are in place.
    const int municipalityNumber = r.Int();
    v.zipNumber = r.Float();
    v.postPlace = CInputPage::ValidUtf8(r.Text());
    v.address = CInputPage::ValidUtf8(r.Text());
    v.sectionDescription = CInputPage::ValidUtf8(r.Text());
    for (float* cadastral : {&v.gNumber, &v.bNumber, &v.sNumber, &v.fNumber}) {
        *cadastral = r.Float();
    }
    v.buildingNumber = r.Int64();
    v.unitNumber = CInputPage::ValidUtf8(r.Text());
    for (std::int64_t& id : v.cadastreIds) {
        id = r.Int64();
    }
    v.techCheckGiven = r.Int();
    for (int& flag : v.assessed) {
        flag = r.Int();
    }
    for (int& flag : v.assessmentDone) {
        flag = r.Int();
    }
    for (CTime& date : v.assessmentDates) {
        // ReadDateLines stands first so that it runs even after an earlier bad date. The other way
        // round, && would skip it and its three lines would be read as later fields.
        datesValid = ReadDateLines(r, date) && datesValid;
    }
    v.projectType = r.Int();
    v.buildingCode = r.Int();
    // One check here covers all the reads above, so no single read needs a test of its own.
    if (!r.Ok() || !datesValid) {
        return false;
    }
    SetValues(v);
    // Follows SetValues, which would otherwise put the old municipality from the copied values
    // back.
    ChooseMunicipality(municipalityNumber);
    // The factory returns null for each kind of child, since a label has none to create.
    return ReadChildrenText(text, [](int) -> CInputPage* { return nullptr; });
}
