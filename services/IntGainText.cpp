// services/IntGainText.cpp: the internal gains' part of the clipboard text.
#include "services/IntGain.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/TextLineReader.h"
#include "platform/Numbers.h"
#include "services/IntGainParts.h"

namespace {

constexpr std::array<CMonthField, kStoredMonthValues> kTextFields = StoredMonthFields(true);

// The schedule entries of index `i` (96: the entry that is no part of the day).
int& ScheduleEntry(CGainSchedule& schedule, std::size_t i) {
    return i < kSlotsPerDay ? schedule.day[i] : schedule.extra;
}

CInputPage& MakeIntGain(CInputPage& parent) {
    return CIntGain::Create(parent.GetDocument(), parent, -1);
}

} // namespace

// One value per line: the use flags, the per-month flags, then per month its values and all 97
// entries of its three schedules.
void CIntGain::WriteText(std::string& text) {
    for (const auto* flags : {&values.used, &values.perMonth}) {
        for (const int flag : *flags) {
            text += FormatString("%d\n", flag);
        }
    }
    for (std::size_t m = 0; m < 12; ++m) {
        for (const CMonthField field : kTextFields) {
            text += FormatString("%.2f\n", static_cast<double>((values.*field)[m]));
        }
        for (std::size_t i = 0; i <= kSlotsPerDay; ++i) {
            for (const CScheduleField schedule : kScheduleFields) {
                text += FormatString("%d\n", ScheduleEntry((values.*schedule)[m], i));
            }
        }
    }
}

// The child-count line that follows is the common writer's; internal gains have no children,
// so a text that gives them some is not one of ours. The element keeps its values unless all
// of its part reads.
bool CIntGain::ReadText(std::string_view& text) {
    if (!CInputPage::ReadText(text)) {
        return false;
    }
    CTextLineReader lines(text);
    CIntGainValues read = values;
    ReadTextValues(lines, read);
    const int children = lines.Int();
    if (!lines.Ok() || children != 0) {
        return false;
    }
    values = read;
    return true;
}

void CIntGain::ReadTextValues(CTextLineReader& lines, CIntGainValues& read) {
    for (auto* flags : {&read.used, &read.perMonth}) {
        for (int& flag : *flags) {
            flag = lines.Int();
        }
    }
    for (std::size_t m = 0; m < 12; ++m) {
        for (const CMonthField field : kTextFields) {
            (read.*field)[m] = lines.Float();
        }
        for (std::size_t i = 0; i <= kSlotsPerDay; ++i) {
            for (const CScheduleField schedule : kScheduleFields) {
                ScheduleEntry((read.*schedule)[m], i) = lines.Int();
            }
        }
    }
}

void CIntGain::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::IntGain, &MakeIntGain);
}
