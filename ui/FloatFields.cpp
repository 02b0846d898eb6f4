// ui/FloatFields.cpp: exchanging a table of number fields.
#include "ui/FloatFields.h"

#include "ui/DataExchange.h"
#include "ui/HlpDlg.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

// Runs a table of number fields through the dialog in one of two directions: a load formats each
// value with its field's decimals, a save validates every field in table order. Entry i of
// `values` belongs to entry i of `fields`, so tables of different size are refused before a
// control is touched.
void DDX_FloatFields(CDataExchange& dx, CHlpDlg& dialog, std::span<const CFloatField> fields,
                     std::span<float> values) {
    if (fields.size() != values.size()) {
        throw std::logic_error("a number field table and its values differ in size");
    }
    if (!dx.saveAndValidate) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            dialog.SetFloatValue(values[i], fields[i].id, fields[i].decimals);
        }
        return;
    }
    // Reading goes into a copy: if the second of three fields is refused, the first one's new
    // number is dropped with it.
    std::vector<float> read(values.begin(), values.end());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const CFloatField& field = fields[i];
        dx.PrepareEditCtrl(field.id);
        if (dialog.ValidateFloat(read[i], field.id, field.minimum, field.maximum, field.label) == 0) {
            dx.Fail();
        }
    }
    std::copy(read.begin(), read.end(), values.begin());
}
