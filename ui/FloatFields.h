// ui/FloatFields.h: a dialog's number fields as a table, shown with decimal commas and read in table order.
#pragma once

#include <span>
#include <string_view>

class CDataExchange;
class CHlpDlg;

// One number field: its edit, the decimals it is shown with, the closed range it accepts and the
// quantity's label that the range message names.
struct CFloatField {
    int id;
    int decimals;
    float minimum;
    float maximum;
    std::string_view label;
};

// Load: shows values[i] in fields[i]. Save: reads the fields in table order with the dialog's
// range check; the first that fails ends the exchange (its message shown, the focus on it) and
// leaves `values` as they were, so that no entry takes half of what the user typed. `values`
// has one entry per field.
void DDX_FloatFields(CDataExchange& dx, CHlpDlg& dialog, std::span<const CFloatField> fields,
                     std::span<float> values);
