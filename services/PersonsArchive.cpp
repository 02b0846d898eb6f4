// services/PersonsArchive.cpp: the occupants in the project document, and the older programs' record
// that the import turns into internal gains.
#include "services/Persons.h"

#include "model/ElementItems.h"
#include "model/OlderProgramImport.h"
#include "platform/Archive.h"
#include "reference/DatabaseItemOf.h"
#include "reference/EmbeddedRecords.h"
#include "services/IntGain.h"

#include <vector>

namespace {

void SerializePersonValues(CArchive& ar, CPersonValues& values) {
    SerializeValues(ar, values.heatGain, values.vapour, values.clothing, values.activity);
}

// The older programs' person type: its name and eight floats, of which the first is the summer
// and the fifth the winter heat per person [W].
struct CLegacyPersonType {
    float summerHeat = 0;
    float winterHeat = 0;
};

CLegacyPersonType ReadLegacyPersonType(CArchive& ar) {
    ar.ReadString();
    CLegacyPersonType type;
    type.summerHeat = ar.ReadFloat();
    SkipFloats(ar, 3);
    type.winterHeat = ar.ReadFloat();
    SkipFloats(ar, 3);
    return type;
}

} // namespace

// The element's name is stored a second time after the base part; that copy is the one kept.
void CPersons::Serialize(CArchive& ar) {
    if (IsLoadingOlderProgramFile(ar)) {
        LoadLegacy(ar);
        return;
    }
    CInputPage::Serialize(ar);
    std::string name = GetNameText();
    SerializeValues(ar, name, values.perMonth);
    for (std::size_t m = 0; m < 12; ++m) {
        SerializeValues(ar, values.countOn[m], values.countOff[m], values.countHoliday[m],
                        values.schedule[m]);
    }
    SerializeValues(ar, values.ownValues);
    SerializePersonValues(ar, values.summer);
    SerializePersonValues(ar, values.winter);
    if (ar.IsStoring()) {
        StoreItem(ar, personType);
        return;
    }
    SetName(name);
    UsePersonType(ResolveItem<CPerson>(ar, *this));
}

// Without own values the record's person type gives the heat per person. The internal gains
// made from the record replace the element once its zone is read.
void CPersons::LoadLegacy(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    ar.ReadString();
    SetStoredId(ar.ReadInt());
    std::vector<std::unique_ptr<CInputPage>> children;
    SerializeObList(ar, children);
    SetName(ar.ReadString());
    ar >> values.perMonth;
    for (std::size_t m = 0; m < 12; ++m) {
        float start = 0.0f;
        float end = 0.0f;
        ar >> values.countOn[m] >> values.countOff[m] >> values.countHoliday[m] >> start >> end;
        FillSchedule(values.schedule[m], start, end);
    }
    ar >> values.ownValues;
    SerializePersonValues(ar, values.summer);
    SerializePersonValues(ar, values.winter);
    const CLegacyPersonType type = ReadLegacyPersonType(ar);
    if (values.ownValues == 0) {
        values.summer.heatGain = type.summerHeat;
        values.winter.heatGain = type.winterHeat;
    }
    auto gains = std::make_unique<CIntGain>();
    gains->TakeLegacyPersons(*this);
    if (COlderProgramImport* import = GetOlderProgramImport(ar)) {
        import->replacements.push_back(std::move(gains));
    }
}
