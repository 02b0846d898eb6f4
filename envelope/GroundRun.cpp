// envelope/GroundRun.cpp: the ground's monthly loss in the zone's network.
#include "envelope/GroundRun.h"

#include "envelope/GroundHeat.h"
#include "model/Zone.h"
#include "model/ZoneRun.h"

// Reads a zone's heating flag, and adds one element's ground loss for the run's month to the
// zone's network, from the outdoor climate and the zone's reference set point.
bool IsHeatedZone(const CZone& zone) {
    return zone.GetRunFlags().hasHeatingElement != 0;
}

void AddMonthlyGroundLoss(IZoneRun& run, CZone& zone, float periodic, float steady, int phaseShift) {
    const CRunClimateBlock& climate = run.GetClimateBlock();
    CGroundClimate values;
    values.month = run.GetRunMonth();
    values.meanOutdoor = climate.annualMeanTemp;
    values.amplitude = climate.annualTempAmplitude;
    values.referenceInside = zone.GetReferenceSetPoint();
    // Added, not assigned, so that several elements in one zone sum up.
    zone.GetNetwork().groundHeatExtraction += MonthlyGroundLoss(periodic, steady, phaseShift, values);
}
