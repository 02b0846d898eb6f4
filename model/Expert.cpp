// model/Expert.cpp: the expert values, their stored records, their copy into a run and their input table.
#include "model/Expert.h"

#include "model/ExpertFields.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "results/Table.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The record of the older programs' files: no solar share and no conductance.
constexpr std::array<ExpertValue, 11> kOldRecordOrder{
    ExpertValue::LightingShare,       ExpertValue::EquipmentShare,       ExpertValue::PersonShare,
    ExpertValue::WallCoefficient,     ExpertValue::CeilingCoefficient,   ExpertValue::FloorCoefficient,
    ExpertValue::BypassFactor,        ExpertValue::WindowPaneResistance, ExpertValue::AirVelocity,
    ExpertValue::TurbulenceIntensity, ExpertValue::WindowDistance};

// The order is the index contract of GetConvectiveShare and of CRunExpertValues::convectiveShares:
// index 3 must stay the solar share in both.
constexpr std::array<ExpertValue, 4> kConvectiveShares{ExpertValue::LightingShare,
                                                       ExpertValue::EquipmentShare, ExpertValue::PersonShare,
                                                       ExpertValue::SolarShare};
// Same order as CRunExpertValues::heatTransfer, which CopyToRun fills by position.
constexpr std::array<ExpertValue, 3> kHeatTransfer{
    ExpertValue::WallCoefficient, ExpertValue::CeilingCoefficient, ExpertValue::FloorCoefficient};
constexpr std::array<ExpertValue, 3> kComfortParameters{
    ExpertValue::AirVelocity, ExpertValue::TurbulenceIntensity, ExpertValue::WindowDistance};

// Older files may hold a value the dialog and the XML reader refuse: it is taken at the nearer
// limit, so that the file still opens. The archive has already refused values that are not finite.
void ReadWithinLimits(CArchive& ar, float& value, ExpertValue which) {
    const CExpertField& field = GetExpertField(which);
    // A stored wall coefficient of 45 is loaded as 30, and one of 0 as 0.1.
    value = std::clamp(ar.ReadFloat(), field.minimum, field.maximum);
}

// N comes from the table passed in, so the accepted range follows it: index 3 is valid for the
// four convective shares but throws for the three comfort parameters. A bad index never reads past
// the table.
template <std::size_t N> ExpertValue Pick(const std::array<ExpertValue, N>& values, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= N) {
        throw std::out_of_range("no such expert value");
    }
    return values[static_cast<std::size_t>(i)];
}

} // namespace

constinit const CRuntimeClass CExpert::runtimeClass{"CExpert", 1, &CObject::runtimeClass,
                                                    &CreateObject<CExpert>};

// Goes by each row's own `value`, so a default reaches its slot whatever the order of the rows.
// Set checks no range; the defaults must lie within the limits of their rows.
CExpert::CExpert() {
    for (const CExpertField& field : kExpertFields) {
        Set(field.value, field.defaultValue);
    }
}

float CExpert::GetConvectiveShare(int i) const {
    return Get(Pick(kConvectiveShares, i));
}

float CExpert::GetComfortParameter(int i) const {
    return Get(Pick(kComfortParameters, i));
}

// Copies by value, so later edits of this set do not reach a run that has started. The run's
// arrays must be at least as long as the tables here. Pane resistance, layer conductance and the
// comfort parameters are not part of the copy.
void CExpert::CopyToRun(CRunExpertValues& run) const {
    for (std::size_t i = 0; i < kConvectiveShares.size(); ++i) {
        run.convectiveShares[i] = Get(kConvectiveShares[i]);
    }
    for (std::size_t i = 0; i < kHeatTransfer.size(); ++i) {
        run.heatTransfer[i] = Get(kHeatTransfer[i]);
    }
    run.bypassFactor = Get(ExpertValue::BypassFactor);
}

void CExpert::Serialize(CArchive& ar) {
    // One loop serves both directions, so kExpertRecordOrder is the file layout. The floats carry
    // no names: a changed order would load existing files into the wrong values without any error.
    for (const ExpertValue which : kExpertRecordOrder) {
        float& value = values[static_cast<std::size_t>(which)];
        if (ar.IsStoring()) {
            ar << value;
        } else {
            // Only loading applies the limits; storing writes the value as it is held.
            ReadWithinLimits(ar, value, which);
        }
    }
}

void CExpert::SerializeOldFormat(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    // Slots missing from kOldRecordOrder are not touched: loaded into a newly made set, the solar
    // share stays 0.5 and the conductance 20.
    for (const ExpertValue which : kOldRecordOrder) {
        ReadWithinLimits(ar, values[static_cast<std::size_t>(which)], which);
    }
}

std::unique_ptr<CTable> CExpert::MakeInputTable() const {
    std::vector<std::string> labels;
    std::vector<std::string> cells;
    // Labels and cells grow in the same pass, so equal positions belong to the same row of the
    // table.
    for (const ExpertValue which : kExpertRecordOrder) {
        const CExpertField& field = GetExpertField(which);
        labels.emplace_back(field.tableLabel);
        cells.push_back(FormatDecimalComma(field.tableFormat, Get(which)));
    }
    auto table = std::make_unique<CTable>();
    table->FillTexts("Inndata ekspertverdier", {"Beskrivelse", "Verdi"}, labels, cells);
    return table;
}

// Gives the shared set itself, not a copy: assigning to the result, as CExpertDlg::OnSetAsDefault
// does, changes the values every later caller gets.
CExpert& ProgramExpertValues(CAppContext& context) {
    return context.State<CExpert>();
}
