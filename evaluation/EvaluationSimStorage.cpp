// evaluation/EvaluationSimStorage.cpp: the evaluation in the project document (every older layout), in
// clipboard text and in project XML.
#include "evaluation/EvaluationSim.h"

#include "model/Project.h"
#include "model/TextLineReader.h"
#include "model/XmlFields.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "xml/XmlElem.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Markers stored in place of the lighting power, newest first; any other value is the lighting
// power of the oldest layout.
constexpr float kLayoutUnits = -4.0f;   // lighting power, rule set, area, units, keys
constexpr float kLayoutArea = -3.0f;    // lighting power, rule set, area, keys
constexpr float kLayoutKeys = -2.0f;    // lighting power, rule set, keys
constexpr float kLayoutRuleSet = -1.0f; // lighting power, rule set

// Older files held 42 documentation texts; three were added at index 25.
constexpr std::size_t kOlderTextCount = 42;
constexpr std::size_t kAddedTextsAt = 25;
constexpr std::size_t kAddedTexts = 3;

// The "type" attribute of each rule set.
constexpr std::array<std::string_view, RuleSet::kCount> kRuleSetNames{"tek07", "tek10", "tek16"};

constexpr float kMaxUnits = 1000.0f;
constexpr float kMaxLightingPower = 500.0f; // [W/m²], the page's range
constexpr float kMinArea = 1.0f;            // [m²]
constexpr float kMaxArea = 1000000.0f;

std::int32_t ReadRuleSet(CArchive& ar) {
    const std::int32_t value = ar.ReadInt();
    if (value < 0 || value >= RuleSet::kCount) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "evaluation rule set out of range");
    }
    return value;
}

} // namespace

void CEvaluationSim::Serialize(CArchive& ar) {
    CSimPage::Serialize(ar);
    if (ar.IsStoring()) {
        std::vector<std::string> noTexts;
        SerializeStringArray(ar, noTexts, 0);
        includedZones.GetKeys() = includedZones.GetIncludedKeys();
        ar << static_cast<std::int32_t>(lightingGiven) << kLayoutUnits << lightingPower
           << static_cast<std::int32_t>(ruleSet) << static_cast<std::int32_t>(areaGiven) << givenArea
           << units;
        SerializeZoneKeys(ar, includedZones.GetKeys());
        return;
    }
    // Everything is read before anything is taken: a file that ends early leaves the settings.
    // At most the program's documentation texts; the first of them are taken.
    std::vector<std::string> texts;
    SerializeStringArray(ar, texts, kDocumentationTextCount);
    const std::int32_t given = ar.ReadInt();
    float power = 0.0f;
    ar >> power;
    const float marker = power;
    int rules = ruleSet;
    std::int32_t withArea = areaGiven;
    float area = givenArea;
    float dwellingUnits = units;
    std::vector<std::string> keys;
    if (marker == kLayoutUnits || marker == kLayoutArea || marker == kLayoutKeys ||
        marker == kLayoutRuleSet) {
        ar >> power;
        rules = ReadRuleSet(ar);
        if (marker == kLayoutUnits || marker == kLayoutArea) {
            withArea = ar.ReadInt();
            ar >> area;
        }
        if (marker == kLayoutUnits) {
            ar >> dwellingUnits;
        }
        if (marker != kLayoutRuleSet) {
            SerializeZoneKeys(ar, keys);
        }
    }
    if (texts.size() == kOlderTextCount) {
        texts.insert(texts.begin() + kAddedTextsAt, kAddedTexts, std::string());
    }
    texts.resize(std::min(texts.size(), static_cast<std::size_t>(kXmlDocumentationTexts)));
    loadedTexts = std::move(texts);
    SetLightingPower(given, power);
    ruleSet = rules;
    SetGivenArea(withArea, area);
    units = dwellingUnits;
    includedZones.GetKeys() = std::move(keys);
    keysLoaded = 1;
}

void CEvaluationSim::ResolveLinks() {
    CIncludedZoneRun::ResolveLinks();
    CProject* project = GetProject();
    if (project == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < loadedTexts.size(); ++i) {
        project->SetDocumentationText(static_cast<int>(i), std::move(loadedTexts[i]));
    }
    loadedTexts.clear();
}

void CEvaluationSim::WriteText(std::string& text) {
    CSimPage::WriteText(text);
    text += FormatString("%d\n%d\n%.2f\n%d\n%.1f\n%.0f\n", ruleSet, lightingGiven,
                         static_cast<double>(lightingPower), areaGiven, static_cast<double>(givenArea),
                         static_cast<double>(units));
}

// The run's own lines, then the child count that follows every element's part: none. A text
// refused leaves the settings as they were.
bool CEvaluationSim::ReadText(std::string_view& text) {
    if (!CSimPage::ReadText(text)) {
        return false;
    }
    CTextLineReader reader(text);
    const int rules = reader.Int();
    const int given = reader.Int();
    const float power = reader.Float();
    const int withArea = reader.Int();
    const float area = reader.Float();
    const float dwellingUnits = reader.Float();
    if (!reader.Ok() || rules < 0 || rules >= RuleSet::kCount) {
        return false;
    }
    ruleSet = rules;
    SetLightingPower(given, power);
    SetGivenArea(withArea, area);
    units = dwellingUnits;
    return ReadChildrenText(text, [](int) -> CInputPage* { return nullptr; });
}

std::unique_ptr<XmlElem> CEvaluationSim::WriteXml() {
    std::unique_ptr<XmlElem> element = CInputPage::WriteXml();
    WriteXmlString(*element, "type", kRuleSetNames[static_cast<std::size_t>(ruleSet)]);
    if (lightingGiven != 0) {
        WriteXmlFloat(*element, "power_lighting", lightingPower, "%.2f");
    }
    if (areaGiven != 0) {
        WriteXmlFloat(*element, "total_bra", givenArea, "%.1f");
    }
    WriteXmlFloat(*element, "units", units, "%.0f");
    includedZones.WriteXmlChildren(*element);
    return element;
}

std::unique_ptr<XmlElem> CEvaluationSim::WriteXmlV7() {
    return nullptr;
}

int CEvaluationSim::ReadXml(const XmlElem& element, const CXmlReadContext& context) {
    ReadXmlIdentity(element);
    const std::string type = ReadXmlLowerString(element, "type");
    const auto found = std::find(kRuleSetNames.begin(), kRuleSetNames.end(), type);
    if (found != kRuleSetNames.end()) {
        ruleSet = static_cast<int>(found - kRuleSetNames.begin());
    }
    if (ReadXmlFloat(context, element, "units", units, 0.0f, kMaxUnits, XmlUnit::None) == kXmlBadValue) {
        return 0;
    }
    const int power = ReadXmlFloat(context, element, "power_lighting", lightingPower, 0.0f, kMaxLightingPower,
                                   XmlUnit::None);
    if (power == kXmlBadValue) {
        return 0;
    }
    lightingGiven = power == kXmlRead ? 1 : lightingGiven;
    const int area =
        ReadXmlFloat(context, element, "total_bra", givenArea, kMinArea, kMaxArea, XmlUnit::None);
    if (area == kXmlBadValue) {
        return 0;
    }
    areaGiven = area == kXmlRead ? 1 : areaGiven;
    includedZones.ReadXmlChildren(element);
    return 1;
}
