// ui/ControlLabel.h: the name a field goes by, as the user sees it beside the field.
#pragma once

#include <string>
#include <string_view>

class CWnd;

// The text of the label that stands just before `control` among its parent's children (for a
// control beside the one before it, that one's label): a static text, or the check box or radio
// button that turns the field on ("Holde CO2-nivået under [PPM]:"); without its mnemonic '&', a
// trailing ':' and a trailing unit in brackets, as the pages' messages name their fields
// ("Lengde kuldebro [m]:" is "Lengde kuldebro"). Empty when no such label stands there.
std::string ControlLabel(const CWnd& control);

// How a refusal names `control`: by its label, as the user sees it; `otherwise` only for a control
// without one.
std::string RefusalName(const CWnd& control, std::string_view otherwise);
