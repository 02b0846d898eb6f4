// platform/AppContext.cpp: the end of the program-wide state.
#include "platform/AppContext.h"

CAppContext::~CAppContext() {
    // Later state may refer to earlier state, never the other way round.
    while (!states.empty()) {
        states.pop_back();
    }
}
