// evaluation/PassivSimStorage.cpp: the passive-house evaluation in the project document, with its older
// layouts, and in clipboard text.
#include "evaluation/PassivSim.h"

#include "model/ElementDocument.h"
#include "model/TextLineReader.h"
#include "platform/Archive.h"

#include <cmath>

namespace {

// Layout markers written after the texts; any other value there is the level of the oldest layout.
constexpr std::int32_t kLayoutLighting = 128;   // level, lighting power
constexpr std::int32_t kLayoutEdition = 129;    // + edition, rehabilitation
constexpr std::int32_t kLayoutStoredFlag = 130; // + the stored flag after the level
constexpr std::int32_t kLayoutKeys = 131;       // + the included zones' keys
constexpr std::int32_t kLayoutCurrent = 132;    // + units before the keys

float ReadFiniteFloat(CArchive& ar) {
    const float value = ar.ReadFloat();
    if (!std::isfinite(value)) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "a passive-house value is no number");
    }
    return value;
}

int Flag(int value) {
    return value != 0 ? 1 : 0;
}

} // namespace

void CPassivSim::Serialize(CArchive& ar) {
    CSimPage::Serialize(ar);
    for (std::string& text : texts) {
        if (ar.IsStoring()) {
            ar << text;
        } else {
            ar >> text;
        }
    }
    if (!ar.IsStoring()) {
        LoadLayout(ar, ar.ReadInt());
        return;
    }
    if (GetDocument() != nullptr && GetDocument()->IsSavingVersion5012()) {
        ar << static_cast<std::int32_t>(level);
    } else {
        ar << kLayoutCurrent << static_cast<std::int32_t>(level) << static_cast<std::int32_t>(storedFlag)
           << lightingPower << static_cast<std::int32_t>(edition) << static_cast<std::int32_t>(rehabilitation)
           << units;
    }
    std::vector<std::string> keys = includedZones.GetIncludedKeys();
    SerializeZoneKeys(ar, keys);
    includedZones.GetKeys() = std::move(keys);
}

// Layouts without keys include no zone once the links are resolved. Version 5.012's plain level
// is followed by the keys, which the base part's layout tells apart.
void CPassivSim::LoadLayout(CArchive& ar, std::int32_t marker) {
    units = 1.0f;
    std::vector<std::string> keys;
    if (marker < kLayoutLighting || marker > kLayoutCurrent) {
        level = Flag(marker);
        if (WasLoadedIn5012Layout()) {
            SerializeZoneKeys(ar, keys);
        }
    } else {
        level = Flag(ar.ReadInt());
        if (marker >= kLayoutStoredFlag) {
            storedFlag = ar.ReadInt();
        }
        lightingPower = ReadFiniteFloat(ar);
        if (marker >= kLayoutEdition) {
            edition = Flag(ar.ReadInt());
            rehabilitation = Flag(ar.ReadInt());
        }
        if (marker == kLayoutCurrent) {
            units = ReadFiniteFloat(ar);
        }
        if (marker >= kLayoutKeys) {
            SerializeZoneKeys(ar, keys);
        }
    }
    includedZones.GetKeys() = std::move(keys);
    keysLoaded = 1;
}

void CPassivSim::WriteText(std::string& text) {
    CSimPage::WriteText(text);
    text += texts[kBuildingId] + '\n';
    for (std::size_t i = kConstruction; i < texts.size(); ++i) {
        text += CommentToLine(texts[i]) + '\n';
    }
    char numbers[128];
    std::snprintf(numbers, sizeof numbers, "%d\n%d\n%.2f\n%d\n%d\n%.0f\n", level, storedFlag,
                  static_cast<double>(lightingPower), edition, rehabilitation, static_cast<double>(units));
    text += numbers;
}

// Every line is read before any value is taken: a text that ends early changes nothing.
bool CPassivSim::ReadText(std::string_view& text) {
    if (!CSimPage::ReadText(text)) {
        return false;
    }
    CTextLineReader reader(text);
    std::array<std::string, kTextCount> read;
    for (std::string& line : read) {
        line = reader.Text();
    }
    const int newLevel = reader.Int();
    const int newStoredFlag = reader.Int();
    const float newLighting = reader.Float();
    const int newEdition = reader.Int();
    const int newRehabilitation = reader.Int();
    const float newUnits = reader.Float();
    reader.Text();
    if (!reader.Ok()) {
        return false;
    }
    texts[kBuildingId] = ValidUtf8(read[kBuildingId]);
    for (std::size_t i = kConstruction; i < texts.size(); ++i) {
        texts[i] = ValidUtf8(CommentFromLine(read[i]));
    }
    level = Flag(newLevel);
    storedFlag = newStoredFlag;
    lightingPower = newLighting;
    edition = Flag(newEdition);
    rehabilitation = Flag(newRehabilitation);
    units = newUnits;
    includedZones.GetKeys().clear();
    keysLoaded = 1;
    return true;
}
