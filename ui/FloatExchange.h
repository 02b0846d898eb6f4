// ui/FloatExchange.h: the float exchange of the persons page and the person dialog, with its parser.
#pragma once

#include "ui/DataExchange.h"

#include <string_view>

// Reads a typed number: the first ',' becomes '.', leading blanks and tabs are skipped, the
// number there is read (text after it is ignored) and stored in `value`. False when it reads
// as 0 but the text does not begin with '0' (empty, letters, "-0", ".0"), or is not finite.
bool ParseFloatText(std::string_view text, double& value);

// Save: the edit's text (its first 62 characters) through `ParseFloatText`; a text that is no
// number shows "Inndatafeil: Du må legge inn et tall." and fails, keeping `value`. A field that
// still shows what the load wrote gives back the value it was written from, unrounded. Load: the
// value with six significant digits and a decimal comma.
void DDX_Float(CDataExchange& dx, int id, float& value);
