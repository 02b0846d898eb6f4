// ui/ControlLabel.h: the name a field goes by, as the user sees it beside the field.
#pragma once

#include <string>

class CWnd;

// The text of the label that stands just before `control` among its parent's children (for a
// control beside the one before it, that one's label): without its mnemonic '&', a trailing ':'
// and a trailing unit in brackets, as the pages' messages name their fields ("Lengde kuldebro
// [m]:" is "Lengde kuldebro"). Empty when no text label stands there.
std::string ControlLabel(const CWnd& control);
