// ui/UiContext.cpp: the shared context and its message boxes.
#include "ui/UiContext.h"

CUiContext::CUiContext(const CUiServices& services, std::string appTitle)
    : services(services), appTitle(std::move(appTitle)), loop(services.clock) {}

MessageAnswer CUiContext::ShowMessage(std::string_view text, MessageButtons buttons,
                                      std::optional<MessageIcon> icon) {
    CEventLoop::CModalScope modal(loop);
    return services.messageBox.Show(std::string(text), appTitle, buttons,
                                    icon.value_or(DefaultMessageIcon(buttons)));
}
