// ui/UiServices.h: the services that windows, pages and dialogs call on.
#pragma once

class IClipboard;
class IClock;
class IFileDialogs;
class IHelp;
class IImageDecoder;
class IInstanceDetector;
class IMessageBox;
class IProcessLauncher;

// References to services owned elsewhere: the program's real ones, or a test's doubles.
// Where files and folders live is the application context's (its data paths).
struct CUiServices {
    IClock& clock;
    IMessageBox& messageBox;
    IFileDialogs& fileDialogs;
    IClipboard& clipboard;
    IHelp& help;
    IProcessLauncher& launcher;
    IInstanceDetector& instances;
    IImageDecoder& imageDecoder;
};
