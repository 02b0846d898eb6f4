// envelope/GroundRun.h: what floors on the ground and cellars give their zone of the ground's heat loss.
#pragma once

class CZone;
class IZoneRun;

// A zone with a heating element takes the ground's monthly loss; one without takes the ground's
// steady coefficient as a conductance to the outdoor air. The zone tells it at the start of every
// run, before its children prepare.
bool IsHeatedZone(const CZone& zone);

// Adds Φ_m of the run's month to the zone's ground heat extraction [W]. The zone's ground
// reference temperature and the run's annual mean and amplitude of the outdoor air enter it.
void AddMonthlyGroundLoss(IZoneRun& run, CZone& zone, float periodic, float steady, int phaseShift);
