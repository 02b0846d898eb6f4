// app/InputCheckMode.h: which input check a run asks for before it starts.
#pragma once

// The mode of the document's input check (CheckInput) for a run of element type `runType`: the
// evaluations, the energy label, the passive-house evaluation and the profitability run check
// what they need beyond the model; every other run checks the model alone (0).
int GetInputCheckMode(int runType);
