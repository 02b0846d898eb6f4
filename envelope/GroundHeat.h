// envelope/GroundHeat.h: heat transfer through the ground below a slab and around a heated basement,
// by the steady and periodic coefficients of the monthly ground method.
#pragma once

// A slab on the ground with its optional edge insulation along the exposed perimeter.
struct CSlabOnGround {
    float area = 0;             // A [m²]
    float perimeter = 0;        // exposed perimeter P [m]
    float foundation = 0;       // thickness w of the foundation walls [m]
    float conductivity = 0;     // of the ground, λ [W/(mK)]
    float heatCapacity = 0;     // of the ground, ρc [Wh/(m³K)]
    float uValue = 0;           // of the floor with both surface resistances [W/(m²K)]
    bool edgeInsulated = false; // edge insulation present
    bool edgeVertical = false;  // vertical (true) or horizontal edge insulation
    float edgeDepth = 0;        // depth or width D [m]
    float edgeConductivity = 0; // λ_n [W/(mK)]
    float edgeThickness = 0;    // d_n [m]
};

// The steady coefficient H_g and the periodic coefficient H_pe [W/K]. Each is 0 when the
// perimeter is 0 and when an input it divides by is not positive, so that the loss figures of
// an unchecked floor stay finite.
float SlabSteadyCoefficient(const CSlabOnGround& slab);
float SlabPeriodicCoefficient(const CSlabOnGround& slab);
// The months by which the ground's temperature wave lags behind the outdoor air's.
int SlabPhaseShift(const CSlabOnGround& slab);

// A heated basement: its floor below ground and its walls against the ground.
struct CHeatedBasement {
    float area = 0;          // floor area A [m²]
    float perimeter = 0;     // length of the walls, the exposed perimeter P [m]
    float wallThickness = 0; // w [m]
    float depth = 0;         // wall height below ground, z [m]
    float conductivity = 0;  // of the ground, λ [W/(mK)]
    float heatCapacity = 0;  // of the ground, ρc [Wh/(m³K)]
    float floorU = 0;        // U_f [W/(m²K)]
    float wallU = 0;         // U_w [W/(m²K)]
};

struct CBasementCoefficients {
    float floorU = 0;   // U_bf [W/(m²K)]
    float wallU = 0;    // U_bw [W/(m²K)]; 0 for walls of no height
    float steady = 0;   // H_g [W/K]
    float periodic = 0; // H_pe [W/K]
};

// All four 0 when the perimeter, λ, ρc or a U-value is not positive.
CBasementCoefficients BasementCoefficients(const CHeatedBasement& basement);

// The run's values the monthly loss takes.
struct CGroundClimate {
    int month = 0;             // 0 January … 11
    float meanOutdoor = 0;     // annual mean outdoor temperature θ_e [°C]
    float amplitude = 0;       // annual amplitude of the outdoor temperature θ̂_e [K]
    float referenceInside = 0; // the zone's ground reference temperature θ_i [°C]
};

// Φ_m [W] of the month, a loss of the zone when positive: the periodic term lagging
// `phaseShift` months behind January plus the steady term.
float MonthlyGroundLoss(float periodic, float steady, int phaseShift, const CGroundClimate& climate);
