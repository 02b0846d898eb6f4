// ui/UiTestContext.cpp: wiring the test doubles into a UI context.
#include "ui/UiTestContext.h"

// Builds a UI context on the doubles this object owns; the script needs that context first, and
// then becomes its event loop's input source.
CUiTestContext::CUiTestContext(std::string appTitle) {
    const CUiServices services{
        platform.Clock(), platform.MessageBox(), fileDialogs, clipboard, help, platform.Launcher(),
        instances,        imageDecoder};
    ui = std::make_unique<CUiContext>(services, std::move(appTitle));
    ui->SetHelpFilePath("TERVAK.chm");
    script = std::make_unique<CUserScript>(*ui);
    ui->Loop().SetInputSource(script.get());
}
