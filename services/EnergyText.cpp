// services/EnergyText.cpp: the energy supply's part of the clipboard text.
#include "services/Energy.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/TextLineReader.h"
#include "platform/Numbers.h"

namespace {

using CValueField = float CCarrierValues::*;

// The floats of a carrier in text order, the six shares after them.
constexpr std::array<CValueField, 7> kTextValues{&CCarrierValues::roomHeating, &CCarrierValues::tapWater,
                                                 &CCarrierValues::heatingCoil, &CCarrierValues::roomCooling,
                                                 &CCarrierValues::coolingCoil, &CCarrierValues::co2,
                                                 &CCarrierValues::price};

CInputPage& MakeEnergy(CInputPage& parent) {
    return CEnergy::Create(parent.GetDocument(), parent, -1);
}

} // namespace

// Per carrier: use flag, the five efficiencies and cooling factors, CO2 factor, price, the six
// shares and the comment, one per line; the calculators stay out.
void CEnergy::WriteText(std::string& text) {
    for (const CCarrierValues& v : carriers) {
        text += FormatString("%d\n", v.used);
        for (const CValueField field : kTextValues) {
            text += FormatString("%.2f\n", static_cast<double>(v.*field));
        }
        for (const float share : v.coverage) {
            text += FormatString("%.2f\n", static_cast<double>(share));
        }
        text += CommentToLine(v.comment) + '\n';
    }
}

// The element keeps its values unless all of its part reads; it keeps its calculators always.
bool CEnergy::ReadText(std::string_view& text) {
    if (!CInputPage::ReadText(text)) {
        return false;
    }
    CTextLineReader lines(text);
    CCarrierArray read = carriers;
    for (CCarrierValues& v : read) {
        ReadTextCarrier(lines, v);
    }
    const int children = lines.Int();
    if (!lines.Ok() || children != 0) {
        return false;
    }
    carriers = read;
    return true;
}

void CEnergy::ReadTextCarrier(CTextLineReader& lines, CCarrierValues& read) {
    read.used = lines.Int();
    for (const CValueField field : kTextValues) {
        read.*field = lines.Float();
    }
    for (float& share : read.coverage) {
        share = lines.Float();
    }
    read.comment = CommentFromLine(lines.Text());
}

void CEnergy::RegisterMaker(CElementMakers& makers) {
    makers.Register(ElementType::Energy, &MakeEnergy);
}
