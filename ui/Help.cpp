// ui/Help.cpp: opening a help topic, with the message when help cannot open.
#include "ui/Help.h"

#include "ui/UiContext.h"

bool ShowHelpTopic(CUiContext& ui, std::string_view helpPath) {
    if (ui.Help().DisplayTopic(helpPath)) {
        return true;
    }
    ui.ShowMessage(kHelpFailedMessage);
    return false;
}
