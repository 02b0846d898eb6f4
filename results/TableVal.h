// results/TableVal.h: one table cell, a text formatted before it enters the table.
#pragma once

#include "platform/Object.h"

#include <string>
#include <string_view>

class CTableVal : public CObject {
public:
    CTableVal() = default;
    explicit CTableVal(std::string_view text) : text(text) {}
    // The value formatted with `format` in the C locale, then every '.' turned into ',' (a '.'
    // of the format's own text too).
    CTableVal(std::string_view format, float value);

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    void Serialize(CArchive& ar) override;

    const std::string& GetText() const { return text; }

private:
    std::string text;
};
