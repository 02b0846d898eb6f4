// reference/Person.h: what one person gives off and wears, summer and winter (database list 15).
#pragma once

#include "reference/DatabaseItemOf.h"

#include <compare>
#include <tuple>
#include <vector>

// What one person gives off and wears in one season.
struct CPersonValues {
    float heatGain = 0; // [W]
    float vapour = 0;   // [g/h]
    float clothing = 0; // [clo]
    float activity = 0; // [met]

    bool operator==(const CPersonValues&) const = default;
};

// Chosen by the persons element. A month's value lies on a cosine between the winter value in
// January and the summer value in July.
class CPerson : public CDatabaseItemOf<CPerson> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // "Standard varmeavgivelse personer": summer 100 W, 60 g/h, 0.6 clo, 1 met; winter 80 W,
    // 40 g/h, 1 clo, 1 met.
    CPerson();

    const CPersonValues& GetSummer() const { return summer; }
    const CPersonValues& GetWinter() const { return winter; }
    void SetSummer(const CPersonValues& values) { summer = values; }
    void SetWinter(const CPersonValues& values) { winter = values; }

    // Month 0 (January) to 11.
    float GetHeatGain(int month) const;
    float GetVapour(int month) const;
    float GetClothing(int month) const;
    float GetActivity(int month) const;

    int GetListIndex() const override { return 15; }
    // The item's dialog, and its values as the dialog names them (PersonDlg.cpp).
    int Edit(CAppContext& context, CUiContext& ui, CWnd* parentWindow) override;
    std::vector<CNamedValue> GetNamedValues() const override;
    auto ComparedValues() const { return std::tie(summer, winter); }
    // Summer's four values, then winter's.
    void Serialize(CArchive& ar) override;

private:
    CPersonValues summer{100.0f, 60.0f, 0.6f, 1.0f};
    CPersonValues winter{80.0f, 40.0f, 1.0f, 1.0f};
};
