// An application context for fuzz targets: test doubles for every service, message boxes that
// answer with their first button and keep nothing.
#pragma once

#include "platform/AppContext.h"
#include "platform/ManualClock.h"
#include "platform/MemorySettings.h"
#include "platform/RecordingProcessLauncher.h"

#include <string>

class CSilentMessageBox : public IMessageBox {
public:
    MessageAnswer Show(const std::string&, const std::string&, MessageButtons buttons, MessageIcon) override {
        return FirstButton(buttons);
    }
};

// Made once per fuzz run: its state is what every input meets.
struct CFuzzAppContext {
    CManualClock clock;
    CSilentMessageBox messages;
    CRecordingProcessLauncher launcher;
    CMemorySettings user;
    CMemorySettings machine;
    CLayeredSettings settings{user, machine};
    CDataPaths paths{CEnvironment()};
    CAppContext app{clock, messages, launcher, settings, paths};
};
