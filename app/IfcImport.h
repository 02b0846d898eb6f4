// app/IfcImport.h: an IFC file taken into the document as the user would: its progress, the
// choices, the import and the inputs to check.
#pragma once

#include <string>

class CAppContext;
class CTERVAKDoc;
class CUiContext;
class CWnd;

// Reads the file at `path` with its progress in front of `mainWindow`, lets the user choose in
// dialog 452, replaces the document's project by the building chosen, and lists the inputs to
// check. False when the file could not be read or holds no building (a message says so), the user
// stopped or cancelled, or the document refused the building; the model read is deleted in every
// case.
bool ImportIfcFile(CTERVAKDoc& document, CAppContext& app, CUiContext& ui, CWnd* mainWindow, const std::string& path);
