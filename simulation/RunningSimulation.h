// simulation/RunningSimulation.h: what the program's idle processing needs of the run it steps.
#pragma once

// A run that has started and records itself with its run host (IRunHost::SetRunningSimulation); the
// main program's host keeps it on the application, which steps it while idle.
class IRunningSimulation {
public:
    virtual ~IRunningSimulation() = default;
    // One step: the first call prepares the run, every further one advances it by a quarter
    // hour. Non-zero while the run wants more steps; zero once it has ended (finished and
    // written, or cancelled), its progress dialog closed and accepted measures restored.
    virtual int Step(int flag) = 0;
    // The program stops the run: its next Step ends it as the user's cancel does (no result file,
    // accepted measures restored, progress display closed) and gives 0.
    virtual void Cancel() = 0;
};
