// envelope/GroundInputs.cpp: the ground's values in force, database item, input check, XML, text and report.
#include "envelope/GroundInputs.h"

#include "envelope/ItemChoice.h"
#include "model/ElementItems.h"
#include "model/TextLineReader.h"
#include "model/ValidationMessages.h"
#include "model/XmlFields.h"
#include "platform/Numbers.h"
#include "reference/GroundCondition.h"

namespace {

// What the XML reader accepts.
constexpr float kMaxConductivity = 100.0f;   // [W/(mK)]
constexpr float kMaxHeatCapacity = 10000.0f; // [Wh/(m³K)]

} // namespace

// The own flag alone decides: with own 0, a typed 556 and an item of 800, the result is 800.
// Without an item the 0 returned is what ValidateGround relies on to refuse the values.
float CGroundInputs::GetHeatCapacity() const {
    if (own != 0) {
        return heatCapacity;
    }
    return item != nullptr ? item->GetHeatCapacity() : 0.0f;
}

float CGroundInputs::GetConductivity() const {
    if (own != 0) {
        return conductivity;
    }
    return item != nullptr ? item->GetConductivity() : 0.0f;
}

int GroundList() {
    return CGroundCondition().GetListIndex();
}

void UseGround(CInputPage& user, CGroundInputs& ground, CGroundCondition* item) {
    Relink(user, ground.item, item);
}

void UseFirstGround(CInputPage& user, CAppContext* context, CGroundInputs& ground) {
    // The link comes first because the typed values below are taken from ground.item, not from the
    // list.
    UseGround(user, ground, FirstInList<CGroundCondition>(context, GroundList()));
    // With no item linked, the typed values stay as they were, 556 and 1.5 in a new CGroundInputs.
    if (ground.item != nullptr) {
        ground.heatCapacity = ground.item->GetHeatCapacity();
        ground.conductivity = ground.item->GetConductivity();
    }
}

// Values that are not positive would divide by zero in the ground's coefficients.
int ValidateGround(CInputPage& element, CErrorList& errors, const CGroundInputs& ground) {
    // Returns before the value check: without an item both getters give 0, so a missing choice
    // would otherwise be reported a second time as bad values.
    if (ground.own == 0 && ground.item == nullptr) {
        return ReportIf(true, element, errors, EnvelopeMessage::kNoGroundCondition);
    }
    // Written as the negation of "both positive" so that a NaN, for which every comparison is
    // false, is reported as well.
    return ReportIf(!(ground.GetConductivity() > 0.0f && ground.GetHeatCapacity() > 0.0f), element, errors,
                    EnvelopeMessage::kGroundValues);
}

void WriteGroundXml(XmlElem& element, const CGroundInputs& ground) {
    // The choice and the typed numbers are written independently: the numbers are the stored
    // fields, not the getters' values, so typed values survive in the file while an item is in
    // force.
    WriteXmlString(element, "ground_condition", ChoiceXmlText(ground.own, ground.item));
    WriteXmlFloat(element, "ground_thermal_cond", ground.conductivity, "%.2f");
    WriteXmlFloat(element, "ground_thermal_cap", ground.heatCapacity, "%.2f");
}

bool ReadGroundXmlValues(const CXmlReadContext& context, const XmlElem& element, CGroundInputs& ground) {
    // The && stops at the first bad number, so a bad conductivity leaves the heat capacity unread
    // and shows one message only.
    return ReadXmlFloat(context, element, "ground_thermal_cond", ground.conductivity, 0.0f, kMaxConductivity,
                        XmlUnit::None) != kXmlBadValue &&
           ReadXmlFloat(context, element, "ground_thermal_cap", ground.heatCapacity, 0.0f, kMaxHeatCapacity,
                        XmlUnit::None) != kXmlBadValue;
}

void ReadGroundXmlItem(const XmlElem& element, CAppContext* context, CInputPage& user, CGroundInputs& ground,
                       CItemNotes& notes) {
    ReadXmlChoice(element, "ground_condition", context, GroundList(), user, ground.item, ground.own, notes);
}

void WriteGroundText(std::string& text, const CGroundInputs& ground) {
    // Heat capacity goes before conductivity, the reverse of the XML order; ReadGroundText reads
    // by position and must keep the same order.
    text += FormatString("%d\n%s\n%.2f\n%.2f\n", ground.own, ItemName(ground.item).c_str(),
                         static_cast<double>(ground.heatCapacity), static_cast<double>(ground.conductivity));
}

CGroundText ReadGroundText(CTextLineReader& lines) {
    CGroundText read;
    // Any nonzero number counts as the own flag and is stored as 1.
    read.values.own = lines.Int() != 0 ? 1 : 0;
    read.itemName = CInputPage::ValidUtf8(lines.Text());
    read.values.heatCapacity = lines.Float();
    read.values.conductivity = lines.Float();
    return read;
}

void TakeGroundText(CInputPage& user, CAppContext* context, const CGroundText& read, CGroundInputs& ground) {
    // Copied field by field: assigning read.values whole would also overwrite ground.item with its
    // null link, and `user` would stay on the old item's list.
    ground.own = read.values.own;
    ground.heatCapacity = read.values.heatCapacity;
    ground.conductivity = read.values.conductivity;
    UseGround(user, ground, FindInList<CGroundCondition>(context, GroundList(), read.itemName));
}

std::string GroundReportText(const CGroundInputs& ground) {
    return FormatString("%s\nVarmekapasitet: %.0f Wh/m³K\nVarmeledningsevne: %.2f W/mK",
                        ChoiceLabel(ground.own, ground.item).c_str(),
                        static_cast<double>(ground.GetHeatCapacity()),
                        static_cast<double>(ground.GetConductivity()));
}
