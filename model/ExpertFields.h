// model/ExpertFields.h: what each expert value is called, where it is shown and which range it takes.
#pragma once

#include "model/Expert.h"

#include <array>
#include <string_view>

// One expert value: default, range, its attribute in project XML with the formats of the two
// XML forms, its row of the input report, and its field in the expert dialog.
struct CExpertField {
    ExpertValue value;
    float defaultValue;
    // Accepted from the dialog and from XML alike, so that every value the dialog takes reads
    // back from an exported project.
    float minimum;
    float maximum;
    std::string_view xmlName;
    const char* xmlFormat; // "expert_val": enough decimals for every accepted value to read back
    const char* v7Format;  // "global_vars": the version-7 format as other programs read it
    std::string_view tableLabel;
    const char* tableFormat;
    std::string_view dialogLabel; // names the value in the dialog's range message
    int controlId;                // edit of the expert dialog
};

// In declaration order of ExpertValue.
inline constexpr std::array<CExpertField, kExpertValueCount> kExpertFields{{
    {ExpertValue::LightingShare, 0.3f, 0.0f, 1.0f, "conv_share_lighting_gain", "%.2f", "%.2f",
     "Konvektiv andel varmetilskudd belysning", "%.2f", "Konvektiv andel belysning", 1268},
    {ExpertValue::EquipmentShare, 0.5f, 0.0f, 1.0f, "conv_share_equipment_gain", "%.2f", "%.2f",
     "Konvektiv andel varmetilsk. teknisk utstyr", "%.2f", "Konvektiv andel teknisk utstyr", 1269},
    {ExpertValue::PersonShare, 0.5f, 0.0f, 1.0f, "conv_share_person_gain", "%.2f", "%.2f",
     "Konvektiv andel varmetilskudd personer", "%.2f", "Konvektiv andel varmetilskudd personer", 1270},
    {ExpertValue::SolarShare, 0.5f, 0.0f, 1.0f, "conv_share_solar_gain", "%.2f", "%.2f",
     "Konvektiv andel varmetilskudd sol", "%.2f", "Konvektiv andel soltilskudd", 1271},
    {ExpertValue::WallCoefficient, 2.5f, 0.1f, 30.0f, "conv_thermal_transfer_coeff_wall", "%.1f", "%.1f",
     "Konvektiv varmeoverføringskoeff. vegger", "%.1f", "Konvektiv varmeoverføringskoeff. vegger", 1272},
    {ExpertValue::CeilingCoefficient, 2.0f, 0.1f, 30.0f, "conv_thermal_transfer_coeff_ceiling", "%.1f",
     "%.1f", "Konvektiv varmeoverføringskoeff. himling", "%.1f", "Konvektiv varmeoverføringskoeff. himling",
     1273},
    {ExpertValue::FloorCoefficient, 3.0f, 0.1f, 30.0f, "conv_thermal_transfer_coeff_floor", "%.1f", "%.1f",
     "Konvektiv varmeoverføringskoeff. gulv", "%.1f", "Konvektiv varmeoverføringskoeff. gulv", 1274},
    {ExpertValue::BypassFactor, 0.25f, 0.0f, 1.0f, "bypass_cooling_coil", "%.2f", "%.2f",
     "Bypassfaktor kjølebatteri", "%.2f", "By-pass faktor for kjølebatteri", 1089},
    {ExpertValue::WindowPaneResistance, 0.13f, 0.01f, 0.5f, "int_res_window_pane", "%.2f", "%.2f",
     "Innv. varmemotstand på vindusruter", "%.2f", "Overgangsmotstand innvendig på vindusruter", 1276},
    {ExpertValue::AccLayerConductance, 20.0f, 0.01f, 100.0f, "thermal_cond_acc_layer", "%.2f", "%.1f",
     "Termisk konduktivitet akk. sjikt [W/m²K]:", "%.1f", "Varmeledningsevne varmelagrende lag", 1090},
    {ExpertValue::AirVelocity, 0.15f, 0.0f, 1.0f, "air_velocity", "%.2f", "%.2f",
     "Midlere lufthastighet romluft", "%.2f", "Midlere lufthastighet", 1326},
    {ExpertValue::TurbulenceIntensity, 25.0f, 5.0f, 80.0f, "turbulence_intensity", "%.1f", "%.1f",
     "Turbulensintensitet romluft", "%.2f", "Turbulensintensitet", 1327},
    {ExpertValue::WindowDistance, 0.6f, 0.1f, 5.0f, "distance_from_window", "%.2f", "%.2f",
     "Avstand fra vindu", "%.2f", "Avstand til vindu", 1328},
}};

constexpr const CExpertField& GetExpertField(ExpertValue value) {
    return kExpertFields[static_cast<std::size_t>(value)];
}

using CExpertOrder = std::array<ExpertValue, kExpertValueCount>;

// The stored record and the input report: declaration order with the conductance moved last.
inline constexpr CExpertOrder kExpertRecordOrder{
    ExpertValue::LightingShare,      ExpertValue::EquipmentShare,      ExpertValue::PersonShare,
    ExpertValue::SolarShare,         ExpertValue::WallCoefficient,     ExpertValue::CeilingCoefficient,
    ExpertValue::FloorCoefficient,   ExpertValue::BypassFactor,        ExpertValue::WindowPaneResistance,
    ExpertValue::AirVelocity,        ExpertValue::TurbulenceIntensity, ExpertValue::WindowDistance,
    ExpertValue::AccLayerConductance};

// The attributes of "expert_val" and "global_vars".
inline constexpr CExpertOrder kExpertXmlOrder{
    ExpertValue::LightingShare,        ExpertValue::EquipmentShare,      ExpertValue::PersonShare,
    ExpertValue::SolarShare,           ExpertValue::WallCoefficient,     ExpertValue::CeilingCoefficient,
    ExpertValue::FloorCoefficient,     ExpertValue::AccLayerConductance, ExpertValue::BypassFactor,
    ExpertValue::WindowPaneResistance, ExpertValue::AirVelocity,         ExpertValue::WindowDistance,
    ExpertValue::TurbulenceIntensity};

// The dialog checks its fields in this order; the first bad one keeps the focus.
inline constexpr CExpertOrder kExpertDialogOrder{
    ExpertValue::BypassFactor,       ExpertValue::WindowPaneResistance, ExpertValue::LightingShare,
    ExpertValue::EquipmentShare,     ExpertValue::PersonShare,          ExpertValue::SolarShare,
    ExpertValue::WallCoefficient,    ExpertValue::CeilingCoefficient,   ExpertValue::FloorCoefficient,
    ExpertValue::AirVelocity,        ExpertValue::TurbulenceIntensity,  ExpertValue::WindowDistance,
    ExpertValue::AccLayerConductance};
