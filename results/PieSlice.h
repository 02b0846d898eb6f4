// results/PieSlice.h: one sector of a pie chart: name, share of the whole and colour.
#pragma once

#include "platform/Colour.h"
#include "platform/Object.h"

#include <string>
#include <string_view>

class CPieSlice : public CObject {
public:
    CPieSlice() = default;
    CPieSlice(std::string_view name, COLORREF colour, float share);

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Stored layout: name; share; colour. Loading also makes the label.
    void Serialize(CArchive& ar) override;

    const std::string& GetName() const { return name; }
    float GetShare() const { return share; }
    COLORREF GetColour() const { return colour; }
    // The name and the share in per cent with one decimal and a decimal comma: "Sol 25,3 %".
    const std::string& GetLabel() const { return label; }

private:
    void MakeLabel();

    float share = 0; // fraction of the whole pie (1 = all of it)
    COLORREF colour = 0;
    std::string name;
    std::string label;
};
