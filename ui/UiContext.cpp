// ui/UiContext.cpp: the shared context and its message boxes.
#include "ui/UiContext.h"

// Ties the event loop to the service clock and routes message boxes through the message box
// service, unless a quiet scope is alive.
CUiContext::CUiContext(const CUiServices& services, std::string appTitle)
    : services(services), appTitle(std::move(appTitle)), loop(services.clock) {}

namespace {

// Gives the least committing answer the buttons allow: YesNo yields No, YesNoCancel yields Cancel.
MessageAnswer DeclinedAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo:
        return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
    case MessageButtons::RetryCancel:
        return MessageAnswer::Cancel;
    }
    return MessageAnswer::Cancel;
}

} // namespace

MessageAnswer CUiContext::ShowMessage(std::string_view text, MessageButtons buttons,
                                      std::optional<MessageIcon> icon) {
    if (quiet) {
        return DeclinedAnswer(buttons);
    }
    // Lives until Show has returned, so the loop counts as modal for as long as the box is open.
    CEventLoop::CModalScope modal(loop);
    return services.messageBox.Show(std::string(text), appTitle, buttons,
                                    icon.value_or(DefaultMessageIcon(buttons)));
}
