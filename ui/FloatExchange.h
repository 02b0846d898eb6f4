// ui/FloatExchange.h: the float exchange of the persons page and the person dialog.
#pragma once

#include "ui/DataExchange.h"

// Save: the edit's whole text read by the one rule of typed numbers (ReadOneNumber: a comma or a
// point, a unit after it); a text that holds no number or several is quoted with the field's
// name (CDataExchange::FailNumber), one beyond a float shows "Inndatafeil: Du må legge inn et
// tall."; either fails, keeping `value`. A field that still shows what the load wrote gives back
// the value it was written from, unrounded. Load: the value with six significant digits and a
// decimal comma.
void DDX_Float(CDataExchange& dx, int id, float& value);
