// reference/OperatingScheme.h: a calendar of operating days, one day mask per month (database list 18).
#pragma once

#include "reference/DatabaseItemOf.h"

#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

// Chosen by the zone. Bit d of a month's mask set: day d + 1 of the month is no operating day
// (weekend or holiday). Bits past the month's last day mean nothing.
class COperatingScheme : public CDatabaseItemOf<COperatingScheme> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // "Standard driftsdager": every day an operating day.
    COperatingScheme();

    // Month 0 (January) to 11.
    std::uint32_t GetMonthMask(int month) const { return monthMasks[month]; }
    void SetMonthMask(int month, std::uint32_t mask) { monthMasks[month] = mask; }

    int GetListIndex() const override { return 18; }
    // The item's dialog with its calendar (pages/OperatingSchemeDlg.cpp).
    int Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) override;
    // Each month's days that are no operating days, "ingen" for none.
    std::vector<CNamedValue> GetNamedValues() const override;
    auto ComparedValues() const { return std::tie(monthMasks); }
    void Serialize(CArchive& ar) override;

private:
    std::array<std::uint32_t, 12> monthMasks{}; // non-operating days, January first
};
