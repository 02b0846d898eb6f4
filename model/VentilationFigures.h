// model/VentilationFigures.h: what the project asks of a ventilation element.
#pragma once

// The base of the constant- and variable-air-volume elements implements it; the project finds
// them by their type codes below its zones.
class IVentilationFigures {
public:
    // The sum over the last year run of the per-step extract-air flows [m³/h per step].
    virtual float GetExtractFlowYear() const = 0;
    // 1 when the element is marked with a risk of contamination between extract and supply air.
    virtual int GetContaminationRisk() const = 0;

protected:
    ~IVentilationFigures() = default;
};
