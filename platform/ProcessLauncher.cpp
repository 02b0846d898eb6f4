// platform/ProcessLauncher.cpp: anchors the launcher interface.
#include "platform/ProcessLauncher.h"

IProcessLauncher::~IProcessLauncher() = default;
